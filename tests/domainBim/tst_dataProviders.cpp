// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/TaskModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/project/CoreAPI.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include "bimTestProject.h"

#include <QtTest>

using testSupport::TestBimProject;

namespace {

/// A geometry model "M" with a plain container "C" holding a surface "S", a composite container
/// "K" and a proxy "P" that stands for the surface.
struct Objects
{
    explicit Objects(TestBimProject& project)
        : model(project.geometry()->createGeometryModel("M", true, "M-1", "C"))
        , container(model->rootContainerById("C"))
        , surface(new domainGeometry3D::Surface(container, "S", "wall"))
        , composite(new domainGeometry3D::GeometricContainer(container, "K", "assembly"))
        , proxy(new domainGeometry3D::GeometricProxy(container, "P", "reference"))
    {
        composite->setComposite(true);
        proxy->setTarget(surface);
        for (model::Element* element : { static_cast<model::Element*>(surface),
                 static_cast<model::Element*>(composite), static_cast<model::Element*>(proxy) })
            model->repository().addElement(element);
    }

    model::IContainerObject* byName(const QString& name) const
    {
        const QHash<QString, model::IContainerObject*> objects = { { "container", container },
            { "surface", surface }, { "composite", composite }, { "proxy", proxy } };
        return objects.value(name);
    }

    domainGeometry3D::Model* model;
    domainGeometry3D::GeometricContainer* container;
    domainGeometry3D::Surface* surface;
    domainGeometry3D::GeometricContainer* composite;
    domainGeometry3D::GeometricProxy* proxy;
};

} // namespace

/// The built-in values every data provider answers for the objects of its domain, writing them,
/// and the core script API's reading of values.
class TestDataProviders : public QObject
{
    Q_OBJECT

private slots:
    void builtInValues_data();
    void builtInValues();
    void objectsOfOtherDomainsHaveNoValues();
    void builtInTypesWhateverTheMask();
    void writingBuiltInValues();
    void scriptApiReadsValues();
};

void TestDataProviders::builtInValues_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("name of a surface") << "surface"
                                       << "vqName" << 2 << QVariant("wall");
    QTest::newRow("ID of a surface") << "surface"
                                     << "vqID" << 10 << QVariant("S");
    QTest::newRow("count of a surface") << "surface"
                                        << "vqCount" << 3 << QVariant(1);
    QTest::newRow("count of a plain container") << "container"
                                                << "vqCount" << 3 << QVariant();
    QTest::newRow("count of a composite container") << "composite"
                                                    << "vqCount" << 3 << QVariant(1);
    QTest::newRow("ID of a proxy is its own") << "proxy"
                                              << "vqID" << 10 << QVariant("P");
    QTest::newRow("name of a proxy is its target's") << "proxy"
                                                     << "vqName" << 2 << QVariant("wall");
    QTest::newRow("copied from: nothing is copied") << "surface"
                                                    << "vqCopiedFrom" << 11 << QVariant();
    QTest::newRow("name with another data type") << "surface"
                                                 << "vqName" << 3 << QVariant();
}

void TestDataProviders::builtInValues()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    TestBimProject project;
    Objects objects(project);
    domainBim::DataProviderBase* provider = project.geometry()->dataProvider();
    bool inherited = true;
    const model::IProperty* property
        = provider->property(objects.byName(object), name, dataType, true, &inherited);
    QCOMPARE(property ? property->value() : QVariant(), value);
    if (property)
        QVERIFY(!inherited);
}

void TestDataProviders::objectsOfOtherDomainsHaveNoValues()
{
    TestBimProject project;
    Objects objects(project);
    domainActivities::TaskModel* schedule = project.activities()->createTaskModel("Plan", "T");
    domainBim::DataProviderBase* geometry = project.geometry()->dataProvider();
    domainBim::DataProviderBase* activities = project.activities()->dataProvider();
    QVERIFY(!geometry->property(schedule->rootElement(), "vqName", 2, false, nullptr));
    QVERIFY(!activities->property(objects.surface, "vqName", 2, false, nullptr));
    const model::IProperty* name
        = activities->property(schedule->rootElement(), "vqName", 2, false, nullptr);
    QVERIFY(name);
    QCOMPARE(name->value().toString(), QStringLiteral("Plan"));
}

void TestDataProviders::builtInTypesWhateverTheMask()
{
    TestBimProject project;
    domainBim::DataProviderBase* provider = project.activities()->dataProvider();
    for (int mask : { 0, 1, 2, 0xffffff }) {
        QHash<QString, model::PropertyTypeKey> types;
        provider->collectPropertyTypes(mask, types);
        QCOMPARE(types.size(), 4);
        QVERIFY(types.contains("vqCopiedFrom##xs:IDREF"));
    }
    QCOMPARE(provider->accessRight(model::PropertyTypeKey("vqName", 2)), 6);
    QCOMPARE(provider->accessRight(model::PropertyTypeKey("vqID", 10)), 2);
    QCOMPARE(provider->accessRight(model::PropertyTypeKey("vqCount", 3)), 2);
    int removed = 5;
    QCOMPARE(
        int(provider->removePropertyType(model::PropertyTypeKey("vqID", 10), 2, &removed)), -1);
    QCOMPARE(removed, 0);
    QCOMPARE(int(provider->removePropertyType(model::PropertyTypeKey("Other", 2), 2, &removed)), 0);
}

void TestDataProviders::writingBuiltInValues()
{
    TestBimProject project;
    Objects objects(project);
    domainBim::DataProviderBase* provider = project.geometry()->dataProvider();
    objects.model->metaData().resetChangeState();

    QCOMPARE(provider->setPropertyValue("S", "vqName", 2, "wall"), 1);
    QVERIFY(!objects.model->metaData().isChanged());
    QCOMPARE(provider->setPropertyValue("S", "vqName", 2, "slab"), 1);
    QCOMPARE(objects.surface->name(), QStringLiteral("slab"));
    QVERIFY(objects.model->metaData().isChanged());

    QCOMPARE(provider->setPropertyValue("S", "vqID", 10, "X"), -1);
    QCOMPARE(provider->setPropertyValue("unknown", "vqName", 2, "x"), -1);
    QCOMPARE(provider->setPropertyValue("unknown", "vqCount", 3, 2), 0);
    QCOMPARE(provider->setPropertyValue("S", "vqCount", 3, 2), -1);
    QCOMPARE(provider->setPropertyValue("C", "vqCount", 3, 2), 0);
    QCOMPARE(provider->setPropertyValue("S", "Other", 2, "x"), 0);
}

void TestDataProviders::scriptApiReadsValues()
{
    TestBimProject project;
    Objects objects(project);
    domainBim::CoreAPI* api = project.geometry()->dataProvider()->scriptApi();
    QVERIFY(api);
    QCOMPARE(api->project(), &project);
    QCOMPARE(
        api->getPropertyValueAsString("S", "vqName", "xs:string", false), QStringLiteral("wall"));
    QCOMPARE(api->getPropertyValueAsString("S", "vqCount", "xs:long", false), QStringLiteral("1"));
    QCOMPARE(api->getPropertyValueAsString("nowhere", "vqName", "xs:string", false), QString());
    QCOMPARE(api->getPropertyValueAsString("S", "Missing", "xs:string", false), QString());
}

QTEST_MAIN(TestDataProviders)
#include "tst_dataProviders.moc"
