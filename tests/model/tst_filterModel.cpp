// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/Filter.h"
#include "model/filters/FilterBookmark.h"
#include "model/objects/HierarchyProxyContainer.h"
#include "model/project/FilterModel.h"
#include "model/project/ProjectFormulas.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"
#include "model/values/propertyValueFactory.h"

#include "modelTestSupport.h"
#include "support/RecordingProgress.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(QList<model::Filter>)

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::TestGlobalProject;
using testSupport::TestProject;

namespace {

const PropertyTypeKey nameKey(objectNamePropertyName, DataTypeString);
const PropertyTypeKey height("Height", DataTypeDouble);
const PropertyTypeKey note("Note", DataTypeString);

QStringList idsOf(const QList<Element*>& elements)
{
    QStringList ids;
    for (const Element* element : elements)
        ids << element->id();
    ids.sort();
    return ids;
}

QStringList idsOf(const QSet<IContainerObject*>& entries)
{
    QStringList ids;
    for (const IContainerObject* entry : entries)
        ids << (entry->object() ? entry->object()->id() : QStringLiteral("-"));
    ids.sort();
    return ids;
}

QStringList patternsOf(const QList<Filter>& filters)
{
    QStringList patterns;
    for (const Filter& filter : filters)
        patterns << filter.pattern;
    return patterns;
}

/// The IDs of the objects a proxy tree stands for, depth first, with the children of a node in
/// parentheses.
QString shapeOf(const IContainer* node)
{
    QStringList parts;
    for (int i = 0; i < node->count(); ++i) {
        const IContainerObject* child = node->childAt(i);
        QString part = child->object() ? child->object()->id() : QStringLiteral("-");
        const auto* container = dynamic_cast<const IContainer*>(child);
        if (container && container->count() > 0)
            part += "(" + shapeOf(container) + ")";
        parts << part;
    }
    return parts.join(' ');
}

/// A project of the geometry domain with a global project that records the progress: AxB, AyC,
/// ZB and AB at the top, then the group Grp holding AnB and Bq. Each element is named by its ID.
struct Fixture
{
    Fixture()
    {
        global.pushProgress(&progress);
        for (const char* id : { "AxB", "AyC", "ZB", "AB" })
            item(&project.root(), id);
        group = std::make_unique<Group>(&project.root(), "Grp");
        project.repository().addElement(group.get());
        item(group.get(), "AnB");
        item(group.get(), "Bq");
    }

    Item* item(IContainer* parent, const QString& id)
    {
        items.push_back(std::make_unique<Item>(parent, id));
        project.repository().addElement(items.back().get());
        return items.back().get();
    }

    Element* element(const QString& id) const { return project.findElement(id); }

    void set(const QString& id, const PropertyTypeKey& key, const QVariant& value)
    {
        project.repository().setProperty(id,
            std::unique_ptr<IProperty>(
                createPropertyValue(key.name(), key.dataType(), DomainGeometry, {}, true, value)));
    }

    QStringList visible() const
    {
        QSet<Element*> shown;
        project.collectVisible(shown);
        return idsOf(shown.values());
    }

    FilterModel& filter() { return project.filterModel(); }

    TestGlobalProject global;
    testSupport::RecordingProgress progress;
    TestProject project { DomainGeometry, &global };
    std::unique_ptr<Group> group;
    std::vector<std::unique_ptr<Item>> items;
};

} // namespace

/// The filter of a domain project: chained filters over the project's visibility, the filter
/// list and when it is forgotten, the walks over hierarchies, and the evaluation of filters and
/// saved filters over sets of elements.
class TestFilterModel : public QObject
{
    Q_OBJECT

private slots:
    void chainedFiltersNarrowTheVisibleElements();
    void hashStartsANewChainOnAllElements();
    void hashAloneShowsEverything();
    void visibilityChangedElsewhereDropsTheList();
    void changesInsideStartAndFinishAnnounceOnce();
    void clearFilterDuringAChangeDoesNothing();
    void clearFilterShowsEverything();
    void settingTheListAppliesItToAllElements();
    void reappliedListsUseTheSmallTolerance();
    void clearModelForgetsWithoutNotice();
    void progressMessages();
    void hierarchiesKeepContainersOfObjects();
    void filterWithoutKeyOrPatternKeepsEverything();
    void keyWithoutKindMatchesNothing();
    void emptyAndLiteralValueTextsAreCachedApart();
    void aggregateFormulasCountAsNoValue();
    void filtersReadInheritedValuesWhenAsked();
    void statusWalk_data();
    void statusWalk();
    void statusWalkStopsAtALockedElement();
    void statusWalkWithoutRoot();
    void filteringASetOfElements();
    void savedFiltersOverASet();
    void describingFilterLists_data();
    void describingFilterLists();
};

void TestFilterModel::chainedFiltersNarrowTheVisibleElements()
{
    Fixture f;
    QSignalSpy changed(&f.filter(), &FilterModel::filterChanged);
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    QCOMPARE(f.visible(), QStringList({ "AB", "AnB", "AxB", "AyC" }));
    f.filter().filterElements(nameKey, "*B", true, 0.0001);
    QCOMPARE(f.visible(), QStringList({ "AB", "AnB", "AxB" }));
    QCOMPARE(patternsOf(f.filter().filterList()), QStringList({ "A*", "*B" }));
    // One notice per filter; the filter's own visibility update does not drop the list.
    QCOMPARE(changed.count(), 2);
    f.project.updateTick(0);
    QCOMPARE(f.filter().filterList().size(), 2);
}

void TestFilterModel::hashStartsANewChainOnAllElements()
{
    Fixture f;
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    f.filter().filterElements(nameKey, "*B", true, 0.0001);
    // ZB is hidden by now, yet found.
    f.filter().filterElements(nameKey, "  #Z*", true, 0.0001);
    QCOMPARE(f.visible(), QStringList({ "ZB" }));
    QCOMPARE(patternsOf(f.filter().filterList()), QStringList({ "Z*" }));

    // A blank behind the hash sign stays in the pattern.
    f.filter().filterElements(nameKey, "# Bq", true, 0.0001);
    QCOMPARE(patternsOf(f.filter().filterList()), QStringList({ " Bq" }));
    QCOMPARE(f.visible(), QStringList({ "Bq" }));
}

void TestFilterModel::hashAloneShowsEverything()
{
    Fixture f;
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    f.filter().filterElements(nameKey, "#", true, 0.0001);
    QCOMPARE(f.visible().size(), 7);
    QCOMPARE(patternsOf(f.filter().filterList()), QStringList({ QString() }));
}

void TestFilterModel::visibilityChangedElsewhereDropsTheList()
{
    Fixture f;
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    QSignalSpy changed(&f.filter(), &FilterModel::filterChanged);
    f.project.setElementVisible(f.element("AB"), false);
    QCOMPARE(f.filter().filterList().size(), 1);
    f.project.forceUpdate();
    QVERIFY(f.filter().filterList().isEmpty());
    QCOMPARE(changed.count(), 1);
}

void TestFilterModel::changesInsideStartAndFinishAnnounceOnce()
{
    Fixture f;
    QSignalSpy changed(&f.filter(), &FilterModel::filterChanged);
    f.filter().startFilterChange();
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    f.filter().filterElements(nameKey, "*C", true, 0.0001);
    // Visibility changed by hand while the change is open keeps the list too.
    f.project.hideAll();
    f.project.forceUpdate();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.filter().filterList().size(), 2);
    f.filter().finishFilterChange();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.filter().changeCount(), 0);
    // A finish without a start changes nothing.
    f.filter().finishFilterChange();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.filter().changeCount(), 0);
}

void TestFilterModel::clearFilterDuringAChangeDoesNothing()
{
    Fixture f;
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    f.filter().startFilterChange();
    QSignalSpy changed(&f.filter(), &FilterModel::filterChanged);
    f.filter().clearFilter();
    QCOMPARE(f.filter().filterList().size(), 1);
    QCOMPARE(f.visible().size(), 4);
    QCOMPARE(changed.count(), 0);
    f.filter().finishFilterChange();
    QCOMPARE(changed.count(), 1);
}

void TestFilterModel::clearFilterShowsEverything()
{
    Fixture f;
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    QSignalSpy changed(&f.filter(), &FilterModel::filterChanged);
    f.filter().clearFilter();
    QVERIFY(f.filter().filterList().isEmpty());
    QCOMPARE(f.visible().size(), 7);
    QCOMPARE(changed.count(), 1);
}

void TestFilterModel::settingTheListAppliesItToAllElements()
{
    Fixture f;
    f.project.setAllVisible(false);
    f.project.forceUpdate();
    QSignalSpy changed(&f.filter(), &FilterModel::filterChanged);
    f.filter().setFilterList({ Filter("A*", nameKey), Filter("*B", nameKey) });
    QCOMPARE(f.visible(), QStringList({ "AB", "AnB", "AxB" }));
    QCOMPARE(f.filter().filterList().size(), 2);
    QCOMPARE(changed.count(), 1);

    f.filter().setFilterList({});
    QCOMPARE(f.visible().size(), 7);
    QVERIFY(f.filter().filterList().isEmpty());
    QCOMPARE(changed.count(), 2);
}

void TestFilterModel::reappliedListsUseTheSmallTolerance()
{
    Fixture f;
    f.set("AB", height, 1.005);
    f.set("ZB", height, 1.0);
    f.filter().filterElements(height, "1", true, 0.01);
    QCOMPARE(f.visible(), QStringList({ "AB", "ZB" }));
    f.filter().setFilterList(f.filter().filterList());
    QCOMPARE(f.visible(), QStringList({ "ZB" }));
}

void TestFilterModel::clearModelForgetsWithoutNotice()
{
    Fixture f;
    f.filter().bookmarks().addBookmark("Saved", 1, {});
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    f.filter().startFilterChange();
    QSignalSpy changed(&f.filter(), &FilterModel::filterChanged);
    f.filter().clearModel();
    QVERIFY(f.filter().filterList().isEmpty());
    QCOMPARE(f.filter().bookmarks().rowCount(), 0);
    QCOMPARE(f.filter().changeCount(), 0);
    QCOMPARE(changed.count(), 0);

    // Clearing the project clears its filter.
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    f.filter().bookmarks().addBookmark("Saved", 1, {});
    f.project.clearProject();
    QVERIFY(f.filter().filterList().isEmpty());
    QCOMPARE(f.filter().bookmarks().rowCount(), 0);
}

void TestFilterModel::progressMessages()
{
    Fixture f;
    f.filter().filterElements(nameKey, "A*", true, 0.0001);
    const QString walk = QString("Filter [_OBJECT_NAME_ = 'A*'] in Domain [%1] ...")
                             .arg(domainTypesToString(DomainGeometry));
    QCOMPARE(
        f.progress.lines, QStringList({ "Filter elements ...", walk, "Filter elements. Done." }));
    QVERIFY(!f.progress.fractions.isEmpty());
    QCOMPARE(f.progress.fractions.first(), 0.0);
    QCOMPARE(f.progress.fractions.last(), 1.0);

    // Without a global project nothing is written, and the filter works the same.
    TestProject alone(DomainGeometry);
    Item a(&alone.root(), "A1"), b(&alone.root(), "B1");
    alone.filterModel().filterElements(nameKey, "A*", true, 0.0001);
    QVERIFY(a.isVisible());
    QVERIFY(!b.isVisible());
}

void TestFilterModel::hierarchiesKeepContainersOfObjects()
{
    Fixture f;
    QSet<IContainerObject*> matched;
    const ProxyTree tree
        = f.filter().filterHierarchy(&f.project.root(), Filter("Z* Bq", nameKey), matched, 0.0001);
    QVERIFY(tree);
    QCOMPARE(tree->object(), static_cast<IObject*>(&f.project.root()));
    QCOMPARE(shapeOf(tree.get()), QString("ZB Grp(Bq)"));
    QCOMPARE(idsOf(matched), QStringList({ "Bq", "ZB" }));
    QVERIFY(!f.filter().filterHierarchy(nullptr, Filter("A*", nameKey), matched, 0.0001));
}

void TestFilterModel::filterWithoutKeyOrPatternKeepsEverything()
{
    Fixture f;
    for (const Filter& filter : { Filter(QString(), nameKey), Filter("A*", PropertyTypeKey()) }) {
        QSet<IContainerObject*> matched;
        const ProxyTree tree = f.filter().filterHierarchy(&f.project.root(), filter, matched, 0.1);
        QCOMPARE(shapeOf(tree.get()), QString("AxB AyC ZB AB Grp(AnB Bq)"));
        // The root's own entry counts as well.
        QCOMPARE(matched.size(), 8);
    }
}

void TestFilterModel::keyWithoutKindMatchesNothing()
{
    Fixture f;
    QSet<IContainerObject*> matched;
    const PropertyTypeKey undefined("Height", -1);
    const ProxyTree tree
        = f.filter().filterHierarchy(&f.project.root(), Filter("1", undefined), matched, 0.1);
    QCOMPARE(tree->count(), 0);
    QVERIFY(matched.isEmpty());
    f.filter().filterElements(undefined, "1", true, 0.1);
    QVERIFY(f.visible().isEmpty());
}

void TestFilterModel::emptyAndLiteralValueTextsAreCachedApart()
{
    // Within one walk each value text is matched once; a value that reads "<e>" must not take
    // the result of an element without value, nor the other way round.
    for (bool emptyFirst : { true, false }) {
        Fixture f;
        HierarchyProxyContainer root;
        Item empty(nullptr, "E1");
        empty.setName(QString());
        Item literal(nullptr, "E2");
        literal.setName("<e>");
        if (emptyFirst) {
            root.addChild(&empty);
            root.addChild(&literal);
        } else {
            root.addChild(&literal);
            root.addChild(&empty);
        }
        QSet<IContainerObject*> matched;
        const ProxyTree tree
            = f.filter().filterHierarchy(&root, Filter("*e*", nameKey), matched, 0.0001);
        QCOMPARE(idsOf(matched), QStringList({ "E2" }));
        root.clearChildren();
    }
}

void TestFilterModel::aggregateFormulasCountAsNoValue()
{
    Fixture f;
    f.set("AB", note, "=SUM");
    f.set("ZB", note, "plain");
    QSet<IContainerObject*> candidates;
    for (const char* id : { "AB", "ZB", "AyC" })
        candidates.insert(f.element(id));
    const QSet<IContainerObject*> found
        = Filter::filterElements(candidates, Filter("=SUM plain", note), &f.project, 0.0001);
    QCOMPARE(idsOf(found), QStringList({ "ZB" }));
    bool hasValue = false;
    QVERIFY(!f.project
                 .evaluatedPropertyValue(f.element("AB"), note, true, true, &hasValue, false,
                     ProjectFormulas::wholeAggregateFormulas())
                 .isValid());
    QVERIFY(hasValue);

    // Other formulas are filtered by their result.
    f.set("AyC", height, "=2+3");
    QCOMPARE(idsOf(Filter::filterElements(candidates, Filter(">4", height), &f.project, 0.0001)),
        QStringList({ "AyC" }));
}

void TestFilterModel::filtersReadInheritedValuesWhenAsked()
{
    Fixture f;
    f.set("Grp", note, "from the group");
    QSet<IContainerObject*> candidates { f.element("AnB"), f.element("AB") };
    const Filter inherited("from*", note, true);
    QCOMPARE(idsOf(Filter::filterElements(candidates, inherited, &f.project, 0.0001)),
        QStringList({ "AnB" }));
    const Filter own("from*", note, false);
    QVERIFY(Filter::filterElements(candidates, own, &f.project, 0.0001).isEmpty());
}

void TestFilterModel::statusWalk_data()
{
    QTest::addColumn<unsigned>("mask");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("matched");
    QTest::addColumn<QStringList>("unmatched");

    // AyC and Bq are hidden, ZB is selected.
    QTest::newRow("visible") << 4u << true << "AxB ZB AB Grp(AnB)"
                             << QStringList({ "AB", "AnB", "AxB", "Grp", "ZB" })
                             << QStringList({ "AyC", "Bq" });
    QTest::newRow("not visible") << 4u << false << "AyC -(Bq)" << QStringList({ "AyC", "Bq" })
                                 << QStringList({ "AB", "AnB", "AxB", "Grp", "ZB" });
    QTest::newRow("visible and selected")
        << 6u << true << "ZB" << QStringList({ "ZB" })
        << QStringList({ "AB", "AnB", "AxB", "AyC", "Bq", "Grp" });
}

void TestFilterModel::statusWalk()
{
    QFETCH(unsigned, mask);
    QFETCH(bool, wanted);
    Fixture f;
    f.project.setVisible({ f.element("AyC"), f.element("Bq") }, false);
    f.project.setElementSelected(f.element("ZB"), true);
    QSet<IContainerObject*> matched, unmatched;
    const ProxyTree tree
        = f.filter().filterByStatus(&f.project.root(), mask, wanted, matched, unmatched, false);
    // The root of the project's tree is walked, not tested.
    QVERIFY(!tree->object());
    QTEST(shapeOf(tree.get()), "shape");
    QTEST(idsOf(matched), "matched");
    QTEST(idsOf(unmatched), "unmatched");
}

void TestFilterModel::statusWalkStopsAtALockedElement()
{
    Fixture f;
    f.project.setElementLocked(f.element("ZB"), true);
    QSet<IContainerObject*> matched, unmatched;
    ProxyTree tree
        = f.filter().filterByStatus(&f.project.root(), 4, true, matched, unmatched, false);
    // The siblings after the locked element land in neither set.
    QCOMPARE(shapeOf(tree.get()), QString("AxB AyC"));
    QCOMPARE(idsOf(matched), QStringList({ "AxB", "AyC" }));
    QVERIFY(unmatched.isEmpty());

    matched.clear();
    tree = f.filter().filterByStatus(&f.project.root(), 4, true, matched, unmatched, true);
    QCOMPARE(shapeOf(tree.get()), QString("AxB AyC ZB AB Grp(AnB Bq)"));

    // Below the first level locked elements always stop the walk.
    f.project.setElementLocked(f.element("ZB"), false);
    f.project.setElementLocked(f.element("AnB"), true);
    matched.clear();
    tree = f.filter().filterByStatus(&f.project.root(), 4, true, matched, unmatched, true);
    QCOMPARE(shapeOf(tree.get()), QString("AxB AyC ZB AB Grp"));
    QVERIFY(!matched.contains(f.element("Bq")));
}

void TestFilterModel::statusWalkWithoutRoot()
{
    Fixture f;
    QSet<IContainerObject*> matched, unmatched;
    QVERIFY(!f.filter().filterByStatus(nullptr, 4, true, matched, unmatched, false));
}

void TestFilterModel::filteringASetOfElements()
{
    Fixture f;
    f.set("AB", height, 2.0);
    f.set("ZB", height, 5.0);
    QSet<IContainerObject*> candidates { f.element("AB"), f.element("ZB"), f.element("AyC") };
    QCOMPARE(idsOf(Filter::filterElements(candidates, Filter(">3", height), &f.project, 0.0001)),
        QStringList({ "ZB" }));
    QCOMPARE(idsOf(Filter::filterElements(candidates, Filter("A*", nameKey), nullptr, 0.0001)),
        QStringList({ "AB", "AyC" }));
    QVERIFY(Filter::filterElements({}, Filter("A*", nameKey), &f.project, 0.0001).isEmpty());
}

void TestFilterModel::savedFiltersOverASet()
{
    Fixture f;
    QSet<IContainerObject*> candidates;
    for (const char* id : { "AB", "ZB", "AyC", "AnB" })
        candidates.insert(f.element(id));

    FilterBookmark saved("id", "Saved", 1);
    QCOMPARE(FilterBookmark::matchingElements(candidates, saved, nullptr, 0.0001), candidates);
    QVERIFY(FilterBookmark::matchingElements(candidates, saved, &f.project, 0.0001).isEmpty());

    saved.setFilters({ Filter("A*", nameKey), Filter("*B", nameKey) });
    QCOMPARE(idsOf(FilterBookmark::matchingElements(candidates, saved, &f.project, 0.0001)),
        QStringList({ "AB", "AnB" }));
    saved.setFilters({ Filter("Q*", nameKey), Filter("*", nameKey) });
    QVERIFY(FilterBookmark::matchingElements(candidates, saved, &f.project, 0.0001).isEmpty());
}

void TestFilterModel::describingFilterLists_data()
{
    QTest::addColumn<QList<Filter>>("filters");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("description");

    const QList<Filter> two { Filter("A*", nameKey), Filter(">3", height) };
    QTest::newRow("two filters") << two << 80 << "[_OBJECT_NAME_][A*] & [Height][>3]";
    QTest::newRow("none") << QList<Filter>() << 80 << QString();
    QTest::newRow("none, maximum 0") << QList<Filter>() << 0 << QString();
    QTest::newRow("maximum 0") << two << 0 << "...[_OBJECT_NAME_][A*] & [Height][>3]";
    QTest::newRow("exactly the maximum") << two << 34 << "[_OBJECT_NAME_][A*] & [Height][>3]";
    const QString longPattern(100, 'x');
    QTest::newRow("long") << QList<Filter> { Filter(longPattern, note) } << 80
                          << "..." + ("[Note][" + longPattern + "]").right(90);
}

void TestFilterModel::describingFilterLists()
{
    QFETCH(QList<Filter>, filters);
    QFETCH(int, maximum);
    QTEST(describeFilterList(filters, maximum), "description");
}

QTEST_MAIN(TestFilterModel)
#include "tst_filterModel.moc"
