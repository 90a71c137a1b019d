// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/orvaneZelta.h"

#include "app/AboutWidget.h"
#include "app/startUp.h"

#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/NavigatorProjectAPI.h"
#include "orvaneCore/Remote.h"
#include "xqtgl/view/viewActions.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtglGui/RedliningSettingsWidget.h"
#include "xqtglGui/xQGLClippingPlaneWidget.h"
#include "xqtglGui/xQGLViewListWidget.h"

#include "domainActivities/ActivityProject.h"
#include "domainActivitiesGui/ActivitiesWidget.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainBoq.h"
#include "domainBim/project/DbDelegateProject.h"
#include "domainWorkScope/WorkScopeProject.h"
#include "domainWorkScopeGui/WorkScopeWidget.h"
#include "orvaneCoreGui/CommentWidget.h"
#include "orvaneCoreGui/TopViewWidget.h"
#include "orvaneCoreGui/ViewpointStatusWidget.h"

#include "basicGui/LanguageSelector.h"
#include "model/project/OpenProjectOptions.h"

#include <QBitmap>
#include <QCompleter>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

const QString orvaneZelta::recentProjectsKey = QStringLiteral("/lastProjects");

namespace {

/// How long a status message stays, in milliseconds.
constexpr int messageTime = 5000;

QString languageCodeOf(const orvaneCore::AppConfig& config)
{
    return config.commandLineLanguage.isKnown() ? config.commandLineLanguage.code
                                                : config.language.code;
}

} // namespace

orvaneZelta::orvaneZelta(orvaneCore::NavigatorProject* project, const orvaneCore::AppConfig& config,
    QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , project(project)
    , config(config)
{
    registerShellResources();
    readRecentProjects();
    installTranslators(languageCodeOf(config));
    ui.setupUi(this);
    connect(ui.lineEditProjectFileName, &QLineEdit::returnPressed, this,
        &orvaneZelta::openProjectFromUrl);

    if (config.commandLineLanguage.isKnown()) {
        ui.toolButtonLanguage->hide();
    } else {
        ui.toolButtonLanguage->setLanguage(config.language, false);
        connect(ui.toolButtonLanguage, &basicGui::LanguageSelector::languageChanged, this,
            &orvaneZelta::onLanguageChanged);
    }

    // The completer offers the projects known at start; later ones wait for the next start.
    auto* completer = new QCompleter(QStringList(recentProjects), this);
    ui.lineEditProjectFileName->setCompleter(completer);

    if (project)
        project->pushProgress(this);

    buildViewPanels();

    infoWidget = new InfoWidget(this, Qt::Popup);
    const QPixmap outline(InfoWidget::outlinePicture());
    if (!outline.isNull())
        infoWidget->setMask(outline.mask());
    infoWidget->setWindowOpacity(0.8);

    connect(ui.toolButtonInfo, &QToolButton::clicked, this, &orvaneZelta::showAbout);
    connect(ui.toolButtonHome, &QToolButton::clicked, this, &orvaneZelta::home);
    connect(ui.toolButtonComments, &QToolButton::clicked, this, &orvaneZelta::onShowPageComments);
    connect(
        ui.toolButtonViewPoints, &QToolButton::clicked, this, &orvaneZelta::onShowPageViewPoints);
    connect(
        ui.toolButtonObjectInfo, &QToolButton::clicked, this, &orvaneZelta::onShowPageObjectInfo);
    connect(ui.toolButtonProjectStructure, &QToolButton::clicked, this,
        &orvaneZelta::onShowPageProjectStructure);
    connect(
        ui.toolButtonActivities, &QToolButton::clicked, this, &orvaneZelta::onShowPageActivities);
    connect(
        ui.toolButtonBillOfQuantities, &QToolButton::clicked, this, &orvaneZelta::onShowPageBoQ);
    connect(ui.toolButtonReturn, &QToolButton::clicked, this, &orvaneZelta::openProjectFromUrl);

    buildModelPanels();
    ui.frameLeftBottom_->setVisible(false);
    ui.frameTopView->setVisible(false);

    hideComments();
    hideObjectInfo();
    ui.toolButtonActivities->hide();
    ui.toolButtonBillOfQuantities->hide();
    // The sidebar starts collapsed.
    ui.frameLeft->hide();
    ui.frameLeft->setMaximumHeight(24);
    ui.toolButtonViewPoints->click();

    projectApi = std::make_unique<orvaneCore::NavigatorProjectAPI>(project);
    remote = new orvaneCore::Remote(project, projectApi.get(), this, this, this);
    if (project)
        project->setApplicationConfig(config);
    basic::Email& mail = viewpointList->mailSender();
    mail.setProgram(config.emailProgram);
    mail.setArguments(config.emailArguments);
    mail.setMessage(QString(), config.emailSubject, config.emailBody);
    setAcceptDrops(true);
}

orvaneZelta::~orvaneZelta()
{
    if (project) {
        project->pushProgress(nullptr);
        // The project outlives the window; it must not keep the view that goes with it.
        project->attachView(nullptr);
    }
    writeSettings();
    // The link calls the script API; it goes before the API does.
    delete remote;
    remote = nullptr;
}

void orvaneZelta::writeSettings()
{
    message(tr("Write settings ..."));
    QSettings().setValue(recentProjectsKey, recentProjects);
    config.writeConfigFile();
}

void orvaneZelta::onLanguageChanged()
{
    const basic::Language chosen = ui.toolButtonLanguage->language();
    if (chosen.code == config.language.code)
        return;
    // The interface changes with the next start.
    config.language = chosen;
    writeSettings();
}

void orvaneZelta::buildViewPanels()
{
    glWidget = new xqtgl::xQGLWidget(ui.frameRight);
    placeInto(glWidget, ui.frameRight);
    if (project)
        project->attachView(glWidget);

    viewpointList = new xqtglGui::xQGLViewListWidget(project, ui.frameLeftTopViewPoints);
    placeInto(viewpointList, ui.frameLeftTopViewPoints);
    viewpointList->setGlWidget(glWidget);
    viewpointList->getFrameHeader()->hide();
    viewpointList->getFrameBCFButton()->hide();
    viewpointStatus = new orvaneCoreGui::ViewpointStatusWidget(viewpointList);
    placeInto(viewpointStatus, viewpointList->getFrameViewpoint());

    redliningSettings = new xqtglGui::RedliningSettingsWidget(ui.frameRedLining);
    placeInto(redliningSettings, ui.frameRedLining);
    redliningSettings->setView(glWidget);
    redliningSettings->headerFrame()->hide();
    redliningSettings->adjustSize();

    topView = new orvaneCoreGui::TopViewWidget(ui.frameTopView);
    hideChildren(topView,
        { "frameHeader", "toolButtonCreateTopView", "toolButtonDeleteTopView", "spinBoxStep",
            "toolButtonRenameTopView", "lineToolBarSeperator" });
    placeInto(topView, ui.frameTopView);
    topView->setProject(project);

    notes = new orvaneCoreGui::CommentWidget(this);
    notes->setProject(project);
    hideChildren(notes,
        { "frameLink", "toolButtonInsert", "toolButtonTools", "toolButtonCollapse", "lineToolBarA",
            "lineToolBarB", "toolButtonSetTextEditEditable", "toolButtonAddDocument" });
    notes->hideDocumentList();
    placeInto(notes, ui.frameComments);
}

void orvaneZelta::buildModelPanels()
{
    // The project structure panel takes this frame once it exists; until then a note says so.
    auto* structurePlaceholder = new QLabel(
        tr("The project structure is not available in this version."), ui.frameProjectStructure);
    structurePlaceholder->setObjectName(QStringLiteral("labelProjectStructurePlaceholder"));
    structurePlaceholder->setAlignment(Qt::AlignCenter);
    structurePlaceholder->setWordWrap(true);
    placeInto(structurePlaceholder, ui.frameProjectStructure);

    clippingPanel = new xqtglGui::xQGLClippingPlaneWidget(ui.frameClipping);
    clippingPanel->getLabelHeaderTitle()->hide();
    clippingPanel->getToolButtonOptions()->hide();
    clippingPanel->getLineToolBar3()->hide();
    placeInto(clippingPanel, ui.frameClipping);
    clippingPanel->setGlWidget(glWidget);
    clippingPanel->hide();

    // Panels of the model domains hide their tools: here they only show and select.
    const std::initializer_list<const char*> modelPanelTools = { "frameTitle", "toolButtonTools",
        "lineHeaderTools", "frameFilter", "frameAddRemove", "toolButtonShowHideDetails",
        "toolButtonEvaluateFormulas", "lineToolBarExpandCollapse" };
    if (project && project->boq()) {
        domainWorkScope::WorkScopeProject& scope = project->boq()->workScopeProject();
        workScopeDelegate = std::make_unique<domainBim::DbDelegateProject>(project, &scope);
        workScope = new domainWorkScopeGui::WorkScopeWidget(
            &scope, project->geometryProject(), workScopeDelegate.get());
        workScope->setContextMenusEnabled(false);
        hideChildren(workScope, modelPanelTools);
        hideChildren(workScope, { "frameImportExport" });
        placeInto(workScope, ui.pageBoQ);
    }

    activities = new domainActivitiesGui::ActivitiesWidget(
        project ? &project->activities()->activityProject() : nullptr,
        project ? project->geometryProject() : nullptr, nullptr, glWidget, this);
    activities->setContextMenusEnabled(false);
    hideChildren(activities->detailsWidget(), { "toolButtonModelExport" });
    hideChildren(activities, modelPanelTools);
    hideChildren(activities,
        { "lineHeader", "toolButtonConfig", "checkBoxDrawLegend", "frameAnimation",
            "framePlayExport", "toolButtonBlockColumns" });
    placeInto(activities, ui.pageTimeline);
}

void orvaneZelta::hideChildren(QWidget* panel, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QWidget* child = panel->findChild<QWidget*>(QLatin1String(name));
        Q_ASSERT_X(child, "orvaneZelta::hideChildren", name);
        if (child)
            child->hide();
    }
}

void orvaneZelta::placeInto(QWidget* panel, QWidget* frame)
{
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel, 0, 0);
}

void orvaneZelta::readRecentProjects()
{
    recentProjects = QSettings().value(recentProjectsKey).toStringList();
}

QString orvaneZelta::buildDate() { return QStringLiteral(__DATE__).simplified(); }

void orvaneZelta::openFile(const QString& path)
{
    if (!project)
        return;
    const basic::ErrorCode result = project->openProjectFile(path, model::OpenProjectOptions());
    if (result.failed())
        error(result.message());
}

void orvaneZelta::bindNavigationActions()
{
    const xqtgl::NavigationActions actions = xqtgl::createNavigationActions(this, glWidget);
    const std::pair<QAction*, QToolButton*> bindings[] = { { actions.select, ui.toolButtonSelect },
        { actions.orbit, ui.toolButtonOrbit }, { actions.pan, ui.toolButtonPan },
        { actions.walk, ui.toolButtonWalk }, { actions.lookAround, ui.toolButtonLookAround },
        { actions.zoom, ui.toolButtonZoom } };
    for (const auto& [action, button] : bindings) {
        action->setIcon(button->icon());
        action->setCheckable(true);
        button->setDefaultAction(action);
    }
    actions.orbit->setChecked(true);

    auto* menu = new QMenu(ui.toolButtonMeasure);
    const auto measureAction = [&](const char* picture, const char* text, bool checked) {
        QAction* action = menu->addAction(
            QIcon(QStringLiteral(":/navigation/Resources/navigation/") + QLatin1String(picture)),
            tr(text));
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    measurePointsAction = measureAction("measure_points.png", QT_TR_NOOP("Points"), false);
    measureLinesAction = measureAction("measure_lines.png", QT_TR_NOOP("Lines"), true);
    measurePolylinesAction = measureAction("measure_polyline.png", QT_TR_NOOP("Polylines"), false);
    measurePolygonsAction = measureAction("measure_polygon.png", QT_TR_NOOP("Polgons"), false);
    measureFacesAction = measureAction("measure_face.png", QT_TR_NOOP("Faces"), false);
    measureDistanceAction = measureAction("measure_distance.png", QT_TR_NOOP("Distance"), false);
    ui.toolButtonMeasure->setMenu(menu);
}

void orvaneZelta::writeSessionLog()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QDateTime now = QDateTime::currentDateTime();
    const QString version = QStringLiteral("%1.%2.%3")
                                .arg(config.versionMajor)
                                .arg(config.versionMinor)
                                .arg(config.versionPatch);
    runLogFileName = writeRunLog(folder, now,
        runLogMap(now, remote->instanceId(), config.applicationDisplayName, version,
            remote->clientPort(), remote->serverPort()));
}

void orvaneZelta::removeSessionLog()
{
    if (!runLogFileName.isEmpty())
        QFile::remove(runLogFileName);
    runLogFileName.clear();
}

void orvaneZelta::setProgress(double fraction) { Q_UNUSED(fraction) }

void orvaneZelta::message(const QString& line)
{
    ui.labelStatusMessage->setText(line);
    // Each message has its own timer, so an earlier timer may clear a later message.
    QTimer::singleShot(messageTime, this, &orvaneZelta::eraseMessage);
}

void orvaneZelta::error(const QString& line) { ui.labelStatusMessage->setText(line); }

void orvaneZelta::openProjectFromUrl()
{
    const QString text = ui.lineEditProjectFileName->text().trimmed();
    if (!text.isEmpty())
        openFile(text);
}

void orvaneZelta::home()
{
    glWidget->showAll();
    glWidget->zoomAll();
    glWidget->unselectAll();
}

void orvaneZelta::showAbout()
{
    if (!aboutWidget) {
        aboutWidget = new AboutWidget(basic::Version(config.versionMajor, config.versionMinor,
                                          config.versionPatch, config.versionBuild),
            buildDate(), this, Qt::Popup);
    }
    aboutWidget->show();
    const QPoint corner = ui.toolButtonInfo->mapToGlobal(QPoint(ui.toolButtonInfo->width(), 0));
    aboutWidget->move(corner - QPoint(aboutWidget->width(), aboutWidget->height()));
}

void orvaneZelta::onShowPageComments() { ui.stackedWidget->setCurrentWidget(ui.pageComments); }

void orvaneZelta::onShowPageViewPoints() { ui.stackedWidget->setCurrentWidget(ui.pageViewPoints); }

void orvaneZelta::onShowPageObjectInfo() { ui.stackedWidget->setCurrentWidget(ui.pageObjectInfo); }

void orvaneZelta::onShowPageProjectStructure()
{
    ui.stackedWidget->setCurrentWidget(ui.pageProjectStructure);
}

void orvaneZelta::onShowPageBoQ() { ui.stackedWidget->setCurrentWidget(ui.pageBoQ); }

void orvaneZelta::onShowPageActivities() { ui.stackedWidget->setCurrentWidget(ui.pageTimeline); }

void orvaneZelta::hideComments() { ui.toolButtonComments->hide(); }

void orvaneZelta::showComments() { ui.toolButtonComments->show(); }

void orvaneZelta::hideObjectInfo()
{
    ui.toolButtonObjectInfo->hide();
    ui.toolButtonSelect->hide();
    if (ui.toolButtonObjectInfo->isChecked()) {
        ui.toolButtonObjectInfo->setChecked(false);
        ui.toolButtonViewPoints->setChecked(true);
        ui.stackedWidget->setCurrentWidget(ui.pageViewPoints);
    }
}

void orvaneZelta::showObjectInfo()
{
    ui.toolButtonObjectInfo->show();
    ui.toolButtonSelect->show();
}

void orvaneZelta::eraseMessage() { ui.labelStatusMessage->clear(); }

void orvaneZelta::showInfoMessage(const QString& text, InfoWidget::eInfoType type)
{
    infoWidget->showMessage(text, type, ui.frameFooter);
}
