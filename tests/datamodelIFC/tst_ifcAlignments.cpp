// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcAlignments.h"

#include "basic/identifiers.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include "ifcTestFiles.h"

#include <QtTest>

#include <limits>

using datamodelIFC::testing::OpenedIfcModel;
using datamodelIFC::testing::OwningFactory;
using domainGeometry3D::AlignmentElementRecord;
using domainGeometry3D::ObjectAlignment;
using geometry3D::Point;

namespace {

constexpr double infinite = std::numeric_limits<double>::infinity();

/// A straight record along the x axis from a to b.
AlignmentElementRecord straight(double a, double b)
{
    AlignmentElementRecord record;
    record.kind = geometry3D::Segment::Line;
    record.length = b - a;
    record.startPoint = Point(a, 0.0, 0.0);
    record.endPoint = Point(b, 0.0, 0.0);
    record.points = { record.startPoint, record.endPoint };
    return record;
}

/// A quarter circle of radius 10 about (0, 10), from the origin to (10, 10).
AlignmentElementRecord quarterCircle(bool counterClockwise)
{
    AlignmentElementRecord record;
    record.kind = geometry3D::Segment::Curve;
    record.length = 10.0 * M_PI / 2.0;
    record.radius = record.endRadius = 10.0;
    record.flag1 = record.flag2 = counterClockwise;
    record.startPoint = Point(0.0, 0.0, 0.0);
    record.centrePoint = Point(0.0, 10.0, 0.0);
    record.endPoint = Point(10.0, 10.0, 0.0);
    for (int i = 0; i <= 8; ++i) {
        const double angle = -M_PI / 2.0 + i * M_PI / 16.0;
        record.points.append(Point(10.0 * std::cos(angle), 10.0 + 10.0 * std::sin(angle), 0.0));
    }
    return record;
}

struct AlignmentModel
{
    AlignmentModel() { factory.ensureModel(QStringLiteral("m")); }

    model::IContainer* root() const { return factory.model()->rootContainer(); }

    QVariant value(const QString& id, const char* name, int dataType) const
    {
        const model::IProperty* p
            = factory.model()->repository().findProperty(id, QLatin1String(name), dataType);
        return p ? p->value() : QVariant();
    }

    /// Three straight segments [0, 100], [100, 250] and [250, 400] named "Axis".
    ObjectAlignment* axis()
    {
        return factory.createObjectAlignment(root(), QStringLiteral("axis"), QStringLiteral("Axis"),
            2, 1, { straight(0.0, 100.0), straight(100.0, 250.0), straight(250.0, 400.0) }, 0.0,
            nullptr);
    }

    OwningFactory factory;
};

} // namespace

class TestIfcAlignments : public QObject
{
    Q_OBJECT

private slots:
    void horizontalSegmentsGiveRadiiAndSense_data();
    void horizontalSegmentsGiveRadiiAndSense();
    void verticalSegmentIsConvexUnlessSaidOtherwise();
    void alignmentValuesOfOneRecord_data();
    void alignmentValuesOfOneRecord();
    void alignmentOfSeveralRecordsHasNoRadius();
    void stationIsNamedByItsChainage();
    void gradientFollowsTheProfileWhereItOverlaps_data();
    void gradientFollowsTheProfileWhereItOverlaps();
    void gradientTakesTheProfileHeights();
    void unnamedGradientIsNamedAfterItsAlignment();
    void gradientNeedsAnAlignment();
};

void TestIfcAlignments::horizontalSegmentsGiveRadiiAndSense_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("startRadius");
    QTest::addColumn<double>("endRadius");
    QTest::addColumn<bool>("startCcw");
    QTest::addColumn<bool>("endCcw");
    QTest::newRow("clothoid entry A 60, L 100")
        << "IFCCLOTHOIDALARCSEGMENT2D(#1,0.,100.,$,.T.,.T.,60.);" << infinite << 36.0 << true
        << true;
    QTest::newRow("clothoid exit A 60, L 100")
        << "IFCCLOTHOIDALARCSEGMENT2D(#1,0.,100.,80.,.T.,.F.,60.);" << 36.0 << infinite << true
        << true;
    QTest::newRow("arc without sense turns clockwise")
        << "IFCCIRCULARARCSEGMENT2D(#1,0.,100.,200.,$);" << 200.0 << 200.0 << false << false;
    QTest::newRow("line keeps the defaults")
        << "IFCLINESEGMENT2D(#1,0.,100.);" << 0.0 << 0.0 << true << true;
    QTest::newRow("transition without radii runs straight")
        << "IFCTRANSITIONCURVESEGMENT2D(#1,0.,100.,$,$,.T.,.F.,.CLOTHOIDCURVE.);" << infinite
        << infinite << true << false;
}

void TestIfcAlignments::horizontalSegmentsGiveRadiiAndSense()
{
    QFETCH(QString, curve);
    QFETCH(double, startRadius);
    QFETCH(double, endRadius);
    QFETCH(bool, startCcw);
    QFETCH(bool, endCcw);
    OpenedIfcModel file(QStringLiteral("IFC4X1"),
        { QStringLiteral("#1=IFCCARTESIANPOINT((10.,20.));"), QStringLiteral("#2=") + curve,
            QStringLiteral("#3=IFCALIGNMENT2DHORIZONTALSEGMENT($,'S','E',#2);") });
    QVERIFY(file.model);
    const datamodelIFC::IfcHorizontalSegmentRecord record
        = datamodelIFC::readHorizontalSegment(file.line(3));
    QCOMPARE(record.curveEntity, ifcengine::sdaiGetInstanceType(file.line(2)));
    QCOMPARE(record.startTag, QStringLiteral("S"));
    QCOMPARE(record.endTag, QStringLiteral("E"));
    QCOMPARE(record.startPoint, (datamodelIFC::IfcCoordinates { 10.0, 20.0, 0.0 }));
    QCOMPARE(record.length, 100.0);
    QCOMPARE(record.startRadius, startRadius);
    QCOMPARE(record.endRadius, endRadius);
    QCOMPARE(record.startCounterClockwise, startCcw);
    QCOMPARE(record.endCounterClockwise, endCcw);
}

void TestIfcAlignments::verticalSegmentIsConvexUnlessSaidOtherwise()
{
    OpenedIfcModel file(QStringLiteral("IFC4X1"),
        { QStringLiteral("#1=IFCALIGNMENT2DVERSEGCIRCULARARC($,$,$,50.,100.,12.5,0.02,500.,$);"),
            QStringLiteral(
                "#2=IFCALIGNMENT2DVERSEGPARABOLICARC($,$,$,0.,50.,12.,0.01,300.,.F.);") });
    QVERIFY(file.model);
    const datamodelIFC::IfcVerticalSegmentRecord arc
        = datamodelIFC::readVerticalSegment(file.line(1));
    QVERIFY(arc.isConvex);
    QCOMPARE(arc.startDistAlong, 50.0);
    QCOMPARE(arc.horizontalLength, 100.0);
    QCOMPARE(arc.startHeight, 12.5);
    QCOMPARE(arc.startGradient, 0.02);
    QCOMPARE(arc.radius, 500.0);
    const datamodelIFC::IfcVerticalSegmentRecord parabola
        = datamodelIFC::readVerticalSegment(file.line(2));
    QVERIFY(!parabola.isConvex);
    QCOMPARE(parabola.parabolaConstant, 300.0);
    QCOMPARE(parabola.entity, ifcengine::sdaiGetInstanceType(file.line(2)));
}

void TestIfcAlignments::alignmentValuesOfOneRecord_data()
{
    QTest::addColumn<bool>("counterClockwise");
    QTest::newRow("counter-clockwise curve") << true;
    QTest::newRow("clockwise curve") << false;
}

void TestIfcAlignments::alignmentValuesOfOneRecord()
{
    QFETCH(bool, counterClockwise);
    AlignmentModel m;
    ObjectAlignment* curve = m.factory.createObjectAlignment(m.root(), QStringLiteral("c"),
        QStringLiteral("C"), 2, 1, { quarterCircle(counterClockwise) }, 20.0, nullptr);
    QVERIFY(curve);
    QCOMPARE(m.factory.model()->repository().findElement(QStringLiteral("c")), curve);
    QVERIFY(!m.factory.objects().contains(QStringLiteral("c")));
    const QString id = QStringLiteral("c");
    QCOMPARE(
        m.value(id, "Alignment:Type", model::DataTypeString).toString(), QStringLiteral("Curve"));
    QCOMPARE(m.value(id, "Alignment:Radius", model::DataTypeDouble).toDouble(), 10.0);
    QCOMPARE(m.value(id, "Alignment:Rotation", model::DataTypeString).toString(),
        counterClockwise ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(m.value(id, "Alignment:StationStart", model::DataTypeDouble).toDouble(), 20.0);
    QVERIFY(
        qAbs(m.value(id, "Alignment:Length", model::DataTypeDouble).toDouble() - 10.0 * M_PI / 2.0)
        < 1e-9);
    QVERIFY(qAbs(m.value(id, "Alignment:StationEnd", model::DataTypeDouble).toDouble()
                - (20.0 + 10.0 * M_PI / 2.0))
        < 1e-9);
    QVERIFY(!m.value(id, "Alignment:RadiusStart", model::DataTypeDouble).isValid());
}

void TestIfcAlignments::alignmentOfSeveralRecordsHasNoRadius()
{
    AlignmentModel m;
    QVERIFY(m.factory.createObjectAlignment(m.root(), QStringLiteral("two"), QStringLiteral("T"), 2,
        1, { straight(0.0, 10.0), straight(10.0, 30.0) }, 0.0, nullptr));
    const QString id = QStringLiteral("two");
    QCOMPARE(m.value(id, "Alignment:Type", model::DataTypeString).toString(),
        QStringLiteral("Alignment"));
    QCOMPARE(m.value(id, "Alignment:Length", model::DataTypeDouble).toDouble(), 30.0);
    QVERIFY(!m.value(id, "Alignment:Radius", model::DataTypeDouble).isValid());
    QVERIFY(!m.value(id, "Alignment:Rotation", model::DataTypeString).isValid());

    // A single line has a type but neither radius nor sense.
    QVERIFY(m.factory.createObjectAlignment(m.root(), QStringLiteral("one"), QStringLiteral("O"), 2,
        1, { straight(0.0, 10.0) }, 0.0, nullptr));
    QCOMPARE(m.value(QStringLiteral("one"), "Alignment:Type", model::DataTypeString).toString(),
        QStringLiteral("Line"));
    QVERIFY(!m.value(QStringLiteral("one"), "Alignment:Rotation", model::DataTypeString).isValid());
}

void TestIfcAlignments::stationIsNamedByItsChainage()
{
    AlignmentModel m;
    domainGeometry3D::ObjectPoint* station
        = m.factory.createStation(m.root(), QStringLiteral("axis:P1"), Point(1.0, 2.0, 3.0), 150.0);
    QVERIFY(station);
    QCOMPARE(station->name(), QStringLiteral("Station 0+150.000"));
    QCOMPARE(station->position().z, 3.0);
    QCOMPARE(station->material(), m.factory.defaultAlignmentMaterial());
    QCOMPARE(m.factory.model()->repository().findElement(QStringLiteral("axis:P1")), station);
    QCOMPARE(
        m.value(QStringLiteral("axis:P1"), "Alignment:Station", model::DataTypeDouble).toDouble(),
        150.0);
    QCOMPARE(m.value(QStringLiteral("axis:P1"), "Alignment:Type", model::DataTypeString).toString(),
        QStringLiteral("Station"));
}

void TestIfcAlignments::gradientFollowsTheProfileWhereItOverlaps_data()
{
    QTest::addColumn<QList<double>>("profileStations");
    QTest::addColumn<QList<double>>("stations");
    QTest::addColumn<QList<double>>("lengths");
    QTest::newRow("profile over two segments")
        << QList<double> { 150.0, 300.0 } << QList<double> { 150.0, 250.0 }
        << QList<double> { 100.0, 50.0 };
    QTest::newRow("profile inside one segment") << QList<double> { 120.0, 160.0,
        200.0 } << QList<double> { 120.0 } << QList<double> { 80.0 };
    QTest::newRow("one profile point")
        << QList<double> { 150.0 } << QList<double> {} << QList<double> {};
    QTest::newRow("profile beyond the alignment")
        << QList<double> { 500.0, 600.0 } << QList<double> {} << QList<double> {};
    QTest::newRow("only a too short piece overlaps")
        << QList<double> { 400.0, 400.0005 } << QList<double> {} << QList<double> {};
}

void TestIfcAlignments::gradientFollowsTheProfileWhereItOverlaps()
{
    QFETCH(QList<double>, profileStations);
    QFETCH(QList<double>, stations);
    QFETCH(QList<double>, lengths);
    AlignmentModel m;
    ObjectAlignment* axis = m.axis();
    QList<geometry2D::Point> profile;
    for (double station : profileStations)
        profile.append(geometry2D::Point(station, 10.0));
    ObjectAlignment* gradient = m.factory.createGradient(
        m.root(), QStringLiteral("g"), QStringLiteral("G"), axis, profile);
    if (stations.isEmpty()) {
        QVERIFY(!gradient);
        QVERIFY(!m.factory.model()->repository().findElement(QStringLiteral("g")));
        return;
    }
    QVERIFY(gradient);
    QCOMPARE(gradient->segments().size(), stations.size());
    for (int i = 0; i < stations.size(); ++i) {
        QCOMPARE(gradient->segments().at(i).startStation, stations.at(i));
        QVERIFY(qAbs(gradient->segments().at(i).length - lengths.at(i)) < 1e-9);
    }
    QCOMPARE(gradient->stationStart(), stations.first());
    QCOMPARE(gradient->version(), 2);
    QCOMPARE(gradient->type(), 2);
    QCOMPARE(gradient->material(), m.factory.defaultGradientMaterial());
    QCOMPARE(m.value(QStringLiteral("g"), "Alignment:Type", model::DataTypeString).toString(),
        QStringLiteral("Gradient"));
    QCOMPARE(m.value(QStringLiteral("g"), "ifcType", model::DataTypeString).toString(),
        QStringLiteral("IfcAlignment"));
}

void TestIfcAlignments::gradientTakesTheProfileHeights()
{
    AlignmentModel m;
    ObjectAlignment* gradient
        = m.factory.createGradient(m.root(), QStringLiteral("g"), QStringLiteral("G"), m.axis(),
            { geometry2D::Point(150.0, 10.0), geometry2D::Point(200.0, 40.0),
                geometry2D::Point(300.0, 20.0) });
    QVERIFY(gradient);
    // Every vertex lies on the route at its station, raised to the profile's height there.
    const QList<std::pair<double, double>> expected
        = { { 150.0, 10.0 }, { 200.0, 40.0 }, { 250.0, 30.0 }, { 300.0, 20.0 } };
    QCOMPARE(gradient->polyline().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const Point& vertex = gradient->points().at(gradient->polyline().at(i));
        QVERIFY(qAbs(vertex.x - expected.at(i).first) < 1e-9);
        QVERIFY2(qAbs(vertex.z - expected.at(i).second) < 1e-9,
            qPrintable(QStringLiteral("z %1 at %2").arg(vertex.z).arg(vertex.x)));
    }
}

void TestIfcAlignments::unnamedGradientIsNamedAfterItsAlignment()
{
    AlignmentModel m;
    ObjectAlignment* gradient = m.factory.createGradient(m.root(), QString(), QString(), m.axis(),
        { geometry2D::Point(0.0, 1.0), geometry2D::Point(400.0, 2.0) });
    QVERIFY(gradient);
    QCOMPARE(gradient->name(), QStringLiteral("Gradient of Axis"));
    QVERIFY(basic::isGuidString(gradient->id()));
    QCOMPARE(gradient->segments().size(), 3);
}

void TestIfcAlignments::gradientNeedsAnAlignment()
{
    AlignmentModel m;
    QVERIFY(!m.factory.createGradient(m.root(), QStringLiteral("g"), QStringLiteral("G"), nullptr,
        { geometry2D::Point(0.0, 1.0), geometry2D::Point(400.0, 2.0) }));
}

QTEST_GUILESS_MAIN(TestIfcAlignments)
#include "tst_ifcAlignments.moc"
