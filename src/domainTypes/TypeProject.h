// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

namespace domainGeometry3D {
class Project;
} // namespace domainGeometry3D

namespace domainTypes {

class TypeModel;

/// The domain project of the types domain: object types that building objects are linked to. GUI
/// thread only.
class TypeProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The further projects are not owned.
    TypeProject(model::IGlobalProject* globalProject, domainGeometry3D::Project* geometryProject,
        QObject* parent = nullptr);
    ~TypeProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    TypeModel* createModel() const;

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }

private:
    domainGeometry3D::Project* m_geometryProject;
};

} // namespace domainTypes
