// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/TaskModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/providers/DataProviderGeometry.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/STR.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "bimTestProject.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QtTest>

using domainBim::DataProviderGeometry;
using domainBim::GeometryValueCaches;
using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Surface;
using geometry3D::Point;
using testSupport::TestBimProject;

namespace {

const int xsString = model::DataTypeString;
const int xsLong = model::DataTypeLong;
const int xsDouble = model::DataTypeDouble;
const int xsBoolean = model::DataTypeBool;
const int xsId = model::DataTypeID;
const int xsIdRef = model::DataTypeIDREF;

/// The corners of the unit cube, and its twelve triangles wound outward.
const QVector<Point> cubeCorners = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 },
    { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 } };
const QVector<int> cubeTriangles = { 0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6,
    3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5 };

void setMesh(Surface* surface, const QVector<Point>& points, const QVector<int>& indices)
{
    surface->setMesh(points, indices, {}, {}, {}, 1e-9);
}

/// A roof of two unit squares facing up, the upper one a metre above the lower one, joined by
/// a vertical triangle of area 0.5.
void setSteppedRoof(Surface* surface)
{
    const QVector<Point> points = { { 0, 0, 3 }, { 1, 0, 3 }, { 1, 1, 3 }, { 0, 1, 3 }, { 1, 0, 2 },
        { 2, 0, 2 }, { 2, 1, 2 }, { 1, 1, 2 } };
    setMesh(surface, points, { 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 4, 7, 1 });
}

/// count separate upward triangles of area 0.5 each.
void setLooseTriangles(Surface* surface, int count)
{
    QVector<Point> points;
    QVector<int> indices;
    for (int i = 0; i < count; ++i) {
        const double x = 2.0 * i;
        points << Point(x, 0, 0) << Point(x + 1, 0, 0) << Point(x, 1, 0);
        indices << 3 * i << 3 * i + 1 << 3 * i + 2;
    }
    setMesh(surface, points, indices);
}

/// The box with the edges along x, y and z of the given lengths, from the origin.
geometry3D::OBB axisBox(double x, double y, double z)
{
    geometry3D::OBB box;
    box.setAxis(0, x, 0, 0);
    box.setAxis(1, 0, y, 0);
    box.setAxis(2, 0, 0, z);
    return box;
}

/// The corners of the box from the origin to (x, y, z): bottom ring, then top ring.
QVector<Point> boxCorners(double x, double y, double z)
{
    return { { 0, 0, 0 }, { x, 0, 0 }, { x, y, 0 }, { 0, y, 0 }, { 0, 0, z }, { x, 0, z },
        { x, y, z }, { 0, y, z } };
}

/// A geometry model "M" whose plain container "C" lies below the model's root.
struct Fixture
{
    Fixture()
        : model(project.geometry()->createGeometryModel("M", true, "M-1", "C"))
        , container(model->rootContainerById("C"))
        , provider(dynamic_cast<DataProviderGeometry*>(project.geometry()->dataProvider()))
    { }

    template <typename T> T* add(T* element)
    {
        model->repository().addElement(element);
        return element;
    }

    Surface* surface(model::IContainer* parent, const QString& id)
    {
        return add(new Surface(parent ? parent : container, id, id));
    }

    Surface* cube(model::IContainer* parent = nullptr, const QString& id = "cube")
    {
        Surface* result = surface(parent, id);
        setMesh(result, cubeCorners, cubeTriangles);
        return result;
    }

    GeometricContainer* composite(model::IContainer* parent, const QString& id)
    {
        auto* result = add(new GeometricContainer(parent ? parent : container, id, id));
        result->setComposite(true);
        return result;
    }

    /// The value of the property, invalid when there is none.
    QVariant value(model::IContainerObject* object, const QString& name, int dataType,
        bool* inherited = nullptr)
    {
        const model::IProperty* property
            = provider->property(object, name, dataType, false, inherited);
        return property ? property->value() : QVariant();
    }

    double number(model::IContainerObject* object, const QString& name)
    {
        return value(object, name, xsDouble).toDouble();
    }

    TestBimProject project;
    domainGeometry3D::Model* model;
    GeometricContainer* container;
    DataProviderGeometry* provider;
};

const void* key(const void* element) { return element; }

} // namespace

/// The computed geometric properties of the geometry domain: which objects they answer for,
/// what they compute, and what is cached.
class TestGeometryProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registeredTypes_data();
    void registeredTypes();
    void closedCubeQuantities_data();
    void closedCubeQuantities();
    void volumeIntervalFollowsTheLocale();
    void openMeshTakesTheImportedVolume_data();
    void openMeshTakesTheImportedVolume();
    void steppedRoofContactOnlyAtTheTop();
    void partAreaListUpTo25Parts();
    void compositeSumsItsSurfacesAndCachesThem();
    void compositeWithoutSurfacesHasNoSearchSentinels();
    void plainContainerHasNoAreas();
    void orientedBoxDimensions_data();
    void orientedBoxDimensions();
    void withoutOrientedBoxNoBoxValues();
    void faceFamilyFillsAllSixCaches();
    void contactFamilyOfContainers();
    void boundingBoxValues();
    void compositeMembership();
    void nestedCompositesTakeTheOuterId();
    void compositeLabelsInRequestOrder();
    void proxiesAnswerForTheirTarget();
    void countsOfElementsAndContainers();
    void requestsThatGoElsewhere();
    void flagsOfObjectsOfOtherDomains();
    void eachRequestReplacesTheLastValue();
    void cachedUntilReleaseData();
    void changedGeometryIsMeasuredAgain();
    void removedElementsLeaveTheCaches();
    void linesLength();
};

void TestGeometryProvider::initTestCase() { QLocale::setDefault(QLocale::c()); }

void TestGeometryProvider::registeredTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("inheritable");
    QTest::newRow("volume") << "vqVolume" << xsDouble << "vq:Volume"
                            << "m3" << true;
    QTest::newRow("half lateral area") << "vqLateralArea2" << xsDouble << "vq:LateralArea/2"
                                       << "m2" << true;
    QTest::newRow("face family") << "vqSurfaceAreaOOBB_LH_Max" << xsDouble
                                 << "vq:SurfaceArea_OOBB_LH_Max"
                                 << "m2" << true;
    QTest::newRow("contact family")
        << "vqSurfaceContactAreaOOBB_LW_Min" << xsDouble << "vq:SurfaceContactArea_OOBB_LW_Min"
        << "m2" << true;
    QTest::newRow("footprint") << "vqOOBBxyWidth" << xsDouble << "vq:OOBBxy-Width"
                               << "m" << true;
    QTest::newRow("count") << "vqCountFaces" << xsLong << "vq:CountFaces"
                           << "psc" << true;
    QTest::newRow("centre") << "vqCOGz" << xsDouble << "vq:COGz"
                            << "m" << false;
    QTest::newRow("composite ID") << "vqCompositeID" << xsId << "vq:CompositeID"
                                  << "" << false;
    QTest::newRow("reference") << "vqNegRefID" << xsIdRef << "vq:NegRefID"
                               << "" << false;
}

void TestGeometryProvider::registeredTypes()
{
    QFETCH(QString, name);
    QFETCH(int, dataType);
    QFETCH(QString, displayName);
    QFETCH(QString, unit);
    QFETCH(bool, inheritable);
    TestBimProject project;
    const model::PropertyType* type = model::findPropertyTypeByName(name, dataType);
    QVERIFY(type);
    QCOMPARE(type->displayName(), displayName);
    QCOMPARE(type->unit(), unit);
    QCOMPARE(type->isInheritable(), inheritable);
    QVERIFY(model::flagsContainedIn(model::DomainGeometry, type->domains()));

    auto* provider = dynamic_cast<DataProviderGeometry*>(project.geometry()->dataProvider());
    QHash<QString, model::PropertyTypeKey> all;
    provider->collectAllPropertyTypes("ignored", all);
    QHash<QString, model::PropertyTypeKey> geometry;
    provider->collectPropertyTypes(model::DomainGeometry, geometry);
    QCOMPARE(all.keys().toSet(), geometry.keys().toSet());
    QCOMPARE(all.size(), 82 + 4);
    QVERIFY(all.contains(model::PropertyTypeKey(name, dataType).toString()));
}

void TestGeometryProvider::closedCubeQuantities_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("volume") << "vqVolume" << xsDouble << QVariant(1.0);
    QTest::newRow("unchecked volume") << "vqVolumeUnchecked" << xsDouble << QVariant(1.0);
    QTest::newRow("volume interval") << "vqVolumeInterval" << xsString << QVariant("(0.0/5.0)");
    QTest::newRow("surface area") << "vqSurfaceArea" << xsDouble << QVariant(6.0);
    QTest::newRow("top area") << "vqTopArea" << xsDouble << QVariant(1.0);
    QTest::newRow("base area") << "vqBaseArea" << xsDouble << QVariant(1.0);
    QTest::newRow("lateral area") << "vqLateralArea" << xsDouble << QVariant(4.0);
    QTest::newRow("half lateral area") << "vqLateralArea2" << xsDouble << QVariant(2.0);
    QTest::newRow("top contact") << "vqTopAreaContact" << xsDouble << QVariant(1.0);
    QTest::newRow("base contact") << "vqBaseAreaContact" << xsDouble << QVariant(1.0);
    QTest::newRow("closed: no circumference") << "vqCircumference" << xsDouble << QVariant();
    QTest::newRow("largest part") << "vqSurfacePartAreaMax" << xsDouble << QVariant(0.5);
    QTest::newRow("centre z") << "vqCOGz" << xsDouble << QVariant(0.5);
    QTest::newRow("no curved part") << "vqHasCurvedSurfacePart" << xsBoolean << QVariant(false);
    QTest::newRow("not an opening") << "vqIsOpening" << xsBoolean << QVariant(false);
    QTest::newRow("no opening reference") << "vqNegRefID" << xsIdRef << QVariant();
}

void TestGeometryProvider::closedCubeQuantities()
{
    QFETCH(QString, name);
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    Fixture fixture;
    Surface* cube = fixture.cube();
    const QVariant actual = fixture.value(cube, name, dataType);
    if (value.type() == QVariant::Double) {
        QVERIFY2(actual.isValid(), qPrintable(name));
        QVERIFY2(qAbs(actual.toDouble() - value.toDouble()) < 1e-9,
            qPrintable(QString::number(actual.toDouble())));
    } else {
        QCOMPARE(actual, value);
    }
}

void TestGeometryProvider::volumeIntervalFollowsTheLocale()
{
    Fixture fixture;
    Surface* box = fixture.surface(nullptr, "box");
    setMesh(box, boxCorners(2, 2, 3), cubeTriangles);
    QCOMPARE(fixture.number(box, "vqVolume"), 12.0);
    QCOMPARE(fixture.value(box, "vqVolumeInterval", xsString).toString(), QString("(10.0/15.0)"));
    fixture.provider->releaseData();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = fixture.value(box, "vqVolumeInterval", xsString).toString();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(german, QString("(10,0/15,0)"));
}

void TestGeometryProvider::openMeshTakesTheImportedVolume_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("imported");
    QTest::addColumn<double>("volume");
    QTest::newRow("litres") << "Volumen"
                            << "l" << 2500.0 << 2.5;
    QTest::newRow("without unit: base unit") << "Volume"
                                             << "" << 12.0 << 12.0;
    QTest::newRow("unknown unit") << "Abmessungen:Volumen"
                                  << "furlong3" << 7.0 << 0.0;
    QTest::newRow("last name tried") << "Dimensions:Volume"
                                     << "m3" << 3.0 << 3.0;
    QTest::newRow("no imported volume") << "Rauminhalt"
                                        << "m3" << 4.0 << 0.0;
}

void TestGeometryProvider::openMeshTakesTheImportedVolume()
{
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(double, imported);
    QFETCH(double, volume);
    Fixture fixture;
    Surface* open = fixture.surface(nullptr, "open");
    // Without one of the two top triangles.
    setMesh(open, cubeCorners, cubeTriangles.mid(0, 6) + cubeTriangles.mid(9));
    const model::PropertyType type(xsDouble, name, model::DomainGeometry, unit, true, false);
    fixture.model->repository().setProperty(
        open->id(), std::unique_ptr<model::IProperty>(type.createValue(imported)));

    QCOMPARE(fixture.number(open, "vqVolume"), volume);
    // The unchecked volume sums the remaining triangles, whatever was imported.
    QCOMPARE(fixture.number(open, "vqVolumeUnchecked"), domainGeometry3D::computeVolume(*open));
    QCOMPARE(fixture.value(open, "vqVolumeInterval", xsString).toString(), QString("not closed"));
}

void TestGeometryProvider::steppedRoofContactOnlyAtTheTop()
{
    Fixture fixture;
    Surface* roof = fixture.surface(nullptr, "roof");
    setSteppedRoof(roof);
    QCOMPARE(fixture.number(roof, "vqTopArea"), 2.0);
    QCOMPARE(fixture.number(roof, "vqTopAreaContact"), 1.0);
    QCOMPARE(fixture.number(roof, "vqBaseArea"), 0.0);
    QCOMPARE(fixture.number(roof, "vqLateralArea"), 0.5);
    QCOMPARE(fixture.number(roof, "vqSurfaceArea"), 2.5);
    // An open mesh without imported volume: its circumference is shown.
    QVERIFY(fixture.number(roof, "vqCircumference") > 0.0);
}

void TestGeometryProvider::partAreaListUpTo25Parts()
{
    Fixture fixture;
    Surface* few = fixture.surface(nullptr, "few");
    setLooseTriangles(few, 25);
    Surface* many = fixture.surface(nullptr, "many");
    setLooseTriangles(many, 26);

    const QJsonObject list = QJsonDocument::fromJson(
        fixture.value(few, "vqSurfacePartAreaList", xsString).toString().toUtf8())
                                 .object();
    QCOMPARE(list.keys(), QStringList { "spList" });
    QCOMPARE(list.value("spList").toArray().size(), 25);
    QCOMPARE(list.value("spList").toArray().at(24).toDouble(), 0.5);

    const QJsonObject message = QJsonDocument::fromJson(
        fixture.value(many, "vqSurfacePartAreaList", xsString).toString().toUtf8())
                                    .object();
    QCOMPARE(message.keys(), QStringList { "msg" });
    QCOMPARE(message.value("msg").toString(), QString("More than 25 surface parts."));
}

void TestGeometryProvider::compositeSumsItsSurfacesAndCachesThem()
{
    Fixture fixture;
    GeometricContainer* composite = fixture.composite(nullptr, "K");
    Surface* cube = fixture.cube(composite);
    Surface* roof = fixture.surface(composite, "roof");
    setSteppedRoof(roof);

    QCOMPARE(fixture.number(composite, "vqSurfaceArea"), 8.5);
    QCOMPARE(fixture.number(composite, "vqTopArea"), 3.0);
    QCOMPARE(fixture.number(composite, "vqTopAreaContact"), 2.0);
    QCOMPARE(fixture.number(composite, "vqLateralArea"), 8.5 - 3.0 - 1.0);
    QCOMPARE(fixture.number(composite, "vqTopAreaPartMax"), 0.5);
    const GeometryValueCaches& caches = DataProviderGeometry::valueCaches();
    QVERIFY(caches.contains(GeometryValueCaches::Area, key(cube)));
    QVERIFY(caches.contains(GeometryValueCaches::Area, key(roof)));
    QCOMPARE(fixture.number(cube, "vqSurfaceArea"), 6.0);

    // A surface added to the composite counts at once.
    Surface* second = fixture.cube(composite, "second");
    Q_UNUSED(second)
    QCOMPARE(fixture.number(composite, "vqSurfaceArea"), 14.5);
}

void TestGeometryProvider::compositeWithoutSurfacesHasNoSearchSentinels()
{
    Fixture fixture;
    GeometricContainer* empty = fixture.composite(nullptr, "E");
    for (const char* name :
        { "vqTopAreaPartMax", "vqTopAreaPartMin", "vqBaseAreaPartMax", "vqBaseAreaPartMin" }) {
        const QVariant value = fixture.value(empty, name, xsDouble);
        QVERIFY2(value.isValid(), name);
        QCOMPARE(value.toDouble(), 0.0);
    }
    QCOMPARE(fixture.value(empty, "vqSurfaceArea", xsDouble), QVariant(0.0));
}

void TestGeometryProvider::plainContainerHasNoAreas()
{
    Fixture fixture;
    fixture.cube();
    QCOMPARE(fixture.value(fixture.container, "vqSurfaceArea", xsDouble), QVariant());
    QCOMPARE(fixture.value(fixture.container, "vqLateralArea2", xsDouble), QVariant());
}

void TestGeometryProvider::orientedBoxDimensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::newRow("max length") << "vqOOBBMaxLength" << 3.0;
    QTest::newRow("min length") << "vqOOBBMinLength" << 1.0;
    QTest::newRow("mid length") << "vqOOBBMidLength" << 2.0;
    QTest::newRow("max area") << "vqOOBBMaxArea" << 6.0;
    QTest::newRow("min area") << "vqOOBBMinArea" << 2.0;
    QTest::newRow("mid area") << "vqOOBBMidArea" << 3.0;
    QTest::newRow("volume") << "vqOOBBVolume" << 6.0;
    QTest::newRow("height: the vertical edge") << "vqOOBBHeight" << 3.0;
    QTest::newRow("length") << "vqOOBBLength" << 2.0;
    QTest::newRow("width") << "vqOOBBWidth" << 1.0;
    QTest::newRow("height by width") << "vqOOBBArea-HW" << 3.0;
    QTest::newRow("height by length") << "vqOOBBArea-LH" << 6.0;
    QTest::newRow("length by width") << "vqOOBBArea-LW" << 2.0;
}

void TestGeometryProvider::orientedBoxDimensions()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    Fixture fixture;
    GeometricContainer* boxed = fixture.add(new GeometricContainer(fixture.container, "B", "B"));
    boxed->setOBB(axisBox(1, 2, 3));
    QCOMPARE(fixture.value(boxed, name, xsDouble), QVariant(value));
    QCOMPARE(fixture.value(boxed, "vqHasOOBB", xsBoolean), QVariant(true));
}

void TestGeometryProvider::withoutOrientedBoxNoBoxValues()
{
    Fixture fixture;
    Surface* cube = fixture.cube();
    for (const char* name :
        { "vqOOBBVolume", "vqOOBBMaxLength", "vqOOBBxyArea", "vqSurfaceAreaOOBB_LH_Max",
            "vqSurfacePartArea_OOBB_HW_Min", "vqSurfaceContactAreaOOBB_LW_Max" })
        QVERIFY2(!fixture.value(cube, name, xsDouble).isValid(), name);
    QCOMPARE(fixture.value(cube, "vqHasOOBB", xsBoolean), QVariant(false));
    QCOMPARE(fixture.value(cube, "vqHasOOBBxy", xsBoolean), QVariant(false));
}

void TestGeometryProvider::faceFamilyFillsAllSixCaches()
{
    Fixture fixture;
    Surface* box = fixture.surface(nullptr, "box");
    box->setBox(boxCorners(2, 1, 3));
    box->setOBB(axisBox(2, 1, 3));

    QCOMPARE(fixture.number(box, "vqSurfaceAreaOOBB_HW_Min"), 3.0);
    const GeometryValueCaches& caches = DataProviderGeometry::valueCaches();
    for (int k = 0; k < 6; ++k) {
        QVERIFY(caches.contains(
            static_cast<GeometryValueCaches::Quantity>(GeometryValueCaches::ObbFaceArea + k),
            key(box)));
    }
    // The top ring raised in place, unannounced: the family is answered from its caches.
    for (int i = 4; i < 8; ++i)
        box->vertex(i)->z = 4.0;
    QCOMPARE(fixture.number(box, "vqSurfaceAreaOOBB_LH_Max"), 6.0);
    QCOMPARE(fixture.number(box, "vqSurfaceAreaOOBB_LW_Max"), 2.0);
    QCOMPARE(fixture.number(box, "vqSurfaceAreaOOBB_LW_Min"), 2.0);
    fixture.provider->releaseData();
    QCOMPARE(fixture.number(box, "vqSurfaceAreaOOBB_LH_Max"), 8.0);
}

void TestGeometryProvider::contactFamilyOfContainers()
{
    Fixture fixture;
    GeometricContainer* plain = fixture.add(new GeometricContainer(fixture.container, "P", "P"));
    plain->setOBB(axisBox(2, 1, 3));
    GeometricContainer* composite = fixture.composite(nullptr, "K");
    Surface* box = fixture.surface(composite, "box");
    box->setBox(boxCorners(2, 1, 3));
    box->setOBB(axisBox(2, 1, 3));
    composite->setOBB(axisBox(2, 1, 3));

    QVERIFY(!fixture.value(plain, "vqSurfaceContactAreaOOBB_LH_Max", xsDouble).isValid());
    QCOMPARE(fixture.number(composite, "vqSurfaceContactAreaOOBB_LW_Max"), 2.0);
    QCOMPARE(fixture.number(composite, "vqSurfaceContactAreaOOBB_LH_Min"), 6.0);
    QCOMPARE(fixture.number(box, "vqSurfaceContactAreaOOBB_HW_Max"), 3.0);
    QCOMPARE(fixture.number(box, "vqSurfacePartArea_OOBB_LW_Min"), 2.0);

    // A new oriented box is measured against, though the mesh stayed the same.
    composite->setOBB(axisBox(2, 1, 4));
    QCOMPARE(fixture.number(composite, "vqSurfaceContactAreaOOBB_LW_Max"), 2.0);
    QCOMPARE(fixture.number(composite, "vqSurfaceContactAreaOOBB_LW_Min"), 0.0);
}

void TestGeometryProvider::boundingBoxValues()
{
    Fixture fixture;
    Surface* box = fixture.surface(nullptr, "box");
    setMesh(box, boxCorners(2, 1, 3), cubeTriangles);
    box->transform([] {
        geometry3D::STR shift;
        shift.reset();
        shift.translation = Point(-5.0, 0.0, 0.0);
        return shift;
    }());
    QCOMPARE(fixture.number(box, "vqBBoxDX"), 2.0);
    QCOMPARE(fixture.number(box, "vqBBoxDZ"), 3.0);
    QCOMPARE(fixture.value(box, "vqBBoxMinX", xsDouble), QVariant(-5.0));
    QCOMPARE(fixture.number(box, "vqBBoxMaxY"), 1.0);
    Surface* empty = fixture.surface(nullptr, "empty");
    QVERIFY(!fixture.value(empty, "vqBBoxDX", xsDouble).isValid());
}

void TestGeometryProvider::compositeMembership()
{
    Fixture fixture;
    GeometricContainer* composite = fixture.composite(nullptr, "K");
    Surface* wall = fixture.cube(composite, "wall");

    bool inherited = false;
    QCOMPARE(fixture.value(wall, "vqCompositeID", xsId, &inherited), QVariant("K"));
    QVERIFY(inherited);
    inherited = true;
    QCOMPARE(fixture.value(composite, "vqCompositeID", xsId, &inherited), QVariant("K"));
    QVERIFY(!inherited);
    QCOMPARE(fixture.value(fixture.container, "vqCompositeID", xsId), QVariant());
    QCOMPARE(fixture.value(fixture.container, "vqCompositeIndex", xsString), QVariant());

    QCOMPARE(fixture.value(wall, "vqIsPartOfComposite", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(composite, "vqIsComposite", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(composite, "vqIsContainer", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(fixture.container, "vqIsContainer", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(fixture.container, "vqIsComposite", xsBoolean), QVariant(false));
    QCOMPARE(fixture.value(fixture.container, "vqIsPart", xsBoolean), QVariant(false));
    QCOMPARE(fixture.value(wall, "vqIsPart", xsBoolean), QVariant(false));

    // A part of the wall, and an opening cut from it.
    Surface* part = fixture.cube(wall, "part");
    Surface* opening = fixture.cube(wall, "opening");
    opening->setOpening(true);
    QCOMPARE(fixture.value(part, "vqIsPart", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(part, "vqCompositeID", xsId), QVariant("K"));
    QCOMPARE(fixture.value(opening, "vqIsOpening", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(opening, "vqIsPart", xsBoolean), QVariant(false));
    QCOMPARE(fixture.value(opening, "vqNegRefID", xsIdRef), QVariant("wall"));
}

void TestGeometryProvider::nestedCompositesTakeTheOuterId()
{
    Fixture fixture;
    GeometricContainer* outer = fixture.composite(nullptr, "K1");
    GeometricContainer* inner = fixture.composite(outer, "K2");
    Surface* wall = fixture.cube(inner, "wall");
    bool inherited = false;
    QCOMPARE(fixture.value(inner, "vqCompositeID", xsId, &inherited), QVariant("K1"));
    QVERIFY(inherited);
    QCOMPARE(fixture.value(wall, "vqCompositeID", xsId), QVariant("K1"));
    QCOMPARE(fixture.value(inner, "vqIsComposite", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(outer, "vqIsComposite", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(inner, "vqIsPartOfComposite", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(outer, "vqIsPartOfComposite", xsBoolean), QVariant(false));
}

void TestGeometryProvider::compositeLabelsInRequestOrder()
{
    Fixture fixture;
    GeometricContainer* a = fixture.composite(nullptr, "A");
    GeometricContainer* b = fixture.composite(nullptr, "B");
    Surface* inB = fixture.cube(b, "inB");

    bool inherited = false;
    const QString first = fixture.value(inB, "vqCompositeIndex", xsString, &inherited).toString();
    QVERIFY(inherited);
    const QString second = fixture.value(a, "vqCompositeIndex", xsString).toString();
    QVERIFY(first.startsWith("Element-"));
    const int number = first.mid(8).toInt();
    QCOMPARE(second, QString("Element-%1").arg(number + 1));
    QCOMPARE(fixture.value(b, "vqCompositeIndex", xsString).toString(), first);
    QCOMPARE(fixture.value(a, "vqCompositeIndex", xsString).toString(), second);
}

void TestGeometryProvider::proxiesAnswerForTheirTarget()
{
    Fixture fixture;
    Surface* cube = fixture.cube();
    auto* resolved = fixture.add(new domainGeometry3D::GeometricProxy(fixture.container, "P", "P"));
    resolved->setTarget(cube);
    auto* unresolved
        = fixture.add(new domainGeometry3D::GeometricProxy(fixture.container, "U", "U"));
    unresolved->setTargetId("X-9");

    QCOMPARE(fixture.number(resolved, "vqVolume"), 1.0);
    QCOMPARE(fixture.number(resolved, "vqSurfaceArea"), 6.0);
    QCOMPARE(fixture.value(resolved, "vqIsProxy", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(resolved, "vqRefID", xsIdRef), QVariant("cube"));
    QCOMPARE(fixture.value(unresolved, "vqIsProxy", xsBoolean), QVariant(true));
    QCOMPARE(fixture.value(unresolved, "vqRefID", xsIdRef), QVariant("X-9"));
    QCOMPARE(fixture.value(unresolved, "vqIsContainer", xsBoolean), QVariant(false));
    QCOMPARE(fixture.value(unresolved, "vqHasOOBB", xsBoolean), QVariant());
    QCOMPARE(fixture.value(cube, "vqIsProxy", xsBoolean), QVariant(false));
    QCOMPARE(fixture.value(cube, "vqRefID", xsIdRef), QVariant());
}

void TestGeometryProvider::countsOfElementsAndContainers()
{
    Fixture fixture;
    Surface* cube = fixture.cube();
    QCOMPARE(fixture.value(cube, "vqCountTriangles", xsLong), QVariant(qlonglong(12)));
    QCOMPARE(fixture.value(cube, "vqCountVertices", xsLong), QVariant(qlonglong(8)));
    QCOMPARE(fixture.value(cube, "vqCountLines", xsLong), QVariant(qlonglong(0)));
    // A container without geometry of its own is left to the base, which has no such value.
    QCOMPARE(fixture.value(fixture.container, "vqCountTriangles", xsLong), QVariant());
    fixture.container->setRepresentativeElement(cube);
    QCOMPARE(fixture.value(fixture.container, "vqCountTriangles", xsLong), QVariant(qlonglong(12)));
}

void TestGeometryProvider::requestsThatGoElsewhere()
{
    Fixture fixture;
    Surface* cube = fixture.cube();
    auto* lines = fixture.add(new domainGeometry3D::ObjectLines(fixture.container, "L", "L"));
    lines->setLines({ Point(0, 0, 0), Point(3, 4, 0) }, { 0, 1 }, -1.0);

    // No type of that data type: nothing, whatever the object.
    QCOMPARE(fixture.value(cube, "vqVolume", xsString), QVariant());
    // The wrong kind of object goes to the base, which answers its script types.
    fixture.project.setScriptsAllowed(true);
    fixture.provider->codes().addPropertyScript("vqVolume", xsDouble, "", "42", "m3", true);
    QCOMPARE(fixture.value(lines, "vqVolume", xsDouble), QVariant(42.0));
    QCOMPARE(fixture.number(cube, "vqVolume"), 1.0);
    // Names the provider does not compute go to the base too.
    QCOMPARE(fixture.value(cube, "vqName", xsString), QVariant("cube"));
}

void TestGeometryProvider::flagsOfObjectsOfOtherDomains()
{
    Fixture fixture;
    domainActivities::TaskModel* schedule
        = fixture.project.activities()->createTaskModel("Plan", "T");
    model::IContainerObject* task = schedule->rootElement();
    for (const char* name : { "vqIsComposite", "vqIsPartOfComposite", "vqIsProxy", "vqIsContainer",
             "vqIsOpening", "vqIsPart" })
        QCOMPARE(fixture.value(task, name, xsBoolean), QVariant(false));
    QCOMPARE(fixture.value(task, "vqHasOOBB", xsBoolean), QVariant());
    QCOMPARE(fixture.value(task, "vqHasCurvedSurfacePart", xsBoolean), QVariant());
    QCOMPARE(fixture.value(task, "vqRefID", xsIdRef), QVariant());
}

void TestGeometryProvider::eachRequestReplacesTheLastValue()
{
    Fixture fixture;
    Surface* cube = fixture.cube();
    const model::IProperty* first
        = fixture.provider->property(cube, "vqVolume", xsDouble, false, nullptr);
    QVERIFY(first);
    QCOMPARE(DataProviderGeometry::lastReturnedValue(), first);
    // Answered by the base: the class keeps nothing.
    QVERIFY(fixture.provider->property(cube, "vqName", xsString, false, nullptr));
    QCOMPARE(DataProviderGeometry::lastReturnedValue(), nullptr);
    QVERIFY(fixture.provider->property(cube, "vqSurfaceArea", xsDouble, false, nullptr));
    QVERIFY(!fixture.provider->property(cube, "vqCircumference", xsDouble, false, nullptr));
    QCOMPARE(DataProviderGeometry::lastReturnedValue(), nullptr);
}

void TestGeometryProvider::cachedUntilReleaseData()
{
    Fixture fixture;
    Surface* cube = fixture.cube();
    QCOMPARE(fixture.number(cube, "vqSurfaceArea"), 6.0);
    // Points moved in place without recomputing the box: the cache still answers.
    for (int i = 0; i < cube->pointCount(); ++i)
        cube->vertex(i)->x *= 2.0;
    QCOMPARE(fixture.number(cube, "vqSurfaceArea"), 6.0);
    fixture.provider->releaseData();
    QCOMPARE(fixture.number(cube, "vqSurfaceArea"), 10.0);
}

void TestGeometryProvider::changedGeometryIsMeasuredAgain()
{
    Fixture fixture;
    Surface* surface = fixture.cube();
    QCOMPARE(fixture.number(surface, "vqSurfaceArea"), 6.0);
    QCOMPARE(fixture.number(surface, "vqVolume"), 1.0);
    setSteppedRoof(surface);
    QCOMPARE(fixture.number(surface, "vqSurfaceArea"), 2.5);
    QCOMPARE(fixture.value(surface, "vqVolumeInterval", xsString), QVariant("not closed"));
    // Points edited in place and announced by recomputing the box.
    for (int i = 0; i < surface->pointCount(); ++i)
        surface->vertex(i)->x *= 2.0;
    surface->computeBoundingBox();
    QCOMPARE(fixture.number(surface, "vqTopArea"), 4.0);
}

void TestGeometryProvider::removedElementsLeaveTheCaches()
{
    Fixture fixture;
    Surface* cube = fixture.cube();
    const void* address = key(cube);
    QCOMPARE(fixture.number(cube, "vqSurfaceArea"), 6.0);
    QVERIFY(DataProviderGeometry::valueCaches().contains(GeometryValueCaches::Area, address));
    QList<model::Element*> elements { cube };
    fixture.project.removeElements(elements, false);
    QVERIFY(!DataProviderGeometry::valueCaches().contains(GeometryValueCaches::Area, address));
}

void TestGeometryProvider::linesLength()
{
    Fixture fixture;
    auto* lines = fixture.add(new domainGeometry3D::ObjectLines(fixture.container, "L", "L"));
    lines->setLines({ Point(0, 0, 0), Point(3, 4, 0), Point(3, 4, 2) }, { 0, 1, 1, 2 }, -1.0);
    QCOMPARE(fixture.number(lines, "vqLinesLength"), 7.0);
    QCOMPARE(fixture.value(lines, "vqCountLines", xsLong), QVariant(qlonglong(2)));
}

QTEST_MAIN(TestGeometryProvider)
#include "tst_geometryProvider.moc"
