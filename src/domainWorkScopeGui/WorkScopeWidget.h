// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modelGui/BaseModelWidget.h"

namespace domainGeometry3D {
class Project;
}
namespace domainWorkScope {
class WorkScopeProject;
}
namespace model {
class IDataBaseDelegate;
}

namespace domainWorkScopeGui {

/// The work-scope panel: the bills of quantities of the work-scope project as a tree, with
/// their import and export controls. Projects and delegate are not owned.
class WorkScopeWidget : public modelGui::BaseModelWidget
{
    Q_OBJECT

public:
    WorkScopeWidget(domainWorkScope::WorkScopeProject* workScope,
        domainGeometry3D::Project* geometry, model::IDataBaseDelegate* dbDelegate,
        QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    domainWorkScope::WorkScopeProject* workScopeProject() const { return m_workScope; }
    domainGeometry3D::Project* geometryProject() const { return m_geometry; }
    model::IDataBaseDelegate* dbDelegate() const { return m_dbDelegate; }

private:
    domainWorkScope::WorkScopeProject* m_workScope;
    domainGeometry3D::Project* m_geometry;
    model::IDataBaseDelegate* m_dbDelegate;
};

} // namespace domainWorkScopeGui
