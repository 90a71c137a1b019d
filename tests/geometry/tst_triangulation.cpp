// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/MeshGenerator.h"
#include "geometry/geometry3D/TessellatedPolygon.h"
#include "geometry/geometry3D/triangleComputations.h"
#include "geometry/geometry3D/triangulation.h"
#include "geometry/vmp/Vector.h"
#include "support/RecordingProgress.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using geometry3D::MeshGenerator;
using geometry3D::Point;
using geometry3D::TessellatedPolygon;
using geometry3D::TriangleIndex;

Q_DECLARE_METATYPE(QVector<Point>)

namespace {

// Cancels once the mesher reported more than cancelAfter rounds of its front.
class CancellingProgress : public testSupport::RecordingProgress
{
public:
    void message(const QString& line) override
    {
        testSupport::RecordingProgress::message(line);
        if (line.endsWith(QLatin1String("active edges left ...")))
            ++edgeMessages;
    }
    bool isCanceled() const override { return canceled || edgeMessages > cancelAfter; }

    int edgeMessages = 0;
    int cancelAfter = 1 << 30;
};

TessellatedPolygon polygon(const QVector<Point>& points)
{
    TessellatedPolygon result;
    result.points = points;
    return result;
}

QVector<Point> square(double x0, double y0, double side, double z = 0.0)
{
    return { Point(x0, y0, z), Point(x0 + side, y0, z), Point(x0 + side, y0 + side, z),
        Point(x0, y0 + side, z) };
}

QVector<Point> reversed(QVector<Point> points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

// Sum of the triangle areas, and whether every triangle faces along the normal.
double coveredArea(const QVector<Point>& points, const QVector<TriangleIndex>& triangles,
    const Point& normal, bool* allFacing = nullptr)
{
    double area = 0.0;
    bool facing = true;
    for (const TriangleIndex& t : triangles) {
        const Point a = points.at(t[0]), b = points.at(t[1]), c = points.at(t[2]);
        area += geometry3D::triangleArea(a, b, c);
        facing = facing && (b - a).cross(c - a).dot(normal) > 0.0;
    }
    if (allFacing)
        *allFacing = facing;
    return area;
}

bool generatorIsEmpty(const MeshGenerator& generator)
{
    return generator.vertices().isEmpty() && generator.edges().isEmpty()
        && generator.triangles().isEmpty();
}

} // namespace

class TestTriangulation : public QObject
{
    Q_OBJECT

private slots:
    void openSquareGivesTwoTriangles_data()
    {
        QTest::addColumn<QVector<Point>>("points");
        QTest::newRow("open") << square(0, 0, 1);
        QTest::newRow("first corner repeated") << (square(0, 0, 1) << Point(0, 0, 0));
        QTest::newRow("first corner nearly repeated") << (square(0, 0, 1) << Point(0.000001, 0, 0));
    }
    void openSquareGivesTwoTriangles()
    {
        QFETCH(QVector<Point>, points);
        TessellatedPolygon p = polygon(points);
        p.triangles.append(TriangleIndex(9, 9, 9));
        MeshGenerator generator;
        QVERIFY(generator.triangulate(p));
        QCOMPARE(p.triangles, (QVector<TriangleIndex> { { 0, 1, 2 }, { 2, 3, 0 } }));
        QVERIFY(generatorIsEmpty(generator));
    }

    void tiltedPolygonIsTriangulatedInItsPlane()
    {
        // An L shape on the plane z = x + y, counter-clockwise seen from above.
        QVector<Point> points;
        for (const Point& p : QVector<Point> {
                 { 0, 0, 0 }, { 2, 0, 0 }, { 2, 1, 0 }, { 1, 1, 0 }, { 1, 2, 0 }, { 0, 2, 0 } })
            points.append(Point(p.x, p.y, p.x + p.y));
        TessellatedPolygon p = polygon(points);
        MeshGenerator generator;
        QVERIFY(generator.triangulate(p));
        QCOMPARE(p.triangles.size(), 4);
        bool facing = false;
        const double area = coveredArea(p.points, p.triangles, Point(p.normal()), &facing);
        QVERIFY(facing);
        QVERIFY(std::abs(area - 3.0 * std::sqrt(3.0)) < 1e-9);
    }

    void smallFinelyDividedPolygonIsTriangulated_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<Point>("centre");
        QTest::addColumn<double>("tilt");
        QTest::newRow("radius 1") << 1.0 << Point(0, 0, 0) << 0.0;
        QTest::newRow("radius 0.01") << 0.01 << Point(0, 0, 0) << 0.0;
        QTest::newRow("radius 0.01, tilted") << 0.01 << Point(0, 0, 0) << 0.5;
        QTest::newRow("radius 0.01, georeferenced") << 0.01 << Point(3.5e5, 5.8e6, 120) << 0.0;
    }
    void smallFinelyDividedPolygonIsTriangulated()
    {
        // A 128-gon around the centre on the plane z = tilt * (x + y).
        QFETCH(double, radius);
        QFETCH(Point, centre);
        QFETCH(double, tilt);
        const int n = 128;
        QVector<Point> points;
        for (int i = 0; i < n; ++i) {
            const double x = radius * std::cos(2 * M_PI * i / n);
            const double y = radius * std::sin(2 * M_PI * i / n);
            points.append(Point(centre.x + x, centre.y + y, centre.z + tilt * (x + y)));
        }
        TessellatedPolygon p = polygon(points);
        MeshGenerator generator;
        QVERIFY(generator.triangulate(p));
        QCOMPARE(p.triangles.size(), n - 2);
        bool facing = false;
        const double area = coveredArea(p.points, p.triangles, Point(p.normal()), &facing);
        QVERIFY(facing);
        // The area seen from above, stretched by the plane's slope.
        const double expected = 0.5 * n * radius * radius * std::sin(2 * M_PI / n)
            * std::sqrt(1.0 + 2.0 * tilt * tilt);
        QVERIFY2(std::abs(area - expected) < 1e-6 * expected,
            qPrintable(QStringLiteral("%1 of %2").arg(area).arg(expected)));
    }

    void tooFewPointsOrNoNormal()
    {
        MeshGenerator generator;
        TessellatedPolygon two = polygon({ Point(0, 0, 0), Point(1, 0, 0) });
        two.triangles.append(TriangleIndex(0, 1, 0));
        QVERIFY(!generator.triangulate(two));
        QVERIFY(two.triangles.isEmpty());
        TessellatedPolygon collinear = polygon({ Point(0, 0, 0), Point(1, 0, 0), Point(3, 0, 0) });
        QVERIFY(!generator.triangulate(collinear));
        QVERIFY(collinear.triangles.isEmpty());
        QVERIFY(generatorIsEmpty(generator));
    }

    void cornersThatMeetBecomeOneVertex()
    {
        // Two triangles meeting in (1, 1): corners 2 and 5.
        TessellatedPolygon p = polygon({ Point(0, 0, 0), Point(2, 0, 0), Point(1, 1, 0),
            Point(2, 2, 0), Point(0, 2, 0), Point(1, 1, 0) });
        MeshGenerator generator;
        QVERIFY(generator.triangulate(p));
        QCOMPARE(p.triangles.size(), 2);
        for (const TriangleIndex& t : p.triangles) {
            QVERIFY(t[0] != 5 && t[1] != 5 && t[2] != 5);
            QVERIFY(t[0] == 2 || t[1] == 2 || t[2] == 2);
        }
        QVERIFY(std::abs(coveredArea(p.points, p.triangles, Point(0, 0, 1)) - 2.0) < 1e-12);
    }

    void repeatedConsecutiveCornerIsHarmless()
    {
        QVector<Point> points = square(0, 0, 1);
        points.insert(2, points.at(2));
        TessellatedPolygon p = polygon(points);
        MeshGenerator generator;
        QVERIFY(generator.triangulate(p));
        QCOMPARE(p.triangles.size(), 2);
        QVERIFY(std::abs(coveredArea(p.points, p.triangles, Point(0, 0, 1)) - 1.0) < 1e-12);
    }

    void failedTriangulationLeavesNoTriangles()
    {
        // The outline leaves the square and crosses it: the mesher closes a triangle and then
        // finds no apex for a crossing edge.
        TessellatedPolygon p = polygon({ Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0),
            Point(0, 10, 0), Point(0, 5, 0), Point(12, 5, 0), Point(12, 4, 0), Point(0, 4, 0) });
        MeshGenerator generator;
        QVERIFY(!generator.triangulate(p));
        QVERIFY(p.triangles.isEmpty());
        QVERIFY(generatorIsEmpty(generator));
    }

    void triangulateReportsNothing()
    {
        MeshGenerator generator;
        testSupport::RecordingProgress progress;
        generator.pushProgress(&progress);
        TessellatedPolygon p = polygon(square(0, 0, 1));
        QVERIFY(generator.triangulate(p));
        QVERIFY(progress.lines.isEmpty());
    }

    void polygonWithAHole()
    {
        const TessellatedPolygon outer = polygon(square(0, 0, 10, 2));
        const TessellatedPolygon hole = polygon(reversed(square(3, 3, 4, 2)));
        MeshGenerator generator;
        QVector<TriangleIndex> triangles { { 1, 1, 1 } };
        QVector<Point> points { Point(5, 5, 5) };
        QVERIFY(geometry3D::triangulatePolygon(generator, outer, &hole, 1, triangles, points));
        QCOMPARE(points, outer.points + hole.points);
        QCOMPARE(triangles.size(), 8);
        bool facing = false;
        QVERIFY(std::abs(coveredArea(points, triangles, Point(0, 0, 1), &facing) - 84.0) < 1e-9);
        QVERIFY(facing);
        QVERIFY(generatorIsEmpty(generator));
    }

    void holeTouchingTheOutlineSharesThePoint()
    {
        const TessellatedPolygon outer = polygon(square(0, 0, 10));
        // A triangular hole with one corner on the outer ring's corner (10, 10).
        const TessellatedPolygon hole
            = polygon({ Point(10, 10, 0), Point(8, 4, 0), Point(4, 8, 0) });
        MeshGenerator generator;
        QVector<TriangleIndex> triangles;
        QVector<Point> points;
        QVERIFY(geometry3D::triangulatePolygon(generator, outer, &hole, 1, triangles, points));
        QCOMPARE(points.size(), 6);
        QVERIFY(std::abs(coveredArea(points, triangles, Point(0, 0, 1)) - (100.0 - 16.0)) < 1e-9);
    }

    void givenNormalIsUsedAsIs()
    {
        // A wall in the x-z plane: with the vertical given as the normal it has no area in the
        // plane and cannot be meshed; with its own normal it can.
        const TessellatedPolygon wall
            = polygon({ Point(0, 0, 0), Point(2, 0, 0), Point(2, 0, 3), Point(0, 0, 3) });
        MeshGenerator generator;
        QVector<TriangleIndex> triangles;
        QVector<Point> points;
        const Point up(0, 0, 1);
        QVERIFY(
            !geometry3D::triangulatePolygon(generator, wall, nullptr, 0, triangles, points, &up));
        QVERIFY(triangles.isEmpty());
        QVERIFY(points.isEmpty());
        QVERIFY(geometry3D::triangulatePolygon(generator, wall, nullptr, 0, triangles, points));
        QCOMPARE(triangles.size(), 2);

        // With the vertical given, a flat outline is meshed in its own x and y.
        const TessellatedPolygon flat = polygon(square(0, 0, 1, 7));
        QVERIFY(
            geometry3D::triangulatePolygon(generator, flat, nullptr, 0, triangles, points, &up));
        QCOMPARE(triangles, (QVector<TriangleIndex> { { 0, 1, 2 }, { 2, 3, 0 } }));
    }

    void polygonWithoutANormalFails()
    {
        MeshGenerator generator;
        QVector<TriangleIndex> triangles;
        QVector<Point> points;
        const TessellatedPolygon collinear
            = polygon({ Point(0, 0, 0), Point(1, 1, 0), Point(2, 2, 0) });
        QVERIFY(
            !geometry3D::triangulatePolygon(generator, collinear, nullptr, 0, triangles, points));
        const Point tiny(0, 0, 1e-6);
        QVERIFY(!geometry3D::triangulatePolygon(
            generator, polygon(square(0, 0, 1)), nullptr, 0, triangles, points, &tiny));
        QVERIFY(!geometry3D::triangulatePolygon(
            generator, polygon({ Point(0, 0, 0), Point(1, 0, 0) }), nullptr, 0, triangles, points));
        QVERIFY(triangles.isEmpty());
        QVERIFY(points.isEmpty());
    }

    void selfIntersectingHoleIsSplitAndRetried()
    {
        const TessellatedPolygon outer = polygon(square(0, 0, 10));
        // A hole whose outline crosses its own first segment at (2, 5) and (2, 4).
        const TessellatedPolygon hole = polygon({ Point(2, 2, 0), Point(2, 8, 0), Point(8, 8, 0),
            Point(8, 5, 0), Point(1, 5, 0), Point(1, 4, 0), Point(8, 4, 0), Point(8, 2, 0) });
        MeshGenerator generator;
        testSupport::RecordingProgress progress;
        generator.pushProgress(&progress);
        QVector<TriangleIndex> triangles;
        QVector<Point> points;
        QVERIFY(geometry3D::triangulatePolygon(generator, outer, &hole, 1, triangles, points));
        // The first attempt fails; the second meshes the hole cut at its first crossing.
        QCOMPARE(progress.lines.count(QStringLiteral("Initialise mesh generator.")), 2);
        QCOMPARE(progress.lines.count(QStringLiteral("Finished.")), 1);
        QVERIFY(points.contains(Point(2, 5, 0)));
        QCOMPARE(points.size(), 13);
        bool facing = false;
        coveredArea(points, triangles, Point(0, 0, 1), &facing);
        QVERIFY(facing);
        QVERIFY(generatorIsEmpty(generator));
    }

    void cancellationEndsWithoutRetrying()
    {
        const TessellatedPolygon outer = polygon(square(0, 0, 10));
        const TessellatedPolygon hole = polygon({ Point(2, 2, 0), Point(2, 8, 0), Point(8, 8, 0),
            Point(8, 5, 0), Point(1, 5, 0), Point(1, 4, 0), Point(8, 4, 0), Point(8, 2, 0) });
        MeshGenerator generator;
        CancellingProgress progress;
        progress.cancelAfter = 2;
        generator.pushProgress(&progress);
        QVector<TriangleIndex> triangles;
        QVector<Point> points;
        QVERIFY(!geometry3D::triangulatePolygon(generator, outer, &hole, 1, triangles, points));
        QVERIFY(triangles.isEmpty());
        QVERIFY(points.isEmpty());
        QCOMPARE(progress.lines.count(QStringLiteral("Meshing aborted.")), 1);
        QCOMPARE(progress.lines.count(QStringLiteral("Initialise mesh generator.")), 1);
        QVERIFY(generatorIsEmpty(generator));
    }

    void edgeLoopsOverALargerArray()
    {
        const QVector<Point> array { Point(9, 9, 9), Point(1, 0, 0), Point(0, 0, 0), Point(7, 7, 7),
            Point(1, 1, 0), Point(0, 1, 0) };
        // Counter-clockwise: (0,0) -> (1,0) -> (1,1) -> (0,1).
        const quint32 edges[] = { 2, 1, 1, 4, 4, 5, 5, 2 };
        MeshGenerator generator;
        QVector<TriangleIndex> triangles;
        QVector<Point> points;
        QVERIFY(geometry3D::triangulateEdgeLoops(
            generator, edges, 4, array.constData(), array.size(), triangles, points));
        QCOMPARE(points.size(), 4);
        for (const Point& p : { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0) })
            QVERIFY(points.contains(p));
        QCOMPARE(triangles.size(), 2);
        bool facing = false;
        QVERIFY(std::abs(coveredArea(points, triangles, Point(0, 0, 1), &facing) - 1.0) < 1e-12);
        QVERIFY(facing);
        QVERIFY(generatorIsEmpty(generator));
    }

    void edgeLoopsRefuseBadInput()
    {
        const QVector<Point> array = square(0, 0, 1);
        const quint32 edges[] = { 0, 1, 1, 2, 2, 3, 3, 0 };
        MeshGenerator generator;
        QVector<TriangleIndex> triangles { { 0, 1, 2 } };
        QVector<Point> points { Point() };
        const Point zero;
        QVERIFY(!geometry3D::triangulateEdgeLoops(
            generator, edges, 4, array.constData(), 4, triangles, points, &zero));
        QVERIFY(triangles.isEmpty());
        QVERIFY(points.isEmpty());

        const quint32 outside[] = { 0, 1, 1, 2, 2, 7, 7, 0 };
        QVERIFY(!geometry3D::triangulateEdgeLoops(
            generator, outside, 4, array.constData(), 4, triangles, points));
        QVERIFY(generatorIsEmpty(generator));

        // Against the given normal the outline runs clockwise: refused.
        const Point down(0, 0, -1);
        QVERIFY(!geometry3D::triangulateEdgeLoops(
            generator, edges, 4, array.constData(), 4, triangles, points, &down));
        QVERIFY(triangles.isEmpty());
    }

    void cancelledEdgeLoopsDeliverNothing()
    {
        // A ring of many points: cancelled after a few triangles, nothing of them comes out.
        QVector<Point> ring;
        for (int i = 0; i < 40; ++i) {
            const double a = 2 * M_PI * i / 40;
            ring.append(
                Point(std::cos(a) * (i % 2 ? 1.0 : 0.8), std::sin(a) * (i % 2 ? 1.0 : 0.8), 0));
        }
        QVector<quint32> edges;
        for (int i = 0; i < ring.size(); ++i)
            edges << quint32(i) << quint32((i + 1) % ring.size());
        MeshGenerator generator;
        CancellingProgress progress;
        progress.cancelAfter = 5;
        generator.pushProgress(&progress);
        QVector<TriangleIndex> triangles;
        QVector<Point> points;
        QVERIFY(!geometry3D::triangulateEdgeLoops(generator, edges.constData(), ring.size(),
            ring.constData(), ring.size(), triangles, points));
        QCOMPARE(progress.edgeMessages, 6);
        QVERIFY(progress.lines.contains(QStringLiteral("Meshing aborted.")));
        QVERIFY(triangles.isEmpty());
        QVERIFY(points.isEmpty());
        QVERIFY(generatorIsEmpty(generator));

        // Without the cancellation the same ring is meshed whole.
        generator.popProgress();
        QVERIFY(geometry3D::triangulateEdgeLoops(generator, edges.constData(), ring.size(),
            ring.constData(), ring.size(), triangles, points));
        QCOMPARE(triangles.size(), ring.size() - 2);
    }
};

QTEST_APPLESS_MAIN(TestTriangulation)
#include "tst_triangulation.moc"
