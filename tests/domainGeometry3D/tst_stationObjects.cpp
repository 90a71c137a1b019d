// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/units.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/alignments/stationObjects.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"

#include "RenderScope.h"
#include "alignmentTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>
#include <memory>

using domainGeometry3D::AlignmentElementRecord;
using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Model;
using domainGeometry3D::ObjectAlignment;
using domainGeometry3D::ObjectPoint;
using geometry3D::Point;
using geometry3D::Segment;

namespace {

/// A point that tells when it is deleted.
class TrackedPoint : public ObjectPoint
{
public:
    TrackedPoint(model::IContainer* parent, const QString& id, bool& deleted)
        : ObjectPoint(parent, id, id)
        , m_deleted(deleted)
    { }
    ~TrackedPoint() override { m_deleted = true; }

private:
    bool& m_deleted;
};

/// A model with one container holding an alignment, everything registered as an importer does.
struct AlignmentScene
{
    explicit AlignmentScene(int version = 2)
        : container(new GeometricContainer(model.rootContainer(), "C", "C"))
        , alignment(new ObjectAlignment(container, "A", "Axis"))
        , version(version)
    {
        model.repository().addElement(container);
        model.repository().addElement(alignment);
    }

    void build(const QVector<AlignmentElementRecord>& records)
    {
        alignment->setGeometry(version, 3, records, 0.0, 0.0);
    }

    model::Element* element(const QString& id) const { return model.repository().findElement(id); }
    QVariant value(const QString& id, const QString& name, int dataType) const
    {
        const model::IProperty* found = model.repository().findProperty(id, name, dataType);
        return found ? found->value() : QVariant();
    }
    double number(const QString& id, const QString& name) const
    {
        return value(id, name, model::DataTypeDouble).toDouble();
    }
    QString unitOf(const QString& id, const QString& name, int dataType) const
    {
        const model::IProperty* found = model.repository().findProperty(id, name, dataType);
        return found ? found->unit() : QString();
    }

    RenderScope scope;
    Model model;
    GeometricContainer* container;
    ObjectAlignment* alignment;
    int version;
};

/// A line of plan length 50 from the origin along +x, starting at station 100, and a curve of
/// radius 200 and length 30 turning left from its end.
QVector<AlignmentElementRecord> lineAndCurve(double startStation = 100.0)
{
    const Point centre(50, 200, 0);
    const double start = -M_PI / 2;
    return { lineRecord(Point(0, 0, 0), Point(50, 0, 0), startStation),
        curveRecord(centre, 200.0, start, start + 30.0 / 200.0, 6, true) };
}

/// A spiral of length 40 from the origin along +x with the start and end radii.
AlignmentElementRecord spiralRecord(double radiusStart, double radiusEnd)
{
    AlignmentElementRecord record;
    record.kind = Segment::Spiral;
    record.length = 40.0;
    record.radius = radiusStart;
    record.endRadius = radiusEnd;
    record.startPoint = Point(0, 0, 0);
    record.endPoint = Point(39.9, 2.0, 0);
    record.intersectionPoint = Point(26, 0, 0);
    record.hasIntersectionPoint = true;
    record.points = { Point(0, 0, 0), Point(20, 0.3, 0), Point(39.9, 2.0, 0) };
    return record;
}

} // namespace

/// The station points and segment alignments made below an alignment read from a model file.
class TestStationObjects : public QObject
{
    Q_OBJECT

private slots:
    void alignmentShownOnItsOwnGetsNoChildren();
    void nothingWithoutAlignmentOrModel();
    void stationPointsAtSegmentEnds();
    void segmentAlignments();
    void curveHasRadius();
    void spiralHasStartAndEndRadius();
    void negativeStationsInNames();
    void childrenTakeTheAlignmentsMaterial();
    void pointsBesideTheAlignmentAreRemovedAndDeleted();
};

void TestStationObjects::alignmentShownOnItsOwnGetsNoChildren()
{
    AlignmentScene scene(1);
    scene.build(lineAndCurve());
    domainGeometry3D::explodeAlignment(scene.alignment, &scene.model);
    QCOMPARE(scene.alignment->count(), 0);
    QVERIFY(!scene.element("A:P0"));
}

void TestStationObjects::nothingWithoutAlignmentOrModel()
{
    AlignmentScene scene;
    scene.build(lineAndCurve());
    domainGeometry3D::explodeAlignment(nullptr, &scene.model);
    domainGeometry3D::explodeAlignment(scene.alignment, nullptr);
    QCOMPARE(scene.alignment->count(), 0);
}

void TestStationObjects::stationPointsAtSegmentEnds()
{
    AlignmentScene scene;
    scene.build(lineAndCurve());
    domainGeometry3D::explodeAlignment(scene.alignment, &scene.model);
    // Three points and two segment alignments, in the order station, segment, ..., last station.
    QCOMPARE(scene.alignment->count(), 5);

    const QStringList names { "Station 0+100.000", "Station 0+150.000", "Station 0+180.000" };
    const QList<double> stations { 100.0, 150.0, 180.0 };
    const Point curveEnd = lineAndCurve().at(1).endPoint;
    const QList<Point> positions { Point(0, 0, 0), Point(50, 0, 0), curveEnd };
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("A:P%1").arg(i);
        auto* point = dynamic_cast<ObjectPoint*>(scene.element(id));
        QVERIFY2(point, qPrintable(id));
        QCOMPARE(point->name(), names.at(i));
        QCOMPARE(point->parent(), static_cast<model::IContainer*>(scene.alignment));
        COMPARE_POINTS(point->position(), positions.at(i));
        QCOMPARE(scene.number(id, "Alignment:Station"), stations.at(i));
        QCOMPARE(scene.value(id, "Alignment:Type", model::DataTypeString).toString(),
            QStringLiteral("Station"));
        QCOMPARE(scene.unitOf(id, "Alignment:Type", model::DataTypeString), QStringLiteral("m"));
    }
    QVERIFY(basic::isUnitRegistered(QStringLiteral("m")));
}

void TestStationObjects::segmentAlignments()
{
    AlignmentScene scene;
    scene.build(lineAndCurve());
    domainGeometry3D::explodeAlignment(scene.alignment, &scene.model);

    auto* line = dynamic_cast<ObjectAlignment*>(scene.element("A:L0"));
    auto* curve = dynamic_cast<ObjectAlignment*>(scene.element("A:L1"));
    QVERIFY(line && curve);
    QCOMPARE(line->name(), QStringLiteral("Line"));
    QCOMPARE(curve->name(), QStringLiteral("Curve"));
    QCOMPARE(scene.number("A:L0", "Alignment:StationStart"), 100.0);
    QCOMPARE(scene.number("A:L0", "Alignment:StationEnd"), 150.0);
    QCOMPARE(scene.number("A:L0", "Alignment:Length"), 50.0);
    QCOMPARE(scene.value("A:L0", "Alignment:Type", model::DataTypeString).toString(),
        QStringLiteral("Line"));
    QCOMPARE(scene.number("A:L1", "Alignment:StationStart"), 150.0);
    QCOMPARE(scene.number("A:L1", "Alignment:StationEnd"), 180.0);
    QCOMPARE(scene.number("A:L1", "Alignment:Length"), 30.0);
    QCOMPARE(scene.unitOf("A:L1", "Alignment:Length", model::DataTypeDouble), QStringLiteral("m"));

    // Each is an alignment of its own segment and its stretch of the polyline.
    QCOMPARE(curve->segments().size(), 1);
    QCOMPARE(curve->segments().first().kind, int(Segment::Curve));
    QCOMPARE(curve->stationStart(), 150.0);
    QCOMPARE(curve->length(), 30.0);
    QCOMPARE(curve->version(), 2);
    QCOMPARE(curve->polyline().size(), 7);
    QVERIFY(curve->segments().first().control);
    COMPARE_POINTS(*curve->segments().first().centre, Point(50, 200, 0));
    COMPARE_POINTS(curve->pointAtStation(165.0), scene.alignment->pointAtStation(165.0));
    QCOMPARE(line->polyline().size(), 2);
}

void TestStationObjects::curveHasRadius()
{
    AlignmentScene scene;
    scene.build(lineAndCurve());
    domainGeometry3D::explodeAlignment(scene.alignment, &scene.model);
    QCOMPARE(scene.number("A:L1", "Alignment:Radius"), 200.0);
    QVERIFY(!scene.value("A:L0", "Alignment:Radius", model::DataTypeDouble).isValid());
    QVERIFY(!scene.value("A:L1", "Alignment:RadiusStart", model::DataTypeDouble).isValid());
}

void TestStationObjects::spiralHasStartAndEndRadius()
{
    AlignmentScene scene;
    scene.build({ spiralRecord(300.0, 500.0) });
    domainGeometry3D::explodeAlignment(scene.alignment, &scene.model);
    QCOMPARE(scene.element("A:L0")->name(), QStringLiteral("Spiral"));
    QCOMPARE(scene.value("A:L0", "Alignment:Type", model::DataTypeString).toString(),
        QStringLiteral("Spiral"));
    QCOMPARE(scene.number("A:L0", "Alignment:RadiusStart"), 300.0);
    QCOMPARE(scene.number("A:L0", "Alignment:RadiusEnd"), 500.0);
    QVERIFY(!scene.value("A:L0", "Alignment:Radius", model::DataTypeDouble).isValid());
    COMPARE_POINTS(
        *dynamic_cast<ObjectAlignment*>(scene.element("A:L0"))->segments().first().control,
        Point(26, 0, 0));
}

void TestStationObjects::negativeStationsInNames()
{
    AlignmentScene scene;
    scene.build(lineAndCurve(-12.5));
    domainGeometry3D::explodeAlignment(scene.alignment, &scene.model);
    QCOMPARE(scene.element("A:P0")->name(), QStringLiteral("Station 0-012.500"));
    QCOMPARE(scene.element("A:P1")->name(), QStringLiteral("Station 0+037.500"));
    QCOMPARE(scene.number("A:P0", "Alignment:Station"), -12.5);
}

void TestStationObjects::childrenTakeTheAlignmentsMaterial()
{
    AlignmentScene scene;
    auto* material = new domainGeometry3D::Material(nullptr, "M", "red");
    scene.model.addMaterial(material);
    scene.alignment->setMaterial(material);
    scene.build(lineAndCurve());
    domainGeometry3D::explodeAlignment(scene.alignment, &scene.model);
    for (const char* id : { "A:P0", "A:L0", "A:P1", "A:L1", "A:P2" }) {
        auto* element = dynamic_cast<domainGeometry3D::GeometricElement*>(scene.element(id));
        QVERIFY2(element, id);
        QCOMPARE(element->material(), material);
    }
}

void TestStationObjects::pointsBesideTheAlignmentAreRemovedAndDeleted()
{
    AlignmentScene scene;
    bool deleted = false;
    auto* beside = new TrackedPoint(scene.container, "B", deleted);
    beside->setPosition(Point(5, 5, 0));
    scene.model.repository().addElement(beside);
    scene.model.repository().setProperty("B",
        std::unique_ptr<model::IProperty>(model::createPropertyValue(
            "Note", model::DataTypeString, model::DomainGeometry, QString(), false, "old mark")));
    auto* surface = new domainGeometry3D::Surface(scene.container, "S", "S");
    scene.model.repository().addElement(surface);
    scene.build(lineAndCurve());

    domainGeometry3D::explodeAlignment(scene.alignment, &scene.model);

    QVERIFY(deleted);
    QVERIFY(!scene.element("B"));
    QVERIFY(!scene.model.repository().findProperty("B", "Note", model::DataTypeString));
    QCOMPARE(scene.container->count(), 2);
    QCOMPARE(scene.element("S"), static_cast<model::Element*>(surface));
    QCOMPARE(surface->parent(), static_cast<model::IContainer*>(scene.container));
    // The station points below the alignment stay.
    QVERIFY(scene.element("A:P0"));
    QCOMPARE(scene.alignment->count(), 5);
}

QTEST_GUILESS_MAIN(TestStationObjects)
#include "tst_stationObjects.moc"
