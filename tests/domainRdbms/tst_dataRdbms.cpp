// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"
#include "db/ConnectionData.h"
#include "domainRdbms/DataRDBMS.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "support/RecordingProgress.h"

#include <QSqlDatabase>
#include <QtTest>

using domainRdbms::DataRDBMS;
using domainRdbms::PropertyValueEntry;

namespace {

PropertyValueEntry entry(const QString& typeKey, const QVariant& value)
{
    PropertyValueEntry e;
    e.typeKey = typeKey;
    e.stored = true;
    e.value = value;
    return e;
}

} // namespace

class TestDataRdbms : public QObject
{
    Q_OBJECT

private slots:
    void openWhileItsNamedConnectionIsOpen()
    {
        const DataRDBMS store;
        QVERIFY(!store.isOpen());
        {
            QSqlDatabase database
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), DataRDBMS::connectionName);
            QVERIFY(!store.isOpen());
            database.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(database.open());
            QVERIFY(store.isOpen());
            database.close();
            QVERIFY(!store.isOpen());
        }
        QSqlDatabase::removeDatabase(DataRDBMS::connectionName);
        QVERIFY(!store.isOpen());
    }

    void closingLogsTheCodeAndDropsTheConnection()
    {
        DataRDBMS store;
        testSupport::RecordingProgress progress;
        store.pushProgress(&progress);
        store.closeDB(2);
        {
            QSqlDatabase database
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), DataRDBMS::connectionName);
            database.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(database.open());
        }
        QVERIFY(store.isOpen());
        store.closeDB(1);
        QVERIFY(!store.isOpen());
        QVERIFY(!QSqlDatabase::contains(DataRDBMS::connectionName));
        QCOMPARE(
            progress.lines, (QStringList { "DB CLOSING with Code 2", "DB CLOSING with Code 1" }));
    }

    void openingIsRefusedWithAMessage()
    {
        DataRDBMS store;
        basic::ErrorCode result;
        store.openDB(result, db::ConnectionData(), false);
        QCOMPARE(result.code, -1);
        QVERIFY(!result.message().isEmpty());
        QVERIFY(!store.isOpen());
    }

    void recordsOfAnObjectInKeyOrder()
    {
        model::registerPropertyType(
            QStringLiteral("Width"), model::DataTypeDouble, model::DomainGeometry, "m", false);
        model::registerPropertyType(QStringLiteral("Grade"), model::DataTypeUnknown,
            model::DomainGeometry, QString(), false, QStringLiteral("ifcLabel"));
        DataRDBMS store;
        const QString width = QStringLiteral("Width##xs:double");
        const QString grade = QStringLiteral("Grade##datatype_unknown");
        const QString area = QStringLiteral("Area##xs:double");
        const QString note = QStringLiteral("Note##xs:string");
        store.valueCache()[width].insert("obj", entry(width, 2.5));
        store.valueCache()[width].insert("other", entry(width, 9.0));
        store.valueCache()[grade].insert("obj", entry(grade, QStringLiteral("C30")));
        PropertyValueEntry formula = entry(area, QVariant());
        formula.formula = QStringLiteral("=SUM(\"Area\")");
        store.valueCache()[area].insert("obj", formula);
        PropertyValueEntry deleted = entry(note, QStringLiteral("gone"));
        deleted.deleted = true;
        store.valueCache()[note].insert("obj", deleted);
        store.valueCache()[note].insert("empty", entry(note, QVariant()));

        const QList<model::vqiPropertyData> records = store.propertyRecords(QStringLiteral("obj"));
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.at(0).name, QStringLiteral("Area"));
        QCOMPARE(records.at(0).value.toString(), formula.formula);
        QCOMPARE(records.at(1).name, QStringLiteral("Grade"));
        QCOMPARE(records.at(1).dataType, int(model::DataTypeUnknown));
        QCOMPARE(records.at(1).typeName, QStringLiteral("ifcLabel"));
        QCOMPARE(records.at(1).value.toString(), QStringLiteral("C30"));
        QCOMPARE(records.at(2).name, QStringLiteral("Width"));
        QCOMPARE(records.at(2).dataType, int(model::DataTypeDouble));
        QCOMPARE(records.at(2).unit, QStringLiteral("m"));
        QCOMPARE(records.at(2).value.toDouble(), 2.5);
        for (const model::vqiPropertyData& record : records)
            QCOMPARE(record.elementId, QStringLiteral("obj"));

        QVERIFY(store.propertyRecords(QStringLiteral("empty")).isEmpty());
        QVERIFY(store.propertyRecords(QStringLiteral("unknown")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDataRdbms)
#include "tst_dataRdbms.moc"
