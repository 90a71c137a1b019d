// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/InfoWidget.h"
#include "app/MainWindowForm.h"

#include "basic/IProgress.h"
#include "orvaneCore/AppConfig.h"
#include "orvaneCore/IRemoteApp.h"

#include <QMainWindow>
#include <QStringList>

#include <initializer_list>
#include <memory>

class AboutWidget;
class QAction;

namespace domainActivitiesGui {
class ActivitiesWidget;
}
namespace domainBim {
class DbDelegateProject;
}
namespace domainWorkScopeGui {
class WorkScopeWidget;
}
namespace orvaneCore {
class NavigatorProject;
class NavigatorProjectAPI;
class Remote;
} // namespace orvaneCore
namespace orvaneCoreGui {
class CommentWidget;
class TopViewWidget;
class ViewpointStatusWidget;
} // namespace orvaneCoreGui
namespace xqtgl {
class xQGLWidget;
}
namespace xqtglGui {
class RedliningSettingsWidget;
class xQGLClippingPlaneWidget;
class xQGLViewListWidget;
} // namespace xqtglGui

/// The program's one main window: the designer form with the 3D view and the panels in their
/// frames, the status line and information overlay through which the navigator project reports,
/// the About box, the recently opened projects and the remote-control link. main() creates it
/// once after the navigator project and deletes it after the event loop; the project is not
/// owned. GUI thread only.
class orvaneZelta : public QMainWindow, public basic::IProgress, public orvaneCore::IRemoteApp
{
    Q_OBJECT

public:
    /// The settings key of the recently opened projects.
    static const QString recentProjectsKey;

    orvaneZelta(orvaneCore::NavigatorProject* project, const orvaneCore::AppConfig& config,
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    /// Leaves the project's progress sinks and writes the settings.
    ~orvaneZelta() override;

    MainWindowForm ui;
    QString resourcePrefix;

    xqtgl::xQGLWidget* view() const { return glWidget; }
    xqtglGui::xQGLViewListWidget* viewpointListPanel() const { return viewpointList; }
    orvaneCoreGui::ViewpointStatusWidget* viewpointStatusPanel() const { return viewpointStatus; }
    orvaneCoreGui::TopViewWidget* topViewPanel() const { return topView; }
    orvaneCoreGui::CommentWidget* notesPanel() const { return notes; }
    xqtglGui::xQGLClippingPlaneWidget* clippingPlanePanel() const { return clippingPanel; }
    /// Null when the project has no work-scope domain.
    domainWorkScopeGui::WorkScopeWidget* workScopePanel() const { return workScope; }
    domainActivitiesGui::ActivitiesWidget* activitiesPanel() const { return activities; }
    orvaneCore::Remote* remoteLink() const { return remote; }
    orvaneCore::NavigatorProjectAPI* scriptApi() const { return projectApi.get(); }
    InfoWidget* informationOverlay() const { return infoWidget; }
    AboutWidget* aboutBox() const { return aboutWidget; }
    const QStringList& recentProjectList() const { return recentProjects; }
    const QString& runLogFile() const { return runLogFileName; }

    /// The build date text, month abbreviation, day and year ("Jul 29 2021").
    static QString buildDate();

    /// Opens a project or model file through the navigator project; a failure is reported in
    /// the status line.
    virtual void openFile(const QString& path);

    /// Gives the navigation buttons the 3D view's mode actions (with the buttons' icons; orbit
    /// checked) and builds the measure menu; call after the icons are set.
    void bindNavigationActions();

    /// Stores the recent projects in the settings and writes the application configuration.
    void writeSettings();

    /// Writes the run log into the data folder and keeps its name; nothing when it cannot.
    void writeSessionLog();
    /// Deletes the run log written by writeSessionLog.
    void removeSessionLog();

    // basic::IProgress: the status line; a message goes after 5 s, an error stays.
    void setProgress(double fraction) override;
    void message(const QString& line) override;
    void error(const QString& line) override;

    // orvaneCore::IRemoteApp
    QWidget* window() override { return this; }
    void showMessage(const QString& text) override { message(text); }

public slots:
    /// Opens what the project line names (toolButtonReturn and Return in the line).
    void openProjectFromUrl();
    void home() override;
    void showAbout();
    /// Keeps the language chosen on the language button for the next start.
    void onLanguageChanged();
    void onShowPageComments();
    void onShowPageViewPoints();
    void onShowPageObjectInfo();
    void onShowPageProjectStructure();
    void onShowPageBoQ();
    void onShowPageActivities();
    void hideComments();
    void showComments();
    void hideObjectInfo();
    void showObjectInfo();
    void eraseMessage();
    void showInfoMessage(const QString& text, InfoWidget::eInfoType type);

private:
    void readRecentProjects();
    void placeInto(QWidget* panel, QWidget* frame);
    /// The 3D view and the viewpoint, redlining, top-view and notes panels, in their frames.
    void buildViewPanels();
    /// The project structure, clipping, work-scope and activities panels, in their frames.
    void buildModelPanels();
    /// Hides the panel's children of these object names: controls the window does not offer.
    static void hideChildren(QWidget* panel, std::initializer_list<const char*> names);

    xqtgl::xQGLWidget* glWidget = nullptr;
    xqtglGui::xQGLViewListWidget* viewpointList = nullptr;
    orvaneCoreGui::ViewpointStatusWidget* viewpointStatus = nullptr;
    xqtglGui::RedliningSettingsWidget* redliningSettings = nullptr;
    orvaneCoreGui::TopViewWidget* topView = nullptr;
    orvaneCoreGui::CommentWidget* notes = nullptr;
    xqtglGui::xQGLClippingPlaneWidget* clippingPanel = nullptr;
    orvaneCore::NavigatorProject* project;
    QStringList recentProjects;
    InfoWidget* infoWidget = nullptr;
    AboutWidget* aboutWidget = nullptr;
    orvaneCore::AppConfig config;
    std::unique_ptr<domainBim::DbDelegateProject> workScopeDelegate;
    domainWorkScopeGui::WorkScopeWidget* workScope = nullptr;
    domainActivitiesGui::ActivitiesWidget* activities = nullptr;
    std::unique_ptr<orvaneCore::NavigatorProjectAPI> projectApi;
    orvaneCore::Remote* remote = nullptr;
    QString runLogFileName;
    QAction* measurePointsAction = nullptr;
    QAction* measureLinesAction = nullptr;
    QAction* measurePolygonsAction = nullptr;
    QAction* measureFacesAction = nullptr;
    QAction* measurePolylinesAction = nullptr;
    QAction* measureDistanceAction = nullptr;
};
