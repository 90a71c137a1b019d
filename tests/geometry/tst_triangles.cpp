// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/LineSegment.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Ray.h"
#include "geometry/geometry3D/triangle.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <QtTest>

#include <cmath>

using geometry3D::Float3;
using geometry3D::LineSegment;
using geometry3D::Plane;
using geometry3D::Point;
using geometry3D::triangle;

Q_DECLARE_METATYPE(geometry3D::Plane)
Q_DECLARE_METATYPE(geometry3D::triangle)

namespace {

const Float3 up { 0.0f, 0.0f, 1.0f };

Point normalOf(const triangle& t) { return (t.b - t.a).cross(t.c - t.a); }

bool sameSegment(const LineSegment& s, const Point& p, const Point& q)
{
    return (nearlyEqual(s.start, p) && nearlyEqual(s.end, q))
        || (nearlyEqual(s.start, q) && nearlyEqual(s.end, p));
}

} // namespace

class TestTriangles : public QObject
{
    Q_OBJECT

private slots:
    void rayHitsTriangle_data()
    {
        QTest::addColumn<Point>("origin");
        QTest::addColumn<Point>("direction");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        QTest::newRow("from above")
            << Point(0.2, 0.2, 1) << Point(0, 0, -1) << true << 1.0 << 0.2 << 0.2;
        QTest::newRow("from below, upwards")
            << Point(0.25, 0.5, -2) << Point(0, 0, 2) << true << 1.0 << 0.25 << 0.5;
        QTest::newRow("behind the origin")
            << Point(0.2, 0.2, -1) << Point(0, 0, -1) << false << -1.0 << 0.2 << 0.2;
        QTest::newRow("beside the triangle")
            << Point(0.8, 0.8, 1) << Point(0, 0, -1) << false << 0.0 << 0.8 << 0.8;
        QTest::newRow("on a corner")
            << Point(1, 0, 3) << Point(0, 0, -1) << true << 3.0 << 1.0 << 0.0;
    }
    void rayHitsTriangle()
    {
        QFETCH(Point, origin);
        QFETCH(Point, direction);
        QFETCH(bool, hit);
        QFETCH(double, t);
        QFETCH(double, u);
        QFETCH(double, v);
        const Point c0(0, 0, 0), c1(1, 0, 0), c2(0, 1, 0);
        double gotT = 0, gotU = 0, gotV = 0;
        QCOMPARE(
            geometry3D::intersectRayTriangle(origin, direction, c0, c1, c2, gotT, gotU, gotV, 1e-5),
            hit);
        QVERIFY(std::abs(gotU - u) < 1e-12);
        if (!hit && t == 0.0)
            return; // rejected before t was computed
        QVERIFY(std::abs(gotV - v) < 1e-12);
        QVERIFY(std::abs(gotT - t) < 1e-12);

        const geometry3D::Ray ray(origin, direction);
        QCOMPARE(ray.intersectTriangle(c0, c1, c2, gotT, gotU, gotV, 1e-5), hit);
    }

    void rayParallelToTriangleMisses()
    {
        double t = 0, u = 0, v = 0;
        QVERIFY(!geometry3D::intersectRayTriangle(Point(-1, 0.2, 0), Point(1, 0, 0), Point(0, 0, 0),
            Point(1, 0, 0), Point(0, 1, 0), t, u, v, 1e-5));
    }

    void areasCentroidsAndNormals()
    {
        const triangle t(Point(0, 0, 0), Point(4, 0, 0), Point(0, 3, 0));
        QCOMPARE(t.doubleArea(), 12.0);
        QCOMPARE(t.area(), 6.0);
        QCOMPARE(geometry3D::triangleArea(Point(0, 0, 0), Point(0, 0, 2), Point(0, 5, 0)), 5.0);
        COMPARE_POINTS(t.centroid(), Point(4.0 / 3, 1, 0));
        QCOMPARE(t.normal3f(), up);
        QCOMPARE(geometry3D::triangleNormal3f(t.a, t.c, t.b), (Float3 { 0.0f, 0.0f, -1.0f }));

        QCOMPARE(
            geometry3D::normalized3f(Float3 { 3.0f, 0.0f, 4.0f }), (Float3 { 0.6f, 0.0f, 0.8f }));
        QCOMPARE(
            geometry3D::normalized3f(Float3 { 0.0f, 0.0f, 0.0f }), (Float3 { 0.0f, 0.0f, 0.0f }));
    }

    void facingArea()
    {
        const Point a(0, 0, 0), b(2, 0, 0), c(0, 2, 0);
        const float quarter = float(M_PI / 4);
        QCOMPARE(geometry3D::facingTriangleArea(a, b, c, up, 0.01f), 2.0);
        QCOMPARE(
            geometry3D::facingTriangleArea(a, b, c, Float3 { 0.0f, 1.0f, 1.0f }, quarter), 0.0);
        QCOMPARE(
            geometry3D::facingTriangleArea(a, b, c, Float3 { 0.0f, 1.0f, 2.0f }, quarter), 2.0);
        QCOMPARE(geometry3D::facingTriangleArea(a, b, c, Float3 { 0.0f, 0.0f, -1.0f }, 3.0f), 0.0);
        // A zero direction counts as perpendicular.
        QCOMPARE(geometry3D::facingTriangleArea(a, b, c, Float3 { 0.0f, 0.0f, 0.0f }, 1.5f), 0.0);
        QCOMPARE(geometry3D::facingTriangleArea(a, b, c, Float3 { 0.0f, 0.0f, 0.0f }, 1.6f), 2.0);
    }

    void barycentricWeights()
    {
        const Point a(1, 1, 2), b(5, 1, 2), c(1, 7, 2);
        const Point p = a * 0.2 + b * 0.3 + c * 0.5;
        COMPARE_POINTS(geometry3D::barycentric(p, a, b, c), Point(0.3, 0.5, 0.2));
        COMPARE_POINTS(geometry3D::barycentric(a, a, b, c), Point(0, 0, 1));
    }

    void commonEdges()
    {
        const triangle p(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
        const triangle reversed(Point(1, 0, 0), Point(0, 0, 0), Point(0, 0, 1));
        QCOMPARE(geometry3D::commonEdgeReversed(p, reversed), 0);
        QCOMPARE(geometry3D::commonEdgeSame(p, reversed), -1);

        // Corners match within a thousandth.
        const triangle same(Point(0, 1.0002, 0), Point(0, 0, 0), Point(1, 0.0001, 0));
        QCOMPARE(geometry3D::commonEdgeSame(p, same), 2);
        QCOMPARE(geometry3D::commonEdgeReversed(p, same), -1);

        const triangle apart(Point(0, 0, 0), Point(1, 0, 0.01), Point(0, 1, 5));
        QCOMPARE(geometry3D::commonEdgeSame(p, apart), -1);
        QCOMPARE(geometry3D::commonEdgeReversed(p, apart), -1);
    }

    // The cut of a triangle (0,0,0), (4,0,0), (0,4,0) along planes that cut different edges.
    void planeCutKeepsWinding_data()
    {
        QTest::addColumn<Plane>("plane");
        QTest::addColumn<int>("pieces");
        QTest::newRow("edges 0 and 1") << Plane(Point(3, 0, 0), Point(1, 0, 0)) << 3;
        QTest::newRow("edges 0 and 2") << Plane(Point(1, 0, 0), Point(1, 1, 0)) << 3;
        QTest::newRow("edge 0 and corner 2") << Plane(Point(2, 0, 0), Point(2, 1, 0)) << 2;
        QTest::newRow("edges 1 and 2") << Plane(Point(0, 1, 0), Point(0, 1, 0)) << 3;
        QTest::newRow("corner 0 and edge 1") << Plane(Point(0, 0, 0), Point(1, -1, 0)) << 2;
        QTest::newRow("corner 1 and edge 2") << Plane(Point(4, 0, 0), Point(1, 2, 0)) << 2;
        QTest::newRow("containing edge 0") << Plane(Point(0, 0, 0), Point(0, 1, 0)) << 0;
        QTest::newRow("touching corner 2") << Plane(Point(0, 4, 0), Point(0, 1, 0)) << 0;
        QTest::newRow("missing") << Plane(Point(0, 0, 5), Point(0, 0, 1)) << 0;
    }
    void planeCutKeepsWinding()
    {
        QFETCH(Plane, plane);
        QFETCH(int, pieces);
        const Point a0(0, 0, 0), a1(4, 0, 0), a2(0, 4, 0);
        const double area = geometry3D::triangleArea(a0, a1, a2);
        const Point normal = (a1 - a0).cross(a2 - a0);

        QVector<triangle> cut { triangle() }; // cleared by the cut
        QCOMPARE(plane.intersectTriangle(a0, a1, a2, cut, 1e-9), pieces > 0);
        QCOMPARE(cut.size(), pieces);
        if (pieces == 0)
            return;

        double sum = 0.0;
        for (const triangle& piece : cut) {
            QVERIFY(piece.area() > 1e-9);
            // Same winding as the cut triangle.
            QVERIFY(normalOf(piece).dot(normal) > 0.0);
            // Every piece lies on one side of the plane.
            QVERIFY(
                plane.classifyTriangle(piece.a, piece.b, piece.c, false, 1e-9) != Plane::Crossing);
            sum += piece.area();
        }
        QVERIFY(std::abs(sum - area) < 1e-9);
    }

    void crossingTrianglesCutAlongASegment()
    {
        const triangle a(Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0));
        // Vertical in the plane y = 0.5, pierced by a and piercing it, like two chain links.
        const triangle b(Point(0.5, 0.5, -1), Point(0.5, 0.5, 1), Point(3, 0.5, 0.5));
        LineSegment segment;
        QVERIFY(
            geometry3D::intersectTriangles(a, a.normal3f(), b, b.normal3f(), segment, 1e-5, false));
        QVERIFY(sameSegment(segment, Point(0.5, 0.5, 0), Point(1.5, 0.5, 0)));
        QVERIFY(
            geometry3D::intersectTriangles(b, b.normal3f(), a, a.normal3f(), segment, 1e-5, false));
        QVERIFY(sameSegment(segment, Point(0.5, 0.5, 0), Point(1.5, 0.5, 0)));

        // b pierces a completely: the cut is b's own crossing.
        const triangle through(Point(0.5, 0.5, -1), Point(0.5, 0.5, 1), Point(1, 0.5, 0.5));
        QVERIFY(geometry3D::intersectTriangles(
            a, a.normal3f(), through, through.normal3f(), segment, 1e-5, false));
        QVERIFY(sameSegment(segment, Point(0.5, 0.5, 0), Point(5.0 / 6, 0.5, 0)));
    }

    void touchingTrianglesDoNotCut()
    {
        const triangle a(Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0));
        LineSegment segment(Point(9, 9, 9), Point(9, 9, 9));
        // The crossing lines of both triangles meet only at (1.5, 0.5, 0).
        const triangle endToEnd(Point(1.5, 0.5, -1), Point(1.5, 0.5, 1), Point(4.5, 0.5, 0.5));
        QVERIFY(!geometry3D::intersectTriangles(
            a, a.normal3f(), endToEnd, endToEnd.normal3f(), segment, 1e-5, false));
        // A corner resting on the face.
        const triangle corner(Point(0.5, 0.5, 0), Point(1, 0.5, 1), Point(0.5, 1, 1));
        QVERIFY(!geometry3D::intersectTriangles(
            a, a.normal3f(), corner, corner.normal3f(), segment, 1e-5, false));
        // Apart.
        const triangle above(Point(0, 0, 1), Point(1, 0, 2), Point(0, 1, 3));
        QVERIFY(!geometry3D::intersectTriangles(
            a, a.normal3f(), above, above.normal3f(), segment, 1e-5, false));
        QCOMPARE(segment.start, Point(9, 9, 9));
    }

    void coplanarTrianglesOverlapOnlyWhenAsked()
    {
        const triangle big(Point(0, 0, 0), Point(4, 0, 0), Point(0, 4, 0));
        const triangle small(Point(0.5, 0.5, 0), Point(1, 0.5, 0), Point(0.5, 1, 0));
        const triangle flipped(small.a, small.c, small.b);
        LineSegment segment;
        QVERIFY(geometry3D::intersectTriangles(small, up, big, up, segment, 1e-5, true));
        QVERIFY(geometry3D::intersectTriangles(big, up, small, up, segment, 1e-5, true));
        QVERIFY(!geometry3D::intersectTriangles(small, up, big, up, segment, 1e-5, false));
        // Facing the other way is not a coplanar overlap.
        QVERIFY(!geometry3D::intersectTriangles(
            flipped, flipped.normal3f(), big, up, segment, 1e-5, true));
    }

    void coplanarOverlap_data()
    {
        QTest::addColumn<triangle>("a");
        QTest::addColumn<triangle>("b");
        QTest::addColumn<bool>("overlap");
        const triangle big(Point(0, 0, 0), Point(4, 0, 0), Point(0, 4, 0));
        const triangle small(Point(0.5, 0.5, 0), Point(1, 0.5, 0), Point(0.5, 1, 0));
        const triangle up(Point(0, 0, 0), Point(4, 0, 0), Point(2, 4, 0));
        const triangle down(Point(0, 3, 0), Point(2, -1, 0), Point(4, 3, 0));
        QTest::newRow("inside") << small << big << true;
        QTest::newRow("around") << big << small << true;
        QTest::newRow("star, no corner inside") << up << down << true;
        QTest::newRow("apart") << big << triangle(Point(5, 5, 0), Point(6, 5, 0), Point(5, 6, 0))
                               << false;
        QTest::newRow("beyond the hypotenuse")
            << big << triangle(Point(2.5, 2.5, 0), Point(6, 2.5, 0), Point(2.5, 6, 0)) << false;
    }
    void coplanarOverlap()
    {
        QFETCH(triangle, a);
        QFETCH(triangle, b);
        QFETCH(bool, overlap);
        QCOMPARE(geometry3D::coplanarTrianglesOverlap(a, b, up, 1e-5), overlap);
    }
};

QTEST_GUILESS_MAIN(TestTriangles)
#include "tst_triangles.moc"
