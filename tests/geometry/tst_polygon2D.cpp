// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/Polygon.h"

#include <QtTest>

#include <cmath>
#include <limits>

using geometry2D::Point;
Q_DECLARE_METATYPE(geometry2D::Point)
using Points = QVector<Point>;

namespace {

const Points unitSquare { Point(0, 0), Point(1, 0), Point(1, 1), Point(0, 1) };
const Points diamond { Point(1, 0), Point(2, 1), Point(1, 2), Point(0, 1) };
// Its corner (3, 1) lies on the horizontal through (2.5, 1), with the outline passing through.
const Points notched { Point(2, 0), Point(3, 1), Point(2, 2), Point(6, 2), Point(6, 0) };

Points reversed(Points points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

} // namespace

class TestPolygon2D : public QObject
{
    Q_OBJECT

private slots:
    void polylineLengthAndClosure();
    void measures_data();
    void measures();
    void measuresFarFromTheOrigin_data();
    void measuresFarFromTheOrigin();
    void containment_data();
    void containment();
    void distanceToOutline_data();
    void distanceToOutline();
    void clearEmptiesThePoints();
    void boundingBoxOfThePoints();
};

void TestPolygon2D::polylineLengthAndClosure()
{
    const geometry2D::Polyline open(unitSquare);
    QCOMPARE(open.length(), 3.0);
    QVERIFY(!open.isClosed());
    QCOMPARE(geometry2D::Polyline().length(), 0.0);

    geometry2D::Polyline almost({ Point(0, 0), Point(1, 0), Point(1, 1), Point(1e-6, 0) });
    QVERIFY(almost.isClosed());
    almost.points.removeAt(1);
    QVERIFY(!almost.isClosed()); // three points are too few
    QVERIFY(!geometry2D::Polyline({ Point(0, 0), Point(1, 0), Point(1, 1), Point(2e-5, 0) })
                 .isClosed());

    // Called through the base, the polygon answers for its closed outline.
    const geometry2D::Polygon square(unitSquare);
    const geometry2D::Polyline& asPolyline = square;
    QCOMPARE(asPolyline.length(), 4.0);
    QVERIFY(asPolyline.isClosed());
}

void TestPolygon2D::measures_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("perimeter");
    QTest::addColumn<Point>("centroid");
    QTest::addColumn<bool>("closed");

    QTest::newRow("unit square") << unitSquare << 1.0 << 4.0 << Point(0.5, 0.5) << true;
    QTest::newRow("clockwise square")
        << reversed(unitSquare) << -1.0 << 4.0 << Point(0.5, 0.5) << true;
    QTest::newRow("right triangle") << Points { Point(0, 0), Point(3, 0), Point(0, 3) } << 4.5
                                    << 6.0 + 3.0 * std::sqrt(2.0) << Point(1, 1) << true;
    // An L of two unit squares side by side and one on top: the centroid is not a corner mean.
    QTest::newRow("L shape") << Points { Point(0, 0), Point(2, 0), Point(2, 1), Point(1, 1),
        Point(1, 2), Point(0, 2) }
                             << 3.0 << 8.0 << Point(5.0 / 6.0, 5.0 / 6.0) << true;
    QTest::newRow("two points") << Points { Point(0, 0), Point(3, 4) } << 0.0 << 5.0
                                << Point(1.5, 2) << false;
    QTest::newRow("empty") << Points {} << 0.0 << 0.0 << Point(0, 0) << false;
}

void TestPolygon2D::measures()
{
    QFETCH(Points, points);
    QFETCH(double, area);
    QFETCH(double, perimeter);
    QFETCH(Point, centroid);
    QFETCH(bool, closed);

    const geometry2D::Polygon polygon(points);
    QCOMPARE(polygon.area(), area);
    QVERIFY(std::abs(polygon.length() - perimeter) < 1e-12);
    const Point c = polygon.centroid();
    QVERIFY2(std::abs(c.x - centroid.x) < 1e-12 && std::abs(c.y - centroid.y) < 1e-12,
        qPrintable(QStringLiteral("(%1, %2)").arg(c.x).arg(c.y)));
    QCOMPARE(polygon.isClosed(), closed);
}

void TestPolygon2D::measuresFarFromTheOrigin_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Point>("offset");
    QTest::addColumn<Point>("centroid");
    QTest::addColumn<double>("area");

    // Georeferenced coordinates: the same small shapes, moved to where real sites lie.
    const Points triangle { Point(0, 0), Point(1.2, 0), Point(0, 1.2) };
    const Points lShape { Point(0, 0), Point(2, 0), Point(2, 1), Point(1, 1), Point(1, 2),
        Point(0, 2) };
    const Points segment { Point(0, 0), Point(3, 4) };
    QTest::newRow("1.2 m triangle at 1e6")
        << triangle << Point(1e6, 1e6) << Point(0.4, 0.4) << 0.72;
    QTest::newRow("1.2 m triangle at 5e6")
        << triangle << Point(5e6, 5e6) << Point(0.4, 0.4) << 0.72;
    QTest::newRow("L shape at (3.5e6, 5.8e6)")
        << lShape << Point(3.5e6, 5.8e6) << Point(5.0 / 6.0, 5.0 / 6.0) << 3.0;
    QTest::newRow("no area at 5e6") << segment << Point(5e6, -5e6) << Point(1.5, 2) << 0.0;
}

void TestPolygon2D::measuresFarFromTheOrigin()
{
    QFETCH(Points, points);
    QFETCH(Point, offset);
    QFETCH(Point, centroid);
    QFETCH(double, area);

    for (Point& p : points)
        p = Point(p.x + offset.x, p.y + offset.y);
    const geometry2D::Polygon polygon(points);
    // A micrometre is far below what moving the corners to the offset rounds them by.
    const Point c = polygon.centroid();
    QVERIFY2(std::abs(c.x - (offset.x + centroid.x)) < 1e-6
            && std::abs(c.y - (offset.y + centroid.y)) < 1e-6,
        qPrintable(QStringLiteral("off by (%1, %2)")
                       .arg(c.x - offset.x - centroid.x)
                       .arg(c.y - offset.y - centroid.y)));
    QVERIFY2(std::abs(polygon.area() - area) < 1e-6, qPrintable(QString::number(polygon.area())));
}

void TestPolygon2D::containment_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Point>("point");
    QTest::addColumn<bool>("inside");

    QTest::newRow("square centre") << unitSquare << Point(0.5, 0.5) << true;
    QTest::newRow("right of the square") << unitSquare << Point(1.5, 0.5) << false;
    QTest::newRow("below the square") << unitSquare << Point(0.5, -0.5) << false;
    QTest::newRow("clockwise square centre") << reversed(unitSquare) << Point(0.5, 0.5) << true;
    QTest::newRow("triangle") << Points { Point(0, 0), Point(2, 0), Point(0, 2) } << Point(0.5, 0.5)
                              << true;
    QTest::newRow("beyond the triangle's hypotenuse")
        << Points { Point(0, 0), Point(2, 0), Point(0, 2) } << Point(1.5, 1.5) << false;
    // Rays through a corner where the outline passes on: that corner is one crossing.
    QTest::newRow("ray through a corner, inside") << diamond << Point(0.5, 1) << true;
    QTest::newRow("ray through a corner, clockwise") << reversed(diamond) << Point(1.5, 1) << true;
    QTest::newRow("ray through a corner, outside") << notched << Point(2.5, 1) << false;
    QTest::newRow("right of that corner") << notched << Point(4, 1) << true;
    // At a corner where the outline turns back, the ray touches without crossing.
    QTest::newRow("ray touching a lowest corner")
        << Points { Point(2, 1), Point(4, 3), Point(0, 3) } << Point(0.5, 1) << false;
    QTest::newRow("two points") << Points { Point(0, 0), Point(2, 2) } << Point(1, 1) << false;
}

void TestPolygon2D::containment()
{
    QFETCH(Points, points);
    QFETCH(Point, point);
    QFETCH(bool, inside);
    QCOMPARE(geometry2D::Polygon(points).contains(point), inside);
}

void TestPolygon2D::distanceToOutline_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Point>("point");
    QTest::addColumn<double>("distance");

    QTest::newRow("inside, nearest edge") << unitSquare << Point(0.5, 0.25) << 0.25;
    // Past the end of the top edge its line is 0.5 away, but the edge itself is not.
    QTest::newRow("beside the square") << unitSquare << Point(3, 0.5) << 2.0;
    QTest::newRow("diagonal from a corner") << unitSquare << Point(4, 5) << 5.0;
    QTest::newRow("long edges") << Points { Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10) }
                                << Point(5, 4) << 4.0;
    QTest::newRow("single point") << Points { Point(1, 1) } << Point(4, 5) << 5.0;
}

void TestPolygon2D::distanceToOutline()
{
    QFETCH(Points, points);
    QFETCH(Point, point);
    QFETCH(double, distance);
    QVERIFY(std::abs(geometry2D::Polygon(points).distanceTo(point) - distance) < 1e-12);
}

void TestPolygon2D::clearEmptiesThePoints()
{
    geometry2D::Polygon polygon(unitSquare);
    polygon.clear();
    QVERIFY(polygon.points.isEmpty());
    QCOMPARE(polygon.distanceTo(Point(0, 0)), std::numeric_limits<double>::max());
    QVERIFY(!polygon.contains(Point(0, 0)));
}

void TestPolygon2D::boundingBoxOfThePoints()
{
    const geometry2D::BoundingBox box = geometry2D::Polygon(notched).boundingBox();
    QCOMPARE(box.minX, 2.0);
    QCOMPARE(box.minY, 0.0);
    QCOMPARE(box.maxX, 6.0);
    QCOMPARE(box.maxY, 2.0);
    QVERIFY(geometry2D::Polygon().boundingBox().isEmpty());
}

QTEST_GUILESS_MAIN(TestPolygon2D)
#include "tst_polygon2D.moc"
