// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modelGui/BaseModelWidget.h"

#include <QPointer>

namespace domainActivities {
class ActivityProject;
}
namespace domainGeometry3D {
class Project;
}
namespace model {
class IDataBaseDelegate;
}
namespace xqtgl {
class xQGLWidget;
}

namespace domainActivitiesGui {

/// The activities panel: the schedules of the activities project as a tree, with the legend,
/// animation and export controls of the 4D view and a details page below. Projects, delegate
/// and view are not owned.
class ActivitiesWidget : public modelGui::BaseModelWidget
{
    Q_OBJECT

public:
    ActivitiesWidget(domainActivities::ActivityProject* activities,
        domainGeometry3D::Project* geometry, model::IDataBaseDelegate* dbDelegate,
        xqtgl::xQGLWidget* view, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    domainActivities::ActivityProject* activityProject() const { return m_activities; }
    domainGeometry3D::Project* geometryProject() const { return m_geometry; }
    model::IDataBaseDelegate* dbDelegate() const { return m_dbDelegate; }
    xqtgl::xQGLWidget* view() const;
    /// The details page below the tree; it holds toolButtonModelExport.
    QWidget* detailsWidget() const { return m_details; }

private:
    domainActivities::ActivityProject* m_activities;
    domainGeometry3D::Project* m_geometry;
    model::IDataBaseDelegate* m_dbDelegate;
    QPointer<xqtgl::xQGLWidget> m_view;
    QWidget* m_details = nullptr;
};

} // namespace domainActivitiesGui
