// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/persistence/containerIds.h"
#include "domainBim/persistence/storedProperties.h"
#include "domainGeometry3D/model/Model.h"
#include "domainQA/ObjectCheckResult.h"
#include "domainRdbms/DataRDBMS.h"
#include "model/objects/Container.h"
#include "model/objects/IdIndexMapper.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include <QSqlDatabase>
#include <QtTest>

using domainRdbms::DataRDBMS;

namespace {

/// Opens the store's connection on an in-memory database for its lifetime.
struct OpenStoreConnection
{
    OpenStoreConnection()
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), DataRDBMS::connectionName);
        database.setDatabaseName(QStringLiteral(":memory:"));
        opened = database.open();
    }
    ~OpenStoreConnection() { QSqlDatabase::removeDatabase(DataRDBMS::connectionName); }
    OpenStoreConnection(const OpenStoreConnection&) = delete;
    OpenStoreConnection& operator=(const OpenStoreConnection&) = delete;

    bool opened = false;
};

void cacheValue(
    DataRDBMS& store, const QString& typeKey, const QString& objectId, const QVariant& value)
{
    domainRdbms::PropertyValueEntry entry;
    entry.typeKey = typeKey;
    entry.stored = true;
    entry.value = value;
    store.valueCache()[typeKey].insert(objectId, entry);
}

QStringList numbered(const model::IdIndexMapper& mapper)
{
    QStringList ids;
    for (int i = 1; i <= mapper.count(); ++i)
        ids.append(mapper.table().key(i));
    return ids;
}

int valueCount(const model::IModel& model, const QString& id)
{
    QVector<model::IProperty*> values;
    model.repository().collectProperties(id, values);
    return values.size();
}

} // namespace

class TestStoredProperties : public QObject
{
    Q_OBJECT

private slots:
    void parentsBeforeChildrenDepthFirst()
    {
        model::Container root(nullptr, QStringLiteral("root"), QString());
        model::Container a(&root, QStringLiteral("a"), QString());
        model::Container a1(&a, QStringLiteral("a1"), QString());
        model::Container a1x(&a1, QStringLiteral("a1x"), QString());
        model::Container a2(&a, QStringLiteral("a2"), QString());
        model::Container b(&root, QStringLiteral("b"), QString());
        model::Container b1(&b, QStringLiteral("b1"), QString());

        model::IdIndexMapper mapper;
        mapper.indexOf(QStringLiteral("root"));
        mapper.indexOf(QStringLiteral("b1"));
        domainBim::registerContainerIds(root, mapper);
        QCOMPARE(numbered(mapper), (QStringList { "root", "b1", "a", "a1", "a1x", "a2", "b" }));
    }

    void checkResultsAddTheObjectTheyChecked()
    {
        model::Container run(nullptr, QStringLiteral("run"), QString());
        model::Container wall(nullptr, QStringLiteral("wall"), QString());
        domainQA::ObjectCheckResult withObject(&run, QStringLiteral("r1"), QString());
        withObject.setCheckedElement(&wall);
        domainQA::ObjectCheckResult withoutObject(&run, QStringLiteral("r2"), QString());
        model::Container after(&run, QStringLiteral("after"), QString());

        model::IdIndexMapper mapper;
        domainBim::registerContainerIds(run, mapper);
        QCOMPARE(numbered(mapper), (QStringList { "r1", "wall", "r2", "after" }));
    }

    void emptyContainerNumbersNothing()
    {
        const model::Container empty;
        model::IdIndexMapper mapper;
        domainBim::registerContainerIds(empty, mapper);
        QCOMPARE(mapper.count(), 0);
    }

    void refusedWithoutEitherTextStoreModelOrOpenConnection()
    {
        domainGeometry3D::Model model;
        DataRDBMS store;
        cacheValue(store, QStringLiteral("Fire rating##xs:string"), "stored", "F90");
        // Closed store.
        QVERIFY(!domainBim::applyStoredProperties("target", "stored", &store, &model));

        const OpenStoreConnection connection;
        QVERIFY(connection.opened);
        QVERIFY(!domainBim::applyStoredProperties("target", QString(), &store, &model));
        QVERIFY(!domainBim::applyStoredProperties(QString(), "stored", &store, &model));
        QVERIFY(!domainBim::applyStoredProperties("target", "stored", nullptr, &model));
        QVERIFY(!domainBim::applyStoredProperties("target", "stored", &store, nullptr));
        QCOMPARE(valueCount(model, QStringLiteral("target")), 0);
    }

    void keyWithoutRecordsChangesNothing()
    {
        const OpenStoreConnection connection;
        domainGeometry3D::Model model;
        const DataRDBMS store;
        QVERIFY(domainBim::applyStoredProperties("target", "nothing here", &store, &model));
        QCOMPARE(valueCount(model, QStringLiteral("target")), 0);
    }

    void recordsAreStoredOnTheTarget()
    {
        const OpenStoreConnection connection;
        domainGeometry3D::Model model;
        DataRDBMS store;
        cacheValue(store, QStringLiteral("Fire rating##xs:string"), "stored", "F90");
        cacheValue(store, QStringLiteral("Load##xs:double"), "stored", 12.5);
        cacheValue(store, QStringLiteral("Load##xs:double"), "elsewhere", 1.0);
        cacheValue(store, QStringLiteral("Finish##datatype_unknown"), "stored", "matt");

        QVERIFY(domainBim::applyStoredProperties("target", "stored", &store, &model));
        const model::Repository& repository = model.repository();
        QCOMPARE(valueCount(model, QStringLiteral("target")), 3);
        QCOMPARE(valueCount(model, QStringLiteral("stored")), 0);
        QCOMPARE(repository.findProperty("target", "Fire rating", model::DataTypeString)
                     ->value()
                     .toString(),
            QStringLiteral("F90"));
        QCOMPARE(
            repository.findProperty("target", "Load", model::DataTypeDouble)->value().toDouble(),
            12.5);
        QCOMPARE(
            repository.findProperty("target", "Finish", model::DataTypeUnknown)->value().toString(),
            QStringLiteral("matt"));
    }
};

QTEST_GUILESS_MAIN(TestStoredProperties)
#include "tst_storedProperties.moc"
