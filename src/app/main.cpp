// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartOptions.h"
#include "app/orvaneZelta.h"
#include "app/startUp.h"

#include "basic/IUserQuestions.h"
#include "basic/Version.h"
#include "basicGui/MessageBoxQuestions.h"
#include "domainBim/project/scriptApiRestriction.h"
#include "orvaneCore/AppConfig.h"
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/Remote.h"
#include "orvaneCoreGui/SplashScreen.h"
#include "xqtgl/render/RenderBackendGLCompatibility.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QNetworkProxyFactory>
#include <QTextStream>
#include <QToolButton>

#include <cstdio>
#include <memory>

namespace {

void applyStyleSheet(orvaneZelta& window)
{
    QFile file(window.resourcePrefix + QStringLiteral("guiStyle.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return; // the frames keep their own style sheets
    const QString style = QTextStream(&file).readAll();
    const MainWindowForm& ui = window.ui;
    for (QFrame* frame : { ui.frameToolBar, ui.frameObjectInfoToolBar, ui.frameSelectionHome,
             ui.frameHeader, ui.frameFooter, ui.frameURL })
        frame->setStyleSheet(style);
}

void setIcons(orvaneZelta& window)
{
    MainWindowForm& ui = window.ui;
    const auto own
        = [&](const char* name) { return QIcon(window.resourcePrefix + QLatin1String(name)); };
    window.setWindowIcon(own("app.ico"));
    ui.toolButtonHome->setIcon(own("home_32x32.png"));
    ui.toolButtonCollapse->setIcon(own("sidebar_32x32.png"));
    ui.toolButtonFullscreen->setIcon(own("fullscreen_32x32.png"));
    ui.toolButtonClipBoard->setIcon(own("clipboard_32x32.png"));
    ui.toolButtonSelect->setIcon(own("select_32x32.png"));
    ui.toolButtonLookAround->setIcon(own("lookaround_32x32.png"));
    ui.toolButtonZoom->setIcon(own("zoom_32x32.png"));
    ui.toolButtonHelp->setIcon(own("question_32x32.png"));
    ui.toolButtonOpen->setIcon(own("load_32x32.png"));
    ui.toolButtonComments->setIcon(own("note_pinned_32x32.png"));
    ui.toolButtonViewPoints->setIcon(own("telescope_32x32.png"));
    ui.toolButtonObjectInfo->setIcon(own("info_32x32.png"));
    ui.toolButtonInfo->setIcon(own("info_32x32.png"));
    ui.toolButtonPan->setIcon(QIcon(QStringLiteral(":/common/Resources/common/pan_32x32.png")));
    ui.toolButtonOrbit->setIcon(QIcon(QStringLiteral(":/common/Resources/common/orbit_32x32.png")));
    ui.toolButtonWalk->setIcon(QIcon(QStringLiteral(":/common/Resources/common/walk_32x32.png")));
}

} // namespace

int main(int argc, char* argv[])
{
    // --version must answer without a display, so it is handled before the GUI starts.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0 || qstrcmp(argv[i], "-version") == 0) {
            std::printf("zelta %s\n", qPrintable(basic::programVersion().toString(false)));
            return 0;
        }
    }

    const StartOptions options = parseCommandLine(argc, argv);
    domainBim::setScriptApiRestricted(options.restrictAPI);

    QApplication application(argc, argv);
    orvaneCore::setApplicationIdentity(application, applicationId, applicationDisplayName);
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    auto config = std::make_unique<orvaneCore::AppConfig>(orvaneCore::loadAppConfig(
        applicationId, applicationDisplayName, basic::languageByCode(QStringLiteral("en"))));
    config->commandLineLanguage = options.language;
    // OpenGL widgets paint with the OpenGL engine in this toolkit version; nothing to choose.
    registerShellResources();

    // Questions of the project code are answered with message boxes from here on.
    basicGui::MessageBoxQuestions questions;
    basic::setUserQuestions(&questions);

    auto splash = std::make_unique<orvaneCoreGui::SplashScreen>(
        QPixmap(orvaneCore::AppConfig::splashPixmap()), 0);
    splash->show();
    application.processEvents();

    auto project = std::make_unique<orvaneCore::NavigatorProject>();
    // The 3D view draws through the installed render backend; the fixed-function one serves
    // every OpenGL the program runs on.
    std::unique_ptr<xqtgl::RenderBackendGLCompatibility> backend;
    if (!xqtgl::RenderBackend::instance()) {
        backend = std::make_unique<xqtgl::RenderBackendGLCompatibility>();
        xqtgl::RenderBackend::setInstance(backend.get());
    }
    auto window = std::make_unique<orvaneZelta>(project.get(), *config);
    window->resourcePrefix = applicationResourcePrefix;
    window->setWindowTitle(config->applicationDisplayName);
    window->ui.labelInfoWeb->setText(
        QStringLiteral("<a href=\"https://www.ostrevant.example\">www.ostrevant.example</a>"));
    applyStyleSheet(*window);
    setIcons(*window);
    window->bindNavigationActions();

    window->show();
    const bool wasEnabled = window->isEnabled();
    if (wasEnabled)
        window->setEnabled(false);

    openFirstProject(
        options, QCoreApplication::applicationDirPath(), [&] { splash->hide(); },
        [&](const QString& path) { window->openFile(path); });
    window->remoteLink()->start(serverPortOf(options), clientPortOf(options));
    window->writeSessionLog();
    splash->hide();
    if (wasEnabled)
        window->setEnabled(true);

    int exitCode = 0;
    if (window->isVisible())
        exitCode = application.exec();

    window->removeSessionLog();
    window.reset();
    backend.reset();
    splash.reset();
    basic::setUserQuestions(nullptr);
    project.reset();
    config.reset();
    return exitCode;
}
