// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/RenderBackend.h"

#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderStore.h"

#include <algorithm>
#include <cmath>

namespace xqtgl {

namespace {

constexpr int sceneTable = 0;
constexpr int overlayTable = 1;
constexpr int codedTable = 2;

constexpr std::uint32_t primitiveShift = 27;
constexpr std::uint32_t litBit = 1u << 29;
constexpr std::uint32_t transparentBit = 1u << 30;
constexpr std::uint32_t depthOnlyBit = 1u << 31;

std::uint32_t recordFlagBit(const RenderCommands& frame)
{
    return frame.recordFlag ? std::uint32_t(DrawRecord::ClipPlanesOn) : 0u;
}

} // namespace

RenderBackend::~RenderBackend() = default;

void RenderBackend::initialize() { }

void RenderBackend::setBufferCapacities(std::uint32_t vertices, std::uint32_t indices)
{
    m_vertexCapacity = vertices;
    m_indexCapacity = indices;
}

void RenderBackend::beginFrame(RenderCommands& frame, std::uint32_t width, std::uint32_t height,
    const Matrix4f& modelview, const Matrix4f& projection)
{
    frame.width = width;
    frame.height = height;
    frame.modelview = modelview;
    frame.projection = projection;
    frame.viewProjection = multiplyMatrices(modelview, projection);
    frame.inverseViewProjection = invertMatrix(frame.viewProjection);
    frame.frustum = frustumPlanes(frame.viewProjection);
    frame.clearRecords();
    frame.vertexCount = 0;
    frame.indexCount = 0;
    frame.clipPlaneCount = 0;
    frame.lightCount = 0;
}

void RenderBackend::sortDrawLists(RenderCommands& frame)
{
    std::vector<DrawRecord>& records = frame.records(sceneTable);
    std::sort(records.begin(), records.end(),
        [](const DrawRecord& a, const DrawRecord& b) { return a.key < b.key; });
}

DrawRecord* RenderBackend::openRecord(RenderCommands& frame)
{
    if (m_openTable < 0 || m_openIndex >= frame.recordCount(m_openTable))
        return nullptr;
    return &frame.records(m_openTable)[m_openIndex];
}

void RenderBackend::openImmediate(RenderCommands& frame, int table, std::uint32_t primitive,
    const Rgba& color, float width, std::uint32_t key, std::uint32_t flags)
{
    m_openTable = -1;
    DrawRecord* record = frame.appendRecord(table);
    if (!record)
        return;
    record->key = key;
    record->type = DrawRecord::Immediate;
    record->first = frame.indexCount;
    record->primitive = primitive;
    record->flags = flags | recordFlagBit(frame);
    record->color = color;
    record->width = width;
    m_openTable = table;
    m_openIndex = frame.recordCount(table) - 1;
}

void RenderBackend::beginPointList(RenderCommands& frame, const Rgba& color, float size)
{
    openImmediate(frame, sceneTable, PrimitivePoints, color, size, 0, 0);
}

void RenderBackend::beginLineList(RenderCommands& frame, const Rgba& color, float width)
{
    openImmediate(frame, sceneTable, PrimitiveLines, color, width, 0, 0);
}

void RenderBackend::beginTriangleList(RenderCommands& frame, const Rgba& color)
{
    std::uint32_t key = std::uint32_t(PrimitiveTriangles) << primitiveShift;
    std::uint32_t flags = 0;
    if (isTransparentAlpha(color[3])) {
        key |= transparentBit;
        flags |= DrawRecord::NoDepthWrites;
    }
    openImmediate(frame, sceneTable, PrimitiveTriangles, color, 0.0f, key, flags);
}

void RenderBackend::endDrawList(RenderCommands& frame)
{
    if (DrawRecord* record = openRecord(frame))
        record->count = frame.indexCount - record->first;
    m_openTable = -1;
}

void RenderBackend::addVertex(RenderCommands& frame, const Vector3f& position,
    const Vector2f& texCoords, const Vector3f& normal)
{
    if (frame.vertexCount >= m_vertexCapacity || frame.indexCount >= m_indexCapacity
        || !frame.vertices || !frame.indices)
        return;
    float* vertex = frame.vertices + 8 * std::size_t(frame.vertexCount);
    vertex[0] = position[0];
    vertex[1] = position[1];
    vertex[2] = position[2];
    vertex[3] = normal[0];
    vertex[4] = normal[1];
    vertex[5] = normal[2];
    vertex[6] = texCoords[0];
    vertex[7] = texCoords[1];
    frame.indices[frame.indexCount++] = frame.vertexCount++;
}

void RenderBackend::addQuad(RenderCommands& frame, const Vector3f& p0, const Vector3f& p1,
    const Vector3f& p2, const Vector3f& p3)
{
    const Vector2f noTexCoords {};
    const Vector3f noNormal {};
    for (const Vector3f* p : { &p0, &p1, &p2, &p3, &p2, &p0 })
        addVertex(frame, *p, noTexCoords, noNormal);
}

void RenderBackend::addScreenVertex(
    RenderCommands& frame, const Vector2f& point, const Vector2f& uv)
{
    const Vector3f position { std::floor(point[0] + 0.5f),
        std::floor(float(frame.height) - point[1] + 0.5f), 0.0f };
    addVertex(frame, position, { uv[0], 1.0f - uv[1] }, {});
}

void RenderBackend::addScreenRect(
    RenderCommands& frame, const Vector2f& position, const Vector2f& size)
{
    const float x = position[0], y = position[1], w = size[0], h = size[1];
    const Vector2f corners[6]
        = { { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h }, { x + w, y + h }, { x, y } };
    for (const Vector2f& corner : corners)
        addScreenVertex(frame, corner, { 0.0f, 0.0f });
}

void RenderBackend::fillScreenRect(
    RenderCommands& frame, const Vector2f& position, const Vector2f& size, const Rgba& color)
{
    openImmediate(frame, overlayTable, PrimitiveTriangles, color, 0.0f, 0, 0);
    addScreenRect(frame, position, size);
    endDrawList(frame);
}

void RenderBackend::outlineScreenRect(RenderCommands& frame, const Vector2f& position,
    const Vector2f& size, const Rgba& color, float width)
{
    // A rectangle given from its far corner (negative size) keeps its bands inside too.
    const float x = std::min(position[0], position[0] + size[0]);
    const float y = std::min(position[1], position[1] + size[1]);
    const float w = std::abs(size[0]), h = std::abs(size[1]);
    openImmediate(frame, overlayTable, PrimitiveTriangles, color, 0.0f, 0, 0);
    addScreenRect(frame, { x, y }, { width, h });
    addScreenRect(frame, { x + w - width, y }, { width, h });
    addScreenRect(frame, { x, y }, { w, width });
    addScreenRect(frame, { x, y + h - width }, { w, width });
    endDrawList(frame);
}

void RenderBackend::setDrawListFlag(RenderCommands& frame) { frame.recordFlag = true; }

void RenderBackend::clearDrawListFlag(RenderCommands& frame) { frame.recordFlag = false; }

void RenderBackend::drawChunk(RenderCommands& frame, std::uint32_t chunk)
{
    const RenderStore* store = RenderStore::instance();
    const MaterialTable* materials = MaterialTable::instance();
    if (!store || !materials || chunk == 0 || chunk >= store->chunkCount())
        return;
    const std::uint32_t materialIndex = store->effectiveMaterial(chunk);
    const MaterialRecord* material = materials->get(materialIndex);
    if (!material || material->kind > MaterialColorWidth)
        return;

    DrawRecord* record = frame.appendRecord(sceneTable);
    if (!record)
        return;
    const std::uint32_t primitive = store->chunkKind(chunk);
    const bool lit = material->kind == MaterialLit;
    const bool transparent = material->isTransparent();
    record->key = materialIndex | primitive << primitiveShift | (lit ? litBit : 0)
        | (transparent ? transparentBit : 0);
    record->first = frame.indexCount;
    record->count = store->indexCount(chunk);
    record->primitive = primitive;
    record->flags
        = recordFlagBit(frame) | (transparent ? std::uint32_t(DrawRecord::NoDepthWrites) : 0u);
    record->positions = store->positions(chunk);
    record->indices = store->indices(chunk);
    if (lit) {
        record->type = DrawRecord::LitChunk;
        record->normals = store->normals(chunk);
        record->texCoords = store->texCoords(chunk);
        record->material = materialIndex;
    } else {
        record->type = DrawRecord::ColoredChunk;
        record->color = material->color;
        record->width = material->kind == MaterialColorWidth ? material->width : 0.0f;
    }

    if (transparent) {
        // Transparent chunks blend over everything opaque without hiding each other; their
        // depth is written afterwards, before the overlays.
        const DrawRecord colored = *record;
        DrawRecord* depthOnly = frame.appendRecord(sceneTable);
        if (!depthOnly)
            return;
        depthOnly->key = primitive << primitiveShift | depthOnlyBit;
        depthOnly->type = DrawRecord::ColoredChunk;
        depthOnly->first = colored.first;
        depthOnly->count = colored.count;
        depthOnly->primitive = primitive;
        depthOnly->flags = recordFlagBit(frame) | DrawRecord::NoColorWrites;
        depthOnly->positions = colored.positions;
        depthOnly->indices = colored.indices;
        depthOnly->color = { 0.0f, 0.0f, 0.0f, 0.0f };
        depthOnly->width = colored.width;
    }
}

void RenderBackend::drawChunkCoded(RenderCommands& frame, std::uint32_t chunk, std::uint32_t code)
{
    const RenderStore* store = RenderStore::instance();
    if (!store || chunk == 0 || chunk >= store->chunkCount())
        return;
    DrawRecord* record = frame.appendRecord(codedTable);
    if (!record)
        return;
    record->type = DrawRecord::CodedChunk;
    record->first = frame.indexCount;
    record->count = store->indexCount(chunk);
    record->primitive = store->chunkKind(chunk);
    record->flags = recordFlagBit(frame);
    record->positions = store->positions(chunk);
    record->indices = store->indices(chunk);
    record->colorCode = code;
}

void RenderBackend::addClipPlane(RenderCommands& frame, const Vector4f& plane)
{
    if (frame.clipPlaneCount < RenderCommands::maxClipPlanes)
        frame.clipPlanes[frame.clipPlaneCount++] = plane;
}

void RenderBackend::addLight(RenderCommands& frame, const Rgba& ambient, const Rgba& diffuse,
    const Rgba& specular, const Vector3f& position)
{
    if (frame.lightCount < RenderCommands::maxLights)
        frame.lights[frame.lightCount++] = { ambient, diffuse, specular, position };
}

} // namespace xqtgl
