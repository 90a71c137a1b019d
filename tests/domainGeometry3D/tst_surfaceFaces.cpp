// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/meshEdges.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "domainGeometry3D/surfaces/triangleAdjacency.h"
#include "geometry/geometry3D/triangleComputations.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using domainGeometry3D::Surface;
using geometry3D::IndexEdge;
using geometry3D::Point;
using geometry3D::TriangleIndex;

Q_DECLARE_METATYPE(QVector<IndexEdge>)

namespace {

const QVector<Point> square { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0) };

/// Two triangles over the unit square's diagonal from (0, 0, 0) to (1, 1, 0), the second one
/// turned about the diagonal by the angle (degrees).
QVector<Point> foldedSquare(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    // Corner 3 lies at distance sqrt(0.5) from the diagonal, towards (-1, 1, 0) / sqrt(2).
    const double r = std::sqrt(0.5);
    const Point foot(0.5, 0.5, 0);
    const Point across(-std::sqrt(0.5), std::sqrt(0.5), 0);
    return { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0),
        foot + across * (r * std::cos(a)) + Point(0, 0, r * std::sin(a)) };
}

Surface* foldedSurface(double degrees)
{
    auto* s = new Surface(nullptr, "fold", QString());
    s->setMesh(foldedSquare(degrees), { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
    return s;
}

/// Every edge of every triangle is met once in each direction.
bool consistentlyWound(const Surface& s)
{
    QHash<IndexEdge, int> counts;
    for (const TriangleIndex& t : s.triangles()) {
        for (int k = 0; k < 3; ++k)
            ++counts[IndexEdge(t[k], t[(k + 1) % 3])];
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() != 1 || counts.value(IndexEdge(it.key().second, it.key().first)) != 1)
            return false;
    }
    return true;
}

QVector<IndexEdge> undirected(QVector<IndexEdge> edges)
{
    for (IndexEdge& e : edges) {
        if (e.first > e.second)
            std::swap(e.first, e.second);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

/// The reference neighbour search: every pair tested.
QVector<QPair<int, int>> neighboursByAllPairs(const Surface& s)
{
    QVector<QPair<int, int>> pairs;
    auto corners = [&s](int t) {
        const TriangleIndex& c = s.triangles().at(t);
        return geometry3D::triangle(s.points()[std::size_t(c[0])], s.points()[std::size_t(c[1])],
            s.points()[std::size_t(c[2])]);
    };
    for (int i = 0; i < s.triangleCount(); ++i) {
        for (int l = i + 1; l < s.triangleCount(); ++l) {
            if (geometry3D::commonEdgeReversed(corners(i), corners(l)) >= 0)
                pairs.append(qMakePair(i, l));
        }
    }
    return pairs;
}

} // namespace

class TestSurfaceFaces : public QObject
{
    Q_OBJECT

private slots:
    void flatSquareIsOnePlanarFace()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        s.buildFaces(15, 0.1);
        QCOMPARE(s.faceCount(), 1);
        QCOMPARE(s.faceRecord(0)->triangles.size(), 2);
        QCOMPARE(s.faceRecord(0)->planarity, int(Surface::Planar));
        QVERIFY(s.looseTriangles().isEmpty());
        QVERIFY(s.ensureFaceData(0));
    }

    void foldedSquare_data()
    {
        QTest::addColumn<double>("fold");
        QTest::addColumn<double>("adjacency");
        QTest::addColumn<int>("faces");
        QTest::addColumn<int>("planarity");

        QTest::newRow("10 degrees at (15, 0.1): one bent face")
            << 10.0 << 15.0 << 1 << int(Surface::NotPlanar);
        QTest::newRow("10 degrees at (5, 0.1): two faces")
            << 10.0 << 5.0 << 2 << int(Surface::Planar);
        QTest::newRow("flat at (15, 0.1)") << 0.0 << 15.0 << 1 << int(Surface::Planar);
    }

    void foldedSquare()
    {
        QFETCH(double, fold);
        QFETCH(double, adjacency);
        QFETCH(int, faces);
        QFETCH(int, planarity);
        std::unique_ptr<Surface> s(foldedSurface(fold));
        s->buildFaces(adjacency, 0.1);
        QCOMPARE(s->faceCount(), faces);
        for (int f = 0; f < faces; ++f)
            QCOMPARE(s->faceRecord(f)->planarity, planarity);
        QVERIFY(s->looseTriangles().isEmpty());
        QCOMPARE(s->faceTriangleCount(), 2);
    }

    void inconsistentNeighboursStayApart()
    {
        // Both triangles run from corner 0 to corner 2 in the same direction.
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        s.swapCorners(1, 1, 2);
        s.buildFaces(180, 0.1);
        QCOMPARE(s.faceCount(), 2);
    }

    void boxMeshBecomesSixFacesWithTwelveEdges()
    {
        RenderScope scope;
        Surface s(nullptr, "s", QString());
        s.setMesh(boxCorners(Point(0, 0, 0), Point(1, 2, 3)), boxIndices(), {}, {}, {}, 1e-5);
        QCOMPARE(s.triangleCount(), 12);
        s.buildFaces(15, 0.1);
        QCOMPARE(s.faceCount(), 6);
        for (int f = 0; f < 6; ++f) {
            QCOMPARE(s.faceRecord(f)->triangles.size(), 2);
            QCOMPARE(s.faceRecord(f)->planarity, int(Surface::Planar));
        }
        QVERIFY(s.looseTriangles().isEmpty());
        s.computeEdges();
        QCOMPARE(s.edgeCount(), 12);
        // The box's edges, each once: no face diagonal, so every edge runs along one axis.
        for (const IndexEdge& e : s.edges()) {
            const Point d = s.points()[std::size_t(e.first)] - s.points()[std::size_t(e.second)];
            QCOMPARE(int(d.x != 0) + int(d.y != 0) + int(d.z != 0), 1);
        }
        QCOMPARE(undirected(s.edges()).size(), 12);
    }

    void buildFacesLeavesExistingFacesAlone()
    {
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        s.buildFaces(15, 0.1);
        QCOMPARE(s.faceCount(), 6);
        for (int f = 0; f < 6; ++f)
            QCOMPARE(s.faceRecord(f)->planarity, int(Surface::PlanarityUnknown));
    }

    void facesGrowFromLooseTrianglesOnly()
    {
        // Triangle 0 belongs to a polygon; the other, coplanar and adjacent, is loose.
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, { 0, -1 }, { { 0, 1, 2 } }, 1e-5);
        s.buildFaces(15, 0.1);
        QCOMPARE(s.faceCount(), 1);
        QCOMPARE(s.faceRecord(0)->triangles, (QVector<int> { 1 }));
        QCOMPARE(s.polygon(0)->triangles, (QVector<int> { 0 }));
        QVERIFY(s.triangleOwners().at(0) < 0);
    }

    void adjacencyGraphJoinsNeighboursWithinTheAngle()
    {
        std::unique_ptr<Surface> s(foldedSurface(10));
        Surface::AdjacencyGraph graph;
        std::set<std::uint32_t> all;
        s->buildAdjacencyGraph(15, graph, all);
        QCOMPARE(all, (std::set<std::uint32_t> { 0, 1 }));
        QCOMPARE(graph.nodes().size(), std::size_t(2));
        QCOMPARE(graph.cellCount(), 1);
        const auto* cell = graph.row(0).cell(1);
        QVERIFY(cell);
        QVERIFY(cell->value.first);
        QVERIFY(std::abs(cell->value.second - std::cos(10 * M_PI / 180)) < 1e-6);
        QCOMPARE(graph.column(1).cell(0), cell);

        Surface::AdjacencyGraph narrow;
        std::set<std::uint32_t> again;
        s->buildAdjacencyGraph(5, narrow, again);
        QCOMPARE(narrow.cellCount(), 0);
        QCOMPARE(narrow.row(0).count(), 0);
    }

    void gridSearchFindsTheSameNeighboursAsAllPairs()
    {
        // A bumpy grid of quads kept unmerged (tolerance -1), so neighbours share no vertex index
        // and are found by position only, far from the origin.
        const int n = 12;
        QVector<Point> vertices;
        // Spacing and origin off any round value, so corners fall anywhere within grid cells.
        const Point origin(512345.2503771, 5412345.4996217, 250.0001234);
        const double step = 0.4999123;
        auto at = [&](int i, int j) {
            return origin + Point(i * step, j * step, 0.1 * std::sin(i * 0.7) * std::cos(j * 0.4));
        };
        // Chosen quads are moved as a whole, within and beyond the match distance, along every
        // axis and both ways; their edges then match those of their neighbours only by position.
        const double shifts[] = { 0.0009, -0.00099, 0.0011, -0.0012, 0.0005, -0.0009 };
        QVector<int> indices;
        int nudged = 0;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const int base = vertices.size();
                Point shift(0, 0, 0);
                if ((i * n + j) % 3 == 0) {
                    const double d = shifts[nudged % 6];
                    const int axis = (nudged / 6) % 3;
                    shift = Point(axis == 0 ? d : 0.0, axis == 1 ? d : 0.0, axis == 2 ? d : 0.0);
                    ++nudged;
                }
                vertices += { at(i, j) + shift, at(i + 1, j) + shift, at(i + 1, j + 1) + shift,
                    at(i, j + 1) + shift };
                indices += { base, base + 1, base + 2, base, base + 2, base + 3 };
            }
        }
        Surface s(nullptr, "grid", QString());
        s.setMesh(vertices, indices, {}, {}, {}, -1);
        const QVector<QPair<int, int>> expected = neighboursByAllPairs(s);
        QCOMPARE(domainGeometry3D::oppositeEdgeNeighbours(s.points(), s.triangles()), expected);
        // Inner diagonals, plus the edges between quads that were not nudged too far.
        QVERIFY(expected.size() > n * n);
        QVERIFY(expected.size() < 3 * n * n);
    }

    void computeEdges_data()
    {
        QTest::addColumn<QVector<Point>>("vertices");
        QTest::addColumn<QVector<int>>("indices");
        QTest::addColumn<int>("edges");

        QTest::newRow("open triangle: its three sides") << square << QVector<int> { 0, 1, 2 } << 3;
        QTest::newRow("square without faces: its outline")
            << square << QVector<int> { 0, 1, 2, 0, 2, 3 } << 4;
        QTest::newRow("closed tetrahedron without faces: none")
            << tetrahedronCorners() << tetrahedronIndices() << 0;
    }

    void computeEdges()
    {
        QFETCH(QVector<Point>, vertices);
        QFETCH(QVector<int>, indices);
        QFETCH(int, edges);
        Surface s(nullptr, "s", QString());
        s.setMesh(vertices, indices, {}, {}, {}, 1e-5);
        s.computeEdges();
        QCOMPARE(s.edgeCount(), edges);
    }

    void looseTrianglesShowEverySideBesideFaces()
    {
        // Two squares of two triangles: the upper one a face, the lower one loose, which shows
        // its diagonal as well.
        Surface s(nullptr, "s", QString());
        QVector<Point> vertices = square;
        vertices += { Point(0, 0, 5), Point(1, 0, 5), Point(1, 1, 5), Point(0, 1, 5) };
        s.setMesh(vertices, { 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7 }, {}, {}, {}, 1e-5);
        QVector<int> upper;
        for (int t = 0; t < s.triangleCount(); ++t) {
            if (s.points()[std::size_t(s.triangles().at(t)[0])].z == 5.0)
                upper.append(t);
        }
        QCOMPARE(s.addFace(upper), 0);
        s.computeEdges();
        // Five sides of the loose pair (with the diagonal) and the face's four.
        QCOMPARE(s.edgeCount(), 9);
    }

    void polygonsShowTheirGivenOutline()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, { 0, 0 }, { { 0, 1, 2, 3 } }, 1e-5);
        s.computeEdges();
        QCOMPARE(undirected(s.edges()).size(), 4);
        const QVector<int>& o = s.polygon(0)->outline;
        QCOMPARE(s.edges(),
            (QVector<IndexEdge> {
                { o[0], o[1] }, { o[1], o[2] }, { o[2], o[3] }, { o[3], o[0] } }));
    }

    void switchedOffEdgesStayEmpty()
    {
        RenderScope scope;
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        s.computeEdges();
        const std::uint32_t chunk = s.edgeChunk();
        QVERIFY(chunk != 0);
        s.setEdgesEnabled(false);
        s.computeEdges();
        QCOMPARE(s.edgeCount(), 0);
        // The chunk is left as it was.
        QCOMPARE(s.edgeChunk(), chunk);
    }

    void removeDuplicateEdges_data()
    {
        QTest::addColumn<QVector<IndexEdge>>("edges");
        QTest::addColumn<QVector<IndexEdge>>("expected");
        QTest::newRow("reversed and repeated") << QVector<IndexEdge> { { 1, 2 }, { 2, 1 }, { 3, 4 },
            { 1, 2 } } << QVector<IndexEdge> { { 1, 2 }, { 3, 4 } };
        QTest::newRow("first direction kept") << QVector<IndexEdge> { { 5, 4 }, { 4, 5 }, { 0, 1 } }
                                              << QVector<IndexEdge> { { 5, 4 }, { 0, 1 } };
        QTest::newRow("empty") << QVector<IndexEdge> {} << QVector<IndexEdge> {};
    }

    void removeDuplicateEdges()
    {
        QFETCH(QVector<IndexEdge>, edges);
        QFETCH(QVector<IndexEdge>, expected);
        const QVector<IndexEdge> original(edges.cbegin(), edges.cend());
        const QVector<IndexEdge> shared = edges;
        domainGeometry3D::removeDuplicateEdges(edges);
        QCOMPARE(edges, expected);
        // A copy sharing the data is not touched.
        QCOMPARE(shared, original);
    }

    void flipOrientationTwiceRestores()
    {
        RenderScope scope;
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, { { 0, 0, 1, 0, 1, 1 }, { 0, 0, 1, 1, 0, 1 } }, {},
            {}, 1e-5);
        const auto triangles = s.triangles();
        const auto normals = s.triangleNormals();
        const auto uv = s.textureCoordinates();
        s.flipOrientation();
        QCOMPARE(
            s.triangles().at(0), TriangleIndex(triangles[0][0], triangles[0][2], triangles[0][1]));
        QCOMPARE(s.triangleNormals().at(0)[2], -1.0f);
        QCOMPARE(s.textureCoordinates().at(0)[2], uv[0][4]);
        s.flipOrientation();
        QCOMPARE(s.triangles(), triangles);
        QCOMPARE(s.triangleNormals(), normals);
        QCOMPARE(s.textureCoordinates(), uv);
    }

    void repairOrientation_data()
    {
        QTest::addColumn<QVector<Point>>("vertices");
        QTest::addColumn<QVector<int>>("indices");
        QTest::addColumn<int>("result");

        QVector<int> lastReversed = tetrahedronIndices();
        std::swap(lastReversed[10], lastReversed[11]);
        QTest::newRow("tetrahedron, last triangle reversed") << tetrahedronCorners() << lastReversed << 1;
        QTest::newRow("consistent tetrahedron") << tetrahedronCorners() << tetrahedronIndices() << 0;
        QTest::newRow("single triangle: open") << square << QVector<int> { 0, 1, 2 } << -2;
        QTest::newRow("three triangles on one edge")
            << QVector<Point> { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, -1, 0),
                   Point(0, 0, 1) }
            << QVector<int> { 0, 1, 2, 1, 0, 3, 0, 1, 4 } << -1;
        QTest::newRow("empty") << QVector<Point> {} << QVector<int> {} << -4;
        QVector<int> twoTetrahedra = tetrahedronIndices();
        for (int i : tetrahedronIndices())
            twoTetrahedra.append(i + 4);
        QVector<Point> twoCorners = tetrahedronCorners();
        for (const Point& p : tetrahedronCorners())
            twoCorners.append(p + Point(5, 0, 0));
        QTest::newRow("two closed pieces: not connected") << twoCorners << twoTetrahedra << -2;
    }

    void repairOrientation()
    {
        QFETCH(QVector<Point>, vertices);
        QFETCH(QVector<int>, indices);
        QFETCH(int, result);
        Surface s(nullptr, "s", QString());
        s.setMesh(vertices, indices, {}, {}, {}, 1e-5);
        const auto before = s.triangles();
        QCOMPARE(s.repairOrientation(false), result);
        if (result >= 0) {
            QVERIFY(consistentlyWound(s));
            QCOMPARE(s.repairOrientation(false), 0);
        }
        if (result == -1)
            QCOMPARE(s.triangles(), before);
    }

    void repairOrientationTurnsAnInwardMeshWithTheVolumeCheck()
    {
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        s.flipOrientation();
        QCOMPARE(domainGeometry3D::computeVolume(s), -1.0);
        QCOMPARE(s.repairOrientation(false), 0);
        QCOMPARE(domainGeometry3D::computeVolume(s), -1.0);
        QCOMPARE(s.repairOrientation(true), 0);
        QCOMPARE(domainGeometry3D::computeVolume(s), 1.0);
        QVERIFY(consistentlyWound(s));
    }

    void ensureFaceData_data()
    {
        QTest::addColumn<double>("fold");
        QTest::addColumn<bool>("planar");
        // Each triangle lies half the fold from the mean normal.
        QTest::newRow("5 degrees apart") << 5.0 << false;
        QTest::newRow("3 degrees apart") << 3.0 << true;
        QTest::newRow("flat") << 0.0 << true;
    }

    void ensureFaceData()
    {
        QFETCH(double, fold);
        QFETCH(bool, planar);
        std::unique_ptr<Surface> s(foldedSurface(fold));
        QCOMPARE(s->addFace({ 0, 1 }), 0);
        QCOMPARE(s->faceRecord(0)->planarity, int(Surface::PlanarityUnknown));
        QCOMPARE(s->ensureFaceData(0), planar);
        QCOMPARE(s->faceRecord(0)->planarity, int(planar ? Surface::Planar : Surface::NotPlanar));
        // Computed once: a later change of the normals does not count.
        s->flipOrientation();
        s->swapCorners(0, 0, 1);
        QCOMPARE(s->ensureFaceData(0), planar);
        QVERIFY(!s->ensureFaceData(1));
        QVERIFY(!s->ensureFaceData(-1));
    }

    void oppositeNormalsCountAsParallel()
    {
        // A fan of four triangles about the square's centre, one of them reversed: the mean
        // still points up, and the reversed triangle lies along it.
        Surface s(nullptr, "s", QString());
        QVector<Point> vertices = square;
        vertices.append(Point(0.5, 0.5, 0));
        s.setMesh(vertices, { 4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0 }, {}, {}, {}, 1e-5);
        s.swapCorners(3, 1, 2);
        QCOMPARE(s.addFace({ 0, 1, 2, 3 }), 0);
        QVERIFY(s.ensureFaceData(0));
    }

    void circumference_data()
    {
        QTest::addColumn<QVector<Point>>("vertices");
        QTest::addColumn<QVector<int>>("indices");
        QTest::addColumn<double>("length");
        QTest::newRow("unit square: the diagonal is inner")
            << square << QVector<int> { 0, 1, 2, 0, 2, 3 } << 4.0;
        QTest::newRow("closed box")
            << boxCorners(Point(0, 0, 0), Point(1, 2, 3)) << boxIndices() << 0.0;
        QTest::newRow("no triangles") << square << QVector<int> {} << 0.0;
    }

    void circumference()
    {
        QFETCH(QVector<Point>, vertices);
        QFETCH(QVector<int>, indices);
        QFETCH(double, length);
        Surface s(nullptr, "s", QString());
        s.setMesh(vertices, indices, {}, {}, {}, 1e-5);
        QCOMPARE(s.circumference(), length);
        QVector<IndexEdge> boundary { { 9, 9 } };
        s.boundaryEdges(boundary);
        QCOMPARE(boundary.size(), length == 4.0 ? 4 : 0);
    }

    void circumferenceIsKeptUntilTheMeshChanges()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        QCOMPARE(s.circumference(), 4.0);
        // Moving the points does not replace the mesh: the cached value stays.
        s.transform(rotation(2, 0.0, Point(1, 0, 0)));
        QCOMPARE(s.circumference(), 4.0);
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        QCOMPARE(s.circumference(), 0.0);
    }

    void faceAndPolygonGeometry()
    {
        Surface s(nullptr, "s", QString());
        QVector<Point> vertices = boxCorners(Point(0, 0, 0), Point(1, 1, 1));
        s.setMesh(vertices, boxIndices(), {}, { 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
            { { 0, 3, 2, 1 } }, 1e-5);
        s.buildFaces(15, 0.1);
        QCOMPARE(s.faceCount(), 5);

        const geometry3D::Face face = s.faceGeometry(4);
        QCOMPARE(face.points.size(), 4);
        QCOMPARE(face.triangles.size(), 2);
        QCOMPARE(face.planarState(), geometry3D::Face::Planar);
        QCOMPARE(s.faceGeometry(5).triangles.size(), 0);

        geometry3D::Face bottom = s.polygonGeometry(0);
        QCOMPARE(bottom.points.size(), 4);
        for (const Point& p : bottom.points)
            QCOMPARE(p.z, 0.0);
        QCOMPARE(bottom.edges.size(), 4);
        QCOMPARE(bottom.planarState(), geometry3D::Face::Planar);
        QCOMPARE(s.polygonGeometry(1).points.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSurfaceFaces)
#include "tst_surfaceFaces.moc"
