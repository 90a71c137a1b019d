// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/IProperty.h"
#include "model/values/PropertyModel.h"
#include "model/values/PropertyRecord.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace model;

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

QTEST_GUILESS_MAIN(TestPropertyModel)
#include "tst_propertyModel.moc"
