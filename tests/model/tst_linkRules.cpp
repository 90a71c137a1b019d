// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QSignalSpy>
#include <QtTest>

using namespace model;

namespace {

std::unique_ptr<LinkRule> rule(const QString& id, const QString& name, bool active = true)
{
    auto result = std::make_unique<LinkRule>(DomainActivities, id);
    result->setName(name);
    result->setActive(active);
    return result;
}

QStringList namesOf(const LinkRuleModel& model)
{
    QStringList names;
    for (const LinkRule* r : model.rules())
        names << r->name();
    return names;
}

} // namespace

/// Link rules, their table and their assignment to elements.
class TestLinkRules : public QObject
{
    Q_OBJECT

private slots:
    void rulesFromIds();
    void rulesFromVariantMaps();
    void patterns_data();
    void patterns();
    void uniqueNames();
    void lookups();
    void headers();
    void cells();
    void editingNames();
    void editingProperties();
    void togglingActive();
    void flagsOfPatternSides();
    void dragText();
    void sorting_data();
    void sorting();
    void sortingKeepsEqualRowsInBothDirections();
    void unsortedColumns();
    void ownAndInheritedRules();
    void assignmentSignals();
    void clearing();
};

void TestLinkRules::rulesFromIds()
{
    const LinkRule r(DomainActivities, "r1");
    QCOMPARE(r.id(), QString("r1"));
    QVERIFY(r.name().isEmpty());
    QVERIFY(r.isActive());
    QCOMPARE(r.domainType(), int(DomainActivities));
    QCOMPARE(r.propertyLeft(), PropertyTypeKey());
    QCOMPARE(r.propertyRight().dataType(), -1);
}

void TestLinkRules::rulesFromVariantMaps()
{
    const QVariantMap full { { "ID", "r2" }, { "Name", "By code" }, { "active", true },
        { "PropertyLeft", QVariantMap { { "Name", "Code" }, { "Datatype", "xs:string" } } },
        { "PropertyRight", QVariantMap { { "Name", "Mark" }, { "Datatype", "xs:int" } } } };
    const LinkRule r(DomainBoq, full);
    QCOMPARE(r.id(), QString("r2"));
    QCOMPARE(r.name(), QString("By code"));
    QVERIFY(r.isActive());
    QCOMPARE(r.domainType(), int(DomainBoq));
    QCOMPARE(r.propertyLeft(), PropertyTypeKey("Code", DataTypeString));
    QCOMPARE(r.propertyRight(), PropertyTypeKey("Mark", DataTypeInt));

    // Without "active" a rule is inactive; a missing side stays undefined; a side without
    // "Datatype", or with an unknown one, has data type 0.
    const QVariantMap partial { { "ID", "r3" },
        { "PropertyRight", QVariantMap { { "Name", "Mark" } } } };
    const LinkRule p(DomainActivities, partial);
    QVERIFY(!p.isActive());
    QVERIFY(p.name().isEmpty());
    QCOMPARE(p.propertyLeft(), PropertyTypeKey());
    QCOMPARE(p.propertyRight(), PropertyTypeKey("Mark", 0));
    const LinkRule q(DomainActivities,
        QVariantMap {
            { "PropertyLeft", QVariantMap { { "Name", "A" }, { "Datatype", "text" } } } });
    QCOMPARE(q.propertyLeft().dataType(), 0);
    QVERIFY(q.id().isEmpty());
}

void TestLinkRules::patterns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pattern");
    QTest::newRow("name token in capitals") << "[[NAME]]" << true;
    QTest::newRow("word, blank and token") << "Level [[Storey]]" << true;
    QTest::newRow("plain name") << "Storey" << false;
    QTest::newRow("single brackets") << "[Storey]" << false;
}

void TestLinkRules::patterns()
{
    QFETCH(QString, name);
    QTEST(LinkRule::isPattern(name), "pattern");
}

void TestLinkRules::uniqueNames()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.addRule(rule("a", "Floors"));
    model.addRule(rule("b", "Floors"));
    model.addRule(rule("c", "Floors"));
    QCOMPARE(namesOf(model), QStringList({ "Floors", "Floors~(2)", "Floors~(3)" }));
    QCOMPARE(resets.count(), 3);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.uniqueRuleName("Walls"), QString("Walls"));
    QVERIFY(!model.addRule(nullptr));
}

void TestLinkRules::lookups()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    LinkRule* a = model.addRule(rule("a", "Floors"));
    LinkRule* b = model.addRule(rule("b", "Walls"));
    QCOMPARE(model.ruleById("b"), b);
    QCOMPARE(model.ruleByName("Floors"), a);
    QVERIFY(!model.ruleById("B"));
    QVERIFY(!model.ruleByName("floors"));
    QCOMPARE(model.ruleAt(1), b);
    QVERIFY(!model.ruleAt(2));
}

void TestLinkRules::headers()
{
    testSupport::TestProject tasks(DomainActivities);
    testSupport::TestProject cad(DomainGeometry);
    LinkRuleModel model(&tasks);
    QCOMPARE(model.columnCount(), 8);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QString(" Property"));
    QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), QString("Task Datatype"));

    // A new linked project builds the headers again.
    model.setLinkedProject(&cad);
    QCOMPARE(model.headerLabels(),
        QStringList({ "Active", "Name", " ", "CAD Property", "CAD Datatype", " ", "Task Property",
            "Task Datatype" }));
}

void TestLinkRules::cells()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    QVERIFY(!model.data(model.index(0, 1)).isValid());
    auto r = rule("a", "Floors", false);
    r->setPropertyRight(PropertyTypeKey("Storey", DataTypeString));
    r->setPropertyLeft(PropertyTypeKey("Level [[Code]]", DataTypeString));
    model.addRule(std::move(r));

    QCOMPARE(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), 0x84);
    QVERIFY(!model.data(model.index(0, 0)).isValid());
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString("Floors"));
    QVERIFY(model.data(model.index(0, 1), Qt::FontRole).value<QFont>().bold());
    QCOMPARE(
        model.data(model.index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(200, 200, 200));
    QCOMPARE(model.data(model.index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(model.data(model.index(0, 3), Qt::EditRole).toString(), QString("Storey"));
    QCOMPARE(model.data(model.index(0, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QString("xs:string"));
    QCOMPARE(model.data(model.index(0, 5)).toString(), QString("="));
    QCOMPARE(model.data(model.index(0, 5), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // A pattern is shown in blue and has no data type.
    QCOMPARE(model.data(model.index(0, 6), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(model.data(model.index(0, 7)).toString(), QString());
    QVERIFY(!model.data(model.index(0, 8)).isValid());
    QVERIFY(!model.data(model.index(0, 3), Qt::ToolTipRole).isValid());
}

void TestLinkRules::editingNames()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    model.addRule(rule("a", "Floors"));
    model.addRule(rule("b", "Walls"));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(!model.setData(model.index(1, 1), "Walls"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(model.setData(model.index(1, 1), "Floors"));
    QCOMPARE(model.ruleAt(1)->name(), QString("Floors~(2)"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), model.index(1, 1));
    QVERIFY(!model.setData(model.index(1, 1), "x", Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(1, 2), "x"));
    QVERIFY(!model.setData(model.index(5, 1), "x"));
}

void TestLinkRules::editingProperties()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    auto r = rule("a", "Floors");
    r->setPropertyRight(PropertyTypeKey("Storey", DataTypeString));
    LinkRule* added = model.addRule(std::move(r));

    QVERIFY(model.setData(model.index(0, 3), "Level"));
    QCOMPARE(added->propertyRight(), PropertyTypeKey("Level", DataTypeString));
    QVERIFY(!model.setData(model.index(0, 3), "Level"));

    // An empty data type text stores -1, a text that is no type name stores 0.
    QVERIFY(model.setData(model.index(0, 4), ""));
    QCOMPARE(added->propertyRight().dataType(), -1);
    QCOMPARE(model.data(model.index(0, 4)).toString(), QString("datatype_undefined"));
    QVERIFY(!model.setData(model.index(0, 4), ""));
    QVERIFY(model.setData(model.index(0, 4), "number"));
    QCOMPARE(added->propertyRight().dataType(), 0);
    QCOMPARE(model.data(model.index(0, 4)).toString(), QString("datatype_unknown"));
    QCOMPARE(added->propertyRight().name(), QString("Level"));

    QVERIFY(model.setData(model.index(0, 6), "Code"));
    QVERIFY(model.setData(model.index(0, 7), "xs:int"));
    QCOMPARE(added->propertyLeft(), PropertyTypeKey("Code", DataTypeInt));
}

void TestLinkRules::togglingActive()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    LinkRule* added = model.addRule(rule("a", "Floors"));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(0, 0), true, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(0, 0), false, Qt::CheckStateRole));
    QVERIFY(!added->isActive());
    // The whole row repaints: the name turns grey.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changes.first().at(1).toModelIndex(), model.index(0, 7));
    QVERIFY(!model.setData(model.index(0, 1), true, Qt::CheckStateRole));
}

void TestLinkRules::flagsOfPatternSides()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    auto r = rule("a", "Floors");
    r->setPropertyRight(PropertyTypeKey("[[name]]", DataTypeString));
    r->setPropertyLeft(PropertyTypeKey("Code", DataTypeString));
    model.addRule(std::move(r));

    const Qt::ItemFlags active = model.flags(model.index(0, 0));
    QVERIFY(active & Qt::ItemIsUserCheckable);
    QVERIFY(!(active & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsDragEnabled);
    QCOMPARE(model.flags(model.index(0, 2)), Qt::NoItemFlags);
    QVERIFY(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
    QCOMPARE(model.flags(model.index(0, 4)), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(0, 5)), Qt::NoItemFlags);
    QVERIFY(model.flags(model.index(0, 7)) & Qt::ItemIsEditable);
}

void TestLinkRules::dragText()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    model.addRule(rule("id-7", "Floors"));
    const QMap<int, QVariant> roles = model.itemData(model.index(0, 1));
    QCOMPARE(roles.value(Qt::UserRole).toString(),
        QStringLiteral("<%1-lr>id-7</%1-lr>").arg(domainTypesToString(DomainActivities)));
    QCOMPARE(roles.value(Qt::DisplayRole).toString(), QString("Floors"));
    QVERIFY(!model.itemData(QModelIndex()).contains(Qt::UserRole));
}

void TestLinkRules::sorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");

    // Rules: "b" active Right "Z" xs:int, "A" inactive Right "a" xs:string, "c" active Right "M"
    // xs:double.
    QTest::newRow("active ascending")
        << 0 << int(Qt::AscendingOrder) << QStringList { "A", "b", "c" };
    QTest::newRow("active descending")
        << 0 << int(Qt::DescendingOrder) << QStringList { "b", "c", "A" };
    QTest::newRow("name ignores case")
        << 1 << int(Qt::AscendingOrder) << QStringList { "A", "b", "c" };
    QTest::newRow("name descending")
        << 1 << int(Qt::DescendingOrder) << QStringList { "c", "b", "A" };
    QTest::newRow("right name by code units")
        << 3 << int(Qt::AscendingOrder) << QStringList { "c", "b", "A" };
    QTest::newRow("right type text")
        << 4 << int(Qt::AscendingOrder) << QStringList { "c", "b", "A" };
    QTest::newRow("left name") << 6 << int(Qt::AscendingOrder) << QStringList { "A", "c", "b" };
}

void TestLinkRules::sorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    auto b = rule("1", "b");
    b->setPropertyRight(PropertyTypeKey("Z", DataTypeInt));
    b->setPropertyLeft(PropertyTypeKey("z", DataTypeInt));
    auto a = rule("2", "A", false);
    a->setPropertyRight(PropertyTypeKey("a", DataTypeString));
    a->setPropertyLeft(PropertyTypeKey("B", DataTypeInt));
    auto c = rule("3", "c");
    c->setPropertyRight(PropertyTypeKey("M", DataTypeDouble));
    c->setPropertyLeft(PropertyTypeKey("b", DataTypeInt));
    model.addRule(std::move(b));
    model.addRule(std::move(a));
    model.addRule(std::move(c));

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(resets.count(), 1);
    QTEST(namesOf(model), "names");
}

void TestLinkRules::sortingKeepsEqualRowsInBothDirections()
{
    // Equal keys keep their order also when sorting descending.
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    for (const QString name : { "p", "q", "r", "s" }) {
        auto r = rule(name, name);
        r->setPropertyLeft(PropertyTypeKey(name == "r" ? "Y" : "X", DataTypeString));
        model.addRule(std::move(r));
    }
    model.sort(7, Qt::DescendingOrder);
    QCOMPARE(namesOf(model), QStringList({ "p", "q", "r", "s" }));
    model.sort(6, Qt::DescendingOrder);
    QCOMPARE(namesOf(model), QStringList({ "r", "p", "q", "s" }));
    model.sort(0, Qt::DescendingOrder);
    QCOMPARE(namesOf(model), QStringList({ "r", "p", "q", "s" }));
}

void TestLinkRules::unsortedColumns()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    model.addRule(rule("1", "b"));
    model.addRule(rule("2", "a"));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    for (int column : { 2, 5, 8 })
        model.sort(column, Qt::AscendingOrder);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(namesOf(model), QStringList({ "b", "a" }));
}

void TestLinkRules::ownAndInheritedRules()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    LinkRule* floors = model.addRule(rule("f", "Floors"));
    LinkRule* walls = model.addRule(rule("w", "Walls"));
    LinkRule* unnamed = model.addRule(rule("u", ""));

    testSupport::Group top(nullptr, "top");
    testSupport::Group middle(&top, "middle");
    testSupport::Item leaf(&middle, "leaf");
    testSupport::Item other(&top, "other");

    bool inherited = true;
    QVERIFY(!model.ruleOfElement(&leaf, true, &inherited));
    QVERIFY(!inherited);

    model.setRuleOfElement(&top, floors, false);
    QCOMPARE(model.ruleOfElement(&leaf, true, &inherited), floors);
    QVERIFY(inherited);
    QVERIFY(!model.ruleOfElement(&leaf, false, &inherited));
    QVERIFY(!inherited);

    // The nearest ancestor with a named rule wins; rules without a name are passed over.
    model.setRuleOfElement(&middle, unnamed, false);
    QCOMPARE(model.ruleOfElement(&leaf, true, &inherited), floors);
    model.setRuleOfElement(&middle, walls, false);
    QCOMPARE(model.ruleOfElement(&leaf, true, &inherited), walls);

    // The element's own rule wins, and is not inherited.
    model.setRuleOfElement(&leaf, floors, false);
    QCOMPARE(model.ruleOfElement(&leaf, true, &inherited), floors);
    QVERIFY(!inherited);
    QCOMPARE(model.ruleOfElement(&other, true, nullptr), floors);

    QCOMPARE(model.usedRules(), QSet<LinkRule*>({ floors, walls }));
    model.removeRulesOfElements({ &leaf, &middle, &top });
    QVERIFY(model.usedRules().isEmpty());
}

void TestLinkRules::assignmentSignals()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    LinkRule* floors = model.addRule(rule("f", "Floors"));
    testSupport::Item item(nullptr, "i");
    QSignalSpy set(&model, &LinkRuleModel::linkruleSetToElement);
    QSignalSpy removed(&model, &LinkRuleModel::linkruleRemovedFromElement);

    model.setRuleOfElement(&item, floors, false);
    QCOMPARE(set.count(), 0);
    model.setRuleOfElement(&item, floors, true);
    QCOMPARE(set.count(), 1);
    // A null rule leaves the assignment in place.
    model.setRuleOfElement(&item, nullptr, true);
    QCOMPARE(set.count(), 1);
    QCOMPARE(model.ruleOfElement(&item, false, nullptr), floors);

    model.removeRuleOfElement(&item);
    QCOMPARE(removed.count(), 1);
    QVERIFY(!model.ruleOfElement(&item, false, nullptr));
    // Also without an assignment.
    model.removeRuleOfElement(&item);
    QCOMPARE(removed.count(), 2);
}

void TestLinkRules::clearing()
{
    testSupport::TestProject project(DomainActivities);
    LinkRuleModel model(&project);
    LinkRule* floors = model.addRule(rule("f", "Floors"));
    testSupport::Item item(nullptr, "i");
    model.setRuleOfElement(&item, floors, false);
    QSignalSpy removed(&model, &LinkRuleModel::linkruleRemovedFromElement);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.rules().isEmpty());
    QVERIFY(model.assignments().isEmpty());
    QCOMPARE(removed.count(), 0);
}

QTEST_MAIN(TestLinkRules)
#include "tst_linkRules.moc"
