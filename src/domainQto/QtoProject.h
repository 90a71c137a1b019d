// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

namespace domainGeometry3D {
class Project;
} // namespace domainGeometry3D

namespace domainQto {

class QtoModel;

/// The domain project of the quantity take-off: construction elements whose quantities come from
/// the geometry. It asks the project to make or drop the geometry of construction elements through
/// its signals. GUI thread only.
class QtoProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The further projects are not owned.
    QtoProject(model::IGlobalProject* globalProject, domainGeometry3D::Project* geometryProject,
        QObject* parent = nullptr);
    ~QtoProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    QtoModel* createModel() const;

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }

private:
    domainGeometry3D::Project* m_geometryProject;
};

} // namespace domainQto
