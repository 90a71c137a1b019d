// SPDX-License-Identifier: GPL-3.0-or-later
// The tessellation's mesh operations on their own: polygon triangulation (holes, straight runs
// kept so that neighbouring faces meet), plane clips that close their cut, prisms cut in their
// profile plane, and the exact Booleans with their checks.

#include "platform/ifcengine/geometry/MeshBoolean.h"
#include "platform/ifcengine/geometry/meshBuilders.h"
#include "platform/ifcengine/geometry/planarDifference.h"
#include "platform/ifcengine/geometry/planeClip.h"
#include "platform/ifcengine/geometry/polygonTriangulation.h"
#include "platform/ifcengine/geometry/prismCut.h"
#include "platform/ifcengine/geometry/punchThrough.h"

#include <QtTest>

#include <cmath>

using namespace ifcengine;

Q_DECLARE_METATYPE(ifcengine::Vec3)
Q_DECLARE_METATYPE(QVector<ifcengine::Loop2D>)

namespace {

Loop2D rectangle(double x0, double y0, double x1, double y1)
{
    return { Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1) };
}

double triangleArea(const std::vector<Loop2D>& loops, const std::vector<std::uint32_t>& tris)
{
    std::vector<Vec2> points;
    for (const Loop2D& l : loops)
        points.insert(points.end(), l.begin(), l.end());
    double sum = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
        sum += (points[tris[i + 1]] - points[tris[i]]).cross(points[tris[i + 2]] - points[tris[i]])
            / 2;
    return sum;
}

Mesh box(const Vec3& corner, const Vec3& size)
{
    Mesh m;
    extrudeAreas({ { rectangle(0, 0, size.x, size.y) } }, Transform::translation(corner),
        Vec3(0, 0, size.z), &m);
    return m;
}

Prism prism(const Vec3& origin, const Vec3& u, const Vec3& v, const Vec3& d, const Loop2D& outline)
{
    Prism p;
    p.origin = origin;
    p.u = u;
    p.v = v;
    p.d = d;
    p.region = nestLoops({ outline });
    return p;
}

} // namespace

class TestMeshOperations : public QObject
{
    Q_OBJECT

private slots:
    void triangulationCoversThePolygon_data()
    {
        QTest::addColumn<QVector<QVector<QPointF>>>("loops");
        QTest::addColumn<double>("area");
        auto q = [](const Loop2D& l) {
            QVector<QPointF> out;
            for (const Vec2& p : l)
                out << QPointF(p.x, p.y);
            return out;
        };
        QTest::newRow("square, clockwise") << QVector<QVector<QPointF>> {
            { QPointF(0, 0), QPointF(0, 1), QPointF(1, 1), QPointF(1, 0) }
        } << 1.0;
        QTest::newRow("square with a hole")
            << QVector<QVector<QPointF>> { q(rectangle(0, 0, 10, 10)), q(rectangle(2, 2, 4, 4)) }
            << 96.0;
        QTest::newRow("hole touching the outline")
            << QVector<QVector<QPointF>> { q(rectangle(0, 0, 10, 10)), q(rectangle(0, 2, 4, 4)) }
            << 92.0;
        QTest::newRow("comb") << QVector<QVector<QPointF>> { { QPointF(0, 0), QPointF(5, 0),
            QPointF(5, 3), QPointF(4, 3), QPointF(4, 1), QPointF(3, 1), QPointF(3, 3),
            QPointF(2, 3), QPointF(2, 1), QPointF(1, 1), QPointF(1, 3), QPointF(0, 3) } }
                              << 11.0;
        QVector<QPointF> circle;
        for (int k = 0; k < 500; ++k)
            circle << QPointF(std::cos(2 * M_PI * k / 500), std::sin(2 * M_PI * k / 500));
        QTest::newRow("500 points")
            << QVector<QVector<QPointF>> { circle } << 250 * std::sin(2 * M_PI / 500);
    }

    void triangulationCoversThePolygon()
    {
        QFETCH(QVector<QVector<QPointF>>, loops);
        QFETCH(double, area);
        std::vector<Loop2D> in;
        for (const auto& l : loops) {
            Loop2D loop;
            for (const QPointF& p : l)
                loop.push_back(Vec2(p.x(), p.y()));
            in.push_back(loop);
        }
        std::vector<std::uint32_t> tris;
        QVERIFY(triangulatePolygon(in, &tris));
        QVERIFY(std::fabs(triangleArea(in, tris) - area) < 1e-9 * std::max(1.0, area));
        // Every triangle counter-clockwise.
        std::vector<Vec2> points;
        for (const Loop2D& l : in)
            points.insert(points.end(), l.begin(), l.end());
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            QVERIFY(
                (points[tris[i + 1]] - points[tris[i]]).cross(points[tris[i + 2]] - points[tris[i]])
                > 0);
    }

    void extrusionsOfStraightRunsAreClosed()
    {
        // Points in the middle of straight edges are used by the caps too, so that the sides
        // and the caps share every edge.
        const Loop2D outline { Vec2(0, 0), Vec2(1, 0), Vec2(2, 0), Vec2(2, 1), Vec2(2, 2),
            Vec2(1, 2), Vec2(0, 2), Vec2(0, 1) };
        Mesh m;
        QVERIFY(extrudeAreas({ { outline } }, Transform(), Vec3(0, 0, 1), &m));
        QVERIFY(m.isClosed());
        QCOMPARE(m.volume(), 4.0);
    }

    void planeClipsCloseTheirCut_data()
    {
        QTest::addColumn<double>("nx");
        QTest::addColumn<double>("ny");
        QTest::addColumn<double>("nz");
        QTest::addColumn<double>("volume");
        QTest::newRow("upper half kept") << 0.0 << 0.0 << 1.0 << 4.0;
        QTest::newRow("lower half kept") << 0.0 << 0.0 << -1.0 << 4.0;
        QTest::newRow("diagonal") << 1.0 << 1.0 << 1.0 << 4.0;
        QTest::newRow("across x") << 1.0 << 0.0 << 0.0 << 4.0;
    }

    void planeClipsCloseTheirCut()
    {
        QFETCH(double, nx);
        QFETCH(double, ny);
        QFETCH(double, nz);
        QFETCH(double, volume);
        // A 2 x 2 x 2 box cut through its centre: half of it stays, closed.
        const Mesh b = box(Vec3(0, 0, 0), Vec3(2, 2, 2));
        Mesh out;
        QVERIFY(clipByPlane(b, Vec3(1, 1, 1), Vec3(nx, ny, nz), &out));
        QVERIFY(out.isClosed());
        QVERIFY(std::fabs(out.volume() - volume) < 1e-12);
    }

    void planeClipAtAFaceKeepsOrDropsTheWhole()
    {
        const Mesh b = box(Vec3(0, 0, 0), Vec3(1, 1, 1));
        Mesh out;
        QVERIFY(clipByPlane(b, Vec3(0, 0, 1), Vec3(0, 0, -1), &out));
        QVERIFY(out.isClosed());
        QCOMPARE(out.volume(), 1.0);
        QVERIFY(!clipByPlane(b, Vec3(0, 0, 1), Vec3(0, 0, 1), &out));
    }

    void prismsAreCutSlabBySlab()
    {
        // A wall 5 x 0.2 x 3 with a door 1 x 2 through its thickness, extruded along z.
        const Prism wall
            = prism(Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 3), rectangle(0, 0, 5, 0.2));
        const Prism door = prism(
            Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 2), rectangle(1, -0.2, 2, 0.4));
        Mesh out;
        std::vector<std::size_t> rest;
        QVERIFY(cutPrism(wall, { &door }, &out, &rest));
        QVERIFY(rest.empty());
        QVERIFY(std::fabs(out.volume() - (3.0 - 0.4) * 1) < 1e-12);
        QVERIFY(out.isClosed());
        // Area: the wall's outside less the door's two faces and its floor, plus the door's
        // three reveals.
        const double expected
            = 2 * (5 * 0.2 + 5 * 3 + 0.2 * 3) - 2 * 1 * 2 - 1 * 0.2 + 0.2 * (2 + 2 + 1);
        QVERIFY(std::fabs(out.area() - expected) < 1e-9);
    }

    void boxesAreTakenAlongTheToolsDirection()
    {
        // The wall runs along z, the window along y through its thickness: the box is seen
        // along y instead.
        const Prism wall
            = prism(Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 3), rectangle(0, 0, 5, 0.2));
        const Prism window = prism(
            Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 2, 0), rectangle(1, 1, 2, 2));
        const Prism outside = prism(
            Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(1, 2, 0), rectangle(1, 1, 2, 2));
        Mesh out;
        std::vector<std::size_t> rest;
        QVERIFY(cutPrism(wall, { &window, &outside }, &out, &rest));
        QCOMPARE(rest, std::vector<std::size_t> { 1 });
        QVERIFY(std::fabs(out.volume() - (3.0 - 0.2)) < 1e-12);
    }

    void booleansCutFlushOpeningsWithoutSlivers()
    {
        // The opening's faces lie on the wall's, up to rounding from a turn about z.
        const Mesh wall = box(Vec3(0, 0, 0), Vec3(4, 0.3, 3));
        Mesh opening;
        const double a = 1e-3;
        const Transform turn = Transform::fromAxes(Vec3(std::cos(a), std::sin(a), 0),
            Vec3(-std::sin(a), std::cos(a), 0), Vec3(0, 0, 1), Vec3());
        Transform back;
        turn.inverse(&back);
        opening = box(Vec3(1, 0, 1), Vec3(1, 0.3, 1));
        opening.transform(back);
        opening.transform(turn);
        Mesh out;
        std::string why;
        QVERIFY(MeshBoolean::apply(wall, opening, MeshBoolean::Operation::Difference, &out, &why));
        QVERIFY(std::fabs(out.volume() - (3.6 - 0.3)) < 1e-5);
        const double area = 2 * (4 * 0.3 + 4 * 3 + 0.3 * 3) - 2 + 4 * 0.3;
        QVERIFY2(std::fabs(out.area() - area) < 1e-4, qPrintable(QString::number(out.area())));
    }

    void booleansRefuseWhatBoundsNoVolume()
    {
        const Mesh wall = box(Vec3(0, 0, 0), Vec3(4, 1, 3));
        Mesh open = box(Vec3(1, -1, 1), Vec3(1, 3, 1));
        open.triangles.resize(open.triangles.size() - 3);
        Mesh out;
        std::string why;
        QVERIFY(!MeshBoolean::apply(wall, open, MeshBoolean::Operation::Difference, &out, &why));
        QVERIFY(QString::fromStdString(why).contains("not closed"));
        QVERIFY(out.empty());
        // Two boxes crossing each other in one mesh intersect themselves.
        Mesh crossed = box(Vec3(1, -1, 1), Vec3(1, 3, 1));
        crossed.append(box(Vec3(0.5, 0, 1.2), Vec3(2, 0.5, 0.5)));
        QVERIFY(!MeshBoolean::apply(wall, crossed, MeshBoolean::Operation::Difference, &out, &why));
        QVERIFY(QString::fromStdString(why).contains("intersects itself"));
    }

    void planarDifferencesTakeTheShortWaysRight_data()
    {
        QTest::addColumn<QVector<Loop2D>>("tools");
        QTest::addColumn<double>("area");
        // A wall 10 x 3 seen in its plane.
        auto circle = [](double x, double y, double r) {
            Loop2D l;
            for (int k = 0; k < 36; ++k)
                l.push_back(Vec2(x + r * std::cos(k * M_PI / 18), y + r * std::sin(k * M_PI / 18)));
            return l;
        };
        const double disk = 18 * std::sin(M_PI / 18) * 0.25;
        QTest::newRow("a window inside") << QVector<Loop2D> { rectangle(1, 1, 2, 2) } << 29.0;
        QTest::newRow("a door from the floor")
            << QVector<Loop2D> { rectangle(4, -0.5, 5, 2) } << 28.0;
        QTest::newRow("windows overlapping")
            << QVector<Loop2D> { rectangle(1, 1, 3, 2), rectangle(2, 1.5, 4, 2.5) } << 26.5;
        QTest::newRow("windows touching at a corner")
            << QVector<Loop2D> { rectangle(1, 1, 2, 2), rectangle(2, 2, 3, 2.8) } << 28.2;
        QTest::newRow("windows side by side")
            << QVector<Loop2D> { rectangle(1, 1, 2, 2), rectangle(2, 1, 3, 2) } << 28.0;
        QTest::newRow("a round window inside")
            << QVector<Loop2D> { circle(5, 1.5, 0.5) } << 30 - disk;
        QTest::newRow("a round window across the top")
            << QVector<Loop2D> { circle(5, 3, 0.5) } << 30 - disk / 2;
        QTest::newRow("a tool bigger than the wall")
            << QVector<Loop2D> { rectangle(-1, -1, 11, 4) } << 0.0;
    }

    void planarDifferencesTakeTheShortWaysRight()
    {
        QFETCH(QVector<Loop2D>, tools);
        QFETCH(double, area);
        const MeshBoolean::Region wall { { rectangle(0, 0, 10, 3) } };
        MeshBoolean::Region cut;
        for (const Loop2D& t : tools)
            cut.push_back({ t });
        MeshBoolean::Region result;
        QVERIFY(planarDifference(wall, cut, &result));
        double sum = 0;
        for (const auto& group : result) {
            std::vector<std::uint32_t> tris;
            QVERIFY(MeshBoolean::triangulate(group, &tris));
            sum += triangleArea(group, tris);
            QVERIFY(signedArea(group[0]) > 0);
            for (std::size_t h = 1; h < group.size(); ++h)
                QVERIFY(signedArea(group[h]) < 0);
        }
        QVERIFY2(std::fabs(sum - area) < 1e-9, qPrintable(QString::number(sum)));
    }

    void holesThatTouchAtAPointAreTriangulated()
    {
        // Two holes sharing a corner, as the planar operations give pockets side by side.
        const std::vector<Loop2D> loops { rectangle(-5, -5, 5, 5),
            { Vec2(-2.5, -1.5), Vec2(-2.5, 1.5), Vec2(0.5, 1.5), Vec2(0.5, -1.5) },
            { Vec2(0.5, -2.5), Vec2(0.5, -1.5), Vec2(1.5, -1.5), Vec2(1.5, -2.5) } };
        std::vector<std::uint32_t> tris;
        QVERIFY(MeshBoolean::triangulate(loops, &tris));
        QCOMPARE(triangleArea(loops, tris), 90.0);
    }

    void pocketsThatTouchAreCutWhole()
    {
        // A pocket from the middle up and a hole through, touching along an edge.
        const Prism host
            = prism(Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 3), rectangle(-5, -5, 5, 5));
        const Prism pocket = prism(Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 2),
            rectangle(-2.5, -1.5, 0.5, 1.5));
        const Prism hole = prism(
            Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 3), rectangle(0.5, -2.5, 1.5, -1.5));
        Mesh out;
        std::vector<std::size_t> rest;
        QVERIFY(cutPrism(host, { &pocket, &hole }, &out, &rest));
        QVERIFY(rest.empty());
        QCOMPARE(out.volume(), 300.0 - 18 - 3);
    }

    void prismsPunchThroughWallsOfAnyOutline_data()
    {
        QTest::addColumn<Vec3>("origin");
        QTest::addColumn<double>("depth");
        QTest::addColumn<bool>("punched");
        // The wall: 0.3 thick along y, mitred ends, 3 high; the tool a 1 x 2 rectangle along y
        // (a window between 0.5 and 2.5 high).
        QTest::newRow("as deep as the wall") << Vec3(3, 0, 1.5) << 0.3 << true;
        QTest::newRow("deeper than the wall") << Vec3(3, -0.2, 1.5) << 0.7 << true;
        QTest::newRow("a niche, not through") << Vec3(3, -0.2, 1.5) << 0.4 << false;
        QTest::newRow("through the mitred end") << Vec3(0.1, -0.2, 1.5) << 0.7 << false;
        QTest::newRow("through the top") << Vec3(3, -0.2, 2.5) << 0.7 << false;
        // Down to the floor it opens the wall's base as well: that is for the exact Boolean.
        QTest::newRow("a door from the floor") << Vec3(3, -0.2, 1) << 0.7 << false;
    }

    void prismsPunchThroughWallsOfAnyOutline()
    {
        QFETCH(Vec3, origin);
        QFETCH(double, depth);
        QFETCH(bool, punched);
        Mesh wall;
        QVERIFY(extrudeAreas({ { { Vec2(0, 0), Vec2(10, 0), Vec2(9.7, 0.3), Vec2(0.3, 0.3) } } },
            Transform(), Vec3(0, 0, 3), &wall));
        // Profile axes x and z, swept along y.
        const Prism tool = prism(
            origin, Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, depth, 0), rectangle(-0.5, -1, 0.5, 1));
        Mesh out;
        QCOMPARE(punchThrough(wall, tool, &out), punched);
        if (punched) {
            QVERIFY(out.isClosed());
            QVERIFY(std::fabs(out.volume() - (8.73 - 0.6)) < 1e-12);
        }
    }

    void regionDifferencesKeepHoles()
    {
        MeshBoolean::Region result;
        QVERIFY(MeshBoolean::difference(
            { { rectangle(0, 0, 10, 10) } }, { { rectangle(2, 2, 4, 4) } }, &result));
        QCOMPARE(result.size(), std::size_t(1));
        QCOMPARE(result[0].size(), std::size_t(2));
        // A self-crossing outline is refused rather than misread.
        const Loop2D bowTie { Vec2(0, 0), Vec2(1, 1), Vec2(1, 0), Vec2(0, 1) };
        QVERIFY(!MeshBoolean::difference({ { bowTie } }, { { rectangle(2, 2, 4, 4) } }, &result));
    }
};

QTEST_GUILESS_MAIN(TestMeshOperations)
#include "tst_meshOperations.moc"
