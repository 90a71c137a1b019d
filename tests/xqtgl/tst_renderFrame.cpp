// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingBackend.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/render/RenderBackendGLCompatibility.h"
#include "xqtgl/render/RenderStore.h"

#include <QtTest>

#include <vector>

using namespace xqtgl;

namespace {

constexpr std::uint32_t triangleKey = 3u << 27;
constexpr std::uint32_t lineKey = 2u << 27;
constexpr std::uint32_t litBit = 1u << 29;
constexpr std::uint32_t transparentBit = 1u << 30;
constexpr std::uint32_t depthOnlyBit = 1u << 31;

const Matrix4f identity = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };

/// The installed store and table a chunk is recorded from, with one triangle and one line chunk.
struct Scene
{
    Scene()
    {
        store.clear();
        table.resetDefaults();
        RenderStore::setInstance(&store);
        MaterialTable::setInstance(&table);
        entry = store.allocateEntry();
        const float positions[9] = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
        const float normals[9] = { 0, 0, 1, 0, 0, 1, 0, 0, 1 };
        const std::uint32_t indices[3] = { 0, 1, 2 };
        triangle = store.addChunk(
            entry, PrimitiveTriangles, positions, normals, nullptr, 3, indices, 3, 0, 0, 0);
        line = store.addChunk(
            entry, PrimitiveLines, positions, nullptr, nullptr, 2, indices, 2, 0, 0, 0);
    }

    RenderStore store;
    MaterialTable table;
    std::uint32_t entry = 0;
    std::uint32_t triangle = 0;
    std::uint32_t line = 0;
};

void startFrame(RenderBackend& backend, RenderCommands& frame, std::uint32_t height = 600)
{
    backend.beginFrame(frame, 800, height, identity, identity);
}

} // namespace

Q_DECLARE_METATYPE(xqtgl::Rgba)

/// Recording a render frame: draw records, their keys and flags, the vertex buffer, the sort
/// order and what happens when tables and buffers are full.
class TestRenderFrame : public QObject
{
    Q_OBJECT

private slots:
    void beginFrameResetsTheFrame();
    void glBackendSuppliesItsBuffers();
    void triangleListKeyAndFlags_data();
    void triangleListKeyAndFlags();
    void listsCollectTheVerticesAddedWhileOpen();
    void endWithoutOpenListChangesNothing();
    void screenVertexIsRoundedAndFlipped();
    void screenRectanglesGoOverEverything();
    void chunkRecordByMaterialKind_data();
    void chunkRecordByMaterialKind();
    void transparentLitChunkAddsDepthOnlyRecord();
    void chunksWithoutUsableMaterialAreSkipped();
    void codedChunkGoesToThePickingTable();
    void sortingOrdersTheScene();
    void fullTableOpensNothing();
    void fullTableIsLoggedOnce();
    void fullBuffersDropVertices();
    void clipPlanesAndLightsStopAtTheirCapacity();
};

void TestRenderFrame::beginFrameResetsTheFrame()
{
    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    backend.setDrawListFlag(frame);
    backend.beginLineList(frame, { 1, 0, 0, 1 }, 2);
    backend.addVertex(frame, { 0, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    backend.endDrawList(frame);
    backend.fillScreenRect(frame, { 0, 0 }, { 5, 5 }, { 1, 1, 1, 1 });
    backend.addClipPlane(frame, { 0, 0, 1, 0 });
    backend.addLight(frame, {}, {}, {}, {});

    Matrix4f modelview = identity;
    modelview[12] = 5; // translate x by 5
    Matrix4f projection = identity;
    projection[0] = 2; // scale x by 2
    backend.beginFrame(frame, 640, 480, modelview, projection);
    QCOMPARE(frame.width, 640u);
    QCOMPARE(frame.height, 480u);
    QCOMPARE(frame.recordCount(0), 0u);
    QCOMPARE(frame.recordCount(1), 0u);
    QCOMPARE(frame.recordCount(2), 0u);
    QCOMPARE(frame.vertexCount, 0u);
    QCOMPARE(frame.indexCount, 0u);
    QCOMPARE(frame.clipPlaneCount, 0u);
    QCOMPARE(frame.lightCount, 0u);
    // The record flag belongs to whoever set it.
    QVERIFY(frame.recordFlag);
    // Modelview first: x -> 2 (x + 5).
    QCOMPARE(frame.viewProjection[0], 2.0f);
    QCOMPARE(frame.viewProjection[12], 10.0f);
    QCOMPARE(frame.inverseViewProjection[0], 0.5f);
    QCOMPARE(frame.inverseViewProjection[12], -5.0f);
    QCOMPARE(frame.frustum.planes[0][0], 1.0f);
}

void TestRenderFrame::glBackendSuppliesItsBuffers()
{
    // Recording needs no GL context.
    RenderBackendGLCompatibility backend;
    QCOMPARE(backend.vertexCapacity(), 524288u);
    QCOMPARE(backend.indexCapacity(), 1048576u);
    RenderCommands frame;
    backend.beginFrame(frame, 10, 10, identity, identity);
    QVERIFY(frame.vertices);
    QVERIFY(frame.indices);
    backend.beginPointList(frame, { 1, 1, 1, 1 }, 3);
    backend.addVertex(frame, { 1, 2, 3 }, { 0.5f, 0.25f }, { 0, 0, 1 });
    backend.endDrawList(frame);
    const float expected[8] = { 1, 2, 3, 0, 0, 1, 0.5f, 0.25f };
    QVERIFY(std::equal(expected, expected + 8, frame.vertices));
    QCOMPARE(frame.indices[0], 0u);
    QCOMPARE(frame.records(0)[0].count, 1u);
}

void TestRenderFrame::triangleListKeyAndFlags_data()
{
    QTest::addColumn<Rgba>("color");
    QTest::addColumn<bool>("recordFlag");
    QTest::addColumn<quint32>("key");
    QTest::addColumn<quint32>("flags");

    QTest::newRow("opaque") << Rgba { 1, 0, 0, 1.0f } << false << triangleKey << 0u;
    QTest::newRow("transparent") << Rgba { 1, 0, 0, 0.5f } << false
                                 << (triangleKey | transparentBit) << 2u;
    QTest::newRow("opaque, clipped") << Rgba { 1, 0, 0, 1.0f } << true << triangleKey << 1u;
    QTest::newRow("transparent, clipped")
        << Rgba { 1, 0, 0, 0.5f } << true << (triangleKey | transparentBit) << 3u;
}

void TestRenderFrame::triangleListKeyAndFlags()
{
    QFETCH(Rgba, color);
    QFETCH(bool, recordFlag);
    QFETCH(quint32, key);
    QFETCH(quint32, flags);

    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    if (recordFlag)
        backend.setDrawListFlag(frame);
    backend.beginTriangleList(frame, color);
    backend.endDrawList(frame);
    const DrawRecord& record = frame.records(0).at(0);
    QCOMPARE(record.key, key);
    QCOMPARE(record.flags, flags);
    QCOMPARE(record.type, std::uint32_t(DrawRecord::Immediate));
    QCOMPARE(record.primitive, std::uint32_t(PrimitiveTriangles));
    QVERIFY(record.color == color);
}

void TestRenderFrame::listsCollectTheVerticesAddedWhileOpen()
{
    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    backend.beginPointList(frame, { 0, 1, 0, 1 }, 5);
    backend.addVertex(frame, { 0, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    backend.addVertex(frame, { 1, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    backend.endDrawList(frame);
    backend.beginLineList(frame, { 0, 0, 1, 1 }, 3);
    backend.addQuad(frame, { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 });
    backend.endDrawList(frame);

    const std::vector<DrawRecord>& records = frame.records(0);
    QCOMPARE(records.size(), std::size_t(2));
    QCOMPARE(records[0].key, 0u);
    QCOMPARE(records[0].primitive, std::uint32_t(PrimitivePoints));
    QCOMPARE(records[0].width, 5.0f);
    QCOMPARE(records[0].first, 0u);
    QCOMPARE(records[0].count, 2u);
    QCOMPARE(records[1].key, 0u);
    QCOMPARE(records[1].primitive, std::uint32_t(PrimitiveLines));
    QCOMPARE(records[1].width, 3.0f);
    QCOMPARE(records[1].first, 2u);
    QCOMPARE(records[1].count, 6u);
    // The quad's corners p0 p1 p2 p3 p2 p0, each a vertex of its own.
    QCOMPARE(frame.vertexCount, 8u);
    QCOMPARE(frame.vertices[8 * 6 + 0], 1.0f);
    QCOMPARE(frame.vertices[8 * 6 + 1], 1.0f);
    QCOMPARE(frame.vertices[8 * 7 + 0], 0.0f);
    QCOMPARE(frame.vertices[8 * 7 + 1], 0.0f);
    QCOMPARE(frame.indices[7], 7u);
}

void TestRenderFrame::endWithoutOpenListChangesNothing()
{
    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    backend.beginLineList(frame, { 0, 0, 1, 1 }, 3);
    backend.addVertex(frame, { 0, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    backend.endDrawList(frame);
    backend.addVertex(frame, { 0, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    backend.endDrawList(frame);
    QCOMPARE(frame.records(0)[0].count, 1u);
    QCOMPARE(frame.recordCount(0), 1u);
}

void TestRenderFrame::screenVertexIsRoundedAndFlipped()
{
    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame, 600);
    backend.beginTriangleList(frame, { 1, 1, 1, 1 });
    backend.addScreenVertex(frame, { 10.4f, 20.6f }, { 0.25f, 0.75f });
    backend.endDrawList(frame);
    QCOMPARE(frame.vertices[0], 10.0f);
    QCOMPARE(frame.vertices[1], 579.0f);
    QCOMPARE(frame.vertices[2], 0.0f);
    QCOMPARE(frame.vertices[3], 0.0f);
    QCOMPARE(frame.vertices[6], 0.25f);
    QCOMPARE(frame.vertices[7], 0.25f);
}

void TestRenderFrame::screenRectanglesGoOverEverything()
{
    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame, 100);
    backend.setDrawListFlag(frame);
    backend.fillScreenRect(frame, { 10, 20 }, { 30, 40 }, { 0, 1, 0, 0.5f });
    backend.outlineScreenRect(frame, { 0, 0 }, { 50, 50 }, { 1, 0, 0, 1 }, 2);
    QCOMPARE(frame.recordCount(0), 0u);
    QCOMPARE(frame.recordCount(1), 2u);

    const DrawRecord& fill = frame.records(1)[0];
    QCOMPARE(fill.key, 0u);
    QCOMPARE(fill.flags, 1u);
    QCOMPARE(fill.primitive, std::uint32_t(PrimitiveTriangles));
    QCOMPARE(fill.count, 6u);
    // Top left (10, 20) of a 100 pixel high window is (10, 80) from the bottom.
    QCOMPARE(frame.vertices[0], 10.0f);
    QCOMPARE(frame.vertices[1], 80.0f);
    // The third corner is the bottom right (40, 60), 40 from the bottom.
    QCOMPARE(frame.vertices[8 * 2 + 0], 40.0f);
    QCOMPARE(frame.vertices[8 * 2 + 1], 40.0f);

    const DrawRecord& outline = frame.records(1)[1];
    QCOMPARE(outline.first, 6u);
    QCOMPARE(outline.count, 24u);
    // The right band starts at x + w - width.
    QCOMPARE(frame.vertices[8 * (6 + 6)], 48.0f);
    // The bottom band starts at y + h - width = 48 from the top, 52 from the bottom of the
    // 100 pixel window: 2 pixels above the rectangle's lower edge at 50.
    QCOMPARE(frame.vertices[8 * (6 + 18) + 1], 52.0f);
}

void TestRenderFrame::chunkRecordByMaterialKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<float>("width");

    QTest::newRow("lit") << int(MaterialLit) << quint32(DrawRecord::LitChunk) << 0.0f;
    QTest::newRow("flat") << int(MaterialFlat) << quint32(DrawRecord::ColoredChunk) << 0.0f;
    QTest::newRow("colour with width")
        << int(MaterialColorWidth) << quint32(DrawRecord::ColoredChunk) << 4.0f;
}

void TestRenderFrame::chunkRecordByMaterialKind()
{
    QFETCH(int, kind);
    QFETCH(quint32, type);
    QFETCH(float, width);

    Scene scene;
    const Rgba red { 1, 0, 0, 1 };
    std::uint32_t material = 0;
    switch (kind) {
    case MaterialLit:
        material = scene.table.addLit(red, red, red, 64, 0);
        break;
    case MaterialFlat:
        material = scene.table.addFlat(red);
        break;
    default:
        material = scene.table.addColor(red, 4);
        break;
    }
    scene.store.setEffectiveMaterial(scene.triangle, material);

    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    backend.beginPointList(frame, red, 1);
    backend.addVertex(frame, { 0, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    backend.endDrawList(frame);
    backend.setDrawListFlag(frame);
    backend.drawChunk(frame, scene.triangle);
    backend.clearDrawListFlag(frame);

    QCOMPARE(frame.recordCount(0), 2u);
    const DrawRecord& record = frame.records(0)[1];
    QCOMPARE(record.type, type);
    const bool lit = kind == MaterialLit;
    QCOMPARE(record.key, material | triangleKey | (lit ? litBit : 0));
    QCOMPARE(record.first, 1u);
    QCOMPARE(record.count, 3u);
    QCOMPARE(record.primitive, std::uint32_t(PrimitiveTriangles));
    QCOMPARE(record.flags, 1u);
    QCOMPARE(record.positions, scene.store.positions(scene.triangle));
    QCOMPARE(record.indices, scene.store.indices(scene.triangle));
    if (lit) {
        QCOMPARE(record.normals, scene.store.normals(scene.triangle));
        QVERIFY(!record.texCoords);
        QCOMPARE(record.material, material);
    } else {
        QVERIFY(record.color == red);
        QCOMPARE(record.width, width);
    }
}

void TestRenderFrame::transparentLitChunkAddsDepthOnlyRecord()
{
    Scene scene;
    // Default entry 7 turned into a transparent lit material in place.
    MaterialRecord* material = scene.table.get(7);
    material->kind = MaterialLit;
    material->diffuse = { 0, 0, 1, 0.5f };
    scene.table.registerEntry(7);
    scene.store.setEffectiveMaterial(scene.triangle, 7);
    const std::uint32_t opaque = scene.table.addLit({ 1, 1, 1, 1 }, { 1, 1, 1, 1 }, {}, 10, 0);
    scene.store.setEffectiveMaterial(scene.line, opaque);

    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    backend.drawChunk(frame, scene.triangle);
    backend.drawChunk(frame, scene.line);

    QCOMPARE(frame.recordCount(0), 3u);
    const DrawRecord& colored = frame.records(0)[0];
    QCOMPARE(colored.key, 7u | triangleKey | litBit | transparentBit);
    QCOMPARE(colored.flags, 2u);
    QCOMPARE(colored.type, std::uint32_t(DrawRecord::LitChunk));
    const DrawRecord& depthOnly = frame.records(0)[1];
    QCOMPARE(depthOnly.key, triangleKey | depthOnlyBit);
    QCOMPARE(depthOnly.flags, 4u);
    QCOMPARE(depthOnly.type, std::uint32_t(DrawRecord::ColoredChunk));
    QVERIFY(depthOnly.color == (Rgba { 0, 0, 0, 0 }));
    QCOMPARE(depthOnly.positions, colored.positions);
    QCOMPARE(depthOnly.count, 3u);

    backend.sortDrawLists(frame);
    // Both come after the opaque record.
    QCOMPARE(frame.records(0)[0].key, opaque | lineKey | litBit);
    QCOMPARE(frame.records(0)[1].key, 7u | triangleKey | litBit | transparentBit);
    QCOMPARE(frame.records(0)[2].key, triangleKey | depthOnlyBit);
}

void TestRenderFrame::chunksWithoutUsableMaterialAreSkipped()
{
    Scene scene;
    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    // Effective material 0 (never set), an index beyond the table, a kind no one draws.
    backend.drawChunk(frame, scene.triangle);
    scene.store.setEffectiveMaterial(scene.triangle, 500);
    backend.drawChunk(frame, scene.triangle);
    scene.table.get(3)->kind = 7;
    scene.store.setEffectiveMaterial(scene.triangle, 3);
    backend.drawChunk(frame, scene.triangle);
    // Chunk 0 and numbers never handed out.
    backend.drawChunk(frame, 0);
    backend.drawChunk(frame, 77);
    backend.drawChunkCoded(frame, 0, 5);
    backend.drawChunkCoded(frame, 77, 5);
    QCOMPARE(frame.recordCount(0), 0u);
    QCOMPARE(frame.recordCount(2), 0u);

    // Without an installed store nothing is recorded either.
    RenderStore::setInstance(nullptr);
    scene.store.setEffectiveMaterial(scene.triangle, 1);
    backend.drawChunk(frame, scene.triangle);
    QCOMPARE(frame.recordCount(0), 0u);
}

void TestRenderFrame::codedChunkGoesToThePickingTable()
{
    Scene scene;
    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    backend.setDrawListFlag(frame);
    backend.drawChunkCoded(frame, scene.line, 1 + 2 * 256 + 3 * 65536);
    QCOMPARE(frame.recordCount(0), 0u);
    QCOMPARE(frame.recordCount(2), 1u);
    const DrawRecord& record = frame.records(2)[0];
    QCOMPARE(record.type, std::uint32_t(DrawRecord::CodedChunk));
    QCOMPARE(record.colorCode, 197121u);
    QCOMPARE(record.primitive, std::uint32_t(PrimitiveLines));
    QCOMPARE(record.count, 2u);
    QCOMPARE(record.flags, 1u);
    QCOMPARE(record.positions, scene.store.positions(scene.line));
}

void TestRenderFrame::sortingOrdersTheScene()
{
    Scene scene;
    const std::uint32_t clear = scene.table.addFlat({ 1, 0, 0, 0.5f });
    const std::uint32_t clearLit = scene.table.addLit({}, { 0, 1, 0, 0.5f }, {}, 10, 0);
    const std::uint32_t lit = scene.table.addLit({}, { 0, 1, 0, 1 }, {}, 10, 0);
    const std::uint32_t flat = scene.table.addFlat({ 1, 1, 0, 1 });
    const std::uint32_t wide = scene.table.defaults().selectedLine;

    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    auto record = [&](std::uint32_t chunk, std::uint32_t material) {
        scene.store.setEffectiveMaterial(chunk, material);
        backend.drawChunk(frame, chunk);
    };
    record(scene.triangle, clearLit);
    record(scene.triangle, lit);
    record(scene.triangle, clear);
    record(scene.line, wide);
    record(scene.triangle, flat);
    backend.beginTriangleList(frame, { 0, 0, 1, 0.25f });
    backend.endDrawList(frame);
    // A line list opened after chunk records still sorts first.
    backend.beginLineList(frame, { 0, 0, 0, 1 }, 1);
    backend.endDrawList(frame);
    record(scene.line, lit);

    backend.sortDrawLists(frame);
    std::vector<std::uint32_t> keys;
    for (const DrawRecord& r : frame.records(0))
        keys.push_back(r.key);
    const std::vector<std::uint32_t> expected = {
        0, // the line list
        wide | lineKey, // opaque unlit, lines before triangles
        flat | triangleKey,
        lit | lineKey | litBit, // opaque lit
        lit | triangleKey | litBit,
        triangleKey | transparentBit, // transparent unlit: the immediate list, then the chunk
        clear | triangleKey | transparentBit,
        clearLit | triangleKey | litBit | transparentBit, // transparent lit
        triangleKey | depthOnlyBit, // depth of the transparent chunks
        triangleKey | depthOnlyBit,
    };
    QCOMPARE(keys, expected);
    QCOMPARE(frame.records(0)[0].primitive, std::uint32_t(PrimitiveLines));
    QCOMPARE(frame.records(0)[5].type, std::uint32_t(DrawRecord::Immediate));
}

void TestRenderFrame::fullTableOpensNothing()
{
    Scene scene;
    scene.store.setEffectiveMaterial(scene.triangle, scene.table.defaults().selectedSurface);
    RecordingBackend backend;
    RenderCommands frame(2);
    startFrame(backend, frame);
    backend.beginLineList(frame, { 1, 1, 1, 1 }, 1);
    backend.endDrawList(frame);
    backend.drawChunk(frame, scene.triangle);
    QCOMPARE(frame.recordCount(0), 2u);

    backend.beginTriangleList(frame, { 1, 1, 1, 1 });
    backend.addVertex(frame, { 0, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    backend.endDrawList(frame);
    backend.drawChunk(frame, scene.triangle);
    QCOMPARE(frame.recordCount(0), 2u);
    // The vertex entered the buffer but no record draws it.
    QCOMPARE(frame.vertexCount, 1u);
    QCOMPARE(frame.records(0)[0].count, 0u);

    // The other tables have their own room.
    backend.fillScreenRect(frame, { 0, 0 }, { 1, 1 }, { 1, 1, 1, 1 });
    backend.fillScreenRect(frame, { 0, 0 }, { 1, 1 }, { 1, 1, 1, 1 });
    backend.fillScreenRect(frame, { 0, 0 }, { 1, 1 }, { 1, 1, 1, 1 });
    QCOMPARE(frame.recordCount(1), 2u);
    QCOMPARE(frame.records(1)[1].count, 6u);
}

void TestRenderFrame::fullTableIsLoggedOnce()
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg)
                warnings.append(message);
        });
    RecordingBackend backend;
    RenderCommands frame(1);
    for (int picture = 0; picture < 2; ++picture) {
        startFrame(backend, frame);
        for (int list = 0; list < 3; ++list) {
            backend.beginLineList(frame, { 1, 1, 1, 1 }, 1);
            backend.endDrawList(frame);
        }
        backend.fillScreenRect(frame, { 0, 0 }, { 1, 1 }, { 1, 1, 1, 1 });
        backend.fillScreenRect(frame, { 0, 0 }, { 1, 1 }, { 1, 1, 1, 1 });
    }
    qInstallMessageHandler(previous);
    QCOMPARE(frame.recordCount(0), 1u);
    QCOMPARE(frame.recordCount(1), 1u);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().startsWith("Render frame:"));
}

void TestRenderFrame::fullBuffersDropVertices()
{
    // Room for four vertices, or for four indices.
    for (const auto& sizes : { std::pair<std::uint32_t, std::uint32_t>(4, 10), { 10, 4 } }) {
        RecordingBackend backend(sizes.first, sizes.second);
        RenderCommands frame;
        startFrame(backend, frame);
        backend.beginTriangleList(frame, { 1, 1, 1, 1 });
        backend.addQuad(frame, { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 });
        backend.endDrawList(frame);
        QCOMPARE(frame.vertexCount, 4u);
        QCOMPARE(frame.indexCount, 4u);
        // The record covers exactly the indices that went in.
        QCOMPARE(frame.records(0)[0].count, 4u);
    }
}

void TestRenderFrame::clipPlanesAndLightsStopAtTheirCapacity()
{
    RecordingBackend backend;
    RenderCommands frame;
    startFrame(backend, frame);
    for (int i = 0; i < 8; ++i)
        backend.addClipPlane(frame, { 0, 0, 1, float(i) });
    for (int i = 0; i < 20; ++i)
        backend.addLight(frame, {}, { 1, 1, 1, 1 }, {}, { float(i), 0, 0 });
    QCOMPARE(frame.clipPlaneCount, 6u);
    QCOMPARE(frame.clipPlanes[5][3], 5.0f);
    QCOMPARE(frame.lightCount, 16u);
    QCOMPARE(frame.lights[15].position[0], 15.0f);
    QVERIFY(frame.lights[3].diffuse == (Rgba { 1, 1, 1, 1 }));
}

QTEST_APPLESS_MAIN(TestRenderFrame)
#include "tst_renderFrame.moc"
