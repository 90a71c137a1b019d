// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "geometry/geometry3D/PointList.h"
#include "geometry/geometry3D/STR.h"

#include "alignmentTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

using domainGeometry3D::AlignmentElementRecord;
using domainGeometry3D::AlignmentSegmentData;
using domainGeometry3D::ObjectAlignment;
using geometry3D::Point;
using geometry3D::Segment;

Q_DECLARE_METATYPE(QVector<Point>)

namespace {

const Point p0(0, 0, 0);
const Point p1(3, 4, 10);
const Point p2(3, 14, 10);

/// The climbing polyline p0, p1, p2 from station 100: pieces of plan length 5 and 10.
void buildClimbing(ObjectAlignment& alignment)
{
    alignment.setGeometry(1, 1, { lineRecord(p0, p1, 100.0), lineRecord(p1, p2) }, 0.0, 0.0);
}

/// Along +x through (10, 0, 0) and (20, 0, 0) from station 0, then to (20, 10, 0).
void buildBent(ObjectAlignment& alignment)
{
    alignment.setGeometry(1, 1,
        { lineRecord(Point(0, 0, 0), Point(10, 0, 0), 0.0),
            lineRecord(Point(10, 0, 0), Point(20, 0, 0)),
            lineRecord(Point(20, 0, 0), Point(20, 10, 0)) },
        0.0, 0.0);
}

void comparePointLists(const QVector<Point>& actual, const QVector<Point>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        COMPARE_POINTS(actual.at(i), expected.at(i));
}

} // namespace

class TestAlignmentStations : public QObject
{
    Q_OBJECT

private slots:
    // --- Element records ---

    void defaultRecordHasNoStationNoIntersectionAndBothFlags()
    {
        const AlignmentElementRecord record;
        QCOMPARE(record.station, std::numeric_limits<double>::lowest());
        QVERIFY(!record.hasStation());
        QVERIFY(record.flag1);
        QVERIFY(record.flag2);
        QVERIFY(!record.hasIntersectionPoint);
        QCOMPARE(record.kind, 0);
        QVERIFY(record.points.isEmpty());
    }

    void copiedRecordIsIndependent()
    {
        AlignmentElementRecord record;
        record.text1 = QStringLiteral("arc");
        record.text2 = QStringLiteral("cw");
        record.text8 = QStringLiteral("note");
        record.points = { Point(1, 2, 3), Point(4, 5, 6), Point(7, 8, 9) };

        AlignmentElementRecord copy = record;
        QCOMPARE(copy.text1, record.text1);
        QCOMPARE(copy.text8, record.text8);
        QCOMPARE(copy.points, record.points);

        copy.text1 = QStringLiteral("changed");
        copy.points[1] = Point(0, 0, 0);
        copy.points.append(Point(1, 1, 1));
        QCOMPARE(record.text1, QStringLiteral("arc"));
        QCOMPARE(record.points.size(), 3);
        QCOMPARE(record.points.at(1), Point(4, 5, 6));
    }

    // --- Station table and queries ---

    void stationTableIgnoresHeights()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildClimbing(alignment);
        QCOMPARE(alignment.stationStart(), 100.0);
        QCOMPARE(alignment.length(), 15.0);
        QCOMPARE(alignment.polyline().size(), 3);
        const QVector<double> expected { 0.0, 5.0, 15.0 };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(alignment.stationOfVertex(alignment.polyline().at(i), false), expected.at(i));
            QCOMPARE(alignment.stationOfVertex(alignment.polyline().at(i), true),
                100.0 + expected.at(i));
        }
    }

    void pointAtStation_data()
    {
        QTest::addColumn<double>("station");
        QTest::addColumn<Point>("expected");
        QTest::newRow("halfway along the first piece, height too") << 102.5 << Point(1.5, 2, 5);
        QTest::newRow("before the start clamps to the first vertex") << 99.0 << p0;
        QTest::newRow("at the start") << 100.0 << p0;
        QTest::newRow("at the inner vertex") << 105.0 << p1;
        QTest::newRow("inside the second piece") << 110.0 << Point(3, 9, 10);
        QTest::newRow("after the end clamps to the last vertex") << 120.0 << p2;
    }

    void pointAtStation()
    {
        QFETCH(double, station);
        QFETCH(Point, expected);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildClimbing(alignment);
        COMPARE_POINTS(alignment.pointAtStation(station), expected);
    }

    void directionAtStation_data()
    {
        QTest::addColumn<double>("station");
        QTest::addColumn<Point>("expected");
        const Point first = (p1 - p0).normalized();
        const Point second(0, 1, 0);
        QTest::newRow("within the tolerance of the inner vertex: the bisector")
            << 105.000001 << (first + second).normalized();
        QTest::newRow("inside the first piece") << 103.0 << first;
        QTest::newRow("before the start") << 99.0 << first;
        QTest::newRow("inside the last piece") << 110.0 << second;
        QTest::newRow("after the end") << 120.0 << second;
    }

    void directionAtStation()
    {
        QFETCH(double, station);
        QFETCH(Point, expected);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildClimbing(alignment);
        COMPARE_POINTS(alignment.directionAtStation(station), expected);
    }

    void normalPointsRightAndIsNotNormalisedAgain()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildClimbing(alignment);
        COMPARE_POINTS(alignment.normalAtStation(110.0), Point(1, 0, 0));
        // Climbing: the plan part of the unit direction is shorter than 1.
        const double root125 = std::sqrt(125.0);
        COMPARE_POINTS(alignment.normalAtStation(103.0), Point(4 / root125, -3 / root125, 0));
    }

    void stationOfVertexOffThePolylineIsZero()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(
            1, 1, { curveRecord(Point(0, 10, 0), 10.0, -M_PI / 2, 0.0, 8, true) }, 50.0, 0.0);
        const Segment& curve = alignment.segments().at(0);
        QVERIFY(curve.centre);
        QVERIFY(curve.control);
        const int centre = alignment.vertexIndex(curve.centre);
        QVERIFY(centre >= 0);
        QCOMPARE(alignment.stationOfVertex(std::uint32_t(centre), true), 0.0);
        QCOMPARE(
            alignment.stationOfVertex(std::uint32_t(alignment.vertexIndex(curve.control)), false),
            0.0);
        // Only the ends of segments are segment ends.
        QCOMPARE(alignment.segmentEnds().size(), 2);
        QVERIFY(!alignment.segmentEnds().contains(std::uint32_t(centre)));
    }

    void polylineIndexAtStation_data()
    {
        QTest::addColumn<double>("station");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        QTest::newRow("before the start") << 99.0 << 0 << 0;
        QTest::newRow("at the start") << 100.0 << 0 << 0;
        QTest::newRow("inside the first piece") << 103.0 << 0 << 1;
        QTest::newRow("at the inner vertex") << 105.0 << 0 << 1;
        QTest::newRow("inside the second piece") << 105.5 << 0 << 2;
        QTest::newRow("at the end") << 115.0 << 0 << 2;
        QTest::newRow("searching on from a later position") << 103.0 << 2 << 2;
        QTest::newRow("a negative start position counts as 0") << 103.0 << -4 << 1;
    }

    void polylineIndexAtStation()
    {
        QFETCH(double, station);
        QFETCH(int, from);
        QFETCH(int, expected);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildClimbing(alignment);
        QCOMPARE(alignment.polylineIndexAtStation(station, from), expected);
    }

    void emptyAlignmentAnswersZeroAndNothing()
    {
        const ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        QCOMPARE(alignment.pointAtStation(10.0), Point());
        QCOMPARE(alignment.directionAtStation(10.0), Point());
        QCOMPARE(alignment.normalAtStation(10.0), Point());
        QCOMPARE(alignment.stationOfVertex(0, true), 0.0);
        QVERIFY(alignment.polylineBetweenStations(0.0, 10.0, 1.0).isEmpty());
        QVERIFY(alignment.segmentPolylineIndices(0).isEmpty());
        QCOMPARE(alignment.polylineIndexAtStation(10.0, 0), -1);
        QCOMPARE(alignment.lineCount(), 0);
    }

    // A closed route comes back to its first vertex, which the polyline then passes twice.
    void closedRouteKeepsStationsOfBothPasses()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(1, 1,
            { lineRecord(Point(0, 0, 0), Point(10, 0, 0), 0.0),
                lineRecord(Point(10, 0, 0), Point(10, 10, 0)),
                lineRecord(Point(10, 10, 0), Point(0, 10, 0)),
                lineRecord(Point(0, 10, 0), Point(0, 0, 0)) },
            0.0, 0.0);
        QCOMPARE(alignment.polyline().size(), 5);
        QCOMPARE(alignment.polyline().first(), alignment.polyline().last());
        COMPARE_POINTS(alignment.pointAtStation(5.0), Point(5, 0, 0));
        COMPARE_POINTS(alignment.pointAtStation(35.0), Point(0, 5, 0));
        COMPARE_POINTS(alignment.directionAtStation(2.0), Point(1, 0, 0));
        comparePointLists(
            alignment.polylineBetweenStations(2.0, 8.0, 0.0), { Point(2, 0, 0), Point(8, 0, 0) });
        // Asked by vertex, the vertex passed twice answers its later distance.
        QCOMPARE(alignment.stationOfVertex(alignment.polyline().first(), false), 40.0);
    }

    // --- Building ---

    void startStationAndTotalLength_data()
    {
        QTest::addColumn<double>("firstStation");
        QTest::addColumn<double>("givenStart");
        QTest::addColumn<double>("givenTotal");
        QTest::addColumn<double>("stationStart");
        QTest::addColumn<double>("totalLength");
        const double unset = AlignmentElementRecord::noStation;
        QTest::newRow("unset station, total 0") << unset << 50.0 << 0.0 << 50.0 << 15.0;
        QTest::newRow("first element at 2500 wins") << 2500.0 << 50.0 << 0.0 << 2500.0 << 15.0;
        QTest::newRow("first element at 0 is set") << 0.0 << 50.0 << 0.0 << 0.0 << 15.0;
        QTest::newRow("declared total above 0") << unset << 0.0 << 20.0 << 0.0 << 20.0;
        QTest::newRow("negative total takes the sum") << unset << 0.0 << -3.0 << 0.0 << 15.0;
    }

    void startStationAndTotalLength()
    {
        QFETCH(double, firstStation);
        QFETCH(double, givenStart);
        QFETCH(double, givenTotal);
        QFETCH(double, stationStart);
        QFETCH(double, totalLength);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(
            3, 7, { lineRecord(p0, p1, firstStation), lineRecord(p1, p2) }, givenStart, givenTotal);
        QCOMPARE(alignment.stationStart(), stationStart);
        QCOMPARE(alignment.totalLength(), totalLength);
        QCOMPARE(alignment.length(), 15.0);
        QCOMPARE(alignment.version(), 3);
        QCOMPARE(alignment.type(), 7);
        QCOMPARE(alignment.segments().size(), 2);
        QCOMPARE(alignment.segments().at(0).startStation, stationStart);
        QCOMPARE(alignment.segments().at(1).startStation, stationStart + 5.0);
    }

    void nearlyEqualEndPointsBecomeOneVertex()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(1, 1,
            { lineRecord(Point(0, 0, 0), Point(10, 0, 0), 0.0),
                lineRecord(Point(10 + 5e-6, 0, 0), Point(20, 0, 0)) },
            0.0, 0.0);
        QCOMPARE(alignment.pointCount(), 3);
        QCOMPARE(alignment.polyline(), (QVector<std::uint32_t> { 0, 1, 2 }));
        QCOMPARE(alignment.segments().at(0).end, alignment.segments().at(1).start);
        QCOMPARE(alignment.segmentEnds().size(), 3);
        QCOMPARE(alignment.lineCount(), 2);
    }

    void segmentsReferToTheirVertices()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(1, 1,
            { lineRecord(Point(-10, 0, 0), Point(0, 0, 0), 0.0),
                curveRecord(Point(0, 10, 0), 10.0, -M_PI / 2, 0.0, 6, true) },
            0.0, 0.0);
        const Segment& line = alignment.segments().at(0);
        const Segment& curve = alignment.segments().at(1);
        QCOMPARE(line.kind, int(Segment::Line));
        QVERIFY(!line.centre);
        QVERIFY(!line.control);
        QCOMPARE(curve.kind, int(Segment::Curve));
        COMPARE_POINTS(*curve.start, Point(0, 0, 0));
        COMPARE_POINTS(*curve.end, Point(10, 10, 0));
        QCOMPARE(*curve.centre, Point(0, 10, 0));
        COMPARE_POINTS(*curve.control, Point(10, 0, 0));
        QCOMPARE(curve.radius1, 10.0);
        QCOMPARE(curve.radius2, 10.0);
        QCOMPARE(curve.turnSense, 0);
        QCOMPARE(curve.startStation, 10.0);
        QCOMPARE(alignment.length(), 10.0 + 5.0 * M_PI);
        // The polyline holds the discretised points only.
        QCOMPARE(alignment.polyline().size(), 8);
        QCOMPARE(alignment.pointCount(), 10);
    }

    void boxHoldsThePolylineOnly()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        // A flat arc far from its centre, which lies well outside the arc's box.
        alignment.setGeometry(1, 1,
            { curveRecord(Point(0, -100, 0), 100.0, M_PI / 2 - 0.3, M_PI / 2, 4, true) }, 0.0, 0.0);
        const geometry3D::BoundingBox* box = alignment.boundingBox();
        QVERIFY(box);
        QVERIFY(box->minY > -5.0);
        QCOMPARE(box->maxY, 0.0);
        QVERIFY(box->minX > -1e-9);
    }

    void buildingAgainReplacesTheGeometry()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildClimbing(alignment);
        alignment.setGeometry(
            1, 1, { lineRecord(Point(50, 0, 0), Point(50, 30, 0), 10.0) }, 0.0, 0.0);
        QCOMPARE(alignment.segments().size(), 1);
        QCOMPARE(alignment.polyline().size(), 2);
        QCOMPARE(alignment.length(), 30.0);
        QCOMPARE(alignment.segmentEnds().size(), 2);
        const Segment& segment = alignment.segments().at(0);
        QCOMPARE(alignment.vertexIndex(segment.start), int(alignment.polyline().at(0)));
        QCOMPARE(*segment.end, Point(50, 30, 0));
        COMPARE_POINTS(alignment.pointAtStation(25.0), Point(50, 15, 0));
    }

    void polylineBetweenStations_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QVector<Point>>("expected");
        QTest::newRow("inside one piece: the two points")
            << 2.0 << 4.0 << 0.0 << QVector<Point> { Point(2, 0, 0), Point(4, 0, 0) };
        QTest::newRow("a after b: nothing") << 4.0 << 2.0 << 0.0 << QVector<Point>();
        QTest::newRow("before the start: nothing") << -10.0 << -1.0 << 0.0 << QVector<Point>();
        QTest::newRow("after the end: nothing") << 31.0 << 40.0 << 0.0 << QVector<Point>();
        QTest::newRow("vertices strictly between, ends clamped")
            << -5.0 << 15.0 << 0.0
            << QVector<Point> { Point(0, 0, 0), Point(10, 0, 0), Point(15, 0, 0) };
        QTest::newRow("starting at a vertex does not repeat it")
            << 10.0 << 25.0 << 0.0
            << QVector<Point> { Point(10, 0, 0), Point(20, 0, 0), Point(20, 5, 0) };
        QTest::newRow("an offset moves to the right")
            << 5.0 << 15.0 << 2.0
            << QVector<Point> { Point(5, -2, 0), Point(10, -2, 0), Point(15, -2, 0) };
        QTest::newRow("a negative offset moves to the left")
            << 2.0 << 4.0 << -1.0 << QVector<Point> { Point(2, 1, 0), Point(4, 1, 0) };
        // At the bend (20, 0, 0) the bisector turns the offset by 45 degrees; the end point at
        // the bend takes the piece starting there.
        QTest::newRow("offset at a bend along the bisector")
            << 15.0 << 25.0 << 1.0
            << QVector<Point> { Point(15, -1, 0), Point(20 + M_SQRT1_2, -M_SQRT1_2, 0),
                   Point(21, 5, 0) };
        QTest::newRow("offset at an end on a vertex")
            << 5.0 << 20.0 << 1.0
            << QVector<Point> { Point(5, -1, 0), Point(10, -1, 0), Point(21, 0, 0) };
    }

    void polylineBetweenStations()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, offset);
        QFETCH(QVector<Point>, expected);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildBent(alignment);
        comparePointLists(alignment.polylineBetweenStations(a, b, offset), expected);
    }

    void segmentPolylineIndices_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QVector<std::uint32_t>>("expected");
        QTest::newRow("start to end") << 0 << 2 << 0 << QVector<std::uint32_t> { 0, 1, 2 };
        QTest::newRow("one piece") << 1 << 2 << 0 << QVector<std::uint32_t> { 1, 2 };
        QTest::newRow("reversed: end before start") << 2 << 0 << 0 << QVector<std::uint32_t>();
        QTest::newRow("no start point") << -1 << 2 << 0 << QVector<std::uint32_t>();
        QTest::newRow("index outside the segments") << 0 << 2 << 1 << QVector<std::uint32_t>();
        QTest::newRow("negative index") << 0 << 2 << -1 << QVector<std::uint32_t>();
    }

    void segmentPolylineIndices()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, segment);
        QFETCH(QVector<std::uint32_t>, expected);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometryFromData(
            pointList({ Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0) }), { 0, 1, 2 },
            { segmentData(QStringLiteral("line"), start, end, 20.0) });
        QCOMPARE(alignment.segmentPolylineIndices(segment), expected);
    }

    void lineCountOfOneVertexIsZero()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometryFromData(pointList({ Point(1, 2, 3) }), { 0 }, {});
        QCOMPARE(alignment.polyline().size(), 1);
        QCOMPARE(alignment.lineCount(), 0);
        COMPARE_POINTS(alignment.pointAtStation(4.0), Point(1, 2, 3));
        QCOMPARE(alignment.directionAtStation(4.0), Point());
    }

    void fromDataReadsKindsAndRunsStations()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        AlignmentSegmentData curve = segmentData(QStringLiteral("Curve"), 1, 2, 12.0);
        curve.center = 3;
        curve.intersect = 99;
        curve.radius = 30.0;
        AlignmentSegmentData spiral = segmentData(QStringLiteral("SPIRAL"), 2, 4, 5.0);
        spiral.radiusEnd = 80.0;
        alignment.setGeometryFromData(pointList({ Point(0, 0, 0), Point(10, 0, 0), Point(20, 5, 0),
                                          Point(10, 30, 0), Point(25, 8, 0) }),
            { 0, 1, 2, 4, 7 },
            { segmentData(QStringLiteral("line"), 0, 1, 10.0), curve, spiral,
                segmentData(QStringLiteral("clothoid"), 4, 4, 1.0) });
        // The index 7 names no stored point.
        QCOMPARE(alignment.polyline().size(), 4);
        const QVector<Segment>& segments = alignment.segments();
        QCOMPARE(segments.size(), 4);
        QCOMPARE(segments.at(0).kind, int(Segment::Line));
        QCOMPARE(segments.at(1).kind, int(Segment::Curve));
        QCOMPARE(segments.at(2).kind, int(Segment::Spiral));
        QCOMPARE(segments.at(3).kind, int(Segment::Undefined));
        QCOMPARE(*segments.at(1).centre, Point(10, 30, 0));
        QVERIFY(!segments.at(1).control);
        QCOMPARE(segments.at(1).radius1, 30.0);
        QCOMPARE(segments.at(2).radius2, 80.0);
        QCOMPARE(segments.at(0).startStation, 0.0);
        QCOMPARE(segments.at(1).startStation, 10.0);
        QCOMPARE(segments.at(2).startStation, 22.0);
        QCOMPARE(segments.at(3).startStation, 27.0);
        QCOMPARE(alignment.length(), 28.0);
    }

    void copyKeepsThePrefixAndItsOwnVertices()
    {
        ObjectAlignment original(nullptr, QStringLiteral("a"), QStringLiteral("A1"));
        original.setGeometry(2, 5,
            { lineRecord(Point(-10, 0, 0), Point(0, 0, 0), 300.0),
                curveRecord(Point(0, 10, 0), 10.0, -M_PI / 2, 0.0, 6, true) },
            0.0, 99.0);
        QCOMPARE(original.prefix(), QStringLiteral("A1"));

        ObjectAlignment copy(nullptr, QStringLiteral("b"), QStringLiteral("B"));
        copy.copyAlignmentFrom(original);
        copy.setName(QStringLiteral("renamed"));
        QCOMPARE(copy.prefix(), QStringLiteral("A1"));
        QCOMPARE(copy.stationStart(), 300.0);
        QCOMPARE(copy.totalLength(), 99.0);
        QCOMPARE(copy.length(), original.length());
        QCOMPARE(copy.version(), 2);
        QCOMPARE(copy.type(), 5);
        QCOMPARE(copy.polyline(), original.polyline());
        QCOMPARE(copy.points(), original.points());
        QCOMPARE(copy.segmentEnds(), original.segmentEnds());
        QCOMPARE(copy.segments().size(), original.segments().size());
        for (int i = 0; i < copy.segments().size(); ++i) {
            const Segment& mine = copy.segments().at(i);
            const Segment& theirs = original.segments().at(i);
            QCOMPARE(mine.kind, theirs.kind);
            QCOMPARE(mine.startStation, theirs.startStation);
            QCOMPARE(mine.radius1, theirs.radius1);
            QCOMPARE(copy.vertexIndex(mine.start), original.vertexIndex(theirs.start));
            QCOMPARE(copy.vertexIndex(mine.centre), original.vertexIndex(theirs.centre));
            QCOMPARE(copy.vertexIndex(mine.control), original.vertexIndex(theirs.control));
            QVERIFY(original.vertexIndex(mine.start) < 0);
        }
        COMPARE_POINTS(copy.pointAtStation(305.0), Point(-5, 0, 0));
    }

    void transformKeepsStations()
    {
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildClimbing(alignment);
        geometry3D::STR move;
        move.reset();
        move.translation = Point(1000, 2000, 5);
        alignment.transform(move);
        QCOMPARE(alignment.stationStart(), 100.0);
        QCOMPARE(alignment.length(), 15.0);
        COMPARE_POINTS(alignment.pointAtStation(102.5), Point(1001.5, 2002, 10));
        QCOMPARE(alignment.boundingBox()->minX, 1000.0);
    }

    void subAlignments()
    {
        ObjectAlignment parent(nullptr, QStringLiteral("p"), QStringLiteral("P"));
        QVERIFY(!parent.hasGeometricChildren());
        ObjectAlignment child(&parent, QStringLiteral("c"), QStringLiteral("C"));
        QVERIFY(parent.hasGeometricChildren());
        QVERIFY(child.isSubElement());
        QVERIFY(!parent.isSubElement());
        QVERIFY(ObjectAlignment::hasAlignmentParent(&child));
        QVERIFY(!ObjectAlignment::hasAlignmentParent(&parent));
        QVERIFY(!ObjectAlignment::hasAlignmentParent(nullptr));
        parent.removeChild(&child);
    }
};

QTEST_GUILESS_MAIN(TestAlignmentStations)
#include "tst_alignmentStations.moc"
