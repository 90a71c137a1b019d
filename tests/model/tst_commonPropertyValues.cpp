// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/project/commonPropertyValues.h"
#include "model/repository/Repository.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyValueFactory.h"

#include <QtTest>

#include <memory>

using namespace model;
using testSupport::Group;
using testSupport::Item;

namespace {

/// Two or three elements whose values are stored in a repository that answers as provider.
struct Selection
{
    Selection()
        : group(nullptr, "G")
        , a(&group, "A")
        , b(&group, "B")
        , c(&group, "C")
    {
        for (Element* e : std::initializer_list<Element*> { &group, &a, &b, &c })
            repository.addElement(e);
    }

    void set(const QString& id, const QString& name, int dataType, const QVariant& value)
    {
        repository.setProperty(id,
            std::unique_ptr<IProperty>(createPropertyValue(name, dataType, 1, {}, true, value)));
    }

    QList<IObject*> ab() { return { &a, &b }; }

    Repository repository;
    Group group;
    Item a, b, c;
};

struct Result
{
    QHash<QString, QVariant> common;
    QHash<QString, QString> differing;
};

Result collect(Selection& s, const QList<IObject*>& objects, const PropertyTypeKey& key,
    const CommonPropertiesOptions& options = CommonPropertiesOptions())
{
    Result result;
    CommonValuesCollector(s.repository, nullptr, nullptr)
        .collect(objects, { key }, options, result.common, result.differing);
    return result;
}

} // namespace

/// One value per property for a selection of several objects.
class TestCommonPropertyValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void oneObjectHasOnlyCommonValues();
    void ranges_data();
    void ranges();
    void largeIntegersAreComparedExactly();
    void nearlyEqualNumbers_data();
    void nearlyEqualNumbers();
    void rangesUseTheLocale();
    void sameDayCountsAsEqual();
    void longTextsAreShortened();
    void inheritedValues();
    void inactiveTypesAreSkipped();
    void formulasAreEvaluatedOnRequest();
    void textOfOneProperty();
    void nothingToCollect();
};

void TestCommonPropertyValues::oneObjectHasOnlyCommonValues()
{
    Selection s;
    s.set("A", "Width", DataTypeDouble, 2.5);
    s.set("A", "Label", DataTypeString, "x");
    Result r;
    CommonValuesCollector(s.repository, nullptr, nullptr)
        .collect({ &s.a },
            { PropertyTypeKey("Width", DataTypeDouble), PropertyTypeKey("Label", DataTypeString),
                PropertyTypeKey("Absent", DataTypeString) },
            CommonPropertiesOptions(), r.common, r.differing);
    QCOMPARE(r.common.size(), 2);
    QCOMPARE(r.common.value("Width##xs:double"), QVariant(2.5));
    QCOMPARE(r.common.value("Label##xs:string"), QVariant("x"));
    QVERIFY(r.differing.isEmpty());
}

void TestCommonPropertyValues::ranges_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<QVariant>("common");
    QTest::addColumn<QString>("differing");
    QTest::newRow("equal ints") << int(DataTypeInt) << QVariant(3) << QVariant(3) << QVariant(3)
                                << QString();
    QTest::newRow("ints") << int(DataTypeInt) << QVariant(3) << QVariant(5) << QVariant()
                          << "[3/5]";
    QTest::newRow("longs, larger first") << int(DataTypeLong) << QVariant(qlonglong(9))
                                         << QVariant(qlonglong(-2)) << QVariant() << "[-2/9]";
    QTest::newRow("texts") << int(DataTypeString) << QVariant("pear") << QVariant("apple")
                           << QVariant() << "[apple/pear]";
    QTest::newRow("dates") << int(DataTypeDate) << QVariant(QDate(2020, 5, 1))
                           << QVariant(QDate(2019, 1, 2)) << QVariant()
                           << "[2019-01-02/2020-05-01]";
    QTest::newRow("booleans") << int(DataTypeBool) << QVariant(true) << QVariant(false)
                              << QVariant() << "[false/true]";
    QTest::newRow("only on the second")
        << int(DataTypeString) << QVariant() << QVariant("x") << QVariant() << "[ . /x]";
    QTest::newRow("only on the first")
        << int(DataTypeInt) << QVariant(7) << QVariant() << QVariant() << "[ . /7]";
    QTest::newRow("double missing once")
        << int(DataTypeDouble) << QVariant(2.5) << QVariant() << QVariant() << "[ . /2.500]";
}

void TestCommonPropertyValues::ranges()
{
    QFETCH(int, dataType);
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(QVariant, common);
    QFETCH(QString, differing);
    Selection s;
    if (first.isValid())
        s.set("A", "P", dataType, first);
    if (second.isValid())
        s.set("B", "P", dataType, second);
    const PropertyTypeKey key("P", dataType);
    const Result r = collect(s, s.ab(), key);
    QCOMPARE(r.common.value(key.toString()), common);
    QCOMPARE(r.differing.value(key.toString()), differing);
}

void TestCommonPropertyValues::largeIntegersAreComparedExactly()
{
    // As doubles both values would be the same number.
    Selection s;
    const qlonglong big = qlonglong(1) << 62;
    s.set("A", "Serial", DataTypeLong, big);
    s.set("B", "Serial", DataTypeLong, big + 1);
    const PropertyTypeKey key("Serial", DataTypeLong);
    Result r = collect(s, s.ab(), key);
    QVERIFY(!r.common.contains(key.toString()));
    QCOMPARE(
        r.differing.value(key.toString()), QString("[4611686018427387904/4611686018427387905]"));

    s.set("B", "Serial", DataTypeLong, big);
    r = collect(s, s.ab(), key);
    QCOMPARE(r.common.value(key.toString()), QVariant(big));
    CommonValuesCollector collector(s.repository, nullptr, nullptr);
    QCOMPARE(collector.valueText(s.ab(), key, 0), QString("4611686018427387904"));

    // The whole 64-bit range does not overflow the width test.
    s.set("A", "Serial", DataTypeLong, std::numeric_limits<qlonglong>::min());
    s.set("B", "Serial", DataTypeLong, std::numeric_limits<qlonglong>::max());
    r = collect(s, s.ab(), key);
    QVERIFY(r.differing.contains(key.toString()));
}

void TestCommonPropertyValues::nearlyEqualNumbers_data()
{
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QVariant>("common");
    QTest::addColumn<QString>("differing");
    QTest::newRow("default tolerance") << 0.001 << QVariant(1.0004) << QString();
    QTest::newRow("wide tolerance") << 0.1 << QVariant("[1.000/1.001]") << QString();
    QTest::newRow("narrow tolerance") << 0.0001 << QVariant() << "[1.000/1.001]";
}

void TestCommonPropertyValues::nearlyEqualNumbers()
{
    QFETCH(double, tolerance);
    QFETCH(QVariant, common);
    QFETCH(QString, differing);
    Selection s;
    s.set("A", "Length", DataTypeDouble, 1.0004);
    s.set("B", "Length", DataTypeDouble, 1.0009);
    CommonPropertiesOptions options;
    options.tolerance = tolerance;
    const Result r = collect(s, s.ab(), PropertyTypeKey("Length", DataTypeDouble), options);
    QCOMPARE(r.common.value("Length##xs:double"), common);
    QCOMPARE(r.differing.value("Length##xs:double"), differing);
}

void TestCommonPropertyValues::rangesUseTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Selection s;
    s.set("A", "Length", DataTypeDouble, 1234.5);
    s.set("B", "Length", DataTypeDouble, 2.25);
    s.set("A", "Count", DataTypeInt, 1000);
    s.set("B", "Count", DataTypeInt, 2000);
    Result r;
    CommonValuesCollector(s.repository, nullptr, nullptr)
        .collect(s.ab(),
            { PropertyTypeKey("Length", DataTypeDouble), PropertyTypeKey("Count", DataTypeInt) },
            CommonPropertiesOptions(), r.common, r.differing);
    QCOMPARE(r.differing.value("Length##xs:double"), QString("[2,250/1.234,500]"));
    QCOMPARE(r.differing.value("Count##xs:int"), QString("[1.000/2.000]"));
}

void TestCommonPropertyValues::sameDayCountsAsEqual()
{
    Selection s;
    const QDateTime morning(QDate(2022, 6, 1), QTime(8, 0));
    s.set("A", "Seen", DataTypeDateTime, morning);
    s.set("B", "Seen", DataTypeDateTime, QDateTime(QDate(2022, 6, 1), QTime(17, 30)));
    const Result r = collect(s, s.ab(), PropertyTypeKey("Seen", DataTypeDateTime));
    QCOMPARE(r.common.value("Seen##xs:dateTime").toDateTime(), morning);
}

void TestCommonPropertyValues::longTextsAreShortened()
{
    Selection s;
    s.set("A", "Memo", DataTypeString, "abcdefghijklmnopqrstuvwxyz");
    s.set("B", "Memo", DataTypeString, "abcdefghijklmnopqrstuvwxyz");
    CommonPropertiesOptions options;
    options.maxTextLength = 10;
    Result r = collect(s, s.ab(), PropertyTypeKey("Memo", DataTypeString), options);
    QCOMPARE(r.common.value("Memo##xs:string").toString(), QString("ab ... xyz"));

    options.maxTextLength = 3; // acts as 7
    r = collect(s, s.ab(), PropertyTypeKey("Memo", DataTypeString), options);
    QCOMPARE(r.common.value("Memo##xs:string").toString().size(), 7);
}

void TestCommonPropertyValues::inheritedValues()
{
    Selection s;
    registerPropertyType("Storey", DataTypeString, 1, {}, true);
    s.set("G", "Storey", DataTypeString, "EG");
    s.set("B", "Storey", DataTypeString, "EG");
    const PropertyTypeKey key("Storey", DataTypeString);
    Result r = collect(s, s.ab(), key);
    QCOMPARE(r.common.value(key.toString()), QVariant("EG"));

    CommonPropertiesOptions own;
    own.includeInherited = false;
    r = collect(s, s.ab(), key, own);
    QCOMPARE(r.differing.value(key.toString()), QString("[ . /EG]"));
}

void TestCommonPropertyValues::inactiveTypesAreSkipped()
{
    Selection s;
    s.set("A", "Hidden", DataTypeString, "x");
    PropertyTypeModel types(1);
    types.setActive("Hidden##xs:string", false);
    Result r;
    CommonValuesCollector collector(s.repository, &types, nullptr);
    collector.collect({ &s.a }, { PropertyTypeKey("Hidden", DataTypeString) },
        CommonPropertiesOptions(), r.common, r.differing);
    QVERIFY(r.common.isEmpty());

    CommonPropertiesOptions all;
    all.activeOnly = false;
    collector.collect(
        { &s.a }, { PropertyTypeKey("Hidden", DataTypeString) }, all, r.common, r.differing);
    QCOMPARE(r.common.value("Hidden##xs:string"), QVariant("x"));
    QCOMPARE(
        collector.valueText({ &s.a }, PropertyTypeKey("Hidden", DataTypeString), 0), QString("x"));
}

void TestCommonPropertyValues::formulasAreEvaluatedOnRequest()
{
    Selection s;
    s.set("A", "Twice", DataTypeDouble, "=[[Width##xs:double]]*2");
    s.set("B", "Twice", DataTypeDouble, 6.0);
    int calls = 0;
    CommonValuesCollector collector(s.repository, nullptr,
        [&](IObject* object, const PropertyTypeKey& key, const QString& formula) {
            ++calls;
            return object == &s.a && key.name() == "Twice" && formula.startsWith('=')
                ? QVariant(6.0)
                : QVariant();
        });
    Result r;
    CommonPropertiesOptions options;
    collector.collect(
        s.ab(), { PropertyTypeKey("Twice", DataTypeDouble) }, options, r.common, r.differing);
    QCOMPARE(calls, 0);
    QVERIFY(r.differing.contains("Twice##xs:double"));

    options.evaluateFormulas = true;
    r = Result();
    collector.collect(
        s.ab(), { PropertyTypeKey("Twice", DataTypeDouble) }, options, r.common, r.differing);
    QCOMPARE(calls, 1);
    QCOMPARE(r.common.value("Twice##xs:double"), QVariant(6.0));
}

void TestCommonPropertyValues::textOfOneProperty()
{
    Selection s;
    s.set("A", "N", DataTypeInt, 4);
    s.set("B", "N", DataTypeInt, 4);
    s.set("A", "L", DataTypeDouble, 2.0);
    s.set("B", "L", DataTypeDouble, 2.0);
    s.set("A", "R", DataTypeInt, 1);
    s.set("B", "R", DataTypeInt, 2);
    CommonValuesCollector collector(s.repository, nullptr, nullptr);
    QCOMPARE(collector.valueText(s.ab(), PropertyTypeKey("N", DataTypeInt), 0), QString("4"));
    QCOMPARE(
        collector.valueText(s.ab(), PropertyTypeKey("L", DataTypeDouble), 0), QString("2.000"));
    QCOMPARE(collector.valueText(s.ab(), PropertyTypeKey("R", DataTypeInt), 0), QString("[1/2]"));
    QCOMPARE(collector.valueText(s.ab(), PropertyTypeKey("None", DataTypeInt), 0), QString());
}

void TestCommonPropertyValues::nothingToCollect()
{
    Selection s;
    s.set("A", "N", DataTypeInt, 4);
    Result r;
    r.common.insert("kept", 1);
    CommonValuesCollector collector(s.repository, nullptr, nullptr);
    collector.collect({}, { PropertyTypeKey("N", DataTypeInt) }, CommonPropertiesOptions(),
        r.common, r.differing);
    collector.collect({ &s.a }, {}, CommonPropertiesOptions(), r.common, r.differing);
    QCOMPARE(r.common.keys(), QStringList { "kept" });
}

QTEST_GUILESS_MAIN(TestCommonPropertyValues)
#include "tst_commonPropertyValues.moc"
