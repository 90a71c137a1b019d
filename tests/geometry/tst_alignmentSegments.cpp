// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/Segment.h"
#include "geometry/geometry3D/alignmentCurves.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

using geometry3D::Point;
using geometry3D::Segment;

namespace {

constexpr double pi = 3.14159265358979323846;
const double infinity = std::numeric_limits<double>::infinity();
const double h = std::sqrt(0.5);

bool near(const Point& a, const Point& b, double tolerance) { return nearlyEqual(a, b, tolerance); }

// Reference for any spiral, independent of the series: the curvature changes linearly from 1/r1
// to 1/r2, so the heading is bearing + sense * (s/r1 + (1/r2 - 1/r1) s^2 / (2L)); the point is
// the integral of the heading's direction (Simpson's rule).
Point integratedSpiral(double station, double r1, double r2, double length, const Point& start,
    double bearing, bool ccw)
{
    const double sense = ccw ? 1.0 : -1.0;
    const double k1 = 1.0 / r1;
    const double k2 = 1.0 / r2;
    auto heading
        = [&](double s) { return bearing + sense * (k1 * s + (k2 - k1) * s * s / (2.0 * length)); };
    const int steps = 2000;
    const double step = station / steps;
    double x = 0.0;
    double y = 0.0;
    for (int i = 0; i <= steps; ++i) {
        const double weight = (i == 0 || i == steps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        x += weight * std::cos(heading(i * step));
        y += weight * std::sin(heading(i * step));
    }
    return Point(start.x + x * step / 3.0, start.y + y * step / 3.0, start.z);
}

// The intersection of the start tangent (bearing) with the end tangent of a spiral.
Point tangentIntersection(const Point& start, double bearing, const Point& end, double endBearing)
{
    const double dx1 = std::cos(bearing), dy1 = std::sin(bearing);
    const double dx2 = std::cos(endBearing), dy2 = std::sin(endBearing);
    const double det = dx1 * (-dy2) - dy1 * (-dx2);
    const double t = ((end.x - start.x) * (-dy2) - (end.y - start.y) * (-dx2)) / det;
    return Point(start.x + t * dx1, start.y + t * dy1, start.z);
}

} // namespace

class TestAlignmentSegments : public QObject
{
    Q_OBJECT

private slots:
    void typeNames_data();
    void typeNames();
    void lineStationsTangentAndNormal();
    void quarterArc();
    void arcInAVerticalPlane();
    void arcTurnsTheWayItsLengthAndSenseSay_data();
    void arcTurnsTheWayItsLengthAndSenseSay();
    void longArcIsDrawnTheLongWay();
    void arcPointCounts();
    void clothoidExample();
    void spiralMatchesIntegratedCurvature_data();
    void spiralMatchesIntegratedCurvature();
    void spiralSegmentFollowsTheClothoid();
    void spiralPointCounts_data();
    void spiralPointCounts();
    void appendPointsKeepsEarlierPoints();
    void segmentsWithoutFormulaOrVertices();
};

void TestAlignmentSegments::typeNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<QString>("name");
    QTest::newRow("line") << 1 << false << "Line";
    QTest::newRow("curve") << 2 << false << "Curve";
    QTest::newRow("spiral") << 3 << false << "Spiral";
    QTest::newRow("undefined") << 0 << false << "undefined";
    QTest::newRow("unknown") << 7 << false << "undefined";
    QTest::newRow("translated without translator") << 2 << true << "Curve";
}

void TestAlignmentSegments::typeNames()
{
    QFETCH(int, kind);
    QFETCH(bool, translate);
    QFETCH(QString, name);
    QCOMPARE(Segment::typeName(kind, translate), name);
}

void TestAlignmentSegments::lineStationsTangentAndNormal()
{
    const Point start(0, 0, 0);
    const Point end(10, 0, 0);
    Segment line;
    line.kind = Segment::Line;
    line.start = &start;
    line.end = &end;
    line.length = 10;

    bool ok = false;
    COMPARE_POINTS(line.pointAt(4, ok), Point(4, 0, 0));
    QVERIFY(ok);
    QCOMPARE(line.pointAt(10, ok), end);
    QVERIFY(ok);
    QCOMPARE(line.pointAt(10.5, ok), Point());
    QVERIFY(!ok);
    QCOMPARE(line.pointAt(-0.1, ok), Point());
    QVERIFY(!ok);
    QCOMPARE(line.tangentAt(3, ok), Point(1, 0, 0));
    QVERIFY(ok);
    QCOMPARE(line.normalAt(3, ok), Point(0, -1, 0));
    QVERIFY(ok);

    // A copy refers to the same vertices.
    const Segment copy = line;
    QCOMPARE(copy.end, &end);
}

void TestAlignmentSegments::quarterArc()
{
    const Point start(1, 0, 0);
    const Point centre(0, 0, 0);
    const Point end(0, 1, 0);
    Segment arc;
    arc.kind = Segment::Curve;
    arc.start = &start;
    arc.end = &end;
    arc.centre = &centre;
    arc.length = pi / 2;
    arc.radius1 = arc.radius2 = 1;

    bool ok = false;
    COMPARE_POINTS(arc.pointAt(pi / 4, ok), Point(h, h, 0));
    QVERIFY(ok);
    COMPARE_POINTS(arc.tangentAt(pi / 4, ok), Point(h, -h, 0));
    QVERIFY(ok);
    COMPARE_POINTS(arc.normalAt(pi / 4, ok), Point(-h, -h, 0));
    QVERIFY(ok);
    COMPARE_POINTS(arc.pointAt(pi / 2, ok), end);
    arc.tangentAt(2, ok);
    QVERIFY(!ok);
}

void TestAlignmentSegments::arcInAVerticalPlane()
{
    // Rotation axis (1, 1, 0) / sqrt 2: every element of the rotation matrix is used.
    const Point start(0, 0, 1);
    const Point centre(0, 0, 0);
    const Point end(h, -h, 0);
    Segment arc;
    arc.kind = Segment::Curve;
    arc.start = &start;
    arc.end = &end;
    arc.centre = &centre;
    arc.length = pi / 2;

    bool ok = false;
    COMPARE_POINTS(arc.pointAt(pi / 4, ok), Point(0.5, -0.5, h));
    COMPARE_POINTS(arc.pointAt(pi / 6, ok), Point(0.5 * h, -0.5 * h, std::sqrt(3.0) / 2));
    COMPARE_POINTS(arc.pointAt(pi / 2, ok), end);
    // Drawn the same way.
    const QVector<Point> points = geometry3D::arcPoints(start, centre, end, 2);
    COMPARE_POINTS(points.at(1), Point(0.5, -0.5, h));
}

void TestAlignmentSegments::arcTurnsTheWayItsLengthAndSenseSay_data()
{
    QTest::addColumn<Point>("start");
    QTest::addColumn<Point>("end");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("turnSense");
    QTest::addColumn<double>("station");
    QTest::addColumn<Point>("expected");

    // Unit circle about the origin; the length decides between the short and the long way.
    QTest::newRow("three quarters counter-clockwise")
        << Point(1, 0, 0) << Point(0, -1, 0) << 1.5 * pi << 0 << pi / 2 << Point(0, 1, 0);
    QTest::newRow("three quarters counter-clockwise, sense stored")
        << Point(1, 0, 0) << Point(0, -1, 0) << 1.5 * pi << 1 << pi / 2 << Point(0, 1, 0);
    QTest::newRow("three quarters clockwise")
        << Point(1, 0, 0) << Point(0, 1, 0) << 1.5 * pi << 0 << pi / 2 << Point(0, -1, 0);
    QTest::newRow("three quarters clockwise, sense stored")
        << Point(1, 0, 0) << Point(0, 1, 0) << 1.5 * pi << -1 << pi << Point(-1, 0, 0);
    QTest::newRow("quarter clockwise, sense stored")
        << Point(1, 0, 0) << Point(0, -1, 0) << 0.5 * pi << -1 << pi / 4 << Point(h, -h, 0);
    QTest::newRow("half turn counter-clockwise")
        << Point(1, 0, 0) << Point(-1, 0, 0) << pi << 1 << pi / 2 << Point(0, 1, 0);
    QTest::newRow("half turn clockwise")
        << Point(1, 0, 0) << Point(-1, 0, 0) << pi << -1 << pi / 2 << Point(0, -1, 0);
}

void TestAlignmentSegments::arcTurnsTheWayItsLengthAndSenseSay()
{
    QFETCH(Point, start);
    QFETCH(Point, end);
    QFETCH(double, length);
    QFETCH(int, turnSense);
    QFETCH(double, station);
    QFETCH(Point, expected);

    const Point centre(0, 0, 0);
    Segment arc;
    arc.kind = Segment::Curve;
    arc.start = &start;
    arc.end = &end;
    arc.centre = &centre;
    arc.length = length;
    arc.radius1 = arc.radius2 = 1;
    arc.turnSense = turnSense;
    bool ok = false;
    COMPARE_POINTS(arc.pointAt(station, ok), expected);
    QVERIFY(ok);
    COMPARE_POINTS(arc.pointAt(length, ok), end);
}

void TestAlignmentSegments::longArcIsDrawnTheLongWay()
{
    // Three quarters of a circle of radius 2 counter-clockwise from (2, 0) to (0, -2).
    const Point start(2, 0, 5);
    const Point centre(0, 0, 5);
    const Point end(0, -2, 5);
    Segment arc;
    arc.kind = Segment::Curve;
    arc.start = &start;
    arc.end = &end;
    arc.centre = &centre;
    arc.length = 3 * pi;
    arc.radius1 = arc.radius2 = 2;

    QVector<Point> points;
    arc.appendPoints(points, 6);
    QCOMPARE(points.size(), 7);
    QCOMPARE(points.first(), start);
    QCOMPARE(points.last(), end);
    for (int i = 0; i < points.size(); ++i) {
        const double angle = i * pi / 4;
        COMPARE_POINTS(points.at(i), Point(2 * std::cos(angle), 2 * std::sin(angle), 5));
    }
}

void TestAlignmentSegments::arcPointCounts()
{
    const Point start(1, 0, 0);
    const Point centre(0, 0, 0);
    const Point end(0, 1, 0);
    const QVector<Point> four = geometry3D::arcPoints(start, centre, end, 4);
    QCOMPARE(four.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const double angle = i * pi / 8;
        COMPARE_POINTS(four.at(i), Point(std::cos(angle), std::sin(angle), 0));
    }
    QCOMPARE(geometry3D::arcPoints(start, centre, end, 1), (QVector<Point> { start, end }));
    QCOMPARE(geometry3D::arcPoints(start, centre, end, 0), (QVector<Point> { start, end }));
    QCOMPARE(geometry3D::arcPoints(start, centre, end, 90).size(), 91);
}

void TestAlignmentSegments::clothoidExample()
{
    // From a straight line into radius 100 over 50: A^2 = 5000.
    const Point origin(0, 0, 0);
    const Point p50 = geometry3D::spiralPoint(50, infinity, 100, 50, origin, 0, true);
    QVERIFY2(near(p50, Point(49.6884, 4.1481, 0), 1e-4), QTest::toString(p50));
    const Point p25 = geometry3D::spiralPoint(25, infinity, 100, 50, origin, 0, true);
    QVERIFY2(near(p25, Point(24.9902, 0.5207, 0), 1e-4), QTest::toString(p25));
    // The clockwise mirror.
    const Point cw50 = geometry3D::spiralPoint(50, infinity, 100, 50, origin, 0, false);
    QVERIFY(near(cw50, Point(p50.x, -p50.y, 0), 1e-12));
    const Point cw25 = geometry3D::spiralPoint(25, infinity, 100, 50, origin, 0, false);
    QVERIFY(near(cw25, Point(p25.x, -p25.y, 0), 1e-12));
    // z is the start's.
    QCOMPARE(geometry3D::spiralPoint(10, infinity, 100, 50, Point(1, 2, 7), 0, true).z, 7.0);
}

void TestAlignmentSegments::spiralMatchesIntegratedCurvature_data()
{
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<bool>("ccw");
    QTest::addColumn<double>("station");

    QTest::newRow("entry, ccw") << infinity << 100.0 << 50.0 << 0.0 << true << 37.0;
    QTest::newRow("entry, cw, turned") << infinity << 250.0 << 80.0 << 2.0 << false << 80.0;
    QTest::newRow("exit, ccw") << 100.0 << infinity << 50.0 << 0.3 << true << 30.0;
    QTest::newRow("exit, cw") << 150.0 << infinity << 60.0 << 4.0 << false << 60.0;
    QTest::newRow("between radii, tightening") << 200.0 << 100.0 << 50.0 << 1.0 << true << 40.0;
    QTest::newRow("between radii, widening, cw") << 100.0 << 200.0 << 50.0 << 5.5 << false << 50.0;
    QTest::newRow("equal radii: an arc") << 300.0 << 300.0 << 100.0 << 0.5 << true << 70.0;
    QTest::newRow("two straight ends") << infinity << infinity << 20.0 << 0.7 << false << 20.0;
}

void TestAlignmentSegments::spiralMatchesIntegratedCurvature()
{
    QFETCH(double, r1);
    QFETCH(double, r2);
    QFETCH(double, length);
    QFETCH(double, bearing);
    QFETCH(bool, ccw);
    QFETCH(double, station);

    const Point start(10, -20, 3);
    const Point actual = geometry3D::spiralPoint(station, r1, r2, length, start, bearing, ccw);
    const Point expected = integratedSpiral(station, r1, r2, length, start, bearing, ccw);
    QVERIFY2(near(actual, expected, 1e-5),
        qPrintable(QStringLiteral("%1 instead of %2")
                       .arg(QString::fromLatin1(QTest::toString(actual)),
                           QString::fromLatin1(QTest::toString(expected)))));
}

void TestAlignmentSegments::spiralSegmentFollowsTheClothoid()
{
    for (const bool ccw : { true, false }) {
        const double sense = ccw ? 1.0 : -1.0;
        const Point start(0, 0, 0);
        const Point end = geometry3D::spiralPoint(50, infinity, 100, 50, start, 0, ccw);
        // The end tangent turned by L / (2 R) = 0.25.
        const Point control = tangentIntersection(start, 0, end, sense * 0.25);
        Segment spiral;
        spiral.kind = Segment::Spiral;
        spiral.start = &start;
        spiral.end = &end;
        spiral.control = &control;
        spiral.length = 50;
        spiral.radius1 = infinity;
        spiral.radius2 = 100;

        QCOMPARE(spiral.spiralCounterClockwise(), ccw);
        bool ok = false;
        const Point half = spiral.pointAt(25, ok);
        QVERIFY(ok);
        QVERIFY2(near(half, Point(24.9902, sense * 0.5207, 0), 1e-4), QTest::toString(half));
        // Not the Bezier point through the control point.
        const Point bezier = start * 0.25 + control * 0.5 + end * 0.25;
        QVERIFY(half.distance(bezier) > 1e-3);
        QVERIFY(near(spiral.pointAt(50, ok), end, 1e-9));
        spiral.pointAt(50.01, ok);
        QVERIFY(!ok);

        QVector<Point> points;
        spiral.appendPoints(points, 2);
        QCOMPARE(points.size(), 3);
        QVERIFY(near(points.at(1), half, 1e-12));
    }
}

void TestAlignmentSegments::spiralPointCounts_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("count");
    QTest::newRow("five steps") << 50.0 << 5 << 6;
    QTest::newRow("no step") << 50.0 << 0 << 2;
    QTest::newRow("one step") << 50.0 << 1 << 2;
    QTest::newRow("tenths") << 1.0 << 10 << 11;
    QTest::newRow("thirds of 0.3") << 0.3 << 3 << 4;
    QTest::newRow("no length") << 0.0 << 5 << 2;
}

void TestAlignmentSegments::spiralPointCounts()
{
    QFETCH(double, length);
    QFETCH(int, n);
    QFETCH(int, count);
    const Point start(0, 0, 0);
    const Point end(length, 1, 0); // the stored end, whatever the curve gives
    const QVector<Point> points
        = geometry3D::spiralPoints(start, end, length, infinity, 100, 0, true, n);
    QCOMPARE(points.size(), count);
    QCOMPARE(points.first(), start);
    QCOMPARE(points.last(), end);
    for (int i = 1; i + 1 < points.size(); ++i)
        QCOMPARE(points.at(i),
            geometry3D::spiralPoint(i * length / n, infinity, 100, length, start, 0, true));
}

void TestAlignmentSegments::appendPointsKeepsEarlierPoints()
{
    const Point a(0, 0, 0), b(10, 0, 0), centre(10, 10, 0), c(20, 10, 0);
    Segment line;
    line.kind = Segment::Line;
    line.start = &a;
    line.end = &b;
    line.length = 10;
    Segment arc;
    arc.kind = Segment::Curve;
    arc.start = &b;
    arc.end = &c;
    arc.centre = &centre;
    arc.length = 5 * pi;
    arc.radius1 = arc.radius2 = 10;

    QVector<Point> points { Point(-5, 0, 0) };
    line.appendPoints(points, 8);
    QCOMPARE(points, (QVector<Point> { Point(-5, 0, 0), a, b }));
    arc.appendPoints(points, 4);
    QCOMPARE(points.size(), 3 + 5);
    QCOMPARE(points.at(2), b);
    QCOMPARE(points.at(3), b);
    QCOMPARE(points.last(), c);
}

void TestAlignmentSegments::segmentsWithoutFormulaOrVertices()
{
    const Point a(0, 0, 0), b(1, 0, 0);
    Segment undefined;
    undefined.start = &a;
    undefined.end = &b;
    undefined.length = 1;
    bool ok = true;
    QCOMPARE(undefined.pointAt(0.5, ok), Point());
    QVERIFY(!ok);
    QVector<Point> points { a };
    undefined.appendPoints(points, 3);
    QCOMPARE(points.size(), 1);

    Segment spiral;
    spiral.kind = Segment::Spiral;
    spiral.start = &a;
    spiral.end = &b;
    spiral.length = 1;
    ok = true;
    spiral.pointAt(0.5, ok); // no control point
    QVERIFY(!ok);
    ok = true;
    spiral.tangentAt(0.5, ok);
    QVERIFY(!ok);

    Segment curve;
    curve.kind = Segment::Curve;
    curve.start = &a;
    curve.end = &b;
    curve.length = 1;
    ok = true;
    curve.normalAt(0.5, ok); // no centre
    QVERIFY(!ok);
}

QTEST_GUILESS_MAIN(TestAlignmentSegments)
#include "tst_alignmentSegments.moc"
