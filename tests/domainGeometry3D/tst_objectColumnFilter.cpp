// SPDX-License-Identifier: GPL-3.0-or-later
// Filtering and previewing the object column of the geometry trees, on a project that no view
// shows: visibility comes from the scene graph, not from the status word.
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/project/ObjectHierarchyModel.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/FilterModel.h"

#include "projectTestSupport.h"

#include <QtTest>

using namespace domainGeometry3D;

namespace {

/// A model whose root ("objects") holds the boxes Wall-1, Wall-2 and Slab and a container
/// "Level 2" with the boxes Beam and a second Wall-1.
struct TreeFixture : ProjectFixture
{
    TreeFixture()
    {
        model = modelWithBoxes("m1", { "Wall-1", "Wall-2", "Slab" });
        level = new GeometricContainer(model->modelRoot(), "level", "Level 2");
        model->repository().addElement(level);
        addBox(model, level, "Beam");
        auto* copy = new Surface(level, "Wall-1b", "Wall-1");
        copy->setBox(boxCorners(geometry3D::Point(0, 4, 0), geometry3D::Point(1, 1, 1)));
        copy->setMaterial(material(model));
        model->repository().addElement(copy);
        project->addGeometryModel(model);
    }
    model::Element* element(const QString& id) const { return model->repository().findElement(id); }
    ObjectHierarchyModel* tree() const { return project->projectStructureModel(); }
    /// The names of the four boxes of the root and the container that are shown.
    QStringList shownBoxes() const
    {
        QStringList shown;
        for (const QString id : { "Wall-1", "Wall-2", "Slab", "Beam" }) {
            if (project->visibility(element(id)) > 0)
                shown << id;
        }
        return shown;
    }

    Model* model = nullptr;
    GeometricContainer* level = nullptr;
};

} // namespace

class TestObjectColumnFilter : public QObject
{
    Q_OBJECT

private slots:
    void filterNarrowsByName_data();
    void filterNarrowsByName();
    void previewListsVisibleNames_data();
    void previewListsVisibleNames();
    void previewStopsAtTheLimit_data();
    void previewStopsAtTheLimit();
    void previewOfSetsNamesTheirMembers();
    void otherColumnsGoToTheBase();
};

void TestObjectColumnFilter::filterNarrowsByName_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("wildcard") << QStringList { "Wall*" } << QStringList { "Wall-1", "Wall-2" };
    QTest::newRow("filters chain") << QStringList { "Wall*", "*2" } << QStringList { "Wall-2" };
    QTest::newRow("hash starts from all")
        << QStringList { "Wall*", "#Slab" } << QStringList { "Slab" };
    QTest::newRow("either of two") << QStringList { "Slab Beam" } << QStringList { "Slab", "Beam" };
    QTest::newRow("no match hides all") << QStringList { "Roof" } << QStringList {};
}

void TestObjectColumnFilter::filterNarrowsByName()
{
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, shown);

    TreeFixture f;
    QCOMPARE(f.shownBoxes(), QStringList({ "Wall-1", "Wall-2", "Slab", "Beam" }));
    for (const QString& pattern : patterns)
        f.tree()->filterByColumn(0, pattern, false);
    QCOMPARE(f.shownBoxes(), shown);
    const QList<model::Filter> filters = f.project->filterModel().filterList();
    QVERIFY(!filters.isEmpty());
    QCOMPARE(filters.last().key.name(), QStringLiteral("_OBJECT_NAME_"));
}

void TestObjectColumnFilter::previewListsVisibleNames_data()
{
    QTest::addColumn<QStringList>("hiddenIds");
    QTest::addColumn<QStringList>("lockedIds");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("someHidden");

    const QStringList all { "Beam", "Level 2", "Slab", "Wall-1", "Wall-2", "objects" };
    QTest::newRow("all shown") << QStringList() << QStringList() << all << false;
    QTest::newRow("one hidden") << QStringList { "Slab" } << QStringList()
                                << QStringList { "Beam", "Level 2", "Wall-1", "Wall-2", "objects" }
                                << true;
    // The second Wall-1 keeps the name listed.
    QTest::newRow("a duplicate name hidden")
        << QStringList { "Wall-1" } << QStringList() << all << true;
    QTest::newRow("a locked container leaves out what is below")
        << QStringList { "Beam" } << QStringList { "level" }
        << QStringList { "Slab", "Wall-1", "Wall-2", "objects" } << false;
    QTest::newRow("a locked box leaves its later siblings in")
        << QStringList() << QStringList { "Wall-2" }
        << QStringList { "Beam", "Level 2", "Slab", "Wall-1", "objects" } << false;
}

void TestObjectColumnFilter::previewListsVisibleNames()
{
    QFETCH(QStringList, hiddenIds);
    QFETCH(QStringList, lockedIds);
    QFETCH(QStringList, names);
    QFETCH(bool, someHidden);

    TreeFixture f;
    // Without a view the status word reports every element as not shown.
    QCOMPARE(f.project->status(f.element("Slab")), 1u);
    for (const QString& id : hiddenIds)
        f.project->setElementVisible(f.element(id), false);
    for (const QString& id : lockedIds)
        f.project->setElementLocked(f.element(id), true);
    QStringList values { "kept" };
    bool incomplete = true;
    bool hiddenExist = !someHidden;
    f.tree()->distinctColumnValues(0, values, incomplete, hiddenExist, true, nullptr);
    QCOMPARE(values, QStringList { "kept" } + names);
    QVERIFY(!incomplete);
    QCOMPARE(hiddenExist, someHidden);
}

void TestObjectColumnFilter::previewStopsAtTheLimit_data()
{
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("incomplete");

    // The model root adds its own name to those of the boxes.
    const int limit = model::IObjectHierarchy::previewValueLimit;
    QTest::newRow("exactly the limit") << limit - 1 << false;
    QTest::newRow("one more") << limit << true;
}

void TestObjectColumnFilter::previewStopsAtTheLimit()
{
    QFETCH(int, boxes);
    QFETCH(bool, incomplete);

    ProjectFixture f;
    QStringList names;
    for (int i = 0; i < boxes; ++i)
        names << QStringLiteral("b%1").arg(i, 2, 10, QLatin1Char('0'));
    f.project->addGeometryModel(f.modelWithBoxes("m1", names));
    QStringList values;
    bool truncated = !incomplete;
    bool hiddenExist = true;
    f.project->projectStructureModel()->distinctColumnValues(
        0, values, truncated, hiddenExist, true, nullptr);
    QCOMPARE(values.size(), model::IObjectHierarchy::previewValueLimit);
    QCOMPARE(truncated, incomplete);
    QVERIFY(!hiddenExist);
    QCOMPARE(values.removeDuplicates(), 0);
}

void TestObjectColumnFilter::previewOfSetsNamesTheirMembers()
{
    TreeFixture f;
    SelectionSetsContainer* set
        = f.project->createSelectionSet(f.project->selectionSetRoot(), "set", "Walls");
    for (const QString id : { "Wall-2", "Slab" }) {
        auto* reference = new model::HierarchyProxy(set);
        reference->setTarget(f.element(id));
    }
    // A reference back to the set itself is walked once.
    auto* loop = new model::HierarchyProxy(set);
    loop->setTarget(set);
    QStringList values;
    bool incomplete = true;
    bool hiddenExist = false;
    f.project->selectionSetHierarchy()->distinctColumnValues(
        0, values, incomplete, hiddenExist, true, nullptr);
    // References count as their targets; the set has no visibility of its own, so it counts
    // as not shown, as it does once a view is attached.
    QCOMPARE(values, QStringList({ "Slab", "Wall-2" }));
    QVERIFY(!incomplete);
    QVERIFY(hiddenExist);
}

void TestObjectColumnFilter::otherColumnsGoToTheBase()
{
    TreeFixture f;
    // No property column is configured, so column 1 stands for nothing.
    f.tree()->filterByColumn(1, "Wall*", false);
    QCOMPARE(f.shownBoxes(), QStringList({ "Wall-1", "Wall-2", "Slab", "Beam" }));
    QVERIFY(f.project->filterModel().filterList().isEmpty());
    QStringList values;
    bool incomplete = true;
    bool hiddenExist = false;
    f.tree()->distinctColumnValues(1, values, incomplete, hiddenExist, true, nullptr);
    QVERIFY(values.isEmpty());
    QVERIFY(!incomplete);
}

QTEST_MAIN(TestObjectColumnFilter)
#include "tst_objectColumnFilter.moc"
