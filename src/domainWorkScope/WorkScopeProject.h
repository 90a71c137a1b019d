// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

namespace domainGeometry3D {
class Project;
}

namespace domainWorkScope {

class WorkScopeItem;
class WorkScopeModel;

/// The domain project of the work scopes: bills of quantities whose items are linked to
/// building objects through the project's link set. GUI thread only.
class WorkScopeProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The geometry project is not owned.
    WorkScopeProject(model::IGlobalProject* globalProject,
        domainGeometry3D::Project* geometryProject, QObject* parent = nullptr);
    ~WorkScopeProject() override;

    /// A new empty bill of quantities with a new ID, not yet added; the caller owns it until it
    /// adds it.
    WorkScopeModel* createModel() const;
    /// A new item of the element type below the parent with the ID (a new one when empty) and
    /// the name, registered in the parent's model; null without a parent or when no model of
    /// the project holds it.
    WorkScopeItem* createItem(
        WorkScopeItem* parent, int elementType, const QString& id, const QString& name);

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }

private:
    domainGeometry3D::Project* m_geometryProject;
};

} // namespace domainWorkScope
