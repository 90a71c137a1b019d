// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/ProjectObserver.h"

#include "domainBim/documents/DocumentModel.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/project/AutomationProject.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/project/Project.h"
#include "model/objects/Container.h"
#include "model/project/IProject.h"
#include "model/repository/SimpleModel.h"
#include "model/values/domains.h"

#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

/// The live project object without a 3D view: its identity, counters, configuration answers
/// and selection and visibility by element ID.
class TestNavigatorProject : public QObject
{
    Q_OBJECT

private slots:
    void newProjectHasZeroCountersAndASessionId();
    void applicationVersionFromConfiguration();
    void projectFileNameGivesDirectoryAndName();
    void saveProgressDisplayOnlyAtOutermostLevel();
    void nestedSuspendSwitchesObserversOnlyAtOuterLevel();
    void selectionByIdWithoutView();
    void visibilityByIdIgnoresUnknownIds();
    void topViewListOperations();
    void removingADocumentRemovesItsModel();
};

namespace {

orvaneCore::AppConfig configuration()
{
    orvaneCore::AppConfig config(QStringLiteral("orvaneZELTA"), QStringLiteral("ORVANE zelta"));
    config.versionMajor = 2;
    config.versionMinor = 8;
    config.versionPatch = 3;
    config.versionBuild = 214;
    config.userName = QStringLiteral("anna");
    config.keyboardLayout = 2;
    return config;
}

} // namespace

void TestNavigatorProject::newProjectHasZeroCountersAndASessionId()
{
    orvaneCore::NavigatorProject project;
    QCOMPARE(project.saveProgressCount(), 0);
    QCOMPARE(project.notificationSuspendCount(), 0);
    QCOMPARE(project.exportDepth(), 0);
    QVERIFY(!project.lockingEnabled());
    QVERIFY(!project.colorLockedObjects());
    QVERIFY(project.view() == nullptr);
    QVERIFY(project.versionName().isEmpty());
    QVERIFY(!project.sessionId().contains('{'));
    QVERIFY(!QUuid(project.sessionId()).isNull());
    QCOMPARE(project.commandLinkKeys(),
        QStringList({ "changeShortDescription", "vp", "cs", "showEqualObjects" }));
    QCOMPARE(project.appConfig().applicationDisplayName, QStringLiteral("ORVANE"));

    orvaneCore::NavigatorProject other;
    QVERIFY(other.sessionId() != project.sessionId());
}

void TestNavigatorProject::applicationVersionFromConfiguration()
{
    orvaneCore::NavigatorProject project;
    project.setApplicationConfig(configuration());
    QCOMPARE(project.applicationVersion(false), QStringLiteral("2.8.3"));
    QCOMPARE(project.applicationVersion(true), QStringLiteral("2.8.3.214"));
    QCOMPARE(project.applicationDisplayName(), QStringLiteral("ORVANE zelta"));
    QCOMPARE(project.applicationName(), QStringLiteral("orvaneZELTA"));
    QCOMPARE(project.projectUser(), QStringLiteral("anna"));
    QCOMPARE(project.keyboardLayout(), 2);
    QVERIFY(project.applicationConfig() != nullptr);
    QCOMPARE(project.applicationConfig()->storageFormat(), 2);
}

void TestNavigatorProject::projectFileNameGivesDirectoryAndName()
{
    orvaneCore::NavigatorProject project;
    QVERIFY(project.projectDirectory().isEmpty());
    QVERIFY(project.projectName().isEmpty());
    project.projectInfo().setFileName(QStringLiteral("/data/site/site.old.pfs"));
    QCOMPARE(project.projectDirectory(), QStringLiteral("/data/site"));
    QCOMPARE(project.projectName(), QStringLiteral("site.old"));
}

void TestNavigatorProject::saveProgressDisplayOnlyAtOutermostLevel()
{
    orvaneCore::NavigatorProject project;
    int made = 0;
    project.setSaveProgressDisplayFactory([&made]() {
        ++made;
        return std::make_unique<QObject>();
    });

    project.beginSaveProgress(false);
    QVERIFY(!project.isSaveProgressShown());
    project.endSaveProgress();

    project.beginSaveProgress(true);
    project.beginSaveProgress(true);
    QCOMPARE(made, 1);
    QCOMPARE(project.saveProgressCount(), 2);
    project.endSaveProgress();
    QVERIFY(project.isSaveProgressShown());
    project.endSaveProgress();
    QVERIFY(!project.isSaveProgressShown());

    // Without a display the count only goes down, also below 0; a display made meanwhile goes
    // with the next end.
    project.endSaveProgress();
    QCOMPARE(project.saveProgressCount(), -1);
    project.beginSaveProgress(true);
    QCOMPARE(project.saveProgressCount(), 0);
    QVERIFY(!project.isSaveProgressShown());
    project.beginSaveProgress(true);
    QVERIFY(project.isSaveProgressShown());
    project.endSaveProgress();
    project.endSaveProgress();
    QCOMPARE(project.saveProgressCount(), -1);
    QVERIFY(!project.isSaveProgressShown());
}

void TestNavigatorProject::nestedSuspendSwitchesObserversOnlyAtOuterLevel()
{
    orvaneCore::NavigatorProject project;
    QSignalSpy added(project.automationProject(), &domainBim::AutomationProject::modelAdded);
    model::IProject* types = project.firstDomainProject(model::DomainType);
    QVERIFY(types);

    types->addModel(new model::SimpleModel(QString(), QStringLiteral("test")));
    QCOMPARE(added.count(), 1);
    const int versionBefore = project.projectInfo().versionNumber();

    project.suspendNotifications();
    project.suspendNotifications();
    QVERIFY(!project.projectObserver()->isObserving());
    QVERIFY(!project.isObserving());
    project.resumeNotifications();
    QCOMPARE(project.notificationSuspendCount(), 1);
    QVERIFY(!project.projectObserver()->isObserving());
    types->addModel(new model::SimpleModel(QString(), QStringLiteral("test")));
    QCOMPARE(added.count(), 1);
    QCOMPARE(project.projectInfo().versionNumber(), versionBefore);

    project.resumeNotifications();
    QVERIFY(project.projectObserver()->isObserving());
    QVERIFY(project.isObserving());
    types->addModel(new model::SimpleModel(QString(), QStringLiteral("test")));
    QCOMPARE(added.count(), 2);
    QVERIFY(project.projectInfo().versionNumber() > versionBefore);
}

void TestNavigatorProject::selectionByIdWithoutView()
{
    orvaneCore::NavigatorProject project;
    model::IProject* types = project.firstDomainProject(model::DomainType);
    auto* typeModel = new model::SimpleModel(QString(), QStringLiteral("test"));
    types->addModel(typeModel);
    auto* element = new model::Container(
        typeModel->rootContainer(), QStringLiteral("E-1"), QStringLiteral("element"));
    typeModel->repository().addElement(element);

    project.setElementSelectedById(QStringLiteral("unknown"), true);
    QVERIFY(!element->isSelected());
    project.setElementSelectedById(QStringLiteral("E-1"), true);
    QVERIFY(element->isSelected());
    project.setElementSelectedById(QStringLiteral("E-1"), false);
    QVERIFY(!element->isSelected());

    project.setElementSelectedById(QStringLiteral("E-1"), true);
    project.clearSelection(); // no view: the activities' selection only
    QVERIFY(element->isSelected());
}

void TestNavigatorProject::visibilityByIdIgnoresUnknownIds()
{
    orvaneCore::NavigatorProject project;
    domainGeometry3D::Model* geometryModel
        = project.geometry()->createGeometryModel(QStringLiteral("M"), false);
    QVERIFY(geometryModel);
    project.setElementVisibleById(QStringLiteral("unknown"), false);
    project.setElementVisible(nullptr, false);
    // An ID of another domain is not a geometry element.
    model::IProject* types = project.firstDomainProject(model::DomainType);
    auto* typeModel = new model::SimpleModel(QString(), QStringLiteral("test"));
    types->addModel(typeModel);
    auto* element = new model::Container(
        typeModel->rootContainer(), QStringLiteral("E-2"), QStringLiteral("element"));
    typeModel->repository().addElement(element);
    QVERIFY(element->isVisible());
    project.setElementVisibleById(QStringLiteral("E-2"), false);
    QVERIFY(element->isVisible());
}

void TestNavigatorProject::topViewListOperations()
{
    orvaneCore::NavigatorProject project;
    project.addTopView(std::make_unique<orvaneCore::TopView>(QStringLiteral("A")));
    project.addTopView(std::make_unique<orvaneCore::TopView>(QStringLiteral("B")));
    QVERIFY(project.topViewsChanged());
    project.setTopViewsChanged(false);

    project.renameTopView(QStringLiteral("A"), QStringLiteral("A"));
    QVERIFY(!project.topViewsChanged());
    project.renameTopView(QStringLiteral("X"), QStringLiteral("Y"));
    QVERIFY(!project.topViewsChanged());
    project.renameTopView(QStringLiteral("A"), QStringLiteral("C"));
    QVERIFY(project.topViewsChanged());
    QVERIFY(project.findTopView(QStringLiteral("C")));
    QVERIFY(!project.findTopView(QStringLiteral("A")));

    project.removeTopView(QStringLiteral("C"));
    QCOMPARE(int(project.topViews().size()), 1);
    QCOMPARE(project.topViews().front()->name(), QStringLiteral("B"));
}

void TestNavigatorProject::removingADocumentRemovesItsModel()
{
    orvaneCore::NavigatorProject project;
    domainGeometry3D::Model* first = project.geometry()->createGeometryModel("A", false);
    domainGeometry3D::Model* second = project.geometry()->createGeometryModel("B", false);
    QCOMPARE(project.documentModel()->documents().size(), 2);

    // Through the document list, and directly while the entry is still listed.
    project.documentModel()->removeDocument(project.documentModel()->documentForModel(first));
    project.removeModel(project.documentModel()->documentForModel(second));
    QVERIFY(project.documentModel()->documents().isEmpty());
    QVERIFY(project.geometryProject()->models().isEmpty());
}

QTEST_MAIN(TestNavigatorProject)
#include "tst_navigatorProject.moc"
