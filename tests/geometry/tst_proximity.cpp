// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Polyline.h"
#include "geometry/geometry3D/Ray.h"
#include "geometry/geometry3D/proximity.h"

#include <QtTest>

#include <cmath>
#include <limits>

using geometry3D::Point;

class TestProximity : public QObject
{
    Q_OBJECT

private slots:
    void rayPoints()
    {
        const geometry3D::Ray ray(Point(1, 2, 3), Point(0, 0, 2));
        QCOMPARE(ray.pointAt(-1), Point(1, 2, 3));
        QCOMPARE(ray.pointAt(0), Point(1, 2, 3));
        QCOMPARE(ray.pointAt(1.5), Point(1, 2, 6));
    }

    void rayClosestToSegment_data()
    {
        QTest::addColumn<Point>("a");
        QTest::addColumn<Point>("b");
        QTest::addColumn<double>("t");
        QTest::addColumn<Point>("onRay");
        QTest::addColumn<Point>("onSegment");
        QTest::newRow("ahead, end point nearest")
            << Point(5, 1, 0) << Point(5, 2, 0) << 5.0 << Point(5, 0, 0) << Point(5, 1, 0);
        QTest::newRow("behind the origin")
            << Point(-5, 1, 0) << Point(-5, 2, 0) << 0.0 << Point(0, 0, 0) << Point(-5, 1, 0);
        QTest::newRow("skew, inside")
            << Point(3, -1, 2) << Point(3, 1, 2) << 3.0 << Point(3, 0, 0) << Point(3, 0, 2);
        QTest::newRow("parallel") << Point(2, 1, 0) << Point(4, 1, 0) << 2.0 << Point(2, 0, 0)
                                  << Point(2, 1, 0);
    }
    void rayClosestToSegment()
    {
        QFETCH(Point, a);
        QFETCH(Point, b);
        QFETCH(double, t);
        QFETCH(Point, onRay);
        QFETCH(Point, onSegment);
        const geometry3D::Ray ray(Point(0, 0, 0), Point(1, 0, 0));
        double gotT = -1;
        Point gotRay;
        Point gotSegment;
        ray.closestPointsToSegment(a, b, gotT, gotRay, gotSegment);
        QVERIFY(std::abs(gotT - t) < 1e-12);
        COMPARE_POINTS(gotRay, onRay);
        COMPARE_POINTS(gotSegment, onSegment);
    }

    void extendedRayKeepsReciprocals()
    {
        geometry3D::RayExtended ray(Point(), Point(0, 2, -4));
        QCOMPARE(ray.inverseDirection().dimension(), 3);
        QVERIFY(std::isinf(ray.inverseDirection()[0]) && ray.inverseDirection()[0] > 0);
        QCOMPARE(ray.inverseDirection()[1], 0.5);
        QCOMPARE(ray.inverseDirection()[2], -0.25);

        // Through the base class, too.
        geometry3D::Ray& base = ray;
        base.setDirection(Point(4, -1, 8));
        QCOMPARE(ray.direction(), Point(4, -1, 8));
        QCOMPARE(ray.inverseDirection()[0], 0.25);
        QCOMPARE(ray.inverseDirection()[1], -1.0);
        QCOMPARE(ray.inverseDirection()[2], 0.125);
    }

    void pointDistances()
    {
        QCOMPARE(geometry3D::distance(1, 2, 3, 1, 6, 6), 5.0);
        QCOMPARE(geometry3D::squaredDistance(Point(1, 2, 3), Point(1, 6, 6)), 25.0);
        QCOMPARE(
            geometry3D::pointLineDistance(Point(5, 3, 4), Point(0, 0, 0), Point(2, 0, 0)), 5.0);

        Point closest;
        QCOMPARE(geometry3D::pointSegmentDistance(
                     Point(1, 2, 0), Point(0, 0, 0), Point(4, 0, 0), closest),
            2.0);
        QCOMPARE(closest, Point(1, 0, 0));
        QCOMPARE(geometry3D::pointSegmentDistance(
                     Point(-3, 4, 0), Point(0, 0, 0), Point(4, 0, 0), closest),
            5.0);
        QCOMPARE(closest, Point(0, 0, 0));
        QCOMPARE(geometry3D::pointSegmentDistance(
                     Point(7, 0, 4), Point(0, 0, 0), Point(4, 0, 0), closest),
            5.0);
        QCOMPARE(closest, Point(4, 0, 0));
    }

    void segmentClosestPoints_data()
    {
        QTest::addColumn<Point>("a");
        QTest::addColumn<Point>("b");
        QTest::addColumn<Point>("c");
        QTest::addColumn<Point>("d");
        QTest::addColumn<Point>("onFirst");
        QTest::addColumn<Point>("onSecond");
        QTest::addColumn<double>("squared");
        QTest::newRow("parallel") << Point(0, 0, 0) << Point(1, 0, 0) << Point(0, 1, 1)
                                  << Point(1, 1, 1) << Point(0, 0, 0) << Point(0, 1, 1) << 2.0;
        QTest::newRow("parallel, shifted")
            << Point(0, 0, 0) << Point(1, 0, 0) << Point(3, 1, 0) << Point(5, 1, 0)
            << Point(1, 0, 0) << Point(3, 1, 0) << 5.0;
        QTest::newRow("skew, crossing over")
            << Point(-1, 0, 0) << Point(1, 0, 0) << Point(0, -1, 2) << Point(0, 1, 2)
            << Point(0, 0, 0) << Point(0, 0, 2) << 4.0;
        QTest::newRow("end to end") << Point(0, 0, 0) << Point(1, 0, 0) << Point(2, 1, 0)
                                    << Point(2, 5, 0) << Point(1, 0, 0) << Point(2, 1, 0) << 2.0;
        QTest::newRow("touching") << Point(0, 0, 0) << Point(2, 2, 0) << Point(0, 2, 0)
                                  << Point(2, 0, 0) << Point(1, 1, 0) << Point(1, 1, 0) << 0.0;
    }
    void segmentClosestPoints()
    {
        QFETCH(Point, a);
        QFETCH(Point, b);
        QFETCH(Point, c);
        QFETCH(Point, d);
        QFETCH(Point, onFirst);
        QFETCH(Point, onSecond);
        QFETCH(double, squared);
        Point first;
        Point second;
        QVERIFY(
            std::abs(geometry3D::segmentSegmentClosestPoints(a, b, c, d, first, second) - squared)
            < 1e-12);
        COMPARE_POINTS(first, onFirst);
        COMPARE_POINTS(second, onSecond);
    }

    void triangleDistanceFromVertices()
    {
        // The upper triangle lies over the lower one, one unit up.
        const Point l0(0, 0, 0), l1(4, 0, 0), l2(0, 4, 0);
        const Point u0(1, 1, 1), u1(2, 1, 1), u2(1, 2, 1);
        Point onFirst;
        Point onSecond;
        QVERIFY(
            std::abs(geometry3D::triangleTriangleDistance(u0, u1, u2, l0, l1, l2, onFirst, onSecond)
                - 1.0)
            < 1e-6);
        QVERIFY(nearlyEqual(onFirst, u0, 1e-6));
        QVERIFY(nearlyEqual(onSecond, Point(1, 1, 0), 1e-6));

        // With the lower triangle first and wound the other way (normal down), the upper vertices
        // lie behind its plane; they are still found, in the second pass, and each output lies on
        // its own triangle.
        QVERIFY(
            std::abs(geometry3D::triangleTriangleDistance(l0, l2, l1, u0, u1, u2, onFirst, onSecond)
                - 1.0)
            < 1e-6);
        QVERIFY(nearlyEqual(onFirst, Point(1, 1, 0), 1e-6));
        QVERIFY(nearlyEqual(onSecond, u0, 1e-6));
    }

    void triangleDistanceFromEdges()
    {
        // Two vertical triangles whose nearest features are two crossing edges.
        const Point a0(-1, 0, 0), a1(1, 0, 0), a2(0, 0, -2);
        const Point b0(0, -1, 3), b1(0, 1, 3), b2(0, 0, 5);
        Point onFirst;
        Point onSecond;
        QVERIFY(
            std::abs(geometry3D::triangleTriangleDistance(a0, a1, a2, b0, b1, b2, onFirst, onSecond)
                - 3.0)
            < 1e-9);
        COMPARE_POINTS(onFirst, Point(0, 0, 0));
        COMPARE_POINTS(onSecond, Point(0, 0, 3));
    }

    void boxDistances()
    {
        const geometry3D::BoundingBox unit(0, 1, 0, 1, 0, 1);
        QVERIFY(std::abs(unit.distance(geometry3D::BoundingBox(2, 3, 3, 4, 1, 2)) - 2.2360679775)
            < 1e-9);
        const geometry3D::Plane z5(Point(0, 0, 1), 5.0);
        QCOMPARE(geometry3D::planeBoxDistance(z5, unit), -4.0);
        QCOMPARE(geometry3D::planeBoxDistance(geometry3D::Plane(Point(0, 0, 1), -2.0), unit), 2.0);
        QCOMPARE(geometry3D::planeBoxDistance(geometry3D::Plane(Point(0, 0, 1), 0.5), unit), 0.0);
    }

    void polylineLength()
    {
        geometry3D::Polyline polyline;
        QCOMPARE(polyline.length(), 0.0);
        polyline.points << Point(0, 0, 0);
        QCOMPARE(polyline.length(), 0.0);
        polyline.points << Point(3, 4, 0) << Point(3, 4, 12);
        QCOMPARE(polyline.length(), 17.0);
    }
};

QTEST_GUILESS_MAIN(TestProximity)
#include "tst_proximity.moc"
