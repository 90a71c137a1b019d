// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/IProperty.h"
#include "model/values/PropertyModel.h"
#include "model/values/PropertyRecord.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/strings.h"
#include "basic/units.h"

#include "modelTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace model;
using testSupport::TestGlobalProject;

namespace {

std::unique_ptr<PropertyRecord> record(const QString& name, int dataType, const QVariant& value)
{
    return std::make_unique<PropertyRecord>(name, dataType, DomainAll, value, QString());
}

} // namespace

/// The table of the project's own properties, as far as the global project uses it.
class TestPropertyModel : public QObject
{
    Q_OBJECT

private slots:
    void recordsRegisterTheirType();
    void recordsKeepARegisteredType();
    void addedRecordsAreFoundByKey();
    void recordsWithoutValueAreRefused();
    void uniqueNames();
    void removingRecords();
    void recordsOfTheSameKey();
    void cellsShowTheRecord();
    void rowsAndSearchTexts();
    void newPropertiesGetUniqueNames();
    void settingValuesByName();
    void fixedProjectInformationIsRefused();
    void renames();
    void retypes();
    void unitsBelongToTheType();
    void valueAndDescriptionEdits();
    void editsOutsideTheCells();
    void sorting_data();
    void sorting();
    void modelTesterPasses();
};

void TestPropertyModel::recordsRegisterTheirType()
{
    const QDateTime before = QDateTime::currentDateTime();
    PropertyRecord rec("Budget", DataTypeDouble, DomainBoq, 1200.5, "EUR");
    const PropertyType* type = findPropertyTypeByName("Budget", DataTypeDouble);
    QVERIFY(type);
    QCOMPARE(type->domains(), int(DomainBoq));
    QCOMPARE(type->unit(), QString("EUR"));
    QVERIFY(!type->isInheritable());
    QVERIFY(rec.value());
    QCOMPARE(rec.value()->value().toDouble(), 1200.5);
    QCOMPARE(rec.value()->propertyType(), type);
    QCOMPARE(rec.keyText(), QString("Budget##xs:double"));
    QVERIFY(rec.created() >= before && rec.created() <= QDateTime::currentDateTime());
    QVERIFY(rec.createdBy().isEmpty());
    QVERIFY(rec.updated().isNull());
    QVERIFY(rec.desc().isEmpty());
}

void TestPropertyModel::recordsKeepARegisteredType()
{
    registerPropertyType("Owner", DataTypeString, DomainGeometry, "none", true);
    PropertyRecord rec("Owner", DataTypeString, DomainAll, QString("City"), "unit");
    const PropertyType* type = findPropertyTypeByName("Owner", DataTypeString);
    QCOMPARE(type->domains(), int(DomainGeometry));
    QCOMPARE(type->unit(), QString("none"));
    QVERIFY(type->isInheritable());
}

void TestPropertyModel::addedRecordsAreFoundByKey()
{
    PropertyModel table(nullptr);
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    PropertyRecord* added = table.addRecord(record("Client", DataTypeString, "ACME"));
    QVERIFY(added);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(table.rowCount(), 1);
    table.addRecord(record("Client", DataTypeLong, 42));
    QCOMPARE(table.rowCount(), 2);

    QCOMPARE(table.findRecord("Client", DataTypeString), added);
    QCOMPARE(table.findRecordByKeyText("Client##xs:string"), added);
    QCOMPARE(table.value("Client", DataTypeLong)->value().toLongLong(), 42LL);
    QCOMPARE(table.valueByKeyText("Client##xs:string"), added->value());
    QCOMPARE(table.value("Client", DataTypeDouble), nullptr);
    QCOMPARE(table.recordAt(0), added);
    QCOMPARE(table.recordAt(2), nullptr);
    QCOMPARE(table.recordAt(-1), nullptr);
    QList<PropertyTypeKey> keys = table.keys();
    QCOMPARE(keys.size(), 2);
    QVERIFY(keys.contains(PropertyTypeKey("Client", DataTypeLong)));
    QVERIFY(keys.contains(PropertyTypeKey("Client", DataTypeString)));

    table.clear();
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.findRecord("Client", DataTypeString), nullptr);
    QVERIFY(table.keys().isEmpty());
}

void TestPropertyModel::recordsWithoutValueAreRefused()
{
    PropertyModel table(nullptr);
    QVERIFY(!table.addRecord(nullptr));
    auto valueless = record("Odd", DataTypeUndefined, 1);
    QCOMPARE(valueless->value(), nullptr);
    QVERIFY(!table.addRecord(std::move(valueless)));
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.itemCount(), 0);
}

void TestPropertyModel::uniqueNames()
{
    PropertyModel table(nullptr);
    QCOMPARE(table.uniqueName("newProperty"), QString("newProperty"));
    table.addRecord(record(table.uniqueName("newProperty"), DataTypeString, QVariant()));
    const QString second = table.uniqueName("newProperty");
    QCOMPARE(second, QString("newProperty~(2)"));
    table.addRecord(record(second, DataTypeString, QVariant()));
    QCOMPARE(table.uniqueName("newProperty"), QString("newProperty~(3)"));
    // Names are compared whatever the data type.
    table.addRecord(record("Count", DataTypeLong, 1));
    QCOMPARE(table.uniqueName("Count"), QString("Count~(2)"));
}

void TestPropertyModel::removingRecords()
{
    PropertyModel table(nullptr);
    PropertyRecord* first = table.addRecord(record("A", DataTypeString, "a"));
    table.addRecord(record("B", DataTypeString, "b"));
    table.removeRecord(first);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.findRecord("A", DataTypeString), nullptr);
    table.removeRecord(nullptr);
    table.deleteProperty("Missing", DataTypeString);
    QCOMPARE(table.rowCount(), 1);
    table.deleteProperty("B", DataTypeString);
    QCOMPARE(table.rowCount(), 0);
}

void TestPropertyModel::recordsOfTheSameKey()
{
    PropertyModel table(nullptr);
    PropertyRecord* older = table.addRecord(record("Phase", DataTypeString, "old"));
    PropertyRecord* newer = table.addRecord(record("Phase", DataTypeString, "new"));
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.findRecord("Phase", DataTypeString), newer);
    // Removing the newer one makes the older one reachable again rather than losing the key.
    table.removeRecord(newer);
    QCOMPARE(table.findRecord("Phase", DataTypeString), older);
    table.addRecord(record("Phase", DataTypeString, "again"));
    table.removeRecord(older);
    QCOMPARE(table.value("Phase", DataTypeString)->value().toString(), QString("again"));
    // clear deletes every record, shadowed ones included (checked by the leak checker).
    table.addRecord(record("Phase", DataTypeString, "third"));
    table.clear();
    QCOMPARE(table.rowCount(), 0);
}

void TestPropertyModel::cellsShowTheRecord()
{
    PropertyModel table(nullptr);
    QCOMPARE(
        table.headerLabels(), (QStringList { "Name", "Datatype", "Value", "Unit", "Description" }));
    QCOMPARE(table.columnCount(), 5);
    QCOMPARE(table.data(table.index(0, 0)), QVariant());

    PropertyRecord* rec = table.addRecord(
        std::make_unique<PropertyRecord>("Area", DataTypeDouble, DomainAll, 12.5, "m2"));
    rec->setDesc("gross floor area");
    QCOMPARE(table.data(table.index(0, PropertyModel::ColumnName)).toString(), QString("Area"));
    QCOMPARE(
        table.data(table.index(0, PropertyModel::ColumnDataType)).toString(), QString("xs:double"));
    QCOMPARE(table.data(table.index(0, PropertyModel::ColumnValue), Qt::EditRole).toDouble(), 12.5);
    QCOMPARE(table.data(table.index(0, PropertyModel::ColumnUnit)).toString(), QString("m2"));
    QCOMPARE(table.data(table.index(0, PropertyModel::ColumnDescription)).toString(),
        QString("gross floor area"));
    QCOMPARE(table.data(table.index(0, 0), Qt::ToolTipRole), QVariant());
    QCOMPARE(table.data(QModelIndex()), QVariant());
}

void TestPropertyModel::rowsAndSearchTexts()
{
    PropertyModel table(nullptr);
    table.addRecord(std::make_unique<PropertyRecord>("Length", DataTypeDouble, DomainAll, 3, "m"));
    table.addRecord(record("Note", DataTypeString, "x"))->setDesc("remark");
    QCOMPARE(table.rowSearchText(0), QString("Length##xs:doublem"));
    QCOMPARE(table.rowSearchText(1), QString("Note##xs:stringremark"));
    QCOMPARE(table.rowSearchText(2), QString());
    table.swapRows(0, 1);
    QCOMPARE(table.recordAt(0)->keyText(), QString("Note##xs:string"));
    table.swapRows(0, 5);
    QCOMPARE(table.recordAt(0)->keyText(), QString("Note##xs:string"));
    QCOMPARE(table.findRows("remark"), QList<int> { 0 });
}

void TestPropertyModel::newPropertiesGetUniqueNames()
{
    PropertyModel table(nullptr);
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    QCOMPARE(table.addNewProperty(), 0);
    QCOMPARE(table.addNewProperty(), 1);
    QCOMPARE(resets.size(), 2);
    QCOMPARE(table.recordAt(0)->keyText(), QString("newProperty##xs:string"));
    QCOMPARE(table.recordAt(1)->keyText(), QString("newProperty~(2)##xs:string"));
    for (int row : { 0, 1 }) {
        const PropertyRecord* rec = table.recordAt(row);
        QVERIFY(rec->value()->text().isEmpty());
        QCOMPARE(rec->createdBy(), basic::userName());
        QVERIFY(rec->updated().isNull());
    }
    QCOMPARE(table.addProperty("Count", DataTypeLong), 2);
    QCOMPARE(table.addProperty("Count", DataTypeInt), 3);
    QCOMPARE(table.recordAt(3)->keyText(), QString("Count~(2)##xs:int"));
    QCOMPARE(findPropertyTypeByName("Count~(2)", DataTypeInt)->domains(), int(DomainAll));
    // A data type without values gives no property.
    QCOMPARE(table.addProperty("Nothing", DataTypeUndefined), -1);
    QCOMPARE(table.rowCount(), 4);
}

void TestPropertyModel::settingValuesByName()
{
    PropertyModel table(nullptr);
    table.addRecord(record("Phase", DataTypeString, "design"));
    PropertyRecord* phase = table.addRecord(record("Stage", DataTypeString, "one"));
    const QDateTime stamp(QDate(2020, 1, 2), QTime(3, 4));
    phase->setUpdated(stamp);
    phase->setUpdatedBy("earlier");
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);

    // An equal value changes nothing, not even the stamps.
    QVERIFY(table.setPropertyValue("Stage", DataTypeString, "one"));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(phase->updated(), stamp);
    QCOMPARE(phase->updatedBy(), QString("earlier"));

    QVERIFY(table.setPropertyValue("Stage", DataTypeString, "two"));
    QCOMPARE(phase->value()->value().toString(), QString("two"));
    QCOMPARE(phase->updatedBy(), basic::userName());
    QVERIFY(phase->updated() > stamp);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), table.index(1, PropertyModel::ColumnValue));
    QCOMPARE(changed.first().at(1).toModelIndex(), table.index(1, PropertyModel::ColumnValue));

    // A missing property is made.
    QVERIFY(table.setPropertyValue("Budget", DataTypeDouble, 1500.0));
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.value("Budget", DataTypeDouble)->value().toDouble(), 1500.0);
    QCOMPARE(table.findRecord("Budget", DataTypeDouble)->createdBy(), basic::userName());
    QVERIFY(!table.setPropertyValue("Budget", DataTypeUndefined, 1.0));
    QCOMPARE(table.rowCount(), 3);
}

void TestPropertyModel::fixedProjectInformationIsRefused()
{
    TestGlobalProject global;
    PropertyModel& table = global.projectProperties();
    QVERIFY(!table.setPropertyValue("ProjectName", DataTypeString, "Shadow"));
    QVERIFY(!table.setPropertyValue("VariantNumber", DataTypeLong, 7));
    QCOMPARE(table.rowCount(), 0);
    // The same name with another data type is no fixed information.
    QVERIFY(table.setPropertyValue("ProjectName", DataTypeInt, 7));
    QCOMPARE(table.rowCount(), 1);

    table.addNewProperty();
    QSignalSpy errors(&table, &PropertyModel::dataError);
    QVERIFY(!table.setData(table.index(1, PropertyModel::ColumnName), "ShortDescription"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(1).toString(), QString("ShortDescription##xs:string"));
    QCOMPARE(table.recordAt(1)->keyText(), QString("newProperty##xs:string"));
}

void TestPropertyModel::renames()
{
    PropertyModel table(nullptr);
    table.addRecord(record("Owner", DataTypeString, "City"));
    PropertyRecord* client = table.addRecord(record("Client", DataTypeString, "ACME"));
    table.addRecord(record("Budget", DataTypeLong, 100));
    QSignalSpy errors(&table, &PropertyModel::dataError);
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    const QModelIndex name = table.index(1, PropertyModel::ColumnName);

    QVERIFY(!table.setData(name, "Owner"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toModelIndex(), name);
    QCOMPARE(errors.first().at(1).toString(), QString("Owner##xs:string"));
    QCOMPARE(client->keyText(), QString("Client##xs:string"));
    QVERIFY(client->updated().isNull());

    // Nothing to do: no error either.
    QVERIFY(!table.setData(name, "Client"));
    QVERIFY(!table.setData(name, ""));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(changed.size(), 0);

    // The name of a property of another data type is free.
    QVERIFY(table.setData(name, "Budget"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(client->keyText(), QString("Budget##xs:string"));
    QCOMPARE(client->value()->value().toString(), QString("ACME"));
    QCOMPARE(client->updatedBy(), basic::userName());
    QCOMPARE(table.findRecord("Budget", DataTypeString), client);
    QCOMPARE(table.findRecord("Client", DataTypeString), nullptr);
    QVERIFY(findPropertyTypeByName("Budget", DataTypeString));

    // A type that exists keeps its unit.
    registerPropertyType("Known", DataTypeString, DomainGeometry, "kn", true);
    QVERIFY(table.setData(name, "Known"));
    QCOMPARE(client->value()->unit(), QString("kn"));
    QVERIFY(findPropertyTypeByName("Known", DataTypeString)->isInheritable());
}

void TestPropertyModel::retypes()
{
    PropertyModel table(nullptr);
    PropertyRecord* count = table.addRecord(record("Pieces", DataTypeString, "42"));
    table.addRecord(record("Taken", DataTypeLong, 1));
    QSignalSpy errors(&table, &PropertyModel::dataError);
    const QModelIndex type = table.index(0, PropertyModel::ColumnDataType);

    QVERIFY(!table.setData(type, "xs:string"));
    QVERIFY(table.setData(type, "xs:long"));
    QCOMPARE(count->keyText(), QString("Pieces##xs:long"));
    QCOMPARE(count->value()->value().toLongLong(), 42LL);
    QCOMPARE(table.data(type).toString(), QString("xs:long"));

    // A name that is no data type gives the unknown data type 0.
    QVERIFY(table.setData(type, "xs:decimal"));
    QCOMPARE(count->value()->dataType(), int(DataTypeUnknown));
    QCOMPARE(table.findRecord("Pieces", DataTypeUnknown), count);
    QCOMPARE(errors.size(), 0);

    table.addRecord(record("Taken", DataTypeInt, 1));
    QVERIFY(!table.setData(table.index(2, PropertyModel::ColumnDataType), "xs:long"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(1).toString(), QString("Taken##xs:long"));
}

void TestPropertyModel::unitsBelongToTheType()
{
    basic::registerUnit("test length", "tlu", 1, 2, "tlu", 1.0);
    PropertyModel table(nullptr);
    PropertyRecord* length = table.addRecord(
        std::make_unique<PropertyRecord>("Span", DataTypeDouble, DomainAll, 3.5, "tlu"));
    const QModelIndex unit = table.index(0, PropertyModel::ColumnUnit);
    QCOMPARE(table.data(unit, Qt::ToolTipRole).toString(), QString("test length"));

    QVERIFY(!table.setData(unit, "tlu"));
    QVERIFY(table.setData(unit, "new-unit"));
    QCOMPARE(findPropertyTypeByName("Span", DataTypeDouble)->unit(), QString("new-unit"));
    QCOMPARE(table.data(unit).toString(), QString("new-unit"));
    QVERIFY(basic::isUnitRegistered("new-unit"));
    // Every value of the type shows the unit; the record's stamps stay.
    const std::unique_ptr<IProperty> other(
        findPropertyTypeByName("Span", DataTypeDouble)->createValue(1.0));
    QCOMPARE(other->unit(), QString("new-unit"));
    QVERIFY(length->updated().isNull());
}

void TestPropertyModel::valueAndDescriptionEdits()
{
    PropertyModel table(nullptr);
    PropertyRecord* rec = table.addRecord(record("Note", DataTypeString, "a"));
    QVERIFY(!table.setData(table.index(0, PropertyModel::ColumnValue), "a"));
    QVERIFY(rec->updated().isNull());
    QVERIFY(table.setData(table.index(0, PropertyModel::ColumnValue), "b"));
    QCOMPARE(rec->value()->value().toString(), QString("b"));
    QVERIFY(!rec->updated().isNull());

    rec->setUpdated(QDateTime());
    QVERIFY(!table.setData(table.index(0, PropertyModel::ColumnDescription), ""));
    QVERIFY(table.setData(table.index(0, PropertyModel::ColumnDescription), "why"));
    QCOMPARE(rec->desc(), QString("why"));
    QVERIFY(!rec->updated().isNull());
}

void TestPropertyModel::editsOutsideTheCells()
{
    PropertyModel table(nullptr);
    table.addRecord(record("Note", DataTypeString, "a"));
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    QVERIFY(table.setData(QModelIndex(), "x"));
    QVERIFY(!table.setData(table.index(0, PropertyModel::ColumnValue), "x", Qt::DisplayRole));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(table.value("Note", DataTypeString)->value().toString(), QString("a"));
    for (int column = 0; column < 5; ++column)
        QVERIFY(table.flags(table.index(0, column)) & Qt::ItemIsEditable);
}

void TestPropertyModel::sorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("name") << 0 << int(Qt::AscendingOrder)
                          << QStringList { "alpha", "Beta", "gamma", "Gamma" };
    QTest::newRow("name descending, equal names keep their order")
        << 0 << int(Qt::DescendingOrder) << QStringList { "gamma", "Gamma", "Beta", "alpha" };
    QTest::newRow("data type") << 1 << int(Qt::AscendingOrder)
                               << QStringList { "Beta", "gamma", "alpha", "Gamma" };
    QTest::newRow("value") << 2 << int(Qt::AscendingOrder)
                           << QStringList { "Beta", "gamma", "alpha", "Gamma" };
    QTest::newRow("unit descending, equal units keep their order")
        << 3 << int(Qt::DescendingOrder) << QStringList { "alpha", "Gamma", "gamma", "Beta" };
    QTest::newRow("description, equal texts keep their order")
        << 4 << int(Qt::AscendingOrder) << QStringList { "alpha", "gamma", "Gamma", "Beta" };
    QTest::newRow("no such column")
        << 5 << int(Qt::AscendingOrder) << QStringList { "gamma", "Beta", "alpha", "Gamma" };
}

void TestPropertyModel::sorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    PropertyModel table(nullptr);
    auto add = [&table](const QString& name, int dataType, const QVariant& value,
                   const QString& unit, const QString& desc) {
        table.addRecord(std::make_unique<PropertyRecord>(name, dataType, DomainAll, value, unit))
            ->setDesc(desc);
    };
    add("gamma", DataTypeLong, 10, "", "b");
    add("Beta", DataTypeDouble, 1.5, "", "z");
    add("alpha", DataTypeString, "X", "mm", "a");
    add("Gamma", DataTypeString, "y", "M", "B");
    table.sort(column, Qt::SortOrder(order));
    QStringList names;
    for (int row = 0; row < table.rowCount(); ++row)
        names << table.data(table.index(row, PropertyModel::ColumnName)).toString();
    QTEST(names, "names");
}

void TestPropertyModel::modelTesterPasses()
{
    TestGlobalProject global;
    PropertyModel& table = global.projectProperties();
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.addNewProperty();
    table.addNewProperty();
    table.setPropertyValue("Budget", DataTypeDouble, 3.0);
    for (int column = 0; column < 5; ++column) {
        table.sort(column, Qt::AscendingOrder);
        table.sort(column, Qt::DescendingOrder);
    }
    table.setData(table.index(0, PropertyModel::ColumnName), "Renamed");
    table.setData(table.index(1, PropertyModel::ColumnDataType), "xs:int");
    table.removeRecord(table.recordAt(2));
    QCOMPARE(table.rowCount(), 2);
    table.clear();
}

QTEST_GUILESS_MAIN(TestPropertyModel)
#include "tst_propertyModel.moc"
