// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/sets/GroupByPropertyListConfig.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/setFiles.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/ISetChooser.h"

#include "domainGeometry3D/project/ObjectHierarchyModel.h"
#include "support/FixedAnswers.h"

#include "projectTestSupport.h"
#include "setTestSupport.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTreeView>

#include <QtTest>

using namespace domainGeometry3D;

namespace {

/// A separately stored set holding the model's elements, written to its file and then
/// forgotten, as a project that was just opened has it.
SelectionSetsContainer* unreadSet(ProjectFixture& f, Model* model)
{
    SelectionSetsContainer* set
        = f.project->createSelectionSet(f.project->selectionSetRoot(), "stored", "Stored");
    set->setOwnFile(1);
    for (model::Element* element : model->repository().elements()) {
        auto* proxy = new model::HierarchyProxy(set);
        proxy->setTarget(element);
    }
    basic::ErrorCode result;
    writeSelectionSetFile(*f.project, result, *set);
    set->deleteAllChildren();
    set->setChangeState(0);
    return set;
}

} // namespace

/// The selection sets of the geometry project.
class TestProjectSets : public QObject
{
    Q_OBJECT

private slots:
    void newSetsGetIdNameAndRegistration();
    void setFolderFollowsTheProject();
    void addingThroughTheDomainProject();
    void smartSetFromFilter();
    void modelTesterPassesOnBothTrees();
    void expandingUnreadSetReadsItsFile_data();
    void expandingUnreadSetReadsItsFile();
    void objectColumnAndKindTags();
    void updateAllSmartSetsReportsEachSet();
    void updateAllSmartSetsWithoutSmartSets();
    void groupingThroughTheProject();
};

void TestProjectSets::newSetsGetIdNameAndRegistration()
{
    ProjectFixture f;
    SelectionSetsContainer* set
        = f.project->createSelectionSet(f.project->selectionSetRoot(), QString(), QString());
    QCOMPARE(set->name(), QStringLiteral("newSelectionSet"));
    QCOMPARE(set->id().size(), 36);
    QCOMPARE(set->parent(), f.project->selectionSetRoot());
    QCOMPARE(set->changeState(), 2);
    QCOMPARE(f.project->repository().findElement(set->id()), set);
    SmartSetContainer* smart = f.project->createSmartSet(set, "s1", QString());
    QCOMPARE(smart->name(), QStringLiteral("newSmartSet"));
    QCOMPARE(f.project->findSelectionSet("s1"), smart);
    QCOMPARE(f.project->findSelectionSet("none"), nullptr);
}

void TestProjectSets::setFolderFollowsTheProject()
{
    ProjectFixture f;
    f.global.directory = "/data/projects";
    f.global.name = "Tower";
    QCOMPARE(f.project->setFolder(), QStringLiteral("/data/projects/Tower.set"));
}

void TestProjectSets::addingThroughTheDomainProject()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);
    SelectionSetsContainer* set
        = f.project->createSelectionSet(f.project->selectionSetRoot(), "set", "Set");
    FixedChooser chooser({ set });
    QSet<model::IContainer*> chosen;
    model::IProject* domain = f.project.get();
    const QList<model::Element*> elements = model->repository().elements();
    domain->addToSelectionSets(&chooser, elements, chosen);
    QVERIFY(chooser.done);
    const int added = set->children().size();
    QVERIFY(added >= 2);
    domain->addToSelectionSets(&chooser, elements, chosen);
    QCOMPARE(set->children().size(), added);
    domain->removeFromSelectionSets(&chooser, elements, chosen);
    QVERIFY(set->children().isEmpty());
}

void TestProjectSets::smartSetFromFilter()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);
    f.project->filterModel().setFilterList(
        { model::FilterPattern("a", model::PropertyTypeKey("_OBJECT_NAME_", 2)) });
    f.project->createSmartSetFromFilter();
    auto* smart = dynamic_cast<SmartSetContainer*>(f.project->selectionSetRoot()->childAt(0));
    QVERIFY(smart);
    QCOMPARE(smart->rules().size(), size_t(1));
    QSet<model::Element*> members;
    collectSetElements(smart, members);
    QCOMPARE(members.size(), 1);
    QCOMPARE((*members.begin())->name(), QStringLiteral("a"));
}

void TestProjectSets::modelTesterPassesOnBothTrees()
{
    QTemporaryDir dir;
    ProjectFixture f;
    f.global.directory = dir.path();
    f.global.name = "p";
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);
    unreadSet(f, model);
    QAbstractItemModelTester structure(
        f.project->projectStructureModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester sets(
        f.project->selectionSetHierarchy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(f.project->selectionSetHierarchy()->rowCount(), 1);
}

void TestProjectSets::expandingUnreadSetReadsItsFile_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("file there") << true;
    QTest::newRow("file missing") << false;
}

void TestProjectSets::expandingUnreadSetReadsItsFile()
{
    QFETCH(bool, fileThere);
    QTemporaryDir dir;
    ProjectFixture f;
    f.global.directory = dir.path();
    f.global.name = "p";
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);
    SelectionSetsContainer* set = unreadSet(f, model);
    if (!fileThere)
        QVERIFY(QFile::remove(setFilePath(*f.project, *set)));
    ObjectHierarchyModel* tree = f.project->selectionSetHierarchy();
    QTreeView view;
    view.setModel(tree);
    const QModelIndex index = tree->index(0, 0);
    QVERIFY(tree->hasChildren(index));
    view.expand(index);
    const int expected = fileThere ? model->repository().elements().size() : 0;
    QCOMPARE(tree->rowCount(index), expected);
    QCOMPARE(set->children().size(), expected);
}

void TestProjectSets::objectColumnAndKindTags()
{
    ProjectFixture f;
    SelectionSetsContainer* set
        = f.project->createSelectionSet(f.project->selectionSetRoot(), "set", "Level 2");
    for (int i = 0; i < 3; ++i)
        f.project->createSelectionSet(set, QString(), QString());
    ObjectHierarchyModel* tree = f.project->selectionSetHierarchy();
    tree->resetModel();
    const QModelIndex index = tree->index(0, 0);
    QCOMPARE(tree->data(index, Qt::DisplayRole).toString(), QStringLiteral("Level 2 (3)"));
    QCOMPARE(tree->data(index, Qt::EditRole).toString(), QStringLiteral("Level 2"));
    const Qt::ItemFlags flags = tree->flags(index);
    QVERIFY(flags & Qt::ItemIsEditable);
    QVERIFY(flags & Qt::ItemIsDragEnabled);
    QVERIFY(flags & Qt::ItemIsDropEnabled);
    QCOMPARE(tree->data(index, Qt::ToolTipRole).toString(), QStringLiteral("Level 2 - set"));
    QCOMPARE(tree->itemData(index).value(Qt::UserRole).toString(), QStringLiteral("<sc>set</sc>"));
    QVERIFY(!tree->setData(index, QStringLiteral("Level 2"), Qt::EditRole));
    QSignalSpy changed(tree, &QAbstractItemModel::dataChanged);
    QVERIFY(tree->setData(index, QStringLiteral("Level 3"), Qt::EditRole));
    QCOMPARE(set->name(), QStringLiteral("Level 3"));
    QCOMPARE(changed.size(), 1);
}

void TestProjectSets::updateAllSmartSetsReportsEachSet()
{
    ProjectFixture f;
    for (int i = 0; i < 3; ++i)
        f.project->createSmartSet(f.project->selectionSetRoot(), QString(), QString());
    f.project->selectionSetHierarchy()->updateAllSmartSets();
    QVERIFY(f.log.lines.contains(QStringLiteral("Updating SmartSet 1 / 3 ... ")));
    QVERIFY(f.log.lines.contains(QStringLiteral("Updating SmartSet 3 / 3 ... ")));
}

void TestProjectSets::updateAllSmartSetsWithoutSmartSets()
{
    ProjectFixture f;
    testSupport::FixedAnswers answers;
    f.project->setUserQuestions(&answers);
    f.project->createSelectionSet(f.project->selectionSetRoot(), QString(), QString());
    f.project->selectionSetHierarchy()->updateAllSmartSets();
    QCOMPARE(answers.told, QStringList({ "Update SmartSets: No SmartSets found!" }));
}

void TestProjectSets::groupingThroughTheProject()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);
    QSet<model::Element*> elements;
    f.project->collectGroupingElements(elements, GroupByPropertyListConfig());
    QCOMPARE(elements.size(), 2);
    SelectionSetsContainer* top = f.project->createSelectionSetsFromProperties(
        elements.values(), {}, 0, 0.5, QString(), {}, nullptr, nullptr);
    QVERIFY(top);
    QCOMPARE(top->name(), QStringLiteral("/"));
    QCOMPARE(top->parent(), f.project->selectionSetRoot());
    QCOMPARE(top->children().size(), 2);
    QCOMPARE(f.project->repository().findElement(top->id()), top);
}

QTEST_MAIN(TestProjectSets)
#include "tst_projectSets.moc"
