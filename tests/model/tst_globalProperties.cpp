// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/globalProperties.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyModel.h"
#include "model/values/PropertyRecord.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include "basic/files.h"

#include "support/FileSizeLimit.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace model;

namespace {

const QString dataFolder = QStringLiteral(ZELTA_TEST_DATA "/globalProperties/");

PropertyRecord* addRecord(PropertyModel& table, const QString& name, int dataType,
    const QVariant& value, const QString& unit = QString())
{
    return table.addRecord(
        std::make_unique<PropertyRecord>(name, dataType, DomainAll, value, unit));
}

QStringList namesOf(const PropertyModel& table)
{
    QStringList names;
    for (int row = 0; row < table.itemCount(); ++row)
        names << table.recordAt(row)->value()->name();
    return names;
}

/// The element names of a file in document order.
QStringList elementsOf(const QString& path)
{
    QStringList names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            names << reader.name().toString();
    }
    return names;
}

} // namespace

/// The global project properties file and the property-set form of the project's properties.
class TestGlobalProperties : public QObject
{
    Q_OBJECT

private slots:
    void emptyTable();
    void roundTrip();
    void importAddsUnderUniqueNames();
    void recordsAnywhereInTheDocument();
    void missingFileChangesNothing();
    void damagedFileChangesNothing();
    void unwritableFileIsAFailure();
    void failedWriteKeepsTheEarlierFile();
    void propertySetForm();
};

void TestGlobalProperties::emptyTable()
{
    QTemporaryDir dir;
    PropertyModel table(nullptr);
    const QString path = dir.filePath("empty.prjProp.xml");
    QCOMPARE(exportGlobalProperties(table, path).code, 1);
    QCOMPARE(elementsOf(path), QStringList({ "GlobalProperties", "PropertyModel" }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("<?xml version=\"1.0\""));
    QVERIFY(text.contains("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));

    QVERIFY(globalPropertiesMap(table).isEmpty());
}

void TestGlobalProperties::roundTrip()
{
    QTemporaryDir dir;
    PropertyModel table(nullptr);
    const QDateTime created(QDate(2020, 2, 3), QTime(4, 5, 6));
    const QDateTime updated(QDate(2021, 7, 8), QTime(9, 10, 11));
    PropertyRecord* text = addRecord(table, "gpClient", DataTypeString, "Town <& Co>");
    text->setCreated(created);
    text->setCreatedBy("ann");
    text->setUpdated(updated);
    text->setUpdatedBy("bob");
    text->setDesc("Who pays\nfor it");
    addRecord(table, "gpBudget", DataTypeDouble, 0.1 + 0.2, "EUR");
    addRecord(table, "gpFloors", DataTypeInt, 12);
    addRecord(table, "gpBig", DataTypeLong, qlonglong(1) << 53);
    addRecord(table, "gpPublic", DataTypeBool, true);
    addRecord(table, "gpStart", DataTypeDate, QDate(2022, 12, 31));
    addRecord(table, "gpHandover", DataTypeDateTime, QDateTime(QDate(2023, 1, 2), QTime(8, 0)));

    const QString path = dir.filePath("p.prjProp.xml");
    QVERIFY(exportGlobalProperties(table, path).succeeded());

    PropertyModel read(nullptr);
    QSignalSpy resets(&read, &QAbstractItemModel::modelReset);
    QCOMPARE(importGlobalProperties(read, path).code, 1);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(namesOf(read), namesOf(table));
    for (int row = 0; row < table.itemCount(); ++row) {
        const PropertyRecord* a = table.recordAt(row);
        const PropertyRecord* b = read.recordAt(row);
        QCOMPARE(b->value()->dataType(), a->value()->dataType());
        QCOMPARE(b->value()->value().toString(), a->value()->value().toString());
        QCOMPARE(b->value()->unit(), a->value()->unit());
        QCOMPARE(b->created().toString(Qt::ISODate), a->created().toString(Qt::ISODate));
        QCOMPARE(b->createdBy(), a->createdBy());
        QCOMPARE(b->updated(), a->updated());
        QCOMPARE(b->updatedBy(), a->updatedBy());
        QCOMPARE(b->desc(), a->desc());
    }
    // Numbers come back exactly.
    QCOMPARE(read.value("gpBudget", DataTypeDouble)->value().toDouble(), 0.1 + 0.2);
    QCOMPARE(read.value("gpBig", DataTypeLong)->value().toLongLong(), qlonglong(1) << 53);
    QCOMPARE(read.recordAt(0)->created(), created);
}

void TestGlobalProperties::importAddsUnderUniqueNames()
{
    QTemporaryDir dir;
    PropertyModel table(nullptr);
    addRecord(table, "gpOwner", DataTypeString, "A");
    const QString path = dir.filePath("p.prjProp.xml");
    QVERIFY(exportGlobalProperties(table, path).succeeded());

    QVERIFY(importGlobalProperties(table, path).succeeded());
    QCOMPARE(namesOf(table), QStringList({ "gpOwner", "gpOwner~(2)" }));
    QCOMPARE(table.recordAt(0)->value()->value().toString(), QString("A"));
    QCOMPARE(table.recordAt(1)->value()->value().toString(), QString("A"));
}

void TestGlobalProperties::recordsAnywhereInTheDocument()
{
    PropertyModel table(nullptr);
    QVERIFY(importGlobalProperties(table, dataFolder + "otherRoot.prjProp.xml").succeeded());
    QCOMPARE(namesOf(table), QStringList({ "gpLoose", "gpHalf", "gpFlag" }));
    const PropertyRecord* loose = table.recordAt(0);
    QCOMPARE(loose->createdBy(), QString("ann"));
    QCOMPARE(loose->created(), QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5)));
    QVERIFY(loose->updated().isNull());
    QCOMPARE(loose->desc(), QString("not inside PropertyModel"));
    // An int written with decimals reads as 0; a boolean in capitals with blanks as true.
    QCOMPARE(table.recordAt(1)->value()->value().toInt(), 0);
    QCOMPARE(table.recordAt(1)->value()->unit(), QString("m"));
    QCOMPARE(table.recordAt(2)->value()->value().toBool(), true);
}

void TestGlobalProperties::missingFileChangesNothing()
{
    PropertyModel table(nullptr);
    addRecord(table, "gpKept", DataTypeString, "x");
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    const basic::ErrorCode result = importGlobalProperties(table, dataFolder + "none.prjProp.xml");
    QCOMPARE(result.code, -1);
    QVERIFY(!result.message().isEmpty());
    QCOMPARE(namesOf(table), QStringList({ "gpKept" }));
    QCOMPARE(resets.count(), 0);
}

void TestGlobalProperties::damagedFileChangesNothing()
{
    PropertyModel table(nullptr);
    addRecord(table, "gpKept", DataTypeString, "x");
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    const basic::ErrorCode result
        = importGlobalProperties(table, dataFolder + "broken.prjProp.xml");
    QCOMPARE(result.code, -7);
    QVERIFY(result.message().contains("broken.prjProp.xml"));
    QCOMPARE(namesOf(table), QStringList({ "gpKept" }));
    QCOMPARE(resets.count(), 0);
}

void TestGlobalProperties::unwritableFileIsAFailure()
{
    QTemporaryDir dir;
    PropertyModel table(nullptr);
    addRecord(table, "gpKept", DataTypeString, "x");
    const QString path = dir.filePath("no/such/folder/p.prjProp.xml");
    const basic::ErrorCode result = exportGlobalProperties(table, path);
    QCOMPARE(result.code, -1);
    QVERIFY(!result.message().isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestGlobalProperties::failedWriteKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.prjProp.xml");
    PropertyModel table(nullptr);
    addRecord(table, "gpKept", DataTypeString, "x");
    QVERIFY(exportGlobalProperties(table, path).succeeded());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    for (int i = 0; i < 100; ++i)
        addRecord(table, QString("gp%1").arg(i), DataTypeString, QString(200, 'x'));
    basic::ErrorCode result;
    {
        testSupport::FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        result = exportGlobalProperties(table, path);
    }
    // A write that fails on the way is a write failure, not the code of a file that cannot be
    // read or opened.
    QCOMPARE(result.code, basic::fileNotWrittenCode);
    QVERIFY(result.message().contains(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "p.prjProp.xml" });
}

void TestGlobalProperties::propertySetForm()
{
    PropertyModel table(nullptr);
    PropertyRecord* record = addRecord(table, "gpArea", DataTypeDouble, 12.5, "m2");
    record->setCreatedBy("ann");
    record->setCreated(QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    record->setDesc("gross");
    addRecord(table, "gpName", DataTypeString, "Hall");

    const QVariantMap map = globalPropertiesMap(table);
    QCOMPARE(map.keys(), QStringList({ "PropertyRecordList" }));
    const QVariantList records = map.value("PropertyRecordList").toList();
    QCOMPARE(records.size(), 2);
    const QVariantMap first = records.first().toMap();
    QCOMPARE(first.value("name").toString(), QString("gpArea"));
    QCOMPARE(first.value("dt").toString(), QString("xs:double"));
    QCOMPARE(first.value("value").toString(), QString("12.5"));
    QCOMPARE(first.value("unit").toString(), QString("m2"));
    QCOMPARE(first.value("createdOn").toString(), QString("2020-01-01T12:00:00"));
    QCOMPARE(first.value("createdBy").toString(), QString("ann"));
    QCOMPARE(first.value("updatedOn").toString(), QString());
    QCOMPARE(first.value("desc").toString(), QString("gross"));
    QCOMPARE(QStringList(first.keys()),
        QStringList({ "createdBy", "createdOn", "desc", "dt", "name", "unit", "updatedBy",
            "updatedOn", "value" }));
    QCOMPARE(records.at(1).toMap().value("name").toString(), QString("gpName"));
}

QTEST_GUILESS_MAIN(TestGlobalProperties)
#include "tst_globalProperties.moc"
