// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/builders/objectBuilders.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/operations/surfaceCutting.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Plane.h"

#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <array>
#include <memory>
#include <set>
#include <vector>

using domainGeometry3D::Surface;
using geometry3D::Plane;
using geometry3D::Point;
using SurfaceList = std::vector<std::unique_ptr<Surface>>;

Q_DECLARE_METATYPE(geometry3D::Plane)
Q_DECLARE_METATYPE(QList<geometry3D::Plane>)

namespace {

using Cell = std::array<int, 3>;

/// A closed solid made of unit cubes at the integer cells: every cube side that no other cube
/// covers becomes two triangles facing out. Neighbouring sides share the grid points, so the
/// mesh is closed as long as no two cubes meet along an edge only.
std::unique_ptr<Surface> cubeSolid(
    const QString& id, const QString& name, const std::set<Cell>& cells)
{
    QVector<Point> points;
    QVector<int> indices;
    for (const Cell& cell : cells) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const int side : { 0, 1 }) {
                Cell neighbour = cell;
                neighbour[axis] += side == 0 ? -1 : 1;
                if (cells.count(neighbour))
                    continue;
                // u, v, axis right-handed; the side at the lower coordinate faces the other way.
                const int u = (axis + 1) % 3;
                const int v = (axis + 2) % 3;
                const auto corner = [&](int du, int dv) {
                    double c[3] = { double(cell[0]), double(cell[1]), double(cell[2]) };
                    c[axis] += side;
                    c[u] += du;
                    c[v] += dv;
                    return Point(c[0], c[1], c[2]);
                };
                const int first = points.size();
                points << corner(0, 0) << corner(1, 0) << corner(1, 1) << corner(0, 1);
                if (side == 1)
                    indices << first << first + 1 << first + 2 << first << first + 2 << first + 3;
                else
                    indices << first << first + 2 << first + 1 << first << first + 3 << first + 2;
            }
        }
    }
    std::unique_ptr<Surface> solid(
        domainGeometry3D::createSurface(nullptr, id, points, indices, 1e-5));
    solid->setName(name);
    return solid;
}

std::unique_ptr<Surface> unitCube(const QString& name = QString())
{
    return cubeSolid(QStringLiteral("cube"), name, { { 0, 0, 0 } });
}

Plane horizontalPlane(double z) { return Plane(Point(0, 0, z), Point(0, 0, 1)); }

bool isClosed(Surface& surface)
{
    int code = 0;
    return surface.checkClosedShell(code);
}

/// The area of the triangles whose corners all lie at the height.
double areaAtHeight(const Surface& surface, double z)
{
    double area = 0.0;
    for (int t = 0; t < surface.triangleCount(); ++t) {
        const geometry3D::triangle c = surface.triangleCorners(t);
        if (std::abs(c.a.z - z) < 1e-9 && std::abs(c.b.z - z) < 1e-9 && std::abs(c.c.z - z) < 1e-9)
            area += c.area();
    }
    return area;
}

/// The area of the triangles that face along the direction (normal · direction > 0.999).
double areaFacing(const Surface& surface, const Point& direction)
{
    double area = 0.0;
    for (int t = 0; t < surface.triangleCount(); ++t) {
        const geometry3D::Float3& n = surface.triangleNormals().at(t);
        if (n[0] * direction.x + n[1] * direction.y + n[2] * direction.z > 0.999)
            area += surface.triangleCorners(t).area();
    }
    return area;
}

/// What a cut must leave alone.
struct Snapshot
{
    explicit Snapshot(const Surface& s)
        : points(s.points())
        , triangles(s.triangles())
        , name(s.name())
        , id(s.id())
    { }
    bool operator==(const Snapshot& o) const
    {
        return points.size() == o.points.size()
            && std::equal(points.begin(), points.end(), o.points.begin())
            && triangles == o.triangles && name == o.name && id == o.id;
    }
    std::vector<Point> points;
    QVector<geometry3D::TriangleIndex> triangles;
    QString name;
    QString id;
};

} // namespace

/// Cutting surfaces by planes: which cuts divide a surface, the parts with their names, IDs,
/// caps and volumes, the connected pieces, several planes in turn, and that the source stays as
/// it was.
class TestSurfaceCutting : public QObject
{
    Q_OBJECT

private slots:
    void planeThatDoesNotDivideLeavesTheListAlone_data()
    {
        QTest::addColumn<Plane>("plane");
        QTest::newRow("misses the box") << horizontalPlane(2.0);
        QTest::newRow("lies on the top face") << horizontalPlane(1.0);
        QTest::newRow("touches the top edge along x")
            << Plane(Point(1, 0, 1), Point(1, 0, 1).normalized());
        QTest::newRow("touches a corner") << Plane(Point(1, 1, 1), Point(1, 1, 1).normalized());
    }

    void planeThatDoesNotDivideLeavesTheListAlone()
    {
        QFETCH(Plane, plane);
        auto cube = unitCube();
        SurfaceList parts;
        parts.push_back(unitCube(QStringLiteral("earlier")));
        Surface* earlier = parts.front().get();
        QVERIFY(!domainGeometry3D::cutByPlane(cube.get(), plane, parts, true, true, 1e-5));
        QCOMPARE(parts.size(), std::size_t(1));
        QCOMPARE(parts.front().get(), earlier);
    }

    void noSurfaceIsNotCut()
    {
        SurfaceList parts;
        QVERIFY(
            !domainGeometry3D::cutByPlane(nullptr, horizontalPlane(0.5), parts, true, true, 1e-5));
        QVERIFY(
            !domainGeometry3D::cutByPlanes(nullptr, { horizontalPlane(0.5) }, parts, true, true));
        QVERIFY(parts.empty());
    }

    void cubeCutAtHalfHeight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::newRow("closed, no name") << QString() << true << "Part 1"
                                         << "Part 2";
        QTest::newRow("closed, named") << "Block" << true << "Block - Part 1"
                                       << "Block - Part 2";
        QTest::newRow("open") << QString() << false << "Part 1"
                              << "Part 2";
    }

    void cubeCutAtHalfHeight()
    {
        QFETCH(QString, name);
        QFETCH(bool, close);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        auto cube = unitCube(name);
        const Snapshot before(*cube);
        SurfaceList parts;
        QVERIFY(domainGeometry3D::cutByPlane(
            cube.get(), horizontalPlane(0.5), parts, close, true, 1e-5));
        QCOMPARE(Snapshot(*cube), before);
        QCOMPARE(parts.size(), std::size_t(2));

        Surface& front = *parts[0];
        Surface& back = *parts[1];
        QCOMPARE(front.name(), name1);
        QCOMPARE(back.name(), name2);
        QCOMPARE(front.id(), QStringLiteral("cube:1"));
        QCOMPARE(back.id(), QStringLiteral("cube:2"));
        QVERIFY(!front.parent());
        // Part 1 lies in front of the plane.
        QCOMPARE(front.boundingBox()->minZ, 0.5);
        QCOMPARE(front.boundingBox()->maxZ, 1.0);
        QCOMPARE(back.boundingBox()->minZ, 0.0);
        QCOMPARE(back.boundingBox()->maxZ, 0.5);

        QCOMPARE(isClosed(front), close);
        QCOMPARE(isClosed(back), close);
        if (close) {
            QVERIFY(qAbs(domainGeometry3D::computeVolume(front) - 0.5) < 1e-9);
            QVERIFY(qAbs(domainGeometry3D::computeVolume(back) - 0.5) < 1e-9);
            // Each cap faces away from its part.
            QVERIFY(qAbs(areaFacing(front, Point(0, 0, -1)) - 1.0) < 1e-9);
            QVERIFY(qAbs(areaFacing(back, Point(0, 0, 1)) - 1.0) < 1e-9);
        } else {
            // Four half sides and the far face; nothing along the cut.
            QVERIFY(qAbs(front.area() - 3.0) < 1e-9);
            QVERIFY(qAbs(back.area() - 3.0) < 1e-9);
            QCOMPARE(areaAtHeight(front, 0.5), 0.0);
        }
    }

    void partsTakeMaterialOpeningFacesAndEdgesOfTheSource_data()
    {
        QTest::addColumn<bool>("withFaces");
        QTest::newRow("box with faces and edges") << true;
        QTest::newRow("bare mesh") << false;
    }

    void partsTakeMaterialOpeningFacesAndEdgesOfTheSource()
    {
        QFETCH(bool, withFaces);
        std::unique_ptr<Surface> source = withFaces
            ? std::unique_ptr<Surface>(domainGeometry3D::createBoxSurface(
                nullptr, "box", boxCorners(Point(0, 0, 0), Point(1, 1, 1)), "Box"))
            : unitCube();
        QCOMPARE(source->faceCount() > 0, withFaces);
        QCOMPARE(source->edgeCount() > 0, withFaces);
        domainGeometry3D::Material glass(nullptr, "glass", "Glass");
        source->setMaterial(&glass);
        source->setOpening(true);
        SurfaceList parts;
        QVERIFY(domainGeometry3D::cutByPlane(
            source.get(), horizontalPlane(0.25), parts, true, false, 1e-5));
        QCOMPARE(parts.size(), std::size_t(2));
        for (const auto& part : parts) {
            QCOMPARE(part->material(), &glass);
            QVERIFY(part->isOpening());
            QCOMPARE(part->faceCount() > 0, withFaces);
            QCOMPARE(part->edgeCount() > 0, withFaces);
            QCOMPARE(part->triangleNormals().size(), part->triangleCount());
        }
        // Top, four sides and the cap of part 1 when faces are built.
        if (withFaces)
            QCOMPARE(parts[0]->faceCount(), 6);
    }

    void steppedSolidCutAtItsStepGetsACapPerPart()
    {
        // A 2 x 1 x 1 block with a unit cube on its left half: the step face lies at z = 1.
        auto solid = cubeSolid("step", "Step", { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 0, 1 } });
        QVERIFY(isClosed(*solid));
        SurfaceList parts;
        QVERIFY(domainGeometry3D::cutByPlane(
            solid.get(), horizontalPlane(1.0), parts, true, true, 1e-5));
        QCOMPARE(parts.size(), std::size_t(2));
        Surface& upper = *parts[0];
        Surface& lower = *parts[1];
        QVERIFY(isClosed(upper));
        QVERIFY(isClosed(lower));
        QVERIFY(qAbs(domainGeometry3D::computeVolume(upper) - 1.0) < 1e-9);
        QVERIFY(qAbs(domainGeometry3D::computeVolume(lower) - 2.0) < 1e-9);
        // The step face went to neither part: at z = 1 each part has only its cap.
        QVERIFY(qAbs(areaAtHeight(upper, 1.0) - 1.0) < 1e-9);
        QVERIFY(qAbs(areaFacing(upper, Point(0, 0, -1)) - 1.0) < 1e-9);
        QVERIFY(qAbs(areaAtHeight(lower, 1.0) - 2.0) < 1e-9);
        QVERIFY(qAbs(areaFacing(lower, Point(0, 0, 1)) - 2.0) < 1e-9);
    }

    void uShapeCutAcrossBothLegsGivesThreeClosedPieces()
    {
        // A base of three cubes with a leg of two cubes on either end.
        auto solid = cubeSolid("u", "U",
            { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 0, 0, 1 }, { 0, 0, 2 }, { 2, 0, 1 },
                { 2, 0, 2 } });
        SurfaceList parts;
        QVERIFY(domainGeometry3D::cutByPlane(
            solid.get(), horizontalPlane(2.5), parts, true, true, 1e-5));
        QCOMPARE(parts.size(), std::size_t(3));
        // The leg ends of part 1, by their minimum corners, then the base.
        QCOMPARE(parts[0]->id(), QStringLiteral("u:1:1"));
        QCOMPARE(parts[0]->name(), QStringLiteral("U - Part 1.1"));
        QCOMPARE(parts[0]->boundingBox()->minX, 0.0);
        QCOMPARE(parts[1]->id(), QStringLiteral("u:1:2"));
        QCOMPARE(parts[1]->name(), QStringLiteral("U - Part 1.2"));
        QCOMPARE(parts[1]->boundingBox()->minX, 2.0);
        QCOMPARE(parts[2]->id(), QStringLiteral("u:2"));
        QCOMPARE(parts[2]->name(), QStringLiteral("U - Part 2"));
        const double volumes[] = { 0.5, 0.5, 6.0 };
        for (int i = 0; i < 3; ++i) {
            QVERIFY(isClosed(*parts[std::size_t(i)]));
            QVERIFY(
                qAbs(domainGeometry3D::computeVolume(*parts[std::size_t(i)]) - volumes[i]) < 1e-9);
        }

        // Without splitting part 1 stays one surface of two pieces.
        QVERIFY(domainGeometry3D::cutByPlane(
            solid.get(), horizontalPlane(2.5), parts, true, false, 1e-5));
        QCOMPARE(parts.size(), std::size_t(2));
        QCOMPARE(parts[0]->id(), QStringLiteral("u:1"));
    }

    void openPartIsNotSplit()
    {
        auto solid = cubeSolid(
            "u", "U", { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 0, 0, 1 }, { 2, 0, 1 } });
        SurfaceList parts;
        QVERIFY(domainGeometry3D::cutByPlane(
            solid.get(), horizontalPlane(1.5), parts, false, true, 1e-5));
        QCOMPARE(parts.size(), std::size_t(2));
        QCOMPARE(parts[0]->id(), QStringLiteral("u:1"));
    }

    void disjointBoxesSplitInTheOrderOfTheirCorners_data()
    {
        QTest::addColumn<Point>("firstInMesh");
        QTest::addColumn<Point>("secondInMesh");
        QTest::addColumn<double>("firstMinX");
        QTest::newRow("positive, later in the mesh comes first")
            << Point(3, 0, 0) << Point(1, 0, 0) << 1.0;
        QTest::newRow("same x, ordered by y") << Point(0, 2, 0) << Point(0, 1, 0) << 0.0;
        QTest::newRow("negative before positive") << Point(2, 0, 0) << Point(-1, 0, 0) << -1.0;
    }

    void disjointBoxesSplitInTheOrderOfTheirCorners()
    {
        QFETCH(Point, firstInMesh);
        QFETCH(Point, secondInMesh);
        QFETCH(double, firstMinX);
        QVector<Point> points = boxCorners(firstInMesh, Point(0.5, 0.5, 0.5))
            + boxCorners(secondInMesh, Point(0.5, 0.5, 0.5));
        QVector<int> indices = boxIndices();
        for (const int i : boxIndices())
            indices << i + 8;
        std::unique_ptr<Surface> pair(
            domainGeometry3D::createSurface(nullptr, "pair", points, indices, 1e-5));
        pair->setName("Pair");
        domainGeometry3D::Material steel;
        pair->setMaterial(&steel);
        const Snapshot before(*pair);

        SurfaceList pieces;
        pieces.push_back(unitCube());
        domainGeometry3D::splitConnectedParts(pair.get(), pieces);
        QCOMPARE(Snapshot(*pair), before);
        QCOMPARE(pieces.size(), std::size_t(2));
        QCOMPARE(pieces[0]->id(), QStringLiteral("pair:1"));
        QCOMPARE(pieces[0]->name(), QStringLiteral("Pair.1"));
        QCOMPARE(pieces[1]->id(), QStringLiteral("pair:2"));
        QCOMPARE(pieces[1]->name(), QStringLiteral("Pair.2"));
        QCOMPARE(pieces[0]->boundingBox()->minX, firstMinX);
        for (const auto& piece : pieces) {
            QCOMPARE(piece->triangleCount(), 12);
            QCOMPARE(piece->pointCount(), 8);
            QCOMPARE(piece->material(), &steel);
            QVERIFY(isClosed(*piece));
        }
    }

    void connectedSurfaceGivesNoPieces()
    {
        auto cube = unitCube();
        SurfaceList pieces;
        pieces.push_back(unitCube());
        domainGeometry3D::splitConnectedParts(cube.get(), pieces);
        QVERIFY(pieces.empty());

        // Nothing happens for no surface or one without triangles.
        pieces.push_back(unitCube());
        domainGeometry3D::splitConnectedParts(nullptr, pieces);
        Surface empty(nullptr, "empty", "Empty");
        domainGeometry3D::splitConnectedParts(&empty, pieces);
        QCOMPARE(pieces.size(), std::size_t(1));
    }

    void trianglesWoundAgainstEachOtherAreApart()
    {
        // Two triangles over one edge run through in the same direction: not neighbours.
        const QVector<Point> points { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0),
            Point(1, 1, 0) };
        std::unique_ptr<Surface> surface(
            domainGeometry3D::createSurface(nullptr, "s", points, { 0, 1, 2, 1, 2, 3 }, 1e-5));
        SurfaceList pieces;
        domainGeometry3D::splitConnectedParts(surface.get(), pieces);
        QCOMPARE(pieces.size(), std::size_t(2));

        std::unique_ptr<Surface> consistent(
            domainGeometry3D::createSurface(nullptr, "s", points, { 0, 1, 2, 2, 1, 3 }, 1e-5));
        domainGeometry3D::splitConnectedParts(consistent.get(), pieces);
        QVERIFY(pieces.empty());
    }

    void longStripIsOnePieceWithoutDeepRecursion()
    {
        // 200,000 triangles in one strip: each has only its predecessor and successor as
        // neighbours, so the walk goes 200,000 steps deep.
        const int columns = 100001;
        QVector<Point> points;
        points.reserve(2 * columns);
        for (int i = 0; i < columns; ++i)
            points << Point(i, 0, 0) << Point(i, 1, 0);
        QVector<int> indices;
        indices.reserve(6 * (columns - 1));
        for (int i = 0; i + 1 < columns; ++i) {
            const int a = 2 * i;
            indices << a << a + 2 << a + 1 << a + 1 << a + 2 << a + 3;
        }
        Surface strip(nullptr, "strip", "Strip");
        strip.setMesh(points, indices, {}, {}, {}, -1.0);
        QCOMPARE(strip.triangleCount(), 200000);
        SurfaceList pieces;
        domainGeometry3D::splitConnectedParts(&strip, pieces);
        QVERIFY(pieces.empty());
    }

    void twoPerpendicularPlanesGiveFourPieces()
    {
        auto cube = unitCube();
        const Snapshot before(*cube);
        SurfaceList pieces;
        pieces.push_back(unitCube(QStringLiteral("earlier")));
        QVERIFY(domainGeometry3D::cutByPlanes(cube.get(),
            { horizontalPlane(0.5), Plane(Point(0.5, 0, 0), Point(1, 0, 0)) }, pieces, true, true));
        QCOMPARE(Snapshot(*cube), before);
        // Appended after what the list held.
        QCOMPARE(pieces.size(), std::size_t(5));
        QCOMPARE(pieces[0]->name(), QStringLiteral("earlier"));
        QStringList ids;
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            ids << pieces[i]->id();
            QVERIFY(isClosed(*pieces[i]));
            QVERIFY(qAbs(domainGeometry3D::computeVolume(*pieces[i]) - 0.25) < 1e-9);
        }
        QCOMPARE(ids, QStringList({ "cube:1:1", "cube:1:2", "cube:2:1", "cube:2:2" }));
    }

    void planesThatCutNothingLeaveTheSourceStanding_data()
    {
        QTest::addColumn<QList<Plane>>("planes");
        QTest::newRow("no plane") << QList<Plane>();
        QTest::newRow("beside the cube") << QList<Plane> { horizontalPlane(3.0) };
        QTest::newRow("without normal") << QList<Plane> { Plane() };
    }

    void planesThatCutNothingLeaveTheSourceStanding()
    {
        QFETCH(QList<Plane>, planes);
        auto cube = unitCube();
        SurfaceList pieces;
        QVERIFY(!domainGeometry3D::cutByPlanes(cube.get(), planes, pieces, true, true));
        QVERIFY(pieces.empty());
    }

    void planeMissingSomePiecesKeepsThem()
    {
        // The second plane only cuts the upper half.
        auto cube = unitCube();
        SurfaceList pieces;
        QVERIFY(domainGeometry3D::cutByPlanes(
            cube.get(), { horizontalPlane(0.5), horizontalPlane(0.75) }, pieces, true, true));
        QStringList ids;
        for (const auto& piece : pieces)
            ids << piece->id();
        QCOMPARE(ids, QStringList({ "cube:1:1", "cube:1:2", "cube:2" }));
    }
};

QTEST_MAIN(TestSurfaceCutting)
#include "tst_surfaceCutting.moc"
