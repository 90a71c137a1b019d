// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainBim/providers/PropertyCode.h"
#include "domainBim/providers/PropertyCodeModel.h"
#include "domainBim/providers/exportCaches.h"
#include "domainDB/DataBaseModel.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "model/values/dataTypes.h"

#include "bimTestProject.h"

#include <QtTest>

using testSupport::TestBimProject;

namespace {

/// A script property type of the provider with the given caching, holding one cached value.
domainBim::PropertyCode* addCode(domainBim::DataProviderBase* provider, const QString& name,
    bool caching, const model::IObject* cachedFor)
{
    domainBim::PropertyCodeModel& codes = provider->codes();
    const int row = codes.addPropertyScript(
        name, model::DataTypeDouble, QString(), QStringLiteral("1"), QString(), caching);
    domainBim::PropertyCode* code = codes.codeAt(row);
    code->valueCache().insert(cachedFor, { false, QVariant(1.0) });
    return code;
}

} // namespace

class TestExportCaches : public QObject
{
    Q_OBJECT

private slots:
    void cachesSwitchedOnForAnExportAreSwitchedOffAfterwards()
    {
        TestBimProject project;
        domainGeometry3D::GeometricContainer object(nullptr, "E", "E");
        domainBim::DataProviderBase* geometry = project.geometry()->dataProvider();
        domainBim::DataProviderBase* activities = project.activities()->dataProvider();
        domainBim::PropertyCode* off = addCode(geometry, "ExportOff", false, &object);
        domainBim::PropertyCode* on = addCode(geometry, "ExportOn", true, &object);
        domainBim::PropertyCode* other = addCode(activities, "NotExported", false, &object);

        const QList<domainBim::PropertyCode*> switched
            = domainBim::prepareExportCaches(project, { geometry });
        QCOMPARE(switched, QList<domainBim::PropertyCode*> { off });
        QVERIFY(off->caching());
        QVERIFY(on->caching());
        QVERIFY(!other->caching());

        // What the export computes is cached meanwhile.
        off->valueCache().insert(&object, { false, QVariant(2.0) });
        domainBim::releaseExportCaches(switched);
        QVERIFY(!off->caching());
        QVERIFY(off->valueCache().isEmpty());
        // A code that cached before keeps caching and keeps its results.
        QVERIFY(on->caching());
        QCOMPARE(on->valueCache().size(), 1);
        QVERIFY(!other->caching());
    }

    void providersWithoutCachesChangeNothing()
    {
        TestBimProject project;
        domainGeometry3D::GeometricContainer object(nullptr, "E", "E");
        domainBim::PropertyCode* off
            = addCode(project.geometry()->dataProvider(), "Untouched", false, &object);
        domainDB::DataBaseModel* database = project.propertyDatabase();
        QVERIFY(domainBim::prepareExportCaches(project, {}).isEmpty());
        QVERIFY(!off->caching());
        QVERIFY(!database->isCacheComplete());
    }

    void theExportedPropertyDatabaseIsLoadedWhole()
    {
        TestBimProject project;
        domainDB::DataBaseModel* database = project.propertyDatabase();
        QVERIFY(domainBim::prepareExportCaches(project, { database }).isEmpty());
        QVERIFY(database->isCacheComplete());
        database->closeDB(1);
        QVERIFY(!database->isCacheComplete());
    }
};

QTEST_MAIN(TestExportCaches)
#include "tst_exportCaches.moc"
