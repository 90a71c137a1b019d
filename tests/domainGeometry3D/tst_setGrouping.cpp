// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/GroupByPropertyListConfig.h"
#include "domainGeometry3D/sets/SetGrouping.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include "support/FixedAnswers.h"
#include "support/RecordingProgress.h"
#include "support/TestProject.h"

#include "RenderScope.h"
#include "geometryTreeSupport.h"
#include "setTestSupport.h"

#include <QtTest>

#include <memory>

using namespace domainGeometry3D;
using testSupport::RecordingProgress;
using testSupport::TestProject;

namespace {

model::PropertyTypeKey doubleKey(const QString& name)
{
    return model::PropertyTypeKey(name, model::DataTypeDouble);
}

void setText(TestProject& project, model::Element* element, const QString& name, const QString& v)
{
    const auto* type
        = model::registerPropertyType(name, model::DataTypeString, 1, QString(), false);
    project.repository().setProperty(
        element->id(), std::make_unique<model::PropertyString>(v, type));
}

void setNumber(TestProject& project, model::Element* element, const QString& name, double v)
{
    const auto* type
        = model::registerPropertyType(name, model::DataTypeDouble, 1, QString(), false);
    project.repository().setProperty(
        element->id(), std::make_unique<model::PropertyDouble>(v, type));
}

QStringList childNames(const model::IContainer* set)
{
    QStringList names;
    for (model::IContainerObject* child : set->children()) {
        if (dynamic_cast<SelectionSetsContainer*>(child))
            names.append(child->object()->name());
        else if (child->object())
            names.append(
                QStringLiteral("->") + static_cast<model::Element*>(child->object())->id());
    }
    return names;
}

} // namespace

/// Grouping elements into selection sets by property values.
class TestSetGrouping : public QObject
{
    Q_OBJECT

private slots:
    void valueTexts_data();
    void valueTexts();
    void noKeysPutsEveryGroupableElementIntoSlash();
    void twoKeysNameTheTopSetAndNest();
    void equalValuesShareOneSetWithSourceName();
    void excludedValuesStayOutOfEverySet();
    void numericIntervalsNameTheGroups();
    void tooManyKeysAsk_data();
    void tooManyKeysAsk();
    void declinedQuestionChangesNothing();
    void cancellationKeepsWhatWasGrouped();
    void groupingElements_data();
    void groupingElements();

private:
    RenderScope m_scope;
};

void TestSetGrouping::valueTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QString>("text");
    QTest::newRow("positive interval")
        << QVariant(2.5) << int(model::DataTypeDouble) << 1.0 << "[     2.000 -      3.000]";
    QTest::newRow("negative interval")
        << QVariant(-2.5) << int(model::DataTypeDouble) << 1.0 << "[    -3.000 -     -2.000]";
    QTest::newRow("int interval") << QVariant(7) << int(model::DataTypeInt) << 5.0
                                  << "[     5.000 -     10.000]";
    QTest::newRow("exact double") << QVariant(2.5) << int(model::DataTypeDouble) << 0.0 << "2,5000";
    QTest::newRow("text ignores interval")
        << QVariant(" Wall ") << int(model::DataTypeString) << 1.0 << "Wall";
    QTest::newRow("no value") << QVariant() << int(model::DataTypeString) << 0.0 << "(empty)";
    QTest::newRow("blank") << QVariant("  ") << int(model::DataTypeString) << 0.0 << "(empty)";
}

void TestSetGrouping::valueTexts()
{
    QFETCH(QVariant, value);
    QFETCH(int, type);
    QFETCH(double, interval);
    QTEST(SetGrouping::valueText(value, type, interval), "text");
}

void TestSetGrouping::noKeysPutsEveryGroupableElementIntoSlash()
{
    TestProject project(1);
    FakeOwner owner { QString() };
    GeometryTree tree;
    auto* plain = tree.container(&tree.root, "plain");
    auto* composite = tree.container(&tree.root, "composite", true);
    GroupByPropertyListConfig config;
    SetGrouping grouping(project, owner, &project.hierarchy(), nullptr);
    SelectionSetsContainer* top = grouping.createSelectionSetsFromProperties(
        { owner.element("e1"), plain, composite, owner.element("e2") }, {}, 0, 0.5, QString(), {},
        nullptr, nullptr);
    QVERIFY(top);
    QCOMPARE(top->name(), QStringLiteral("/"));
    QCOMPARE(top->parent(), &owner.root);
    QCOMPARE(childNames(top), QStringList({ "->e1", "->composite", "->e2" }));
}

void TestSetGrouping::twoKeysNameTheTopSetAndNest()
{
    TestProject project(1);
    FakeOwner owner { QString() };
    setText(project, owner.element("e1"), "Storey", "L1");
    setText(project, owner.element("e1"), "Type", "Wall");
    setText(project, owner.element("e2"), "Storey", "L1");
    SetGrouping grouping(project, owner, nullptr, nullptr);
    RecordingProgress progress;
    SelectionSetsContainer* top
        = grouping.createSelectionSetsFromProperties({ owner.element("e1"), owner.element("e2") },
            { stringKey("Storey"), stringKey("Type") }, 0, 0.5, QString(), {}, &progress, nullptr);
    QVERIFY(top);
    QCOMPARE(top->name(), QStringLiteral("/Storey/Type"));
    QCOMPARE(childNames(top), QStringList({ "L1" }));
    SelectionSetsContainer* storey = childSet(*top, "L1");
    QCOMPARE(childNames(storey), QStringList({ "Wall", "(empty)" }));
    QCOMPARE(childNames(childSet(*storey, "Wall")), QStringList({ "->e1" }));
    QCOMPARE(childNames(childSet(*storey, "(empty)")), QStringList({ "->e2" }));
    QCOMPARE(progress.lines.first(), QStringLiteral("Creating Selection Set from Properties ..."));
    QCOMPARE(progress.lines.last(), QStringLiteral("Selection Set [/Storey/Type] created."));
    QCOMPARE(progress.statusLines.first(), QStringLiteral("Inserting element 0 / 2 ... "));
}

void TestSetGrouping::equalValuesShareOneSetWithSourceName()
{
    TestProject project(1);
    FakeOwner owner { QString() };
    setText(project, owner.element("e1"), "Type", "Slab");
    setText(project, owner.element("e3"), "Type", "Slab");
    SetGrouping grouping(project, owner, nullptr, nullptr);
    SelectionSetsContainer* top
        = grouping.createSelectionSetsFromProperties({ owner.element("e1"), owner.element("e3") },
            { stringKey("Type") }, 0, 0.5, "Types", {}, nullptr, nullptr);
    QCOMPARE(top->name(), QStringLiteral("Types"));
    QCOMPARE(childNames(top), QStringList({ "Slab" }));
    SelectionSetsContainer* slab = childSet(*top, "Slab");
    QCOMPARE(childNames(slab), QStringList({ "->e1", "->e3" }));
    const model::IProperty* source
        = project.repository().findProperty(slab->id(), "vqSourceName", model::DataTypeString);
    QVERIFY(source);
    QCOMPARE(source->text(), QStringLiteral("Slab"));
    QCOMPARE(project.accessRight(stringKey("vqSourceName")), 2);
}

void TestSetGrouping::excludedValuesStayOutOfEverySet()
{
    TestProject project(1);
    FakeOwner owner { QString() };
    setText(project, owner.element("e1"), "Type", "Slab");
    setText(project, owner.element("e2"), "Type", "Wall");
    SetGrouping grouping(project, owner, nullptr, nullptr);
    SelectionSetsContainer* top
        = grouping.createSelectionSetsFromProperties({ owner.element("e1"), owner.element("e2") },
            { stringKey("Type") }, 0, 0.5, QString(), { "Wall" }, nullptr, nullptr);
    QCOMPARE(childNames(top), QStringList({ "Slab" }));
}

void TestSetGrouping::numericIntervalsNameTheGroups()
{
    TestProject project(1);
    FakeOwner owner { QString() };
    setNumber(project, owner.element("e1"), "Width", 2.5);
    setNumber(project, owner.element("e2"), "Width", -2.5);
    setNumber(project, owner.element("e3"), "Width", 2.75);
    SetGrouping grouping(project, owner, nullptr, nullptr);
    SelectionSetsContainer* top = grouping.createSelectionSetsFromProperties(
        { owner.element("e1"), owner.element("e2"), owner.element("e3") }, { doubleKey("Width") },
        0, 1.0, QString(), {}, nullptr, nullptr);
    QCOMPARE(
        childNames(top), QStringList({ "[     2.000 -      3.000]", "[    -3.000 -     -2.000]" }));
    QCOMPARE(
        childNames(childSet(*top, "[     2.000 -      3.000]")), QStringList({ "->e1", "->e3" }));
}

void TestSetGrouping::tooManyKeysAsk_data()
{
    QTest::addColumn<int>("maxItems");
    QTest::addColumn<bool>("asked");
    QTest::newRow("3 of 4") << 3 << true;
    QTest::newRow("0 never asks") << 0 << false;
    QTest::newRow("4 of 4") << 4 << false;
}

void TestSetGrouping::tooManyKeysAsk()
{
    QFETCH(int, maxItems);
    TestProject project(1);
    FakeOwner owner { QString() };
    testSupport::FixedAnswers answers(true);
    SetGrouping grouping(project, owner, nullptr, &answers);
    const QList<model::PropertyTypeKey> keys
        = { stringKey("a"), stringKey("b"), stringKey("c"), stringKey("d") };
    QVERIFY(grouping.createSelectionSetsFromProperties(
        { owner.element("e1") }, keys, maxItems, 0.5, QString(), {}, nullptr, nullptr));
    QTEST(!answers.asked.isEmpty(), "asked");
    if (!answers.asked.isEmpty())
        QCOMPARE(answers.asked.first(),
            QStringLiteral("Create Selection Set: More than 3 properties in list. This can result "
                           "in a long calculation time.\nContinue anyway?"));
}

void TestSetGrouping::declinedQuestionChangesNothing()
{
    TestProject project(1);
    FakeOwner owner { QString() };
    testSupport::FixedAnswers answers(false);
    RecordingProgress progress;
    SetGrouping grouping(project, owner, nullptr, &answers);
    const QList<model::PropertyTypeKey> keys
        = { stringKey("a"), stringKey("b"), stringKey("c"), stringKey("d") };
    QCOMPARE(grouping.createSelectionSetsFromProperties(
                 { owner.element("e1") }, keys, 3, 0.5, QString(), {}, &progress, nullptr),
        nullptr);
    QCOMPARE(progress.lines.last(), QStringLiteral("Canceled"));
    QVERIFY(owner.root.children().isEmpty());
}

void TestSetGrouping::cancellationKeepsWhatWasGrouped()
{
    TestProject project(1);
    FakeOwner owner { QString() };
    RecordingProgress progress;
    progress.canceled = true;
    SetGrouping grouping(project, owner, nullptr, nullptr);
    SelectionSetsContainer* top = grouping.createSelectionSetsFromProperties(
        { owner.element("e1") }, {}, 0, 0.5, QString(), {}, &progress, nullptr);
    QVERIFY(top);
    QVERIFY(top->children().isEmpty());
    QVERIFY(progress.lines.contains(QStringLiteral("Canceled.")));
    QVERIFY(!progress.lines.last().startsWith(QStringLiteral("Selection Set [")));
}

void TestSetGrouping::groupingElements_data()
{
    QTest::addColumn<bool>("compositeParts");
    QTest::addColumn<bool>("parts");
    QTest::addColumn<bool>("openings");
    QTest::addColumn<QStringList>("expected");
    // The tree: a composite "comp" with surfaces "c1" and "c2"; a surface "host" with a part
    // "hp" and an opening "ho"; a plain container "box" with a surface "s".
    QTest::newRow("all take part")
        << true << true << true << QStringList({ "c1", "c2", "ho", "hp", "s" });
    QTest::newRow("composite stands for its parts")
        << false << true << true << QStringList({ "comp", "ho", "hp", "s" });
    QTest::newRow("owners stand for parts")
        << true << false << true << QStringList({ "c1", "c2", "ho", "host", "s" });
    QTest::newRow("no openings") << true << true << false << QStringList({ "c1", "c2", "hp", "s" });
}

void TestSetGrouping::groupingElements()
{
    QFETCH(bool, compositeParts);
    QFETCH(bool, parts);
    QFETCH(bool, openings);
    GeometryTree tree;
    auto* comp = tree.container(&tree.root, "comp", true);
    auto* c1 = tree.surface(comp, "c1");
    auto* c2 = tree.surface(comp, "c2", 2.0);
    auto* host = tree.surface(&tree.root, "host");
    auto* part = tree.surface(host, "hp");
    auto* opening = tree.surface(host, "ho");
    opening->setOpening(true);
    auto* box = tree.container(&tree.root, "box");
    auto* s = tree.surface(box, "s");
    GroupByPropertyListConfig config;
    config.considerCompositeParts = compositeParts;
    config.considerParts = parts;
    config.considerOpenings = openings;
    const QSet<model::Element*> start = { comp, c1, c2, host, part, opening, box, s };
    QStringList ids;
    for (model::Element* e : SetGrouping::groupingElements(start, config))
        ids.append(e->id());
    ids.sort();
    QTEST(ids, "expected");
}

QTEST_MAIN(TestSetGrouping)
#include "tst_setGrouping.moc"
