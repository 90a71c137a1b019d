// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/containment.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/BoundingBox.h"

#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <memory>

using domainGeometry3D::Surface;
using geometry3D::LineSegment;
using geometry3D::Point;

namespace {

std::unique_ptr<Surface> box(const Point& minimum, const Point& size)
{
    auto s = std::make_unique<Surface>(nullptr, "box", QString());
    s->setBox(boxCorners(minimum, size));
    return s;
}

std::unique_ptr<Surface> mesh(const QVector<Point>& points, const QVector<int>& indices)
{
    auto s = std::make_unique<Surface>(nullptr, "mesh", QString());
    s->setMesh(points, indices, {}, {}, {}, 1e-5);
    return s;
}

std::unique_ptr<Surface> triangle(const Point& a, const Point& b, const Point& c)
{
    return mesh({ a, b, c }, { 0, 1, 2 });
}

/// A large triangle in z = 0 facing up.
std::unique_ptr<Surface> floorTriangle()
{
    return triangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
}

/// A vertical triangle in y = 0.25 that cuts the floor triangle along x = 0.1 to 0.1 + length.
std::unique_ptr<Surface> blade(double length)
{
    return triangle(Point(0.1, 0.25, -1), Point(0.1 + 2 * length, 0.25, -1), Point(0.1, 0.25, 1));
}

bool intersectSingleTriangles(
    Surface& a, Surface& b, QVector<LineSegment>& segments, bool collect, double tolerance)
{
    return domainGeometry3D::intersectTriangleSets(a, b, { 0 }, { 0 }, *a.boundingBox(),
        *b.boundingBox(), true, segments, collect, false, tolerance);
}

} // namespace

class TestContainment : public QObject
{
    Q_OBJECT

private slots:
    void pointInAUnitCube_data()
    {
        QTest::addColumn<Point>("point");
        QTest::addColumn<int>("location");
        QTest::newRow("on the top face") << Point(0.5, 0.5, 1) << 2;
        QTest::newRow("within the tolerance of a face")
            << Point(0.3, 0, 0.6) + Point(0, -5e-6, 0) << 2;
        QTest::newRow("on an edge") << Point(1, 0.5, 0) << 2;
        QTest::newRow("just outside") << Point(0.5, 0.5, 1.001) << 0;
        QTest::newRow("centre: the ray leaves through a corner") << Point(0.5, 0.5, 0.5) << 1;
        QTest::newRow("the ray leaves through a face diagonal") << Point(0.2, 0.2, 0.8) << 1;
        QTest::newRow("the ray leaves through an edge of the cube") << Point(0.5, 0.5, 0.2) << 1;
        QTest::newRow("outside, the ray passes two corners") << Point(-1, -1, -1) << 0;
        QTest::newRow("outside, the ray passes two faces") << Point(-0.5, 0.4, 0.3) << 0;
        QTest::newRow("far outside") << Point(5, -3, 2) << 0;
    }

    void pointInAUnitCube()
    {
        QFETCH(Point, point);
        QFETCH(int, location);
        auto cube = box(Point(0, 0, 0), Point(1, 1, 1));
        QCOMPARE(Surface::containsPoint(point, cube.get(), 1e-5), location);
    }

    void pointInFarCoordinates()
    {
        const Point origin(4512345.5, 5412345.25, 312.0);
        auto cube = box(origin, Point(1, 1, 1));
        QCOMPARE(Surface::containsPoint(origin + Point(0.5, 0.5, 0.5), cube.get(), 1e-5), 1);
        QCOMPARE(Surface::containsPoint(origin + Point(0.5, 0.5, 1), cube.get(), 1e-5), 2);
        QCOMPARE(Surface::containsPoint(origin + Point(0.5, 0.5, 1.001), cube.get(), 1e-5), 0);
    }

    void noSurfaceHoldsNoPoint()
    {
        Surface empty(nullptr, "e", QString());
        QCOMPARE(Surface::containsPoint(Point(0, 0, 0), &empty, 1e-5), 0);
        QCOMPARE(Surface::containsPoint(Point(0, 0, 0), nullptr, 1e-5), 0);
    }

    void shallowCutsAreCollectedButDoNotCount_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("counts");
        QTest::newRow("0.005 is shallower than 0.01") << 0.005 << false;
        QTest::newRow("0.02 counts") << 0.02 << true;
    }

    void shallowCutsAreCollectedButDoNotCount()
    {
        QFETCH(double, length);
        QFETCH(bool, counts);
        auto a = floorTriangle();
        auto b = blade(length);
        QVector<LineSegment> segments;
        QCOMPARE(intersectSingleTriangles(*a, *b, segments, false, -0.01), counts);
        QVERIFY(segments.isEmpty());
        QCOMPARE(intersectSingleTriangles(*a, *b, segments, true, -0.01), counts);
        QCOMPARE(segments.size(), 1);
        QVERIFY(std::abs(segments.at(0).length() - length) < 1e-9);
        // Without a tolerance every cut counts.
        QVERIFY(intersectSingleTriangles(*a, *b, segments, false, 0.0));
    }

    void trianglesCloseAlongTheirNormals_data()
    {
        QTest::addColumn<bool>("facing");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<bool>("intersect");
        QTest::newRow("same way, within 0.01") << false << 0.01 << true;
        QTest::newRow("same way, no tolerance") << false << 0.0 << false;
        QTest::newRow("same way, within 0.004") << false << 0.004 << false;
        QTest::newRow("facing, within 0.01") << true << 0.01 << true;
        QTest::newRow("facing, no tolerance") << true << 0.0 << false;
    }

    void trianglesCloseAlongTheirNormals()
    {
        QFETCH(bool, facing);
        QFETCH(double, tolerance);
        QFETCH(bool, intersect);
        auto a = floorTriangle();
        auto b = facing ? triangle(Point(0, 0, 0.005), Point(0, 1, 0.005), Point(1, 0, 0.005))
                        : triangle(Point(0, 0, 0.005), Point(1, 0, 0.005), Point(0, 1, 0.005));
        QVector<LineSegment> segments;
        QCOMPARE(intersectSingleTriangles(*a, *b, segments, false, tolerance), intersect);
        QCOMPARE(intersectSingleTriangles(*b, *a, segments, false, tolerance), intersect);
        QCOMPARE(intersectSingleTriangles(*a, *b, segments, true, tolerance), intersect);
        QVERIFY(segments.isEmpty());
    }

    void boxTestComesFirst()
    {
        auto a = floorTriangle();
        auto b = blade(0.02);
        QVector<LineSegment> segments;
        // Boxes apart by 0.5: rejected with the box test, cut without it.
        geometry3D::BoundingBox moved = *b->boundingBox();
        moved.minX += 2.0;
        moved.maxX += 2.0;
        QVERIFY(!domainGeometry3D::intersectTriangleSets(
            *a, *b, { 0 }, { 0 }, *a->boundingBox(), moved, true, segments, false, false, 0.0));
        QVERIFY(domainGeometry3D::intersectTriangleSets(
            *a, *b, { 0 }, { 0 }, *a->boundingBox(), moved, false, segments, false, false, 0.0));
        // Triangle numbers outside the lists are passed over.
        QVERIFY(!domainGeometry3D::intersectTriangleSets(
            *a, *b, { 1, -1 }, { 0 }, *a->boundingBox(), moved, false, segments, true, false, 0.0));
        QVERIFY(segments.isEmpty());
    }

    void cubesIntersect()
    {
        auto a = box(Point(0, 0, 0), Point(1, 1, 1));
        auto overlapping = box(Point(0.5, 0.5, 0.5), Point(1, 1, 1));
        auto apart = box(Point(3, 0, 0), Point(1, 1, 1));
        QVector<LineSegment> segments;
        QVERIFY(
            Surface::checkIntersection(a.get(), overlapping.get(), segments, false, false, 1e-5));
        QVERIFY(segments.isEmpty());
        QVERIFY(
            Surface::checkIntersection(a.get(), overlapping.get(), segments, true, false, 1e-5));
        QVERIFY(!segments.isEmpty());
        for (const LineSegment& s : qAsConst(segments)) {
            QVERIFY(s.length() > 0.0);
            QVERIFY(a->boundingBox()->contains(s.start, 1e-9));
            QVERIFY(overlapping->boundingBox()->contains(s.end, 1e-9));
        }
        segments.clear();
        QVERIFY(!Surface::checkIntersection(a.get(), apart.get(), segments, true, false, 1e-5));
        QVERIFY(!Surface::checkIntersection(a.get(), nullptr, segments, true, false, 1e-5));
        QVERIFY(segments.isEmpty());
    }

    void cubeInsideItself()
    {
        auto a = box(Point(0, 0, 0), Point(1, 1, 1));
        auto b = box(Point(0, 0, 0), Point(1, 1, 1));
        QVERIFY(a->isInside(b.get(), true, false, 1e-5));
        QVERIFY(a->isInside(b.get(), false, false, 1e-5));
    }

    void inclusion_data()
    {
        QTest::addColumn<QVector<Point>>("innerPoints");
        QTest::addColumn<QVector<int>>("innerIndices");
        QTest::addColumn<bool>("boxTest");
        QTest::addColumn<bool>("inside");
        const QVector<Point> small = boxCorners(Point(0.25, 0.25, 0.25), Point(0.5, 0.5, 0.5));
        QTest::newRow("small cube, box test") << small << boxIndices() << true << true;
        QTest::newRow("small cube") << small << boxIndices() << false << true;
        const QVector<Point> large = boxCorners(Point(-1, -1, -1), Point(3, 3, 3));
        QTest::newRow("larger cube, box test") << large << boxIndices() << true << false;
        QTest::newRow("larger cube") << large << boxIndices() << false << false;
        const QVector<Point> across = boxCorners(Point(0.5, 0.25, 0.25), Point(1, 0.5, 0.5));
        QTest::newRow("cube across a face") << across << boxIndices() << false << false;
        // Lying on the top face, facing out: just behind it lies inside the cube.
        const QVector<Point> onTop = { Point(0.2, 0.2, 1), Point(0.8, 0.2, 1), Point(0.2, 0.8, 1) };
        QTest::newRow("triangle on the top face, facing out")
            << onTop << QVector<int> { 0, 1, 2 } << true << true;
        QTest::newRow("triangle on the top face, facing in")
            << onTop << QVector<int> { 0, 2, 1 } << true << false;
    }

    void inclusion()
    {
        QFETCH(QVector<Point>, innerPoints);
        QFETCH(QVector<int>, innerIndices);
        QFETCH(bool, boxTest);
        QFETCH(bool, inside);
        auto outer = box(Point(0, 0, 0), Point(1, 1, 1));
        auto inner = mesh(innerPoints, innerIndices);
        QCOMPARE(inner->isInside(outer.get(), boxTest, true, 1e-5), inside);
    }

    void onlyAClosedShellEncloses_data()
    {
        QTest::addColumn<QVector<int>>("outerIndices");
        QTest::addColumn<bool>("inside");
        QTest::newRow("closed tetrahedron") << tetrahedronIndices() << true;
        QVector<int> reversed = tetrahedronIndices();
        std::swap(reversed[10], reversed[11]);
        QTest::newRow("one triangle reversed: code -1") << reversed << false;
        QTest::newRow("a single triangle: code -2 without volume")
            << tetrahedronIndices().mid(0, 3) << false;
    }

    void onlyAClosedShellEncloses()
    {
        QFETCH(QVector<int>, outerIndices);
        QFETCH(bool, inside);
        auto outer = mesh(tetrahedronCorners(), outerIndices);
        QVector<Point> small;
        for (const Point& p : tetrahedronCorners())
            small.append(p * 0.1 + Point(0.1, 0.1, 0.1));
        auto inner = mesh(small, tetrahedronIndices());
        QCOMPARE(inner->isInside(outer.get(), true, true, 1e-5), inside);
    }

    void nothingIsInsideOfNothing()
    {
        auto cube = box(Point(0, 0, 0), Point(1, 1, 1));
        Surface empty(nullptr, "e", QString());
        QVERIFY(!cube->isInside(nullptr, true, true, 1e-5));
        QVERIFY(!empty.isInside(cube.get(), true, true, 1e-5));
        QVERIFY(!cube->isInside(&empty, false, false, 1e-5));
    }
};

QTEST_GUILESS_MAIN(TestContainment)
#include "tst_containment.moc"
