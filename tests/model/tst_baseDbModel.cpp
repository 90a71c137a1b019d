// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryStore.h"
#include "modelTestSupport.h"

#include "model/database/BaseDbModel.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QMap>
#include <QPair>
#include <QSignalSpy>
#include <QtTest>

using namespace model;
using testSupport::Item;
using testSupport::MemoryStore;
using testSupport::RecordingConsumer;
using testSupport::TestGlobalProject;
using testSupport::TestProject;

namespace {

/// A global project with a geometry project holding "E1" and an activities project holding "T1",
/// both registered, and a store that knows "Length" (xs:double) and "Note" (xs:string) in the
/// geometry domain and "Cost" (xs:double) in the activities domain.
struct Fixture
{
    Fixture()
    {
        global.projects = { &geometry, &tasks };
        geometry.repository().addElement(&wall);
        tasks.repository().addElement(&task);
        store.types[DomainGeometry] = { propertyTypeKeyString("Length", DataTypeDouble),
            propertyTypeKeyString("Note", DataTypeString) };
        store.types[DomainActivities] = { propertyTypeKeyString("Cost", DataTypeDouble) };
        store.values.insert({ "E1", propertyTypeKeyString("Note", DataTypeString) }, "old");
        store.values.insert({ "E1", propertyTypeKeyString("Length", DataTypeDouble) }, 1.0);
    }

    TestGlobalProject global;
    TestProject geometry { DomainGeometry, &global };
    TestProject tasks { DomainActivities, &global };
    Item wall { &geometry.root(), "E1" };
    Item task { &tasks.root(), "T1" };
    MemoryStore store { &global };
};

db::ConnectionData fileConnection(const QString& fileName)
{
    db::ConnectionData data;
    data.setFileName(fileName);
    data.setDbType(db::DbTypeSqlite);
    return data;
}

} // namespace

class TestBaseDbModel : public QObject
{
    Q_OBJECT

private slots:
    void headerHasSixColumnsInOrder()
    {
        MemoryStore store(nullptr);
        QCOMPARE(store.columnCount(), 6);
        const QStringList expected = { "Name", "Display Name", "Value", "Unit", "Domain", "Info" };
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(store.headerData(column, Qt::Horizontal).toString(), expected.at(column));
        QCOMPARE(store.headerLabels(), expected);
    }

    void freshStoreState()
    {
        MemoryStore store(nullptr);
        QCOMPARE(store.priority(), 5);
        QVERIFY(!store.isImmediateUpdate());
        QVERIFY(!store.suspendLookups());
        QCOMPARE(store.sortColumn(), -1);
        QCOMPARE(store.sortOrder(), 0);
        QVERIFY(store.localFileName().isEmpty());
        QVERIFY(!store.hasBackupFeature());
        QVERIFY(!store.hasModelDbStateFeature());
        QCOMPARE(store.globalProject(), nullptr);
        QVERIFY(store.connection().fileName().isEmpty());
    }

    void immediateUpdateSignalsOnlyChanges()
    {
        MemoryStore store(nullptr);
        QSignalSpy spy(&store, &BaseDbModel::sigImmediateUpdateChanged);
        store.setImmediateUpdate(false);
        QCOMPARE(spy.count(), 0);
        store.setImmediateUpdate(true);
        store.setImmediateUpdate(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QVERIFY(store.isImmediateUpdate());
    }

    void updateFromDbWithoutImmediateUpdateOnlyLocks()
    {
        MemoryStore store(nullptr);
        store.rows = QStringList { "a", "b" };
        store.resetModel();
        QSignalSpy lock(&store, &BaseDbModel::sigChangeLock);
        QSignalSpy reset(&store, &QAbstractItemModel::modelReset);
        store.updateFromDB();
        QCOMPARE(lock.count(), 1);
        QCOMPARE(lock.at(0).at(0).toBool(), true);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(store.rowCount(), 2);
        QVERIFY(store.calls.isEmpty());
    }

    void updateFromDbWithImmediateUpdateReloads()
    {
        MemoryStore store(nullptr);
        store.setImmediateUpdate(true);
        QSignalSpy lock(&store, &BaseDbModel::sigChangeLock);
        store.updateFromDB();
        QCOMPARE(store.calls, QStringList { "updateProperties" });
        QCOMPARE(lock.count(), 0);
    }

    void changesInATransactionWaitForTheCommit()
    {
        MemoryStore store(nullptr);
        RecordingConsumer consumer;
        consumer.addPropertyProvider(&store, true);
        const int before = nextPropertyTypeUpdateNumber();

        store.beginTransaction();
        store.beginTransaction();
        store.onAvailablePropertiesChanged();
        store.notifyPropertyValuesChanged(-1, QList<IObject*>());
        QVERIFY(consumer.typeUpdates.isEmpty());
        QVERIFY(consumer.valueUpdates.isEmpty());
        QVERIFY(store.typesChangePending());
        QVERIFY(store.valuesChangePending());

        // Sending while a transaction is still open keeps the notices held back.
        store.notifyPendingChanges();
        store.commitTransaction();
        QVERIFY(consumer.typeUpdates.isEmpty());
        QVERIFY(store.typesChangePending());

        store.commitTransaction();
        QCOMPARE(consumer.typeUpdates.size(), 1);
        QCOMPARE(consumer.valueUpdates.size(), 1);
        QVERIFY(consumer.typeUpdates.first() > before);
        QVERIFY(!store.typesChangePending());
        QVERIFY(!store.valuesChangePending());

        // Outside a transaction a notice goes out at once.
        store.onAvailablePropertiesChanged();
        QCOMPARE(consumer.typeUpdates.size(), 2);
    }

    void discardedChangesNeverArrive()
    {
        MemoryStore store(nullptr);
        RecordingConsumer consumer;
        consumer.addPropertyProvider(&store, true);
        store.beginTransaction();
        store.notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
        store.notifyPropertyValuesChanged(-1, QList<IObject*>());
        store.rollbackTransaction();
        store.notifyPendingChanges();
        store.beginTransaction();
        store.commitTransaction();
        QVERIFY(consumer.typeUpdates.isEmpty());
        QVERIFY(consumer.valueUpdates.isEmpty());
    }

    void availablePropertiesResetTheTable()
    {
        MemoryStore store(nullptr);
        RecordingConsumer consumer;
        consumer.addPropertyProvider(&store, true);
        store.rows = QStringList { "a", "b", "c" };
        QSignalSpy reset(&store, &QAbstractItemModel::modelReset);
        store.onAvailablePropertiesChanged();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(store.rowCount(), 3);
        QCOMPARE(consumer.typeUpdates.size(), 1);
        QCOMPARE(consumer.providers, QStringList { "Memory store" });
    }

    void settingOneValue_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("failWrites");
        QTest::addColumn<QString>("objectId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("storedNote");
        QTest::addColumn<QVariant>("storedLength");

        const QVariant one(1.0);
        QTest::newRow("closed store")
            << false << false << "E1"
            << "Note" << int(DataTypeString) << "new" << 0 << "old" << one;
        QTest::newRow("type of another domain")
            << true << false << "E1"
            << "Cost" << int(DataTypeDouble) << "3" << 0 << "old" << one;
        QTest::newRow("type under another data type")
            << true << false << "E1"
            << "Note" << int(DataTypeInt) << "3" << 0 << "old" << one;
        QTest::newRow("unknown element")
            << true << false << "nobody"
            << "Note" << int(DataTypeString) << "new" << -1 << "old" << one;
        QTest::newRow("no number for xs:double")
            << true << false << "E1"
            << "Length" << int(DataTypeDouble) << "abc" << -1 << "old" << one;
        QTest::newRow("empty text removes the value")
            << true << false << "E1"
            << "Note" << int(DataTypeString) << "" << 0 << "" << one;
        QTest::newRow("text set") << true << false << "E1"
                                  << "Note" << int(DataTypeString) << "new" << 1 << "new" << one;
        QTest::newRow("number set")
            << true << false << "E1"
            << "Length" << int(DataTypeDouble) << "2.5" << 1 << "old" << QVariant(QString("2.5"));
        QTest::newRow("store fails")
            << true << true << "E1"
            << "Note" << int(DataTypeString) << "new" << -1 << "old" << one;
    }
    void settingOneValue()
    {
        QFETCH(bool, open);
        QFETCH(bool, failWrites);
        QFETCH(QString, objectId);
        QFETCH(QString, name);
        QFETCH(int, dataType);
        QFETCH(QString, value);
        Fixture fixture;
        fixture.store.open = open;
        fixture.store.failWrites = failWrites;
        QTEST(fixture.store.setPropertyValue(objectId, name, dataType, value), "answer");
        QTEST(fixture.store.values
                  .value({ "E1", propertyTypeKeyString("Note", DataTypeString) }, QString())
                  .toString(),
            "storedNote");
        QTEST(fixture.store.values.value({ "E1", propertyTypeKeyString("Length", DataTypeDouble) }),
            "storedLength");
    }

    void valueIsSetInTheDomainOfItsProject()
    {
        Fixture fixture;
        fixture.store.open = true;
        QCOMPARE(fixture.store.setPropertyValue("T1", "Cost", DataTypeDouble, 3), 1);
        QCOMPARE(fixture.store.calls, QStringList { "set 2" });
        QCOMPARE(
            fixture.store.values.value({ "T1", propertyTypeKeyString("Cost", DataTypeDouble) }),
            QVariant(3));
    }

    void withoutGlobalProjectNoElementIsFound()
    {
        MemoryStore store(nullptr);
        store.open = true;
        QCOMPARE(store.setPropertyValue("E1", "Note", DataTypeString, "x"), -1);
    }

    void selectedElementsComeInDomainOrder()
    {
        TestGlobalProject global;
        TestProject checks(DomainQa), boq(DomainBoq), qto(DomainQto), geometry(DomainGeometry),
            documents(DomainDocuments);
        global.projects = { &checks, &boq, &qto, &geometry, &documents };
        Item check(&checks.root(), "check"), position(&boq.root(), "position"),
            sheet(&qto.root(), "sheet"), wall(&geometry.root(), "wall"),
            door(&geometry.root(), "door"), plan(&documents.root(), "plan");
        checks.setElementSelected(&check, true);
        boq.setElementSelected(&position, true);
        qto.setElementSelected(&sheet, true);
        geometry.setElementSelected(&wall, true);
        geometry.setElementSelected(&door, true);
        documents.setElementSelected(&plan, true);

        MemoryStore store(&global);
        store.domains = DomainQa | DomainBoq | DomainQto | DomainGeometry | DomainActivities;
        QList<IContainerObject*> elements { &plan };
        store.collectSelectedElements(elements);
        // Geometry, quantity take-off, bill of quantities, checks: the canonical domain order,
        // not the order of the bits nor that of the projects; documents are not served.
        QCOMPARE(elements, (QList<IContainerObject*> { &wall, &door, &sheet, &position, &check }));
        const QHash<int, int> expected { { DomainGeometry, 2 }, { DomainActivities, 0 },
            { DomainQto, 1 }, { DomainBoq, 1 }, { DomainQa, 1 } };
        QCOMPARE(store.selectedCountByDomain(), expected);

        MemoryStore alone(nullptr);
        alone.collectSelectedElements(elements);
        QVERIFY(elements.isEmpty());
        QVERIFY(alone.selectedCountByDomain().isEmpty());
    }

    void projectDatabase_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("belongs");
        QTest::newRow("db file inside") << "/projects/site"
                                        << "/projects/site/site.db" << true;
        QTest::newRow("db file in a sub-folder") << "/projects/site"
                                                 << "/projects/site/data/props.db" << true;
        QTest::newRow("sqlite file inside") << "/projects/site"
                                            << "/projects/site/site.sqlite" << false;
        QTest::newRow("suffix in capitals") << "/projects/site"
                                            << "/projects/site/site.DB" << false;
        QTest::newRow("db file outside") << "/projects/site"
                                         << "/shared/props.db" << false;
        QTest::newRow("sibling folder starting with the same name")
            << "/projects/site"
            << "/projects/site2/x.db" << false;
        QTest::newRow("way out through a parent folder") << "/projects/site"
                                                         << "/projects/site/../site2/x.db" << false;
        QTest::newRow("directory in another letter case") << "/projects/site"
                                                          << "/projects/SITE/site.db" << false;
        QTest::newRow("project without folder") << ""
                                                << "/site.db" << false;
        QTest::newRow("no database file") << "/projects/site"
                                          << "" << false;
    }
    void projectDatabase()
    {
        QFETCH(QString, directory);
        QFETCH(QString, fileName);
        TestGlobalProject global;
        global.directory = directory;
        MemoryStore store(&global);
        basic::ErrorCode result;
        store.openDB(result, fileConnection(fileName), false);
        QTEST(store.isProjectDatabase(), "belongs");
    }

    void projectDatabaseNeedsAGlobalProject()
    {
        MemoryStore store(nullptr);
        basic::ErrorCode result;
        store.openDB(result, fileConnection("/projects/site/site.db"), false);
        QVERIFY(!store.isProjectDatabase());
    }

    void everySlotReachesTheStore()
    {
        MemoryStore store(nullptr);
        BaseDbModel* base = &store;
        const QModelIndexList two { QModelIndex(), QModelIndex() };
        basic::IProgress* sink = nullptr;
        QVERIFY(QMetaObject::invokeMethod(base, "closeDB", Q_ARG(int, 7)));
        QVERIFY(QMetaObject::invokeMethod(base, "closeDB"));
        QVERIFY(QMetaObject::invokeMethod(base, "onAvailablePropertiesChanged"));
        bool checkInOut = false;
        QVERIFY(QMetaObject::invokeMethod(
            base, "hasCheckInOutFeature", Q_RETURN_ARG(bool, checkInOut)));
        QVERIFY(checkInOut);
        QVERIFY(QMetaObject::invokeMethod(base, "onCheckIn", Q_ARG(basic::IProgress*, sink)));
        QVERIFY(QMetaObject::invokeMethod(base, "onCheckOut", Q_ARG(QModelIndexList, two)));
        QVERIFY(QMetaObject::invokeMethod(base, "onUnlockAll"));
        QVERIFY(QMetaObject::invokeMethod(base, "deleteProperties", Q_ARG(QModelIndexList, two)));
        QVERIFY(QMetaObject::invokeMethod(
            base, "search", Q_ARG(QString, "Len*"), Q_ARG(QString, "2*")));
        QCOMPARE(store.calls,
            (QStringList { "closeDB 7", "closeDB 1", "available", "hasCheckInOut", "checkIn none",
                "checkOut 2", "unlockAll", "deleteProperties 2", "search Len* 2*" }));
    }

    void refreshingTheProviderClosesTheDatabase()
    {
        MemoryStore store(nullptr);
        store.open = true;
        store.refresh();
        QCOMPARE(store.calls, QStringList { "closeDB 1" });
        QVERIFY(!store.isOpen());
    }

    void clearingCachesReleasesDataNobodyHolds()
    {
        MemoryStore store(nullptr);
        store.clearCacheAll();
        QCOMPARE(store.released, 1);
        QCOMPARE(store.refCount(), 0);
        store.addRef();
        store.clearCacheAll();
        QCOMPARE(store.released, 1);
        QCOMPARE(store.refCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBaseDbModel)
#include "tst_baseDbModel.moc"
