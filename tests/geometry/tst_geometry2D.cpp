// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/Line.h"
#include "geometry/geometry2D/LineSegment.h"
#include "geometry/geometry2D/Point.h"
#include "geometry/geometry2D/Rectangle.h"
#include "geometry/geometry2D/predicates.h"

#include <QDataStream>
#include <QtTest>

#include <cmath>

using geometry2D::LineSegment;
using geometry2D::Point;

Q_DECLARE_METATYPE(geometry2D::Point)
Q_DECLARE_METATYPE(geometry2D::LineSegment)

namespace QTest {
template <> inline char* toString(const Point& p)
{
    return qstrdup(
        QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17).toUtf8().constData());
}
} // namespace QTest

namespace {

const QList<Point> square { Point(0, 0), Point(2, 0), Point(2, 2), Point(0, 2) };

bool near(const Point& a, const Point& b)
{
    return std::abs(a.x - b.x) < 1e-12 && std::abs(a.y - b.y) < 1e-12;
}

} // namespace

class TestGeometry2D : public QObject
{
    Q_OBJECT

private slots:
    void bearing_data()
    {
        QTest::addColumn<Point>("end");
        QTest::addColumn<double>("bearing");
        QTest::newRow("north-east") << Point(1, 1) << M_PI / 4;
        QTest::newRow("east") << Point(1, 0) << 0.0;
        QTest::newRow("north") << Point(0, 1) << M_PI / 2;
        QTest::newRow("west") << Point(-1, 0) << M_PI;
        QTest::newRow("south-west") << Point(-1, -1) << 5 * M_PI / 4;
        QTest::newRow("south") << Point(0, -1) << 3 * M_PI / 2;
        QTest::newRow("south-east") << Point(1, -1) << 7 * M_PI / 4;
        QTest::newRow("zero length") << Point(0, 0) << 3 * M_PI / 2;
    }
    void bearing()
    {
        QFETCH(Point, end);
        QFETCH(double, bearing);
        const LineSegment segment(Point(0, 0), end);
        QVERIFY(std::abs(segment.bearing() - bearing) < 1e-12);
        QVERIFY(std::abs(segment.bearingDegrees() - bearing * 180 / M_PI) < 1e-9);
    }

    void segmentIntersection_data()
    {
        QTest::addColumn<LineSegment>("first");
        QTest::addColumn<LineSegment>("second");
        QTest::addColumn<bool>("intersects");
        QTest::addColumn<Point>("point");
        QTest::newRow("crossing") << LineSegment({ 0, 0 }, { 2, 2 })
                                  << LineSegment({ 0, 2 }, { 2, 0 }) << true << Point(1, 1);
        QTest::newRow("meeting at an end")
            << LineSegment({ 0, 0 }, { 2, 0 }) << LineSegment({ 2, 0 }, { 2, 5 }) << true
            << Point(2, 0);
        QTest::newRow("apart") << LineSegment({ 0, 0 }, { 1, 1 }) << LineSegment({ 3, 0 }, { 2, 1 })
                               << false << Point();
        QTest::newRow("parallel") << LineSegment({ 0, 0 }, { 4, 0 })
                                  << LineSegment({ 0, 1 }, { 4, 1 }) << false << Point();
        QTest::newRow("collinear, inside")
            << LineSegment({ 0, 0 }, { 4, 0 }) << LineSegment({ 1, 0 }, { 2, 0 }) << true
            << Point(1, 0);
        QTest::newRow("collinear, reversed inside")
            << LineSegment({ 0, 0 }, { 4, 0 }) << LineSegment({ 3, 0 }, { 1, 0 }) << true
            << Point(3, 0);
        QTest::newRow("collinear, sticking out")
            << LineSegment({ 0, 0 }, { 4, 0 }) << LineSegment({ 3, 0 }, { 5, 0 }) << false
            << Point();
        QTest::newRow("collinear, around") << LineSegment({ 1, 0 }, { 2, 0 })
                                           << LineSegment({ 0, 0 }, { 4, 0 }) << false << Point();
        QTest::newRow("collinear, vertical")
            << LineSegment({ 1, 0 }, { 1, 6 }) << LineSegment({ 1, 2 }, { 1, 3 }) << true
            << Point(1, 2);
        QTest::newRow("degenerate") << LineSegment({ 1, 1 }, { 1, 1 })
                                    << LineSegment({ 0, 0 }, { 2, 2 }) << false << Point();
    }
    void segmentIntersection()
    {
        QFETCH(LineSegment, first);
        QFETCH(LineSegment, second);
        QFETCH(bool, intersects);
        QFETCH(Point, point);
        Point out(-7, -7);
        QCOMPARE(first.intersect(second, out), intersects);
        if (intersects)
            QVERIFY2(near(out, point), QTest::toString(out));
        else
            QCOMPARE(out, Point(-7, -7));
    }

    void lineAndSegmentIntersection()
    {
        Point out;
        QVERIFY(Point(0, 0).lineIntersection(Point(1, 0), Point(5, 1), Point(5, 2), out, 1e-9));
        QVERIFY(near(out, Point(5, 0)));
        // The lines meet, the segments do not; the point is written anyway.
        out = Point();
        QVERIFY(!Point(0, 0).segmentsIntersect(Point(1, 0), Point(5, 1), Point(5, 2), out, 1e-9));
        QVERIFY(near(out, Point(5, 0)));
        // Meeting at an end point within the tolerance.
        QVERIFY(Point(0, 0).segmentsIntersect(
            Point(2, 0), Point(2.0000001, 0), Point(3, 3), out, 1e-6));
        QVERIFY(!Point(0, 0).lineIntersection(Point(1, 1), Point(0, 1), Point(1, 2), out, 1e-9));
        QVERIFY(!Point(0, 0).lineIntersection(Point(0, 0), Point(0, 1), Point(1, 2), out, 1e-9));
    }

    void crossingIsStrict()
    {
        QVERIFY(geometry2D::segmentsCross(Point(0, 0), Point(2, 2), Point(0, 2), Point(2, 0)));
        QVERIFY(!geometry2D::segmentsCross(Point(0, 0), Point(2, 2), Point(2, 2), Point(3, 0)));
        QVERIFY(!geometry2D::segmentsCross(Point(0, 0), Point(2, 0), Point(1, 0), Point(1, 3)));
        QVERIFY(!geometry2D::segmentsCross(Point(0, 0), Point(2, 0), Point(1, 0), Point(3, 0)));
    }

    void sidesAreasAndDistances()
    {
        QVERIFY(Point(0, 1).sideOfLine(Point(0, 0), Point(1, 0)) > 0);
        QVERIFY(Point(0, -1).sideOfLine(Point(0, 0), Point(1, 0)) < 0);
        QCOMPARE(Point(5, 0).sideOfLine(Point(0, 0), Point(1, 0)), 0.0);
        QCOMPARE(geometry2D::signedDistanceToLine(Point(3, 2), Point(0, 0), Point(4, 0)), 2.0);
        QCOMPARE(geometry2D::signedDistanceToLine(Point(3, -2), Point(0, 0), Point(4, 0)), -2.0);
        QCOMPARE(geometry2D::triangleArea(Point(0, 0), Point(4, 0), Point(0, 3)), 6.0);
        QCOMPARE(geometry2D::triangleArea(Point(0, 0), Point(0, 3), Point(4, 0)), -6.0);
        QCOMPARE(geometry2D::distance(1, 1, 4, 5), 5.0);
        QCOMPARE(geometry2D::squaredDistance(1, 1, 4, 5), 25.0);
        QCOMPARE(Point(1, 1).distance(Point(4, 5)), 5.0);
        QVERIFY(Point(0, 0).isNear(Point(3, 4), 5.0));
        QVERIFY(!Point(0, 0).isNear(Point(3, 4), 4.99));
        QVERIFY(Point(2.05, 1).isInBoxOf(Point(2, 2), Point(0, 0), 0.05));
        QVERIFY(!Point(2.05, 1).isInBoxOf(Point(2, 2), Point(0, 0), 0.01));
        QCOMPARE(geometry2D::minCorner(Point(3, -1), Point(0, 2)), Point(0, -1));
        QCOMPARE(geometry2D::maxCorner(Point(3, -1), Point(0, 2)), Point(3, 2));
    }

    void pointInTriangle_data()
    {
        QTest::addColumn<Point>("p");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << Point(1, 1) << false << 1;
        QTest::newRow("inside, clockwise") << Point(1, 1) << true << 1;
        QTest::newRow("outside") << Point(3, 3) << false << 0;
        QTest::newRow("outside, clockwise") << Point(3, 3) << true << 0;
        QTest::newRow("beyond one edge") << Point(-1, 1) << false << 0;
        QTest::newRow("on an edge") << Point(2, 0) << false << 1;
    }
    void pointInTriangle()
    {
        QFETCH(Point, p);
        QFETCH(bool, clockwise);
        QFETCH(int, expected);
        const Point a(0, 0), b(4, 0), c(0, 4);
        const int result = clockwise ? geometry2D::pointInTriangle(p, a, c, b, 1e-9)
                                     : geometry2D::pointInTriangle(p, a, b, c, 1e-9);
        QCOMPARE(result, expected);
    }

    void pointInConvexPolygon()
    {
        QCOMPARE(geometry2D::pointInConvexPolygon(Point(1, 0), square, 1e-9), 0);
        QCOMPARE(geometry2D::pointInConvexPolygon(Point(1, 1), square, 1e-9), 1);
        QCOMPARE(geometry2D::pointInConvexPolygon(Point(3, 1), square, 1e-9), -1);
        // On the line of an edge, but beyond it.
        QCOMPARE(geometry2D::pointInConvexPolygon(Point(3, 0), square, 1e-9), -1);
        QList<Point> clockwise = square;
        std::reverse(clockwise.begin(), clockwise.end());
        QCOMPARE(geometry2D::pointInConvexPolygon(Point(1, 1), clockwise, 1e-9), -1);
        QCOMPARE(geometry2D::pointInConvexPolygon(Point(1, 1), square.mid(0, 2), 1e-9), -1);
    }

    void pointIndexInList()
    {
        QCOMPARE(geometry2D::pointIndexInList(square, Point(2.001, 2), 0.01), 2);
        QCOMPARE(geometry2D::pointIndexInList(square, Point(1, 1), 0.01), -1);
        QCOMPARE(geometry2D::pointIndexInList({}, Point(1, 1), 0.01), -1);
    }

    void insertIntoConvexPolygon()
    {
        QList<Point> polygon { Point(0, 0) };
        geometry2D::insertIntoConvexPolygon(polygon, Point(2, 0));
        QCOMPARE(polygon.size(), 2);
        geometry2D::insertIntoConvexPolygon(polygon, Point(2, 2));
        QCOMPARE(polygon.size(), 3);

        QList<Point> triangle { Point(0, 0), Point(2, 0), Point(0, 2) };
        geometry2D::insertIntoConvexPolygon(triangle, Point(2, 2));
        QCOMPARE(triangle, (QList<Point> { Point(0, 0), Point(2, 0), Point(2, 2), Point(0, 2) }));
        // A point inside sees no edge from outside: the list stays as it is.
        const QList<Point> before = triangle;
        geometry2D::insertIntoConvexPolygon(triangle, Point(1, 1));
        QCOMPARE(triangle, before);
    }

    void pointForms()
    {
        Point p(1.5, -2);
        p *= 2;
        QCOMPARE(p, Point(3, -4));
        QCOMPARE(p + Point(1, 1), Point(4, -3));
        p.setXY(7, 8);
        QCOMPARE(p, Point(7, 8));

        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            p.write(out);
        }
        QCOMPARE(bytes.size(), 16);
        QDataStream in(bytes);
        Point read;
        read.read(in);
        QCOMPARE(read, p);

        QCOMPARE(p.toVariantMap(), (QVariantMap { { "x", 7.0 }, { "y", 8.0 } }));
        Point partial(1, 1);
        QVERIFY(partial.fromVariantMap(QVariantMap { { "y", 5 } }));
        QCOMPARE(partial, Point(1, 5));
        QVERIFY(!partial.fromVariantMap(QVariantMap {}));
        QCOMPARE(partial, Point(1, 5));
        QVERIFY(partial.fromVariantMap(QVariantMap { { "x", "abc" } }));
        QCOMPARE(partial, Point(0, 5));
    }

    void twoPointShapes()
    {
        const geometry2D::Line line(Point(0, 0), Point(3, 4));
        QCOMPARE(line.length(), 5.0);
        const QVariantMap map = line.write(QStringList { "x1" });
        QCOMPARE(map, (QVariantMap { { "y1", 0.0 }, { "x2", 3.0 }, { "y2", 4.0 } }));

        geometry2D::Line read(Point(9, 9), Point(9, 9));
        QVERIFY(!read.read(map));
        QCOMPARE(read.p1, Point(9, 9));
        QVERIFY(read.read(line.write()));
        QCOMPARE(read.p2, Point(3, 4));

        geometry2D::Rectangle rectangle;
        QVERIFY(
            rectangle.read(QVariantMap { { "x1", 1 }, { "y1", 2 }, { "x2", "x" }, { "y2", 4 } }));
        QCOMPARE(rectangle.p1, Point(1, 2));
        QCOMPARE(rectangle.p2, Point(0, 4));
        QVERIFY(!rectangle.read(QVariantMap { { "x1", 1 }, { "y1", 2 }, { "x2", 3 } }));
        QCOMPARE(rectangle.write().size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestGeometry2D)
#include "tst_geometry2D.moc"
