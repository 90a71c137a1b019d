// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/planeSections.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/PointList.h"

#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <memory>

using domainGeometry3D::Surface;
using geometry3D::LineSegment;
using geometry3D::Plane;
using geometry3D::Point;

Q_DECLARE_METATYPE(geometry3D::Plane)

namespace {

std::unique_ptr<Surface> triangleSurface(const Point& a, const Point& b, const Point& c)
{
    auto s = std::make_unique<Surface>(nullptr, "t", QString());
    s->setMesh({ a, b, c }, { 0, 1, 2 }, {}, {}, {}, 1e-5);
    return s;
}

std::unique_ptr<Surface> unitCube()
{
    auto s = std::make_unique<Surface>(nullptr, "cube", QString());
    s->setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
    return s;
}

/// The number of closed loops the segments form once their ends within 1e-5 are merged: every
/// merged point must end two segments. With directed, each must also start one and end one, so
/// the loops run one way round. -1 when the segments do not close.
int closedLoops(const QVector<LineSegment>& segments, bool directed)
{
    geometry3D::PointList list;
    for (const LineSegment& s : segments) {
        list.addPoint(s.start);
        list.addPoint(s.end);
    }
    const int pointCount = list.uniquePoints(1e-5).size();
    QVector<QVector<int>> neighbours(pointCount);
    QVector<int> starts(pointCount, 0);
    for (int i = 0; i < segments.size(); ++i) {
        const int from = list.mergedIndex(2 * i);
        const int to = list.mergedIndex(2 * i + 1);
        if (from == to)
            return -1;
        neighbours[from].append(to);
        neighbours[to].append(from);
        ++starts[from];
    }
    int loops = 0;
    QVector<bool> seen(pointCount, false);
    for (int p = 0; p < pointCount; ++p) {
        if (neighbours.at(p).size() != 2 || (directed && starts.at(p) != 1))
            return -1;
        if (seen.at(p))
            continue;
        ++loops;
        QVector<int> open = { p };
        while (!open.isEmpty()) {
            const int q = open.takeLast();
            if (seen.at(q))
                continue;
            seen[q] = true;
            open += neighbours.at(q);
        }
    }
    return loops;
}

} // namespace

class TestPlaneSections : public QObject
{
    Q_OBJECT

private slots:
    void noSurfaceLeavesTheList()
    {
        QVector<LineSegment> segments = { LineSegment(Point(0, 0, 0), Point(1, 0, 0)) };
        QVERIFY(!domainGeometry3D::sectionPolygons(
            nullptr, Plane(Point(0, 0, 1), 0.0), segments, true, 1e-5));
        QCOMPARE(segments.size(), 1);
    }

    void surfaceWithoutTrianglesAnswersForTheList()
    {
        Surface empty(nullptr, "e", QString());
        QVector<LineSegment> segments;
        QVERIFY(!domainGeometry3D::sectionPolygons(
            &empty, Plane(Point(0, 0, 1), 0.0), segments, true, 1e-5));
        segments.append(LineSegment(Point(0, 0, 0), Point(1, 0, 0)));
        QVERIFY(domainGeometry3D::sectionPolygons(
            &empty, Plane(Point(0, 0, 1), 0.0), segments, true, 1e-5));
        QCOMPARE(segments.size(), 1);
    }

    void planeMissingTheSurfaceAddsNothing_data()
    {
        QTest::addColumn<Plane>("plane");
        QTest::newRow("above") << Plane(Point(0, 0, 1), 1.0 + 2e-5);
        QTest::newRow("below") << Plane(Point(0, 0, 1), -2e-5);
        QTest::newRow("beside, tilted") << Plane(Point(1, 1, 0), 3.0);
    }

    void planeMissingTheSurfaceAddsNothing()
    {
        QFETCH(Plane, plane);
        auto cube = unitCube();
        QVector<LineSegment> segments;
        QVERIFY(!domainGeometry3D::sectionPolygons(cube.get(), plane, segments, true, 1e-5));
        QVERIFY(segments.isEmpty());
        QVERIFY(!domainGeometry3D::sectionPolygons(cube.get(), plane, segments, false, 1e-5));
    }

    void planeThroughOneCorner_data()
    {
        // The plane y = 0 runs through one corner and across the opposite edge, whose start
        // orients the segment: behind the plane gives (crossing, corner), in front (corner,
        // crossing).
        QTest::addColumn<QVector<Point>>("corners");
        QTest::addColumn<Point>("normal");
        QTest::addColumn<Point>("start");
        QTest::addColumn<Point>("end");
        const QVector<Point> first = { Point(0, 0, 0), Point(2, -1, 0), Point(2, 1, 0) };
        QTest::newRow("first corner, edge start behind")
            << first << Point(0, 1, 0) << Point(2, 0, 0) << Point(0, 0, 0);
        QTest::newRow("first corner, edge start in front")
            << first << Point(0, -1, 0) << Point(0, 0, 0) << Point(2, 0, 0);
        const QVector<Point> last = { Point(2, -1, 0), Point(2, 1, 0), Point(0, 0, 0) };
        QTest::newRow("last corner, edge start behind")
            << last << Point(0, 1, 0) << Point(0, 0, 0) << Point(2, 0, 0);
        QTest::newRow("last corner, edge start in front")
            << last << Point(0, -1, 0) << Point(2, 0, 0) << Point(0, 0, 0);
    }

    void planeThroughOneCorner()
    {
        QFETCH(QVector<Point>, corners);
        QFETCH(Point, normal);
        QFETCH(Point, start);
        QFETCH(Point, end);
        auto s = triangleSurface(corners.at(0), corners.at(1), corners.at(2));
        QVector<LineSegment> segments;
        QVERIFY(
            domainGeometry3D::sectionPolygons(s.get(), Plane(normal, 0.0), segments, true, 1e-5));
        QCOMPARE(segments.size(), 1);
        COMPARE_POINTS(segments.at(0).start, start);
        COMPARE_POINTS(segments.at(0).end, end);
    }

    void twoEdgeCrossingFlipsWithTheNormal()
    {
        auto s = triangleSurface(Point(0, 0, 1), Point(1, 0, -1), Point(0, 1, -1));
        QVector<LineSegment> up;
        QVERIFY(
            domainGeometry3D::sectionPolygons(s.get(), Plane(Point(0, 0, 1), 0.0), up, true, 1e-5));
        QVector<LineSegment> down;
        QVERIFY(domainGeometry3D::sectionPolygons(
            s.get(), Plane(Point(0, 0, -1), 0.0), down, true, 1e-5));
        QCOMPARE(up.size(), 1);
        QCOMPARE(down.size(), 1);
        COMPARE_POINTS(up.at(0).start, Point(0.5, 0, 0));
        COMPARE_POINTS(up.at(0).end, Point(0, 0.5, 0));
        COMPARE_POINTS(down.at(0).start, up.at(0).end);
        COMPARE_POINTS(down.at(0).end, up.at(0).start);
    }

    void testModeDoesNotCollect()
    {
        auto cube = unitCube();
        const Plane half(Point(0, 0, 1), 0.5);
        QVector<LineSegment> segments;
        QVERIFY(domainGeometry3D::sectionPolygons(cube.get(), half, segments, false, 1e-5));
        QVERIFY(segments.isEmpty());
        segments.append(LineSegment(Point(5, 5, 5), Point(6, 6, 6)));
        QVERIFY(domainGeometry3D::sectionPolygons(cube.get(), half, segments, false, 1e-5));
        QCOMPARE(segments.size(), 1);
    }

    void pointsWithinTheToleranceCountOnce_data()
    {
        QTest::addColumn<QVector<Point>>("corners");
        QTest::newRow("touching at a corner")
            << QVector<Point> { Point(0, 0, 0), Point(1, 0, 1), Point(0, 1, 1) };
        // Both edges from the lowest corner are crossed 2e-6 above it (parameter 4e-5): two
        // crossings closer together than the tolerance.
        QTest::newRow("crossing close to a corner")
            << QVector<Point> { Point(0, 0, -2e-6), Point(0.05, 0, 0.05), Point(0, 0.05, 0.05) };
    }

    void pointsWithinTheToleranceCountOnce()
    {
        QFETCH(QVector<Point>, corners);
        auto s = triangleSurface(corners.at(0), corners.at(1), corners.at(2));
        QVector<LineSegment> segments;
        QVERIFY(!domainGeometry3D::sectionPolygons(
            s.get(), Plane(Point(0, 0, 1), 0.0), segments, true, 1e-5));
        QVERIFY(segments.isEmpty());
    }

    void cubeCutsJoinIntoOneLoop_data()
    {
        QTest::addColumn<Plane>("plane");
        QTest::addColumn<int>("segments");
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("directed");
        // Segments through crossed edges only run one way round the loop.
        QTest::newRow("half height") << Plane(Point(0, 0, 1), 0.5) << 8 << 4.0 << true;
        QTest::newRow("half height, facing down")
            << Plane(Point(0, 0, -1), -0.5) << 8 << 4.0 << true;
        QTest::newRow("half width") << Plane(Point(1, 0, 0), 0.5) << 8 << 4.0 << true;
        // Through corners: the segments of a corner and a crossed edge take their direction from
        // the edge's start, which need not follow the loop.
        QTest::newRow("through a body diagonal")
            << Plane(Point(1, -1, 0), 0.0) << 5 << 2.0 + 2.0 * std::sqrt(2.0) << false;
        // Along the bottom face: its outline comes once, from the sides standing on it.
        QTest::newRow("along the bottom face") << Plane(Point(0, 0, 1), 0.0) << 4 << 4.0 << true;
    }

    void cubeCutsJoinIntoOneLoop()
    {
        QFETCH(Plane, plane);
        QFETCH(int, segments);
        QFETCH(double, length);
        QFETCH(bool, directed);
        auto cube = unitCube();
        QVector<LineSegment> list;
        QVERIFY(domainGeometry3D::sectionPolygons(cube.get(), plane, list, true, 1e-5));
        QCOMPARE(list.size(), segments);
        QCOMPARE(closedLoops(list, directed), 1);
        double total = 0.0;
        for (const LineSegment& s : list) {
            QVERIFY(std::abs(plane.signedDistance(s.start)) < 1e-9);
            total += s.length();
        }
        QVERIFY(std::abs(total - length) < 1e-9);
        QVERIFY(domainGeometry3D::sectionPolygons(cube.get(), plane, list, false, 1e-5));
    }

    void faceInThePlaneSeenFromBehindGivesNothing()
    {
        // The top face lies in the plane and the cube behind it: nothing is cut.
        auto cube = unitCube();
        QVector<LineSegment> segments;
        QVERIFY(!domainGeometry3D::sectionPolygons(
            cube.get(), Plane(Point(0, 0, 1), 1.0), segments, true, 1e-5));
        QVERIFY(!domainGeometry3D::sectionPolygons(
            cube.get(), Plane(Point(0, 0, 1), 1.0), segments, false, 1e-5));
    }
};

QTEST_GUILESS_MAIN(TestPlaneSections)
#include "tst_planeSections.moc"
