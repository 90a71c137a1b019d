// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/links/ObjectToObjectSet.h"
#include "model/project/IProject.h"
#include "model/project/ProjectFormulas.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"

#include "basic/ErrorCode.h"
#include "support/RecordingProgress.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <vector>

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::TestProject;

namespace {

/// A project whose tree and values are built by the test; values live in the project's own
/// repository.
struct Fixture
{
    explicit Fixture(int domain = DomainGeometry)
        : project(domain)
    { }

    Group* group(IContainer* parent, const QString& id)
    {
        groups.push_back(std::make_unique<Group>(parent ? parent : &project.root(), id));
        project.repository().addElement(groups.back().get());
        return groups.back().get();
    }

    Item* item(IContainer* parent, const QString& id)
    {
        items.push_back(std::make_unique<Item>(parent ? parent : &project.root(), id));
        project.repository().addElement(items.back().get());
        return items.back().get();
    }

    void set(Element* element, const QString& name, int dataType, const QVariant& value)
    {
        project.repository().setProperty(element->id(),
            std::unique_ptr<IProperty>(
                createPropertyValue(name, dataType, DomainGeometry, {}, true, value)));
    }

    QVariant evaluate(Element* element, const QString& name, int dataType, bool format = false)
    {
        QSet<QString> visited;
        return project.evaluatedValue(
            element, PropertyTypeKey(name, dataType), true, true, nullptr, format, visited);
    }

    TestProject project;
    // Declared after the project, so they leave the tree before it goes.
    std::vector<std::unique_ptr<Group>> groups;
    std::vector<std::unique_ptr<Item>> items;
};

} // namespace

/// Aggregate and script formulas of project property values.
class TestFormulas : public QObject
{
    Q_OBJECT

private slots:
    void namesAndColours();
    void sumCountsOnlyVisibleElements();
    void sumOfNestedContainersIncludesTheirOwnValue();
    void cachesFollowValuesAndVisibility();
    void averages();
    void minMaxWithoutValuesIsEmpty();
    void minMaxBeyondAnyBound();
    void aggregatesNeedAContainer();
    void placeholderNamingAFormulaIsEvaluatedFirst();
    void selfReference();
    void circularReferencesEndWithAnError();
    void placeholderLiterals_data();
    void placeholderLiterals();
    void textsCannotBreakOutOfTheirLiteral_data();
    void textsCannotBreakOutOfTheirLiteral();
    void geometryFormulasElsewhereStayText();
    void scriptErrorsAreTexts();
    void endlessScriptsAreStopped();
    void formattedValues();
    void distinctValuesAreLimited();
    void sumOverLinkedObjects();
    void formulaOfTheScriptApi();
};

void TestFormulas::namesAndColours()
{
    QStringList names;
    Fixture f;
    f.project.formulaNames(names);
    QCOMPARE(names,
        (QStringList {
            "", "=SUM", "=SUM_INH", "=AVG", "=AVG_INH", "=MINMAX", "=MINMAX_INH", "=SUM_LINKED" }));
    QCOMPARE(f.project.formulaColor("=SUM_INH"), QColor(100, 150, 50));
    QCOMPARE(f.project.formulaColor("=AVG"), QColor(200, 150, 50));
    QCOMPARE(f.project.formulaColor("=MINMAX_INH"), QColor(0, 140, 0));
    QCOMPARE(f.project.formulaColor("=SUM_LINKED([[A##xs:double]])"), QColor(50, 100, 150));
    QCOMPARE(f.project.formulaColor("=1+2"), QColor(0, 0, 0));
    QVERIFY(f.project.isAggregateFormula("=SUM_LINKED(1)"));
    QVERIFY(f.project.isAggregateFormula("=AVG_INH"));
    QVERIFY(!f.project.isAggregateFormula("=sum"));
    QVERIFY(!f.project.isAggregateFormula("=SUM "));
}

void TestFormulas::sumCountsOnlyVisibleElements()
{
    Fixture f;
    Group* wall = f.group(nullptr, "W");
    Item* shown = f.item(wall, "a");
    Item* hidden = f.item(wall, "b");
    f.set(shown, "Area", DataTypeDouble, 2.0);
    f.set(hidden, "Area", DataTypeDouble, 3.0);
    f.set(wall, "Area", DataTypeDouble, "=SUM");
    f.project.setElementVisible(hidden, false);
    QCOMPARE(f.evaluate(wall, "Area", DataTypeDouble), QVariant(2.0));
}

void TestFormulas::sumOfNestedContainersIncludesTheirOwnValue()
{
    Fixture f;
    Group* outer = f.group(nullptr, "O");
    Group* inner = f.group(outer, "I");
    f.set(inner, "Cost", DataTypeDouble, 5.0);
    f.set(f.item(inner, "a"), "Cost", DataTypeDouble, 3.0);
    f.set(f.item(inner, "b"), "Cost", DataTypeDouble, 4.0);
    f.set(f.item(outer, "c"), "Cost", DataTypeDouble, 1.0);
    f.set(outer, "Cost", DataTypeDouble, "=SUM");
    QCOMPARE(f.evaluate(outer, "Cost", DataTypeDouble), QVariant(13.0));
    // A text that is no number counts as 0.
    f.set(f.item(outer, "d"), "Cost", DataTypeString, "n/a");
    QCOMPARE(f.project.sumOf(inner, "Cost", DataTypeDouble, false), 7.0);
}

void TestFormulas::cachesFollowValuesAndVisibility()
{
    Fixture f;
    Group* wall = f.group(nullptr, "W");
    Item* a = f.item(wall, "a");
    Item* b = f.item(wall, "b");
    f.set(a, "Area", DataTypeDouble, 2.0);
    f.set(b, "Area", DataTypeDouble, 3.0);
    f.set(wall, "Area", DataTypeDouble, "=SUM");
    // Someone holds the project, so its provider caches are not released on their own.
    f.project.addRef();
    QCOMPARE(f.evaluate(wall, "Area", DataTypeDouble), QVariant(5.0));

    f.project.setElementVisible(b, false);
    QCOMPARE(f.evaluate(wall, "Area", DataTypeDouble), QVariant(2.0));
    f.project.setElementVisible(b, true);
    QCOMPARE(f.evaluate(wall, "Area", DataTypeDouble), QVariant(5.0));

    QCOMPARE(f.project.setPropertyValue("a", "Area", DataTypeDouble, 10.0), 1);
    QCOMPARE(f.evaluate(wall, "Area", DataTypeDouble), QVariant(13.0));

    // A value change that a provider announces.
    f.set(a, "Area", DataTypeDouble, 1.0);
    f.project.onPropertyValuesChanged(nextPropertyValueUpdateNumber(), {}, "Test");
    QCOMPARE(f.evaluate(wall, "Area", DataTypeDouble), QVariant(4.0));
    f.project.release();
}

void TestFormulas::averages()
{
    Fixture f;
    Group* outer = f.group(nullptr, "O");
    Group* inner = f.group(outer, "I");
    f.set(inner, "H", DataTypeDouble, 100.0); // a non-empty container's own value is not counted
    f.set(f.item(inner, "a"), "H", DataTypeDouble, 1.0);
    f.set(f.item(inner, "b"), "H", DataTypeDouble, 2.0);
    f.set(f.item(outer, "c"), "H", DataTypeDouble, 6.0);
    Item* hidden = f.item(outer, "d");
    f.set(hidden, "H", DataTypeDouble, 50.0);
    f.project.setElementVisible(hidden, false);
    f.set(outer, "H", DataTypeDouble, "=AVG");
    f.set(inner, "Avg", DataTypeDouble, "=AVG");
    // The nested average is asked first, so it is cached when the outer one counts through it.
    double sum = 0;
    int count = 0;
    QCOMPARE(f.project.formulas().averageOf(inner, "H", DataTypeDouble, sum, count, false), 1.5);
    sum = 0;
    count = 0;
    QCOMPARE(f.project.formulas().averageOf(outer, "H", DataTypeDouble, sum, count, false), 3.0);
    QCOMPARE(count, 3);
    QCOMPARE(f.evaluate(outer, "H", DataTypeDouble), QVariant(3.0));

    // Nothing visible: 0, and nothing is cached, so a later value counts.
    Group* empty = f.group(nullptr, "E");
    Item* lone = f.item(empty, "e");
    f.project.setElementVisible(lone, false);
    f.set(lone, "H", DataTypeDouble, 8.0);
    f.set(empty, "H", DataTypeDouble, "=AVG");
    f.project.addRef();
    QCOMPARE(f.evaluate(empty, "H", DataTypeDouble), QVariant(0.0));
    lone->setVisible(true); // behind the project's back: only an uncached result can see it
    QCOMPARE(f.evaluate(empty, "H", DataTypeDouble), QVariant(8.0));
    f.project.release();
}

void TestFormulas::minMaxWithoutValuesIsEmpty()
{
    Fixture f;
    Group* box = f.group(nullptr, "B");
    Item* a = f.item(box, "a");
    f.set(a, "L", DataTypeDouble, 1.5);
    f.project.setElementVisible(a, false);
    f.set(box, "L", DataTypeDouble, "=MINMAX");
    const QVariant empty = f.evaluate(box, "L", DataTypeDouble);
    QCOMPARE(empty.userType(), int(QMetaType::QString));
    QCOMPARE(empty.toString(), QString());

    f.project.setElementVisible(a, true);
    f.set(f.item(box, "b"), "L", DataTypeDouble, 3.0);
    QCOMPARE(f.evaluate(box, "L", DataTypeDouble).toString(), QString("1.5 / 3"));
}

void TestFormulas::minMaxBeyondAnyBound()
{
    Fixture f;
    Group* box = f.group(nullptr, "B");
    f.set(f.item(box, "a"), "L", DataTypeDouble, 2e12);
    f.set(f.item(box, "b"), "L", DataTypeDouble, 5e12);
    double min = 0;
    double max = 0;
    QVERIFY(f.project.formulas().minMaxOf(box, "L", DataTypeDouble, min, max, false));
    QCOMPARE(min, 2e12);
    QCOMPARE(max, 5e12);
}

void TestFormulas::aggregatesNeedAContainer()
{
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "L", DataTypeDouble, "=SUM");
    QVERIFY(!f.evaluate(a, "L", DataTypeDouble).isValid());
    QVERIFY(!f.evaluate(a, "Missing", DataTypeDouble).isValid());
}

void TestFormulas::placeholderNamingAFormulaIsEvaluatedFirst()
{
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "Width", DataTypeDouble, 3.0);
    f.set(a, "Height", DataTypeDouble, "=[[Width##xs:double]]");
    f.set(a, "Twice", DataTypeDouble, "=[[Height##xs:double]]*2");
    QCOMPARE(f.evaluate(a, "Twice", DataTypeDouble).toDouble(), 6.0);
    // Negative numbers stay numbers inside the expression.
    f.set(a, "Width", DataTypeDouble, -2.0);
    QCOMPARE(f.evaluate(a, "Twice", DataTypeDouble).toDouble(), -4.0);
    f.set(a, "Diff", DataTypeDouble, "=10-[[Width##xs:double]]");
    QCOMPARE(f.evaluate(a, "Diff", DataTypeDouble).toDouble(), 12.0);
}

void TestFormulas::selfReference()
{
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "Width", DataTypeDouble, 4.0);
    f.set(a, "Height", DataTypeDouble, "=[[Width##xs:double]]+[[Height##xs:double]]");
    const QString text = f.evaluate(a, "Height", DataTypeDouble).toString();
    QCOMPARE(text, QString("ERROR: Self-Reference [4+[[Height##xs:double]]]"));
}

void TestFormulas::circularReferencesEndWithAnError()
{
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "A", DataTypeDouble, "=[[B##xs:double]]+1");
    f.set(a, "B", DataTypeDouble, "=[[C##xs:double]]+1");
    f.set(a, "C", DataTypeDouble, "=[[A##xs:double]]+1");
    const QString text = f.evaluate(a, "A", DataTypeDouble).toString();
    QVERIFY2(text.startsWith("ERROR:") && text.contains("Circular reference"), qPrintable(text));
    // The same property twice on one path is no circle.
    f.set(a, "W", DataTypeDouble, 2.0);
    f.set(a, "D", DataTypeDouble, "=[[W##xs:double]]*[[W##xs:double]]");
    f.set(a, "E", DataTypeDouble, "=[[D##xs:double]]+[[W##xs:double]]");
    QCOMPARE(f.evaluate(a, "E", DataTypeDouble).toDouble(), 6.0);
}

void TestFormulas::placeholderLiterals_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVariant>("result");
    QTest::newRow("text") << "=[[Name##xs:string]] + '!'" << QVariant("Wall!");
    QTest::newRow("missing text") << "=[[None##xs:string]] + 'x'" << QVariant("x");
    QTest::newRow("missing number") << "=[[None##xs:double]] + 1" << QVariant(1.0);
    QTest::newRow("missing boolean") << "=[[None##xs:boolean]] ? 1 : 2" << QVariant(2.0);
    QTest::newRow("boolean") << "=[[Flag##xs:boolean]] ? 1 : 2" << QVariant(1.0);
    QTest::newRow("long") << "=[[Count##xs:long]] + 1" << QVariant(43.0);
    QTest::newRow("date as text") << "=[[Day##xs:date]]" << QVariant("2024-02-29");
    QTest::newRow("unknown type stays") << "=typeof [[X##xs:nothing]]" << QVariant();
    QTest::newRow("three parts stay") << "=[[a##b##c]]" << QVariant();
}

void TestFormulas::placeholderLiterals()
{
    QFETCH(QString, formula);
    QFETCH(QVariant, result);
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "Name", DataTypeString, "Wall");
    f.set(a, "Flag", DataTypeBool, true);
    f.set(a, "Count", DataTypeLong, 42);
    f.set(a, "Day", DataTypeDate, QDate(2024, 2, 29));
    f.set(a, "F", DataTypeString, formula);
    const QVariant value = f.evaluate(a, "F", DataTypeString);
    if (result.isValid())
        QCOMPARE(value, result);
    else
        QVERIFY2(value.toString().startsWith("ERROR:"), qPrintable(value.toString()));
}

void TestFormulas::textsCannotBreakOutOfTheirLiteral_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << "'; throw 'escaped'; '";
    QTest::newRow("backslash") << "a\\'b\\";
    QTest::newRow("line break") << "one\ntwo\r\nthree";
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b" + QChar(0x2029);
    QTest::newRow("placeholder inside") << "[[Other##xs:string]]";
    QTest::newRow("controls") << QString("\x01\x1f\x7f") + "\"";
}

void TestFormulas::textsCannotBreakOutOfTheirLiteral()
{
    QFETCH(QString, text);
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "Name", DataTypeString, text);
    f.set(a, "Other", DataTypeString, "other");
    f.set(a, "Echo", DataTypeString, "=[[Name##xs:string]]");
    QCOMPARE(f.evaluate(a, "Echo", DataTypeString), QVariant(text));
    QCOMPARE(ProjectFormulas::scriptStringLiteral("it's").left(1), QString("'"));
}

void TestFormulas::geometryFormulasElsewhereStayText()
{
    Fixture f(DomainActivities);
    Item* a = f.item(nullptr, "a");
    f.set(a, "V", DataTypeString, "=[[Volume##xs:double##geometry]]*2");
    QCOMPARE(f.evaluate(a, "V", DataTypeString), QVariant("=[[Volume##xs:double##geometry]]*2"));
}

void TestFormulas::scriptErrorsAreTexts()
{
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "V", DataTypeDouble, "=undefinedThing + 1");
    const QString text = f.evaluate(a, "V", DataTypeDouble).toString();
    QVERIFY2(text.startsWith("ERROR: ReferenceError"), qPrintable(text));
    QVERIFY(text.endsWith("[undefinedThing + 1]"));
    // A formula built on a failing one fails too.
    f.set(a, "W", DataTypeDouble, "=[[V##xs:double]]*2");
    QVERIFY(f.evaluate(a, "W", DataTypeDouble).toString().startsWith("ERROR:"));
    // Variables of one formula do not reach the next.
    f.set(a, "X", DataTypeDouble, "=var leaked = 5; leaked");
    f.set(a, "Y", DataTypeDouble, "=typeof leaked == 'undefined' ? 1 : 0");
    QCOMPARE(f.evaluate(a, "X", DataTypeDouble).toDouble(), 5.0);
    QCOMPARE(f.evaluate(a, "Y", DataTypeDouble).toDouble(), 1.0);
}

void TestFormulas::endlessScriptsAreStopped()
{
    Fixture f;
    f.project.formulas().setScriptTimeLimit(100);
    Item* a = f.item(nullptr, "a");
    f.set(a, "V", DataTypeDouble, "=while (true) {}");
    QElapsedTimer clock;
    clock.start();
    const QString text = f.evaluate(a, "V", DataTypeDouble).toString();
    QVERIFY2(text.startsWith("ERROR: Evaluation stopped after 100 ms"), qPrintable(text));
    QVERIFY(clock.elapsed() < 5000);
    // The engine is usable afterwards.
    f.set(a, "W", DataTypeDouble, "=1+1");
    QCOMPARE(f.evaluate(a, "W", DataTypeDouble).toDouble(), 2.0);
}

void TestFormulas::formattedValues()
{
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "D", DataTypeDouble, 1234.5);
    f.set(a, "N", DataTypeLong, 7);
    f.set(a, "S", DataTypeString, "text");
    f.set(a, "FD", DataTypeDouble, "=[[D##xs:double]]*2");
    f.set(a, "FL", DataTypeLong, "=[[N##xs:long]]*3");
    QCOMPARE(f.evaluate(a, "D", DataTypeDouble, true), QVariant("1.234,5000"));
    QCOMPARE(f.evaluate(a, "N", DataTypeLong, true), QVariant("7"));
    QCOMPARE(f.evaluate(a, "FD", DataTypeDouble, true), QVariant("2.469,0000"));
    QCOMPARE(f.evaluate(a, "FL", DataTypeLong, true), QVariant("21"));
    QSet<QString> visited;
    QCOMPARE(f.project.evaluatedValue(
                 a, PropertyTypeKey("FD", DataTypeDouble), false, true, nullptr, false, visited),
        QVariant("=[[D##xs:double]]*2"));
}

void TestFormulas::distinctValuesAreLimited()
{
    Fixture f;
    QList<IObject*> objects;
    for (const char* text : { "a", "b", "a", "c", "d" }) {
        Item* item = f.item(nullptr, QString("i%1").arg(objects.size()));
        f.set(item, "T", DataTypeString, text);
        objects << item;
    }
    objects << f.item(nullptr, "none");
    bool truncated = false;
    QList<QVariant> values = f.project.distinctValues(objects, PropertyTypeKey("T", DataTypeString),
        false, true, false, 3, &truncated, nullptr, false);
    QCOMPARE(values.size(), 3);
    QVERIFY(truncated);

    testSupport::RecordingProgress progress;
    values = f.project.distinctValues(objects, PropertyTypeKey("T", DataTypeString), false, true,
        false, 0, &truncated, &progress, true);
    QVERIFY(!truncated);
    QCOMPARE(values.size(), 5); // a, b, c, d and the null entry
    QCOMPARE(progress.lines, QStringList { "0 / 6" });
}

void TestFormulas::sumOverLinkedObjects()
{
    Fixture f;
    Item* task = f.item(nullptr, "task");
    Item other1(nullptr, "x1");
    Item other2(nullptr, "x2");
    f.set(task, "Factor", DataTypeDouble, 1.5);
    f.set(task, "Load", DataTypeDouble, "=SUM_LINKED([[Factor##xs:double]] * 2)");
    QCOMPARE(f.evaluate(task, "Load", DataTypeDouble), QVariant(0.0));
    f.project.linkSet()->addLinks(
        task, { &other1, &other2 }, "tester", QDateTime::currentDateTime());
    QCOMPARE(f.evaluate(task, "Load", DataTypeDouble), QVariant(6.0));

    f.set(task, "Bad", DataTypeDouble, "=SUM_LINKED(nothing)");
    const QString text = f.evaluate(task, "Bad", DataTypeDouble).toString();
    QVERIFY2(text.startsWith("ERROR: ReferenceError"), qPrintable(text));
    QVERIFY(text.endsWith("[nothing]"));
    QVERIFY(text.contains("[x1/x1]") || text.contains("[x2/x2]"));
}

void TestFormulas::formulaOfTheScriptApi()
{
    Fixture f;
    Item* a = f.item(nullptr, "a");
    f.set(a, "W", DataTypeInt, 4);
    QCOMPARE(f.project.evaluateFormula("[[W##xs:int]] / 8", a), QVariant(0.5));
    QCOMPARE(f.project.evaluateFormula("'3'", a), QVariant(3.0));
    QVERIFY(f.project.evaluateFormula("throw 'x'", a).toString().startsWith("ERROR: x"));
    basic::ErrorCode code;
    QSet<QString> visited;
    QCOMPARE(f.project.expandPlaceholders(code, "[[W##xs:int]]", nullptr, {}, visited),
        QString("[[W##xs:int]]"));
    QCOMPARE(code.code, 0);
}

QTEST_GUILESS_MAIN(TestFormulas)
#include "tst_formulas.moc"
