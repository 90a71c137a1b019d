// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeOrderings.h"
#include "model/values/propertyTypeRegistry.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using namespace model;

namespace {

using Comparator = bool (*)(const PropertyTypeKey&, const PropertyTypeKey&);

QStringList namesOf(const QList<PropertyTypeKey>& keys)
{
    QStringList names;
    for (const PropertyTypeKey& key : keys)
        names << key.name();
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Comparator)

/// Orderings used to sort tables of property types: each a strict weak ordering, with keys
/// that have no registered record last in both directions.
class TestPropertyTypeOrderings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orderingsAreStrictWeak_data();
    void orderingsAreStrictWeak();
    void unregisteredKeysSortLast_data();
    void unregisteredKeysSortLast();
    void dataTypeOrdering();
    void marksComeFromTheCurrentTable();
    void destroyedTableIsNoLongerCurrent();

private:
    QList<PropertyTypeKey> m_keys;
};

void TestPropertyTypeOrderings::initTestCase()
{
    registerPropertyType("ordB", DataTypeDouble, DomainQa, "m", true)->setDisplayName("Beta");
    registerPropertyType("ordA", DataTypeString, DomainGeometry, "kg", true);
    registerPropertyType("ordC", DataTypeInt, DomainGeometry | DomainQa, "m", true)
        ->setDisplayName("Alpha");
    m_keys = { PropertyTypeKey("ordB", DataTypeDouble), PropertyTypeKey("ordMissing1", 2),
        PropertyTypeKey("ordA", DataTypeString), PropertyTypeKey("ordMissing2", 5),
        PropertyTypeKey("ordC", DataTypeInt) };
}

void TestPropertyTypeOrderings::orderingsAreStrictWeak_data()
{
    QTest::addColumn<Comparator>("less");
    QTest::newRow("data type <") << Comparator(lessByDataType);
    QTest::newRow("data type >") << Comparator(greaterByDataType);
    QTest::newRow("active <") << Comparator(lessByActive);
    QTest::newRow("active >") << Comparator(greaterByActive);
    QTest::newRow("equal check <") << Comparator(lessByEqualCheck);
    QTest::newRow("equal check >") << Comparator(greaterByEqualCheck);
    QTest::newRow("unit <") << Comparator(lessByUnit);
    QTest::newRow("unit >") << Comparator(greaterByUnit);
    QTest::newRow("domain <") << Comparator(lessByDomain);
    QTest::newRow("domain >") << Comparator(greaterByDomain);
    QTest::newRow("display <") << Comparator(lessByDisplayText);
    QTest::newRow("display >") << Comparator(greaterByDisplayText);
}

void TestPropertyTypeOrderings::orderingsAreStrictWeak()
{
    QFETCH(Comparator, less);
    PropertyTypeModel table(DomainGeometry);
    table.setActive("ordA##xs:string", false);
    table.setEqualCheck("ordC##xs:int", true);
    table.makeCurrent();
    auto equivalent = [&](const PropertyTypeKey& a, const PropertyTypeKey& b) {
        return !less(a, b) && !less(b, a);
    };
    for (const PropertyTypeKey& a : m_keys) {
        QVERIFY(!less(a, a));
        for (const PropertyTypeKey& b : m_keys) {
            QVERIFY(!(less(a, b) && less(b, a)));
            for (const PropertyTypeKey& c : m_keys) {
                if (less(a, b) && less(b, c))
                    QVERIFY(less(a, c));
                if (equivalent(a, b) && equivalent(b, c))
                    QVERIFY(equivalent(a, c));
            }
        }
    }
}

void TestPropertyTypeOrderings::unregisteredKeysSortLast_data()
{
    QTest::addColumn<Comparator>("less");
    QTest::addColumn<QStringList>("registeredOrder");
    QTest::newRow("unit <") << Comparator(lessByUnit) << QStringList { "ordA", "ordB", "ordC" };
    QTest::newRow("unit >") << Comparator(greaterByUnit) << QStringList { "ordB", "ordC", "ordA" };
    QTest::newRow("domain <") << Comparator(lessByDomain) << QStringList { "ordA", "ordC", "ordB" };
    QTest::newRow("domain >") << Comparator(greaterByDomain)
                              << QStringList { "ordB", "ordC", "ordA" };
    QTest::newRow("display <") << Comparator(lessByDisplayText)
                               << QStringList { "ordC", "ordB", "ordA" };
    QTest::newRow("display >") << Comparator(greaterByDisplayText)
                               << QStringList { "ordA", "ordB", "ordC" };
}

void TestPropertyTypeOrderings::unregisteredKeysSortLast()
{
    QFETCH(Comparator, less);
    QFETCH(QStringList, registeredOrder);
    QList<PropertyTypeKey> keys = m_keys;
    std::stable_sort(keys.begin(), keys.end(), less);
    QCOMPARE(namesOf(keys), registeredOrder + QStringList({ "ordMissing1", "ordMissing2" }));
    QVERIFY(!less(PropertyTypeKey("ordMissing1", 2), PropertyTypeKey("ordA", 2)));
    QVERIFY(less(PropertyTypeKey("ordA", 2), PropertyTypeKey("ordMissing1", 2)));
}

void TestPropertyTypeOrderings::dataTypeOrdering()
{
    QList<PropertyTypeKey> keys = m_keys;
    std::stable_sort(keys.begin(), keys.end(), lessByDataType);
    // "xs:double" < "xs:int" < "xs:string"; equal types keep their order.
    QCOMPARE(namesOf(keys), (QStringList { "ordB", "ordMissing2", "ordC", "ordMissing1", "ordA" }));
    std::stable_sort(keys.begin(), keys.end(), greaterByDataType);
    QCOMPARE(namesOf(keys), (QStringList { "ordMissing1", "ordA", "ordC", "ordB", "ordMissing2" }));
}

void TestPropertyTypeOrderings::marksComeFromTheCurrentTable()
{
    PropertyTypeModel table(DomainGeometry);
    QVERIFY(table.isActive("ordA##xs:string"));
    QVERIFY(!table.isEqualCheck("ordA##xs:string"));
    table.setActive("ordB##xs:double", false);
    table.setEqualCheck("ordC##xs:int", true);
    table.makeCurrent();
    QCOMPARE(PropertyTypeModel::current(), &table);

    QList<PropertyTypeKey> keys = m_keys;
    std::stable_sort(keys.begin(), keys.end(), lessByActive);
    QCOMPARE(namesOf(keys).first(), QString("ordB"));
    std::stable_sort(keys.begin(), keys.end(), greaterByEqualCheck);
    QCOMPARE(namesOf(keys).first(), QString("ordC"));

    table.setActive("ordB##xs:double", true);
    table.setEqualCheck("ordC##xs:int", false);
    QVERIFY(table.isActive("ordB##xs:double"));
    QVERIFY(!lessByActive(PropertyTypeKey("ordB", 5), PropertyTypeKey("ordA", 2)));
    QVERIFY(!greaterByEqualCheck(PropertyTypeKey("ordC", 4), PropertyTypeKey("ordA", 2)));
}

void TestPropertyTypeOrderings::destroyedTableIsNoLongerCurrent()
{
    auto table = std::make_unique<PropertyTypeModel>(DomainQa);
    QCOMPARE(table->domainType(), int(DomainQa));
    table->setActive("ordA##xs:string", false);
    table->makeCurrent();
    table.reset();
    QVERIFY(!PropertyTypeModel::current());
    // Without a table every type counts as active and unchecked.
    QVERIFY(!lessByActive(PropertyTypeKey("ordB", 5), PropertyTypeKey("ordA", 2)));
    QVERIFY(!lessByActive(PropertyTypeKey("ordA", 2), PropertyTypeKey("ordB", 5)));
}

QTEST_GUILESS_MAIN(TestPropertyTypeOrderings)
#include "tst_propertyTypeOrderings.moc"
