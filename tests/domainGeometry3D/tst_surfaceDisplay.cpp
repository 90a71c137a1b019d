// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using domainGeometry3D::Surface;
using geometry3D::Float3;
using geometry3D::Point;
using TriangleUv = Surface::TriangleUv;

Q_DECLARE_METATYPE(QVector<Point>)
Q_DECLARE_METATYPE(QVector<TriangleUv>)

namespace {

const QVector<Point> flatSquare { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0) };
// The same square folded along the diagonal from corner 0 to corner 2.
const QVector<Point> foldedSquare { Point(0, 0, 0), Point(1, 0, 0.3), Point(1, 1, 0),
    Point(0, 1, 0) };

/// A surface whose material a test can set, as the material operations of the domain do.
class MaterialSurface : public Surface
{
public:
    using Surface::Surface;
    void setMaterial(domainGeometry3D::Material* material) { m_currentMaterial = material; }
};

/// Counts the calls of the bounds-changed callback.
struct ChangeCounter
{
    static void changed(void* context, domainGeometry3D::GeometryBoundedElement*)
    {
        ++static_cast<ChangeCounter*>(context)->calls;
    }
    int calls = 0;
};

bool nearly(float a, double b) { return std::abs(double(a) - b) < 1e-6; }

} // namespace

class TestSurfaceDisplay : public QObject
{
    Q_OBJECT

private slots:
    void triangleChunkSharesVerticesOfEqualNormalAndTexture_data()
    {
        QTest::addColumn<QVector<Point>>("corners");
        QTest::addColumn<QVector<TriangleUv>>("uv");
        QTest::addColumn<int>("vertices");

        QTest::newRow("flat square") << flatSquare << QVector<TriangleUv>() << 4;
        QTest::newRow("folded square") << foldedSquare << QVector<TriangleUv>() << 6;
        // The diagonal corners carry the same pairs in both triangles.
        QTest::newRow("flat textured square")
            << flatSquare << QVector<TriangleUv> { { 0, 0, 1, 0, 1, 1 }, { 0, 0, 1, 1, 0, 1 } }
            << 4;
        // Here they do not: corner 0 carries (0, 0) in one triangle and (1, 1) in the other.
        QTest::newRow("flat square, texture seam")
            << flatSquare << QVector<TriangleUv> { { 0, 0, 1, 0, 1, 1 }, { 1, 1, 1, 1, 0, 1 } }
            << 5;
    }

    void triangleChunkSharesVerticesOfEqualNormalAndTexture()
    {
        QFETCH(QVector<Point>, corners);
        QFETCH(QVector<TriangleUv>, uv);
        QFETCH(int, vertices);
        RenderScope scope;
        Surface s(nullptr, "s", QString());
        s.setMesh(corners, { 0, 1, 2, 0, 2, 3 }, uv, {}, {}, 1e-5);
        const auto chunks
            = chunksWithTag(scope.store, s.renderEntry(), domainGeometry3D::RenderTagMain);
        QCOMPARE(chunks.size(), std::size_t(1));
        QCOMPARE(chunks[0].number, s.faceChunk());
        QCOMPARE(chunks[0].kind, std::uint32_t(xqtgl::PrimitiveTriangles));
        QCOMPARE(int(chunks[0].vertexCount), vertices);
        QCOMPARE(chunks[0].indexCount, 6u);
        QCOMPARE(chunks[0].material, 0u);
        QCOMPARE(chunks[0].flags, std::uint32_t(xqtgl::RenderStore::ChunkInUse));
        QCOMPARE(scope.store.texCoords(s.faceChunk()) != nullptr, !uv.isEmpty());
        QVERIFY(scope.store.normals(s.faceChunk()) != nullptr);
        // The triangles' corners in order.
        for (int t = 0; t < 2; ++t) {
            for (int k = 0; k < 3; ++k) {
                const Point& expected = s.points()[std::size_t(s.triangles().at(t)[k])];
                QVERIFY(nearlyEqual(chunks[0].vertices[std::size_t(3 * t + k)], expected, 1e-6));
            }
        }
        // Only the triangles decide the entry's box.
        const xqtgl::Vector3f maximum = scope.store.entryBoxMax(s.renderEntry());
        QCOMPARE(maximum[0], 1.0f);
    }

    void triangleChunkTakesTheShadedRecordOfTheMaterial()
    {
        RenderScope scope;
        domainGeometry3D::Material material;
        MaterialSurface s(nullptr, "s", QString());
        s.setMaterial(&material);
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        s.computeEdges();
        QVERIFY(material.shadedEntry() != 0);
        QCOMPARE(scope.store.assignedMaterial(s.faceChunk()), material.shadedEntry());
        QCOMPARE(scope.store.assignedMaterial(s.edgeChunk()),
            material.flatEntry(domainGeometry3D::Material::FlatEntryLines));

        // Without material both chunks take record 0; the others keep their defaults.
        s.updateRenderData(nullptr);
        QCOMPARE(scope.store.assignedMaterial(s.faceChunk()), 0u);
        QCOMPARE(scope.store.assignedMaterial(s.edgeChunk()), 0u);
        QCOMPARE(
            scope.store.assignedMaterial(s.wireframeChunk()), scope.table.defaults().triangleEdge);
        QCOMPARE(scope.store.assignedMaterial(s.normalChunk()), scope.table.defaults().normalLine);

        domainGeometry3D::Material other;
        s.updateRenderData(&other);
        QCOMPARE(scope.store.assignedMaterial(s.faceChunk()), other.shadedEntry());
        QCOMPARE(scope.store.assignedMaterial(s.edgeChunk()),
            other.flatEntry(domainGeometry3D::Material::FlatEntryLines));
    }

    void edgeChunkOfABox()
    {
        RenderScope scope;
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 2, 3)));
        QCOMPARE(s.edgeChunk(), 0u);
        s.computeEdges();
        QCOMPARE(s.edgeCount(), 12);
        const auto chunks
            = chunksWithTag(scope.store, s.renderEntry(), domainGeometry3D::RenderTagSurfaceEdges);
        QCOMPARE(chunks.size(), std::size_t(1));
        QCOMPARE(chunks[0].number, s.edgeChunk());
        QCOMPARE(chunks[0].kind, std::uint32_t(xqtgl::PrimitiveLines));
        QCOMPARE(chunks[0].vertexCount, 8u);
        QCOMPARE(chunks[0].indexCount, 24u);
        QCOMPARE(chunks[0].flags,
            std::uint32_t(xqtgl::RenderStore::ChunkInUse | xqtgl::RenderStore::ChunkAuxiliary));
        QVERIFY(scope.store.normals(s.edgeChunk()) == nullptr);
        for (int e = 0; e < s.edgeCount(); ++e) {
            QVERIFY(nearlyEqual(chunks[0].vertices[std::size_t(2 * e)],
                s.points()[std::size_t(s.edges().at(e).first)], 1e-6));
        }
        s.clearEdges();
        QCOMPARE(s.edgeChunk(), 0u);
        QVERIFY(chunksWithTag(scope.store, s.renderEntry(), domainGeometry3D::RenderTagSurfaceEdges)
                    .empty());
    }

    void wireframeAndNormalChunks()
    {
        RenderScope scope;
        domainGeometry3D::SceneGraph scene;
        domainGeometry3D::SceneGraph::setInstance(&scene);
        scene.setNormalsLength(2.5);
        Surface s(nullptr, "s", QString());
        s.setMesh(flatSquare, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);

        const auto wire
            = chunksWithTag(scope.store, s.renderEntry(), domainGeometry3D::RenderTagWireframe);
        QCOMPARE(wire.size(), std::size_t(1));
        QCOMPARE(wire[0].number, s.wireframeChunk());
        QCOMPARE(wire[0].kind, std::uint32_t(xqtgl::PrimitiveLines));
        QCOMPARE(wire[0].vertexCount, 4u);
        QCOMPARE(wire[0].indexCount, 12u);
        QCOMPARE(wire[0].material, scope.table.defaults().triangleEdge);
        QCOMPARE(wire[0].flags,
            std::uint32_t(xqtgl::RenderStore::ChunkInUse | xqtgl::RenderStore::ChunkAuxiliary));
        // a, b, b, c, c, a of the first triangle.
        const auto& t0 = s.triangles().at(0);
        const int expected[6] = { t0[0], t0[1], t0[1], t0[2], t0[2], t0[0] };
        for (int i = 0; i < 6; ++i)
            QCOMPARE(scope.store.indices(s.wireframeChunk())[i], std::uint32_t(expected[i]));

        const auto normals
            = chunksWithTag(scope.store, s.renderEntry(), domainGeometry3D::RenderTagNormals);
        QCOMPARE(normals.size(), std::size_t(1));
        QCOMPARE(normals[0].vertexCount, 4u);
        QCOMPARE(normals[0].indexCount, 4u);
        QCOMPARE(normals[0].material, scope.table.defaults().normalLine);
        QCOMPARE(normals[0].flags,
            std::uint32_t(xqtgl::RenderStore::ChunkInUse | xqtgl::RenderStore::ChunkAuxiliary));
        // From the centroid along the normal, as long as the scene graph says.
        const Point c = (s.points()[std::size_t(t0[0])] + s.points()[std::size_t(t0[1])]
                            + s.points()[std::size_t(t0[2])])
            / 3.0;
        QVERIFY(nearlyEqual(normals[0].vertices[0], c, 1e-6));
        QVERIFY(nearlyEqual(normals[0].vertices[1], c + Point(0, 0, 2.5), 1e-6));

        // The length is read at every rebuild; without a scene graph it is 1.
        domainGeometry3D::SceneGraph::setInstance(nullptr);
        s.computeTriangleNormals();
        const auto rebuilt
            = chunksWithTag(scope.store, s.renderEntry(), domainGeometry3D::RenderTagNormals);
        QCOMPARE(rebuilt.size(), std::size_t(1));
        QVERIFY(nearlyEqual(rebuilt[0].vertices[1], c + Point(0, 0, 1.0), 1e-6));
    }

    void sceneGraphDefaults()
    {
        const domainGeometry3D::SceneGraph scene;
        QCOMPARE(scene.normalsLength(), 1.0);
        QCOMPARE(scene.stationLabelSize(), 2.0);
        QCOMPARE(domainGeometry3D::SceneGraph::currentNormalsLength(), 1.0);
        QCOMPARE(domainGeometry3D::SceneGraph::currentStationLabelSize(), 2.0);
        domainGeometry3D::SceneGraph installed;
        domainGeometry3D::SceneGraph::setInstance(&installed);
        installed.setStationLabelSize(4.0);
        QCOMPARE(domainGeometry3D::SceneGraph::currentStationLabelSize(), 4.0);
        domainGeometry3D::SceneGraph::setInstance(nullptr);
    }

    void everyRebuildReplacesItsChunkAndTellsTheSceneGraph()
    {
        RenderScope scope;
        ChangeCounter counter;
        Surface s(nullptr, "s", QString());
        s.setBoundsChangedCallback(&counter, &ChangeCounter::changed);
        s.setMesh(flatSquare, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        QCOMPARE(counter.calls, 3);
        QCOMPARE(chunkCount(scope.store, s.renderEntry()), 3);
        s.computeEdges();
        s.updateDerivedData();
        // Still one chunk of each kind.
        QCOMPARE(chunkCount(scope.store, s.renderEntry()), 4);
        for (std::uint32_t tag :
            { domainGeometry3D::RenderTagMain, domainGeometry3D::RenderTagSurfaceEdges,
                domainGeometry3D::RenderTagWireframe, domainGeometry3D::RenderTagNormals })
            QCOMPARE(chunksWithTag(scope.store, s.renderEntry(), tag).size(), std::size_t(1));
        QCOMPARE(counter.calls, 3 + 1 + 4);
    }

    void withoutRenderStoreNothingIsWritten()
    {
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        s.computeEdges();
        QCOMPARE(s.renderEntry(), 0u);
        QCOMPARE(s.faceChunk(), 0u);
        QCOMPARE(s.edgeChunk(), 0u);
        s.updateRenderData(nullptr);
    }

    void paint2DDrawsPlanEdgesMirrored()
    {
        // Edge A-B is 0.0034 long squared in plan and is skipped; A-C and B-C are drawn.
        const Point a(0, 0, 0);
        const Point b(0.05, 0.03, 5);
        const Point c(0, 0.1, 0);
        Surface s(nullptr, "s", QString());
        s.setMesh({ a, b, c }, { 0, 1, 2 }, {}, {}, {}, 1e-5);
        s.computeEdges();
        QCOMPARE(s.edgeCount(), 3);

        QImage image(200, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // Model (0, 0) lands at pixel (50, 150), 1000 pixels per unit.
            painter.translate(50, 150);
            painter.scale(1000, 1000);
            painter.setPen(QPen(Qt::black, 0.003));
            s.paint2D(&painter);
        }
        auto isInk = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        // A-C runs up the image from (50, 150) to (50, 50): y is mirrored.
        QVERIFY(isInk(50, 100));
        QVERIFY(!isInk(50, 200));
        // B-C from (100, 120) to (50, 50).
        QVERIFY(isInk(75, 85));
        // Not A-B from (50, 150) to (100, 120).
        QVERIFY(!isInk(75, 135));
        s.paint2D(nullptr);
    }

    void paint2DSkipsEdgesOfAReplacedMesh()
    {
        // The edges still name vertices of the larger mesh until they are recomputed.
        Surface s(nullptr, "s", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        s.computeEdges();
        s.setMesh(flatSquare, { 0, 1, 2 }, {}, {}, {}, 1e-5);
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        s.paint2D(&painter);
        s.updateEdgeRenderData();
    }

    void normalAtPointPrefersTheTriangleFacingTheEye_data()
    {
        QTest::addColumn<Point>("point");
        QTest::addColumn<Point>("expected");
        QTest::newRow("on the top") << Point(0.5, 0.5, 1) << Point(0, 0, 1);
        QTest::newRow("one unit above") << Point(0.5, 0.5, 2) << Point(0, 0, 0);
        QTest::newRow("on the side") << Point(1, 0.5, 0.5) << Point(1, 0, 0);
    }

    void normalAtPointPrefersTheTriangleFacingTheEye()
    {
        QFETCH(Point, point);
        QFETCH(Point, expected);
        Surface cube(nullptr, "c", QString());
        cube.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        const Float3 direction { float(expected.x), float(expected.y), float(expected.z) };
        const Float3 eye = expected == Point(0, 0, 0) ? Float3 { 0.0f, 0.0f, 1.0f } : direction;
        const Float3 n = cube.normalAtPoint(point, 0.1, eye);
        QVERIFY(nearly(n[0], expected.x) && nearly(n[1], expected.y) && nearly(n[2], expected.z));
    }
};

QTEST_MAIN(TestSurfaceDisplay)
#include "tst_surfaceDisplay.moc"
