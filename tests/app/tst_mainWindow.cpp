// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutWidget.h"
#include "app/orvaneZelta.h"

#include "basicGui/LanguageSelector.h"
#include "domainActivitiesGui/ActivitiesWidget.h"
#include "domainWorkScopeGui/WorkScopeWidget.h"
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/NavigatorProjectAPI.h"
#include "orvaneCore/Remote.h"
#include "orvaneCoreGui/CommentWidget.h"
#include "orvaneCoreGui/TopViewWidget.h"
#include "orvaneCoreGui/ViewpointStatusWidget.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtglGui/xQGLClippingPlaneWidget.h"
#include "xqtglGui/xQGLViewListWidget.h"

#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStringListModel>
#include <QToolButton>
#include <QtTest>

namespace {

/// Records the files the window would open.
class RecordingWindow : public orvaneZelta
{
public:
    using orvaneZelta::orvaneZelta;
    void openFile(const QString& path) override { opened.append(path); }
    QStringList opened;
};

orvaneCore::AppConfig configWith(const QString& language, const QString& commandLine)
{
    orvaneCore::AppConfig config(QStringLiteral("orvaneZELTA"), QStringLiteral("ORVANE zelta"));
    config.versionMajor = 2;
    config.versionMinor = 8;
    config.versionPatch = 3;
    config.language = basic::languageByCode(language);
    config.commandLineLanguage = basic::languageByCode(commandLine);
    return config;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("zeltaTests"));
        QCoreApplication::setApplicationName(QStringLiteral("mainWindow"));
    }

    void cleanup() { QSettings().remove(orvaneZelta::recentProjectsKey); }

    void startsWithTheViewpointsPageAndACollapsedSidebar()
    {
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("en", "na"));
        window.show();
        QCOMPARE(window.ui.stackedWidget->currentWidget(), window.ui.pageViewPoints);
        QVERIFY(window.ui.toolButtonViewPoints->isChecked());
        QVERIFY(window.ui.frameLeft->isHidden());
        QCOMPARE(window.ui.frameLeft->maximumHeight(), 24);
        QVERIFY(window.ui.toolButtonComments->isHidden());
        QVERIFY(window.ui.toolButtonActivities->isHidden());
        QVERIFY(window.ui.toolButtonBillOfQuantities->isHidden());
        QVERIFY(window.ui.toolButtonObjectInfo->isHidden());
        QVERIFY(window.ui.frameLeftBottom_->isHidden());
        QVERIFY(window.clippingPlanePanel()->isHidden());
        QVERIFY(window.ui.frameTopView->isHidden());
        QCOMPARE(window.objectName(), QStringLiteral("orvaneZelta"));
    }

    void panelsSitInTheirFrames()
    {
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("en", "na"));
        const std::pair<QWidget*, QWidget*> placed[] = {
            { window.viewpointListPanel(), window.ui.frameLeftTopViewPoints },
            { window.viewpointStatusPanel(), window.viewpointListPanel()->getFrameViewpoint() },
            { window.topViewPanel(), window.ui.frameTopView },
            { window.notesPanel(), window.ui.frameComments },
            { window.clippingPlanePanel(), window.ui.frameClipping },
            { window.workScopePanel(), window.ui.pageBoQ },
            { window.activitiesPanel(), window.ui.pageTimeline },
        };
        for (const auto& [panel, frame] : placed) {
            QVERIFY(panel);
            QCOMPARE(panel->parentWidget(), frame);
            QVERIFY(frame->layout() && frame->layout()->indexOf(panel) >= 0);
        }
        QVERIFY(!window.workScopePanel()->contextMenusEnabled());
        QVERIFY(window.scriptApi());
        QCOMPARE(window.scriptApi()->project(), &project);
        QVERIFY(!window.scriptApi()->parent());
        QVERIFY(!window.activitiesPanel()->contextMenusEnabled());
    }

    void viewpointMailTakesTheConfiguredProgramAndMessage()
    {
        orvaneCore::AppConfig config = configWith("en", "na");
        config.emailProgram = QStringLiteral("/usr/bin/mailer");
        config.emailArguments = QStringList { "--to=$TO", "--attach=$TMPFILE" };
        config.emailSubject = QStringLiteral("Viewpoints");
        config.emailBody = QStringLiteral("See attached.");
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, config);
        const basic::Email& mail = window.viewpointListPanel()->mailSender();
        QCOMPARE(mail.program(), config.emailProgram);
        QCOMPARE(mail.arguments(), config.emailArguments);
        QVERIFY(mail.to().isEmpty());
        QCOMPARE(mail.subject(), config.emailSubject);
        QCOMPARE(mail.body(), config.emailBody);
    }

    void panelsHideTheControlsTheWindowDoesNotOffer_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("viewpoint list")
            << "xQGLViewListWidget" << QStringList { "frameHeader", "frameBCFButton" }
            << QStringList { "tableView", "toolButtonCollapse" };
        QTest::newRow("top view") << "TopViewWidget"
                                  << QStringList { "frameHeader", "toolButtonCreateTopView",
                                         "toolButtonDeleteTopView", "spinBoxStep",
                                         "toolButtonRenameTopView", "lineToolBarSeperator" }
                                  << QStringList { "frameTopView" };
        QTest::newRow("notes") << "CommentWidget"
                               << QStringList { "frameLink", "toolButtonInsert", "toolButtonTools",
                                      "toolButtonCollapse", "lineToolBarA", "lineToolBarB",
                                      "toolButtonSetTextEditEditable", "toolButtonAddDocument",
                                      "listWidgetDocuments" }
                               << QStringList { "textEdit" };
        QTest::newRow("clipping") << "xQGLClippingPlaneWidget"
                                  << QStringList { "labelHeaderTitle", "toolButtonOptions",
                                         "lineToolBar_3" }
                                  << QStringList { "toolButtonAllOff", "toolButtonReset",
                                         "frameHeader" };
        const QStringList modelPanelTools { "frameTitle", "toolButtonTools", "lineHeaderTools",
            "frameFilter", "frameAddRemove", "toolButtonShowHideDetails",
            "toolButtonEvaluateFormulas", "lineToolBarExpandCollapse" };
        QTest::newRow("work scope")
            << "WorkScopeWidget" << modelPanelTools + QStringList { "frameImportExport" }
            << QStringList { "treeView" };
        QTest::newRow("activities") << "ActivitiesWidget"
                                    << modelPanelTools
                + QStringList { "lineHeader", "toolButtonConfig", "checkBoxDrawLegend",
                      "frameAnimation", "framePlayExport", "toolButtonBlockColumns",
                      "toolButtonModelExport" }
                                    << QStringList { "treeView" };
    }

    void panelsHideTheControlsTheWindowDoesNotOffer()
    {
        QFETCH(QString, panel);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("en", "na"));
        auto* widget = window.findChild<QWidget*>(panel);
        QVERIFY(widget);
        for (const QString& name : hidden) {
            auto* child = widget->findChild<QWidget*>(name);
            QVERIFY2(child && child->isHidden(), qPrintable(name));
        }
        for (const QString& name : shown) {
            auto* child = widget->findChild<QWidget*>(name);
            QVERIFY2(child && !child->isHidden(), qPrintable(name));
        }
    }

    void returnInTheProjectLineOpensOnce()
    {
        orvaneCore::NavigatorProject project;
        RecordingWindow window(&project, configWith("en", "na"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.ui.lineEditProjectFileName->setText(QStringLiteral("/p/a.pfs"));
        QTest::keyClick(window.ui.lineEditProjectFileName, Qt::Key_Return);
        QCOMPARE(window.opened, QStringList { "/p/a.pfs" });
    }

    void completerOffersTheProjectsKnownAtStart()
    {
        QSettings().setValue(
            orvaneZelta::recentProjectsKey, QStringList { "/p/a.pfs", "/p/b.pfs" });
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("en", "na"));
        QSettings().setValue(orvaneZelta::recentProjectsKey, QStringList { "/p/c.pfs" });
        auto* model = qobject_cast<QStringListModel*>(
            window.ui.lineEditProjectFileName->completer()->model());
        QVERIFY(model);
        QCOMPARE(model->stringList(), QStringList({ "/p/a.pfs", "/p/b.pfs" }));
        QCOMPARE(window.recentProjectList(), QStringList({ "/p/a.pfs", "/p/b.pfs" }));
    }

    void recentProjectsWrittenOnClose()
    {
        QSettings().setValue(orvaneZelta::recentProjectsKey, QStringList { "/p/a.pfs" });
        {
            orvaneCore::NavigatorProject project;
            orvaneZelta window(&project, configWith("en", "na"));
            QSettings().setValue(orvaneZelta::recentProjectsKey, QStringList());
        }
        QCOMPARE(QSettings().value(orvaneZelta::recentProjectsKey).toStringList(),
            QStringList { "/p/a.pfs" });
    }

    void languageButton_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("shown");
        QTest::newRow("command-line language hides the button") << "fr"
                                                                << "de" << true << "";
        QTest::newRow("otherwise the configured language") << "fr"
                                                           << "na" << false << "fr";
    }

    void languageButton()
    {
        QFETCH(QString, configured);
        QFETCH(QString, commandLine);
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith(configured, commandLine));
        window.show();
        QTEST(window.ui.toolButtonLanguage->isHidden(), "hidden");
        QFETCH(QString, shown);
        if (!shown.isEmpty())
            QCOMPARE(window.ui.toolButtonLanguage->language().code, shown);
    }

    void languageChosenOnTheButtonIsKeptForTheNextStart()
    {
        const QString file = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
            + QStringLiteral("/Config.orvane.xml");
        QFile::remove(file);
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("fr", "na"));
        window.onLanguageChanged(); // the configured language again: nothing to keep
        QVERIFY(!QFile::exists(file));
        window.ui.toolButtonLanguage->setLanguage(basic::languageByCode(QStringLiteral("de")));
        orvaneCore::AppConfig written;
        orvaneCore::readAppConfigFile(written, file);
        QCOMPARE(written.language.code, QStringLiteral("de"));
        QCOMPARE(window.ui.labelStatusMessage->text(), QStringLiteral("Write settings ..."));
    }

    void showAboutTwiceKeepsOneBox()
    {
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("en", "na"));
        window.show();
        window.showAbout();
        AboutWidget* first = window.aboutBox();
        QVERIFY(first);
        first->hide();
        window.showAbout();
        QCOMPARE(window.aboutBox(), first);
        QCOMPARE(window.findChildren<AboutWidget*>().size(), 1);
        QVERIFY(first->isVisible());
        const QPoint corner
            = window.ui.toolButtonInfo->mapToGlobal(QPoint(window.ui.toolButtonInfo->width(), 0));
        QCOMPARE(first->pos() + QPoint(first->width(), first->height()), corner);
    }

    void runLogLivesWhileTheProgramRuns()
    {
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("en", "na"));
        window.remoteLink()->start(45456, 45455);
        window.writeSessionLog();
        const QString path = window.runLogFile();
        QVERIFY(path.endsWith(QStringLiteral("_zelta.log")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString json = QString::fromUtf8(file.readAll());
        file.close();
        QVERIFY(
            json.startsWith(QStringLiteral("{\"ID\":\"%1\",\"Prg\":\"ORVANE zelta\",\"Started\":")
                                .arg(window.remoteLink()->instanceId())));
        QVERIFY(json.endsWith(
            QStringLiteral("\"Version\":\"2.8.3\",\"cltPort\":45455,\"srvPort\":45456}")));
        window.removeSessionLog();
        QVERIFY(!QFile::exists(path));
    }

    void navigationButtonsCommandTheView()
    {
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("en", "na"));
        window.ui.toolButtonPan->setIcon(
            QIcon(QStringLiteral(":/common/Resources/common/pan_32x32.png")));
        window.bindNavigationActions();
        QAction* pan = window.ui.toolButtonPan->defaultAction();
        QVERIFY(pan && pan->isCheckable());
        QCOMPARE(pan->icon().cacheKey(), window.ui.toolButtonPan->icon().cacheKey());
        QVERIFY(window.ui.toolButtonOrbit->defaultAction()->isChecked());
        QSignalSpy modes(window.view(), &xqtgl::xQGLWidget::navigationModeChanged);
        pan->trigger();
        QCOMPARE(modes.count(), 1);

        QMenu* menu = window.ui.toolButtonMeasure->menu();
        QVERIFY(menu);
        QStringList texts;
        QStringList checked;
        for (QAction* action : menu->actions()) {
            texts.append(action->text());
            if (action->isChecked())
                checked.append(action->text());
        }
        QCOMPARE(
            texts, QStringList({ "Points", "Lines", "Polylines", "Polgons", "Faces", "Distance" }));
        QCOMPARE(checked, QStringList { "Lines" });
    }

    void messagesGoToTheStatusLine()
    {
        orvaneCore::NavigatorProject project;
        orvaneZelta window(&project, configWith("en", "na"));
        window.message(QStringLiteral("Project saved."));
        QCOMPARE(window.ui.labelStatusMessage->text(), QStringLiteral("Project saved."));
        window.eraseMessage();
        QVERIFY(window.ui.labelStatusMessage->text().isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainWindow.moc"
