// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/objects/Container.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>

using domainGeometry3D::Surface;
using geometry3D::Point;
using geometry3D::TriangleIndex;
using TriangleUv = Surface::TriangleUv;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

const QVector<Point> square { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0) };

std::vector<Point> asVector(const QVector<Point>& points)
{
    return std::vector<Point>(points.cbegin(), points.cend());
}

/// A surface whose materials a test can set, as the material operations of the domain do.
class MaterialSurface : public Surface
{
public:
    using Surface::Surface;
    void setMaterials(domainGeometry3D::Material* current, domainGeometry3D::Material* initial)
    {
        m_currentMaterial = current;
        m_initialMaterial = initial;
    }
};

} // namespace

class TestSurfaceMesh : public QObject
{
    Q_OBJECT

private slots:
    void constructedEmpty()
    {
        Surface s(nullptr, "s1", "name");
        QCOMPARE(s.pointCount(), 0);
        QCOMPARE(s.triangleCount(), 0);
        QCOMPARE(s.faceCount(), 0);
        QCOMPARE(s.polygonCount(), 0);
        QCOMPARE(s.lineCount(), 0);
        QCOMPARE(s.edgeCount(), 0);
        QVERIFY(!s.isOpening());
        QVERIFY(s.edgesEnabled());
        QCOMPARE(s.closedShellState(), int(Surface::ShellUnknown));
        QCOMPARE(s.closedShellCode(), 0);
        QCOMPARE(s.faceChunk(), 0u);
    }

    void setMeshOrdersVerticesByDistanceFromTheFirst()
    {
        // Distances from point 0: point 3 is nearest, then 1, then 2.
        const QVector<Point> vertices { Point(0, 0, 0), Point(2, 0, 0), Point(2, 1, 0),
            Point(0, 1, 0) };
        Surface s(nullptr, "s", QString());
        s.setMesh(vertices, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        QCOMPARE(s.points(), asVector({ vertices[0], vertices[3], vertices[1], vertices[2] }));
        QCOMPARE(s.triangles(),
            (QVector<TriangleIndex> { TriangleIndex(0, 2, 3), TriangleIndex(0, 3, 1) }));
        QCOMPARE(s.looseTriangles(), (QVector<int> { 0, 1 }));
        QCOMPARE(s.triangleOwners(), (QVector<qint32> { 0, 0 }));
        QCOMPARE(s.triangleNormals().size(), 2);
        QCOMPARE(s.triangleNormals().at(0), (geometry3D::Float3 { 0.0f, 0.0f, 1.0f }));
        // The box follows the new vertices.
        QCOMPARE(s.boundingBoxPtr()->maxX, 2.0);
    }

    void mergedCornersDropTheirTriangleWithItsData()
    {
        // Point 4 lies 0.5e-5 from point 0 and merges into it, so triangle 1 collapses.
        const QVector<Point> vertices { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0),
            Point(0, 1, 0), Point(0.5e-5, 0, 0) };
        const QVector<TriangleUv> uv { { 0, 0, 1, 0, 1, 1 }, { 9, 9, 9, 9, 9, 9 },
            { 0, 0, 1, 1, 0, 1 } };
        Surface s(nullptr, "s", QString());
        s.setMesh(
            vertices, { 0, 1, 2, 4, 1, 0, 0, 2, 3 }, uv, { 0, 0, 0 }, { { 0, 1, 2, 3 } }, 1e-5);
        QCOMPARE(s.pointCount(), 4);
        QCOMPARE(s.triangleCount(), 2);
        QCOMPARE(s.textureCoordinates(), (QVector<TriangleUv> { uv[0], uv[2] }));
        QCOMPARE(s.polygon(0)->triangles, (QVector<int> { 0, 1 }));
        const qint32 inPolygon0 = qint32(Surface::PolygonOwnerBit);
        QCOMPARE(s.triangleOwners(), (QVector<qint32> { inPolygon0, inPolygon0 }));
        QVERIFY(s.looseTriangles().isEmpty());
        QCOMPARE(s.polygonTriangleCount(), 2);
    }

    void negativeToleranceKeepsEveryOccurrence()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, -1);
        // One vertex per index, in index order; a triangle takes the vertex of the last
        // occurrence of each of its input indices.
        QCOMPARE(s.points(),
            asVector({ square[0], square[1], square[2], square[0], square[2], square[3] }));
        QCOMPARE(s.triangles(),
            (QVector<TriangleIndex> { TriangleIndex(3, 1, 4), TriangleIndex(3, 4, 5) }));
    }

    void polygonNumbersAndTextureCoordinates_data()
    {
        QTest::addColumn<QVector<int>>("polygonNumbers");
        QTest::addColumn<QVector<int>>("polygonTriangles");
        QTest::addColumn<QVector<int>>("loose");

        QTest::newRow("(0, -1)") << QVector<int> { 0, -1 } << QVector<int> { 0 }
                                 << QVector<int> { 1 };
        QTest::newRow("(0, 5): no polygon 5")
            << QVector<int> { 0, 5 } << QVector<int> { 0 } << QVector<int> { 1 };
        QTest::newRow("one number for two triangles is ignored")
            << QVector<int> { 0 } << QVector<int> {} << QVector<int> { 0, 1 };
    }

    void polygonNumbersAndTextureCoordinates()
    {
        QFETCH(QVector<int>, polygonNumbers);
        QFETCH(QVector<int>, polygonTriangles);
        QFETCH(QVector<int>, loose);
        Surface s(nullptr, "s", QString());
        // Seven indices: the trailing one makes no triangle. Three texture entries for two
        // triangles are ignored.
        const QVector<TriangleUv> uv(3, TriangleUv { 0, 0, 1, 0, 1, 1 });
        s.setMesh(square, { 0, 1, 2, 0, 2, 3, 1 }, uv, polygonNumbers, { { 0, 1, 2, 3 } }, 1e-5);
        QCOMPARE(s.triangleCount(), 2);
        QVERIFY(!s.hasTextureCoordinates());
        QCOMPARE(s.polygonCount(), 1);
        QCOMPARE(s.polygon(0)->triangles, polygonTriangles);
        QCOMPARE(s.looseTriangles(), loose);
        QCOMPARE(s.polygon(0)->outline.size(), 4);
        QVERIFY(s.polygon(1) == nullptr);
        QVERIFY(s.polygon(-1) == nullptr);
    }

    void outlineWithoutIndicesGivesVerticesOnly()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(square, {}, {}, {}, { { 0, 1, 2, 3 } }, 1e-5);
        QCOMPARE(s.pointCount(), 4);
        QCOMPARE(s.triangleCount(), 0);
        QCOMPARE(s.polygonCount(), 1);
        // Vertices in the order of their distance from the first: corner 3 before corner 2.
        QCOMPARE(s.points(), asVector({ square[0], square[1], square[3], square[2] }));
        QCOMPARE(s.polygon(0)->outline, (QVector<int> { 0, 1, 3, 2 }));
    }

    void indicesNamingNoVertexDropTheirTriangle()
    {
        // Importers read indices from files: an index outside the vertex list must not be read.
        const QVector<TriangleUv> uv { { 1, 1, 1, 1, 1, 1 }, { 2, 2, 2, 2, 2, 2 },
            { 3, 3, 3, 3, 3, 3 } };
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 99, 0, 1, 2, -4, 2, 3 }, uv, {}, {}, 1e-5);
        QCOMPARE(s.triangleCount(), 1);
        // The valid indices of the dropped triangles still name their vertices.
        QCOMPARE(s.pointCount(), 4);
        QCOMPARE(s.textureCoordinates(), (QVector<TriangleUv> { uv[1] }));
        QCOMPARE(s.looseTriangles(), (QVector<int> { 0 }));
    }

    void outlineEntriesNamingNoVertexAreLeftOut()
    {
        // Vertex 3 is used by no triangle, 7 and -1 name no vertex at all: none of them may end
        // in the outline, where the edges would draw them.
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2 }, {}, {}, { { 0, 1, 2, 3, 7, -1 } }, 1e-5);
        QCOMPARE(s.polygon(0)->outline.size(), 3);
        for (const int v : s.polygon(0)->outline)
            QVERIFY(v >= 0 && v < s.pointCount());
        s.computeEdges();
        QCOMPARE(s.edgeCount(), 3);
    }

    void rebuiltMeshStartsAfresh()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, { { 0, 0, 1, 0, 1, 1 }, { 0, 0, 1, 1, 0, 1 } }, {},
            {}, 1e-5);
        s.buildFaces(15, 0.1);
        s.setClosedShellResult(Surface::ShellClosed, 5);
        QCOMPARE(s.circumference(), 4.0);
        QCOMPARE(s.faceCount(), 1);

        // Half the square: faces, texture coordinates, closed-shell state and the circumference
        // are computed anew.
        s.setMesh(square, { 0, 1, 2 }, {}, {}, {}, 1e-5);
        QCOMPARE(s.faceCount(), 0);
        QVERIFY(!s.hasTextureCoordinates());
        QCOMPARE(s.closedShellState(), int(Surface::ShellUnknown));
        QCOMPARE(s.closedShellCode(), 0);
        QCOMPARE(s.circumference(), 2.0 + std::sqrt(2.0));
    }

    void setBox_data()
    {
        QTest::addColumn<int>("pointCount");
        QTest::addColumn<int>("triangles");
        QTest::newRow("7 points change nothing") << 7 << 0;
        QTest::newRow("8 points") << 8 << 12;
        QTest::newRow("9 points change nothing") << 9 << 0;
    }

    void setBox()
    {
        QFETCH(int, pointCount);
        QFETCH(int, triangles);
        QVector<Point> corners = boxCorners(Point(0, 0, 0), Point(1, 2, 3));
        corners.resize(pointCount);
        Surface s(nullptr, "s", QString());
        s.setBox(corners);
        QCOMPARE(s.triangleCount(), triangles);
        if (triangles == 0) {
            QCOMPARE(s.pointCount(), 0);
            return;
        }
        QCOMPARE(s.points(), asVector(corners));
        QCOMPARE(s.faceCount(), 6);
        QCOMPARE(s.polygonCount(), 0);
        QVERIFY(s.looseTriangles().isEmpty());
        for (int f = 0; f < 6; ++f) {
            QCOMPARE(s.faceRecord(f)->triangles, (QVector<int> { 2 * f, 2 * f + 1 }));
            QCOMPARE(s.faceRecord(f)->planarity, int(Surface::PlanarityUnknown));
        }
        QCOMPARE(s.faceTriangleCount(), 12);
        // Bottom first, top last, each wound outward.
        QCOMPARE(s.triangleNormals().first(), (geometry3D::Float3 { 0.0f, 0.0f, -1.0f }));
        QCOMPARE(s.triangleNormals().last(), (geometry3D::Float3 { 0.0f, 0.0f, 1.0f }));
        QCOMPARE(s.edgeCount(), 0);
        s.computeEdges();
        QCOMPARE(s.edgeCount(), 12);
    }

    void setQuadMakesOneTexturedFace()
    {
        Surface s(nullptr, "s", QString());
        s.setQuad({ Point(0, 0, 0) });
        QCOMPARE(s.triangleCount(), 0);
        QCOMPARE(s.faceCount(), 0);

        s.setQuad(square);
        QCOMPARE(s.triangleCount(), 2);
        QCOMPARE(s.faceCount(), 1);
        QCOMPARE(s.faceRecord(0)->triangles, (QVector<int> { 0, 1 }));
        // Point 3 carries (0, 0), point 2 (1, 0), point 1 (1, 1).
        for (int k = 0; k < 3; ++k) {
            const Point& corner = s.points()[std::size_t(s.triangles().at(0)[k])];
            const TriangleUv& uv = s.textureCoordinates().at(0);
            const Point expected = k == 0 ? square[3] : k == 1 ? square[2] : square[1];
            QCOMPARE(corner, expected);
            QCOMPARE(uv[2 * k], k == 0 ? 0.0f : 1.0f);
            QCOMPARE(uv[2 * k + 1], k == 2 ? 1.0f : 0.0f);
        }
    }

    void addFaceTakesTrianglesFromTheLooseList()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(boxCorners(Point(0, 0, 0), Point(1, 1, 1)), boxIndices(), {}, {}, {}, 1e-5);
        QCOMPARE(s.addFace({}), -1);
        QCOMPARE(s.faceCount(), 0);
        QCOMPARE(s.addFace({ 0, 1 }), 0);
        QCOMPARE(s.addFace({ 3, 2 }), 1);
        QCOMPARE(s.looseTriangles(), (QVector<int> { 4, 5, 6, 7, 8, 9, 10, 11 }));
        QCOMPARE(s.triangleOwners().at(3), qint32(Surface::FaceOwnerBit | 1u));
        // A triangle moves to its newest face; numbers naming no triangle are left out.
        QCOMPARE(s.addFace({ 1, 4, 12, -1 }), 2);
        QCOMPARE(s.faceRecord(2)->triangles, (QVector<int> { 1, 4 }));
        QCOMPARE(s.triangleOwners().at(1), qint32(Surface::FaceOwnerBit | 2u));
        QCOMPARE(s.addFace({ 12, 40 }), -1);
        QCOMPARE(s.faceCount(), 3);
        QVERIFY(s.faceRecord(3) == nullptr);
    }

    void addTriangleAppendsALooseTriangleWithItsNormal()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(square, {}, {}, {}, { { 0, 1, 2, 3 } }, 1e-5);
        QCOMPARE(s.addTriangle(0, 1, 2), 0);
        QCOMPARE(s.triangleCount(), 1);
        QCOMPARE(s.triangleNormals().at(0), (geometry3D::Float3 { 0.0f, 0.0f, 1.0f }));
        // Nothing else is updated until the caller asks.
        QVERIFY(s.looseTriangles().isEmpty());
        s.updateLooseTriangles();
        QCOMPARE(s.looseTriangles(), (QVector<int> { 0 }));
    }

    void triangleWithoutAreaHasAZeroNormal()
    {
        // Three distinct corners on one line: the triangle is kept but has no direction.
        Surface s(nullptr, "s", QString());
        s.setMesh({ Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0), Point(0, 1, 0) },
            { 0, 1, 2, 0, 1, 3 }, {}, {}, {}, 1e-5);
        QCOMPARE(s.triangleCount(), 2);
        QCOMPARE(s.triangleNormals().at(0), (geometry3D::Float3 { 0.0f, 0.0f, 0.0f }));
        QCOMPARE(s.triangleNormals().at(1), (geometry3D::Float3 { 0.0f, 0.0f, 1.0f }));
        s.computeTriangleNormals();
        QCOMPARE(s.triangleNormals().at(0), (geometry3D::Float3 { 0.0f, 0.0f, 0.0f }));
    }

    void polygonAndFaceCountsOfABox()
    {
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        QCOMPARE(s.polygonCount(), 0);
        QCOMPARE(s.faceCount(), 6);
        QCOMPARE(s.edgeCount(), 0);
    }

    void faceVerticesRepeatSharedCorners()
    {
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        QList<Point*> vertices { nullptr };
        s.faceVertices(vertices, 5);
        QCOMPARE(vertices.size(), 6);
        for (const Point* p : vertices)
            QCOMPARE(p->z, 1.0);
        QCOMPARE(vertices.at(2), vertices.at(3));
        s.faceVertices(vertices, 6);
        QVERIFY(vertices.isEmpty());
    }

    void partsAndOpenings()
    {
        model::Container root;
        Surface composite(&root, "c", QString());
        auto* part = new Surface(&composite, "p", QString());
        auto* opening = new Surface(&composite, "o", QString());
        opening->setOpening(true);

        QCOMPARE(composite.partCount(), 1);
        QVERIFY(composite.hasParts());
        QVERIFY(composite.hasGeometricChildren());
        QCOMPARE(composite.count(), 1);
        // childAt still reaches every child.
        QCOMPARE(composite.childAt(1), static_cast<model::IContainerObject*>(opening));
        QList<Surface*> parts;
        composite.parts(parts);
        QCOMPARE(parts, (QList<Surface*> { part }));

        QVERIFY(part->isCompositePart());
        QVERIFY(part->isSubElement());
        QVERIFY(!opening->isCompositePart());
        QVERIFY(!composite.isCompositePart());
        QVERIFY(!part->hasParts());
        // Tree walks go by count, so they would not reach the opening: delete both here.
        delete opening;
        delete part;
        QCOMPARE(composite.children().size(), 0);
    }

    void copyGeometryTakesTheMeshButNotTheIdentity()
    {
        RenderScope scope;
        domainGeometry3D::Material first;
        domainGeometry3D::Material second;
        MaterialSurface source(nullptr, "src", "source");
        source.setMaterials(&second, &first);
        source.setMesh(square, { 0, 1, 2, 0, 2, 3 }, { { 0, 0, 1, 0, 1, 1 }, { 0, 0, 1, 1, 0, 1 } },
            {}, {}, 1e-5);
        source.buildFaces(15, 0.1);
        source.computeEdges();
        source.setOpening(true);

        Surface copy(nullptr, "dst", "copy");
        copy.setEdgesEnabled(false);
        copy.copyGeometryFrom(&source, true);
        QCOMPARE(copy.points(), source.points());
        QCOMPARE(copy.triangles(), source.triangles());
        QCOMPARE(copy.triangleNormals(), source.triangleNormals());
        QCOMPARE(copy.textureCoordinates(), source.textureCoordinates());
        QCOMPARE(copy.faceCount(), 1);
        QCOMPARE(copy.faceRecord(0)->planarity, int(Surface::Planar));
        QCOMPARE(copy.edges(), source.edges());
        QCOMPARE(copy.material(), &second);
        QCOMPARE(copy.originalMaterial(), &first);
        QVERIFY(copy.faceChunk() != 0);
        QVERIFY(copy.edgeChunk() != 0);
        QCOMPARE(copy.id(), QStringLiteral("dst"));
        QCOMPARE(copy.name(), QStringLiteral("copy"));
        QVERIFY(!copy.isOpening());
        QVERIFY(!copy.edgesEnabled());

        // Without the material flag the materials stay; none and itself change nothing.
        Surface plain(nullptr, "plain", QString());
        plain.copyGeometryFrom(&source, false);
        QVERIFY(plain.material() == nullptr);
        plain.copyGeometryFrom(nullptr, true);
        plain.copyGeometryFrom(&plain, true);
        QCOMPARE(plain.triangleCount(), 2);
    }

    void clearMeshEmptiesEverything()
    {
        RenderScope scope;
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        s.computeEdges();
        QVERIFY(s.edgeChunk() != 0);
        s.clearMesh();
        QCOMPARE(s.pointCount(), 0);
        QCOMPARE(s.triangleCount(), 0);
        QCOMPARE(s.faceCount(), 0);
        QCOMPARE(s.edgeCount(), 0);
        QVERIFY(s.looseTriangles().isEmpty());
        QCOMPARE(s.edgeChunk(), 0u);
        QVERIFY(chunksWithTag(scope.store, s.renderEntry(), domainGeometry3D::RenderTagSurfaceEdges)
                    .empty());
    }

    void transformMovesPointsAndRecomputesNormals()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        // A quarter turn about x takes the square's normal from z to -y or y.
        s.transform(rotation(0, M_PI / 2, Point(3, 0, 0)));
        for (const geometry3D::Float3& n : s.triangleNormals()) {
            QVERIFY(std::abs(n[2]) < 1e-6f);
            QVERIFY(std::abs(std::abs(n[1]) - 1.0f) < 1e-6f);
        }
        QCOMPARE(s.boundingBoxPtr()->minX, 3.0);

        // Swapping x and z turns the normal onto x.
        Surface p(nullptr, "p", QString());
        p.setMesh(square, { 0, 1, 2 }, {}, {}, {}, 1e-5);
        p.permuteAxes(2, 1, 0);
        QCOMPARE(std::abs(p.triangleNormals().at(0)[0]), 1.0f);
    }
};

QTEST_GUILESS_MAIN(TestSurfaceMesh)
#include "tst_surfaceMesh.moc"
