// SPDX-License-Identifier: GPL-3.0-or-later
#include "objectTreeFixture.h"

#include "model/project/treeGrouping.h"
#include "model/tree/hierarchyEditing.h"

#include "support/RecordingProgress.h"

#include <QSignalSpy>
#include <QtTest>

using namespace model;
using treeFixture::areaKey;
using treeFixture::Fixture;
using treeFixture::NameTree;

namespace {

/// The fixture with a further group "Row" in M1 holding R0 .. R6.
struct RowFixture : Fixture
{
    RowFixture()
    {
        row = add<testSupport::Group>(first, first.root(), "Row");
        for (int i = 0; i < 7; ++i)
            members << add<testSupport::Item>(first, row, QString("R%1").arg(i));
        first.metaData().resetChangeState();
    }

    QSet<IContainerObject*> at(const QList<int>& positions) const
    {
        QSet<IContainerObject*> entries;
        for (int position : positions)
            entries.insert(row->childAt(position));
        return entries;
    }

    Container* row = nullptr;
    QList<Element*> members;
};

/// Counts the layout signals of one operation.
struct LayoutSpy
{
    explicit LayoutSpy(QAbstractItemModel& model)
        : before(&model, &QAbstractItemModel::layoutAboutToBeChanged)
        , after(&model, &QAbstractItemModel::layoutChanged)
        , reset(&model, &QAbstractItemModel::modelReset)
    { }
    bool once() const { return before.count() == 1 && after.count() == 1 && reset.isEmpty(); }
    bool none() const { return before.isEmpty() && after.isEmpty() && reset.isEmpty(); }

    QSignalSpy before;
    QSignalSpy after;
    QSignalSpy reset;
};

} // namespace

/// Moving, indenting, outdenting and sorting the members of an object tree.
class TestHierarchyEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void moves_data();
    void moves();
    void movingTopLevelRowsReordersTheModels();
    void indentFollowsTheContainerAbove();
    void indentWithoutContainerAboveDoesNothing();
    void outdentMovesBehindTheContainer();
    void outdentOfTopLevelContainersChildrenDoesNothing();
    void sortByName_data();
    void sortByName();
    void sortByValueKeepsMissingValuesLast_data();
    void sortByValueKeepsMissingValuesLast();
    void sortDepthLimit();
    void sortSkipsLargeContainers();
    void sortOfOtherColumnsDoesNothing();
    void clearForgetsTheSortedProject();
};

void TestHierarchyEditing::initTestCase()
{
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestHierarchyEditing::moves_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("up: packed at the top stay")
        << true << QList<int> { 0, 1, 5 }
        << QStringList { "R0", "R1", "R2", "R3", "R5", "R4", "R6" };
    QTest::newRow("up: a block moves together")
        << true << QList<int> { 3, 4 } << QStringList { "R0", "R1", "R3", "R4", "R2", "R5", "R6" };
    QTest::newRow("down: packed at the bottom stay")
        << false << QList<int> { 6, 4 } << QStringList { "R0", "R1", "R2", "R3", "R5", "R4", "R6" };
    QTest::newRow("down: a block moves together")
        << false << QList<int> { 1, 2 } << QStringList { "R0", "R3", "R1", "R2", "R4", "R5", "R6" };
    QTest::newRow("all packed") << true << QList<int> { 0, 1, 2, 3, 4, 5, 6 }
                                << QStringList { "R0", "R1", "R2", "R3", "R4", "R5", "R6" };
}

void TestHierarchyEditing::moves()
{
    QFETCH(bool, up);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, expected);
    RowFixture f;
    NameTree& tree = f.project.tree();
    LayoutSpy spy(tree);
    QSet<IContainerObject*> entries = f.at(selected);
    testSupport::Item orphan(nullptr, "orphan");
    entries.insert(&orphan); // members without parent are passed over
    if (up)
        tree.moveSelectedUp(entries);
    else
        tree.moveSelectedDown(entries);
    QVERIFY(spy.once());
    QCOMPARE(Fixture::namesIn(f.row), expected);
    const bool moved = expected != QStringList { "R0", "R1", "R2", "R3", "R4", "R5", "R6" };
    QCOMPARE(f.first.metaData().isChanged(), moved);
    QVERIFY(!f.project.projectMetaData().isChanged());
}

void TestHierarchyEditing::movingTopLevelRowsReordersTheModels()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    QCOMPARE(f.project.models(), (QList<IModel*> { &f.first, &f.second }));
    tree.moveSelectedUp({ f.second.root() });
    QCOMPARE(tree.index(0, 0).data().toString(), QString("M2"));
    QCOMPARE(f.project.models(), (QList<IModel*> { &f.second, &f.first }));
    QVERIFY(f.project.projectMetaData().isChanged());
    tree.moveSelectedDown({ f.second.root() });
    QCOMPARE(f.project.models(), (QList<IModel*> { &f.first, &f.second }));
    QCOMPARE(tree.index(1, 0).data().toString(), QString("M2"));
}

void TestHierarchyEditing::indentFollowsTheContainerAbove()
{
    RowFixture f;
    NameTree& tree = f.project.tree();
    auto* group = f.add<testSupport::Group>(f.first, nullptr, "G");
    f.row->insertChildAt(2, group); // R0 R1 G R2 R3 ...
    f.first.metaData().resetChangeState();
    LayoutSpy spy(tree);
    tree.indentSelected({ f.members[3], f.members[2] });
    QVERIFY(spy.once());
    QCOMPARE(Fixture::namesIn(group), (QStringList { "R2", "R3" }));
    QCOMPARE(Fixture::namesIn(f.row), (QStringList { "R0", "R1", "G", "R4", "R5", "R6" }));
    QVERIFY(f.first.metaData().isChanged());
}

void TestHierarchyEditing::indentWithoutContainerAboveDoesNothing()
{
    RowFixture f;
    NameTree& tree = f.project.tree();
    tree.indentSelected({ f.members[0], f.members[3] });
    QCOMPARE(Fixture::namesIn(f.row), (QStringList { "R0", "R1", "R2", "R3", "R4", "R5", "R6" }));
    QVERIFY(!f.first.metaData().isChanged());
    // The first member of a container whose sibling above is a container stays too.
    tree.indentSelected({ f.w1 });
    QCOMPARE(Fixture::namesIn(f.walls), (QStringList { "W1", "W2", "Inner" }));
}

void TestHierarchyEditing::outdentMovesBehindTheContainer()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    LayoutSpy spy(tree);
    tree.outdentSelected({ f.w3, f.w1 });
    QVERIFY(spy.once());
    QCOMPARE(Fixture::namesIn(f.first.root()), (QStringList { "Walls", "W1" }));
    QCOMPARE(Fixture::namesIn(f.walls), (QStringList { "W2", "Inner", "W3" }));
    QVERIFY(f.first.metaData().isChanged());
}

void TestHierarchyEditing::outdentOfTopLevelContainersChildrenDoesNothing()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    tree.outdentSelected({ f.walls, f.door, f.first.root() });
    QCOMPARE(Fixture::namesIn(f.first.root()), QStringList { "Walls" });
    QCOMPARE(Fixture::namesIn(&f.project.root()), (QStringList { "M1", "M2" }));
    QVERIFY(!f.first.metaData().isChanged());
    QVERIFY(!f.second.metaData().isChanged());
}

void TestHierarchyEditing::sortByName_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ascending") << false << QStringList { "a", "b", "c", "hidden" };
    QTest::newRow("descending") << true << QStringList { "c", "b", "a", "hidden" };
}

void TestHierarchyEditing::sortByName()
{
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);
    Fixture f;
    NameTree& tree = f.project.tree();
    auto* group = f.add<testSupport::Group>(f.second, f.second.root(), "G");
    for (const char* name : { "b", "hidden", "c", "a" })
        f.add<testSupport::Item>(f.second, group, name);
    f.project.setElementVisible(f.project.findElement("hidden"), false);
    LayoutSpy spy(tree);
    tree.sortContainer(group, 0, descending, 0);
    QVERIFY(spy.once());
    QCOMPARE(Fixture::namesIn(group), expected);
    QCOMPARE(group->changeState(), 2);
    QCOMPARE(treeSortProject(), static_cast<IProject*>(&f.project));
}

void TestHierarchyEditing::sortByValueKeepsMissingValuesLast_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ascending") << false << QStringList { "W1", "W2", "Inner" };
    QTest::newRow("descending") << true << QStringList { "W2", "W1", "Inner" };
}

void TestHierarchyEditing::sortByValueKeepsMissingValuesLast()
{
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);
    Fixture f;
    NameTree& tree = f.project.tree();
    f.showColumns({ areaKey });
    f.walls->insertChild(f.w1, 3); // W2 Inner W1
    tree.sortContainer(f.walls, 1, descending, 1);
    QCOMPARE(Fixture::namesIn(f.walls), expected);
}

void TestHierarchyEditing::sortDepthLimit()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    f.add<testSupport::Item>(f.first, f.inner, "W0");
    tree.sortContainer(f.first.root(), 0, true, 2);
    QCOMPARE(Fixture::namesIn(f.walls), (QStringList { "W2", "W1", "Inner" }));
    QCOMPARE(Fixture::namesIn(f.inner), (QStringList { "W3", "W0" }));
    tree.sortContainer(f.first.root(), 0, false, 1);
    QCOMPARE(Fixture::namesIn(f.walls), (QStringList { "W2", "W1", "Inner" }));
    tree.sortContainer(f.first.root(), 0, false, 0);
    QCOMPARE(Fixture::namesIn(f.walls), (QStringList { "Inner", "W1", "W2" }));
    QCOMPARE(Fixture::namesIn(f.inner), (QStringList { "W0", "W3" }));
}

void TestHierarchyEditing::sortSkipsLargeContainers()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    testSupport::RecordingProgress progress;
    f.global.pushProgress(&progress);
    auto* fits = f.add<testSupport::Group>(f.second, f.second.root(), "Fits");
    auto* large = f.add<testSupport::Group>(f.second, f.second.root(), "Large");
    for (int i = maxSortedMembers; i > 0; --i)
        f.add<testSupport::Item>(f.second, fits, QString("%1").arg(i, 5, 10, QChar('0')));
    for (int i = maxSortedMembers + 1; i > 0; --i)
        f.add<testSupport::Item>(f.second, large, QString("%1").arg(i, 5, 10, QChar('0')));
    auto* inside = f.add<testSupport::Group>(f.second, large, "Inside");
    f.add<testSupport::Item>(f.second, inside, "b");
    f.add<testSupport::Item>(f.second, inside, "a");

    tree.sortContainer(f.second.root(), 0, false, 0);
    QCOMPARE(fits->childAt(0)->object()->name(), QString("00001"));
    QCOMPARE(fits->childAt(4999)->object()->name(), QString("05000"));
    QCOMPARE(large->childAt(0)->object()->name(), QString("05001"));
    // The members of a skipped container are still sorted.
    QCOMPARE(Fixture::namesIn(inside), (QStringList { "a", "b" }));
    QVERIFY(progress.statusLines.contains("Sorting container [Fits] (5000 items) ..."));
    QVERIFY(!progress.statusLines.contains("Sorting container [Large] (5002 items) ..."));
    QCOMPARE(progress.lines.filter("Skip").size(), 1);
    QVERIFY(progress.lines.contains("Skip container [Large], more than 5000 items!"));
    QCOMPARE(progress.lines.last(), QString("Container [M2] sorted."));
    f.global.popProgress();
}

void TestHierarchyEditing::sortOfOtherColumnsDoesNothing()
{
    Fixture f;
    NameTree& tree = f.project.tree();
    LayoutSpy spy(tree);
    tree.sortContainer(f.walls, -1, false, 0);
    tree.sortContainer(f.walls, 1, false, 0); // no property column shown
    tree.sortContainer(nullptr, 0, false, 0);
    QVERIFY(spy.none());
    QCOMPARE(Fixture::namesIn(f.walls), (QStringList { "W1", "W2", "Inner" }));
}

void TestHierarchyEditing::clearForgetsTheSortedProject()
{
    Fixture f;
    Container root(nullptr, "own root");
    NameTree tree(&f.project, &root, "own tree");
    tree.setColumnKeys({ PropertyTypeKey(objectNamePropertyName, DataTypeString) });
    tree.sortContainer(&root, 0, false, 0);
    QCOMPARE(treeSortProject(), static_cast<IProject*>(&f.project));
    tree.clear();
    QCOMPARE(treeSortProject(), nullptr);
}

QTEST_MAIN(TestHierarchyEditing)
#include "tst_hierarchyEditing.moc"
