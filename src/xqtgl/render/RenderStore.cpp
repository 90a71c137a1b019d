// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/RenderStore.h"

#include "xqtgl/text/strokeText.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace xqtgl {

namespace {

const float largestFloat = std::numeric_limits<float>::max();
/// A refused number; 0 cannot mark it, as clear hands out the reserved 0 itself.
const std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

/// Slots to hold for count numbers: twice the current size, so growing stays amortised
/// constant, but never beyond the capacity.
std::size_t grownSize(std::size_t current, std::size_t count, std::size_t capacity)
{
    return std::min(std::max({ count, current * 2, std::size_t(1024) }), capacity);
}

template <typename T> void resizeExactly(std::vector<T>& values, std::size_t size)
{
    values.reserve(size);
    values.resize(size);
}

/// The vertex of a welded chunk: position, normal and texture coordinates, absent ones zero.
struct WeldVertex
{
    float values[8];

    bool operator==(const WeldVertex& other) const
    {
        for (int i = 0; i < 8; ++i) {
            if (!(values[i] == other.values[i]))
                return false;
        }
        return true;
    }
};

} // namespace

RenderStore::RenderStore(const Limits& limits)
    : m_limits(limits)
{ }

void RenderStore::clear()
{
    for (std::uint32_t chunk = 0; chunk < m_chunkCount; ++chunk) {
        if (m_positions[chunk]) {
            m_positions[chunk].reset();
            m_normals[chunk] = nullptr;
            m_texCoords[chunk] = nullptr;
            m_indices[chunk] = nullptr;
            m_vertexCount[chunk] = 0;
            m_indexCount[chunk] = 0;
        }
    }
    m_chunkCount = 0;
    m_freeChunks.clear();
    m_entryCount = 0;
    m_freeEntries.clear();
    m_loggedEntriesFull = false;
    m_loggedChunksFull = false;
    m_loggedBlockFailed = false;
    allocateChunk();
    allocateEntry();
}

void RenderStore::logRefusal(bool& logged, const char* what)
{
    if (logged)
        return;
    logged = true;
    qWarning("Render store: %s; further geometry is not shown.", what);
}

void RenderStore::growEntryTables(std::uint32_t count)
{
    const std::size_t size = grownSize(m_firstChunk.size(), count, m_limits.entries);
    resizeExactly(m_boxMin, 3 * size);
    resizeExactly(m_boxMax, 3 * size);
    resizeExactly(m_firstChunk, size);
    resizeExactly(m_lastChunk, size);
}

void RenderStore::growChunkTables(std::uint32_t count)
{
    const std::size_t size = grownSize(m_kind.size(), count, m_limits.chunks);
    resizeExactly(m_kind, size);
    resizeExactly(m_role, size);
    resizeExactly(m_flags, size);
    resizeExactly(m_vertexCount, size);
    resizeExactly(m_indexCount, size);
    resizeExactly(m_positions, size);
    resizeExactly(m_normals, size);
    resizeExactly(m_texCoords, size);
    resizeExactly(m_indices, size);
    resizeExactly(m_center, 3 * size);
    resizeExactly(m_halfExtents, 3 * size);
    resizeExactly(m_radius, size);
    resizeExactly(m_assigned, size);
    resizeExactly(m_effective, size);
    resizeExactly(m_previous, size);
    resizeExactly(m_next, size);
}

void RenderStore::setEmptyBox(std::uint32_t entry)
{
    for (int axis = 0; axis < 3; ++axis) {
        m_boxMin[3 * std::size_t(entry) + axis] = largestFloat;
        m_boxMax[3 * std::size_t(entry) + axis] = -largestFloat;
    }
}

void RenderStore::growEntryBox(std::uint32_t entry, const float minimum[3], const float maximum[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        float& boxMin = m_boxMin[3 * std::size_t(entry) + axis];
        float& boxMax = m_boxMax[3 * std::size_t(entry) + axis];
        boxMin = std::min(boxMin, minimum[axis]);
        boxMax = std::max(boxMax, maximum[axis]);
    }
}

bool RenderStore::isEntryBoxEmpty(std::uint32_t entry) const
{
    const std::size_t at = 3 * std::size_t(entry);
    return m_boxMin[at] > m_boxMax[at] || m_boxMin[at + 1] > m_boxMax[at + 1]
        || m_boxMin[at + 2] > m_boxMax[at + 2];
}

std::uint32_t RenderStore::takeNumber(std::vector<std::uint32_t>& freeList, std::uint32_t& count,
    std::uint32_t capacity, bool& logged, const char* what)
{
    if (!freeList.empty()) {
        const std::uint32_t number = freeList.back();
        freeList.pop_back();
        return number;
    }
    if (count >= capacity) {
        logRefusal(logged, what);
        return none;
    }
    return count++;
}

std::uint32_t RenderStore::allocateEntry()
{
    const std::uint32_t entry = takeNumber(m_freeEntries, m_entryCount, m_limits.entries,
        m_loggedEntriesFull, "the entry table is full");
    if (entry == none)
        return 0;
    if (entry >= m_firstChunk.size())
        growEntryTables(m_entryCount);
    m_firstChunk[entry] = 0;
    m_lastChunk[entry] = 0;
    setEmptyBox(entry);
    return entry;
}

void RenderStore::releaseEntry(std::uint32_t entry)
{
    if (!isEntry(entry))
        return;
    clearEntry(entry);
    m_freeEntries.push_back(entry);
}

void RenderStore::clearEntry(std::uint32_t entry)
{
    if (!isEntry(entry))
        return;
    for (std::uint32_t chunk = m_firstChunk[entry]; chunk != 0;) {
        freeChunk(chunk);
        chunk = m_next[chunk];
    }
    m_firstChunk[entry] = 0;
    m_lastChunk[entry] = 0;
    setEmptyBox(entry);
}

std::uint32_t RenderStore::allocateChunk()
{
    const std::uint32_t chunk = takeNumber(
        m_freeChunks, m_chunkCount, m_limits.chunks, m_loggedChunksFull, "the chunk table is full");
    if (chunk == none)
        return 0;
    if (chunk >= m_kind.size())
        growChunkTables(m_chunkCount);
    m_kind[chunk] = 0;
    m_role[chunk] = 0;
    m_flags[chunk] = 0;
    m_vertexCount[chunk] = 0;
    m_indexCount[chunk] = 0;
    m_positions[chunk].reset();
    m_normals[chunk] = nullptr;
    m_texCoords[chunk] = nullptr;
    m_indices[chunk] = nullptr;
    for (int axis = 0; axis < 3; ++axis) {
        m_center[3 * std::size_t(chunk) + axis] = 0.0f;
        m_halfExtents[3 * std::size_t(chunk) + axis] = 0.0f;
    }
    m_radius[chunk] = 0.0f;
    m_assigned[chunk] = 0;
    m_effective[chunk] = 0;
    m_previous[chunk] = 0;
    m_next[chunk] = 0;
    return chunk;
}

void RenderStore::freeChunk(std::uint32_t chunk)
{
    if (!isChunk(chunk))
        return;
    if (m_positions[chunk]) {
        m_positions[chunk].reset();
        m_normals[chunk] = nullptr;
        m_texCoords[chunk] = nullptr;
        m_indices[chunk] = nullptr;
    }
    m_vertexCount[chunk] = 0;
    m_indexCount[chunk] = 0;
    m_freeChunks.push_back(chunk);
}

std::uint32_t RenderStore::addChunk(std::uint32_t entry, std::uint32_t kind, const float* positions,
    const float* normals, const float* texCoords, std::uint32_t vertexCount,
    const std::uint32_t* indices, std::uint32_t indexCount, std::uint32_t assignedMaterial,
    std::uint32_t roleCode, std::uint32_t flags)
{
    if (vertexCount == 0 || indexCount == 0 || !isEntry(entry))
        return 0;

    float minimum[3] = { largestFloat, largestFloat, largestFloat };
    float maximum[3] = { -largestFloat, -largestFloat, -largestFloat };
    for (std::size_t v = 0; v < vertexCount; ++v) {
        for (int axis = 0; axis < 3; ++axis) {
            const float value = positions[3 * v + axis];
            minimum[axis] = std::min(minimum[axis], value);
            maximum[axis] = std::max(maximum[axis], value);
        }
    }
    // A single point gets a unit box so that it can be culled and picked like a body; a flat
    // or straight chunk keeps its zero extents.
    if (minimum[0] == maximum[0] && minimum[1] == maximum[1] && minimum[2] == maximum[2]) {
        for (int axis = 0; axis < 3; ++axis) {
            minimum[axis] -= 0.5f;
            maximum[axis] += 0.5f;
        }
    }

    // The data block is allocated before the chunk so that a failure leaves no trace.
    const std::size_t vertexFloats = std::size_t(vertexCount);
    const std::size_t bytes = std::size_t(indexCount) * 4 + vertexFloats * 12
        + (normals ? vertexFloats * 12 : 0) + (texCoords ? vertexFloats * 8 : 0);
    Block block(bytes <= m_limits.blockBytes ? static_cast<float*>(std::malloc(bytes)) : nullptr);
    if (!block) {
        logRefusal(m_loggedBlockFailed, "the data of a chunk could not be allocated");
        return 0;
    }
    const std::uint32_t chunk = allocateChunk();
    if (chunk == 0)
        return 0;

    m_flags[chunk] = flags | ChunkInUse;
    m_kind[chunk] = kind;
    m_role[chunk] = roleCode;
    m_vertexCount[chunk] = vertexCount;
    m_indexCount[chunk] = indexCount;
    float radiusSquared = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = (maximum[axis] - minimum[axis]) * 0.5f;
        m_center[3 * std::size_t(chunk) + axis] = (minimum[axis] + maximum[axis]) * 0.5f;
        m_halfExtents[3 * std::size_t(chunk) + axis] = half;
        radiusSquared += half * half;
    }
    m_radius[chunk] = std::sqrt(radiusSquared);
    m_assigned[chunk] = assignedMaterial;

    float* data = block.get();
    std::memcpy(data, positions, vertexFloats * 12);
    data += 3 * vertexFloats;
    if (normals) {
        std::memcpy(data, normals, vertexFloats * 12);
        m_normals[chunk] = data;
        data += 3 * vertexFloats;
    }
    if (texCoords) {
        std::memcpy(data, texCoords, vertexFloats * 8);
        m_texCoords[chunk] = data;
        data += 2 * vertexFloats;
    }
    auto* indexData = reinterpret_cast<std::uint32_t*>(data);
    std::memcpy(indexData, indices, std::size_t(indexCount) * 4);
    m_indices[chunk] = indexData;
    m_positions[chunk] = std::move(block);

    if (!(flags & ChunkAuxiliary))
        growEntryBox(entry, minimum, maximum);

    if (m_firstChunk[entry] == 0)
        m_firstChunk[entry] = chunk;
    if (const std::uint32_t last = m_lastChunk[entry]) {
        m_next[last] = chunk;
        m_previous[chunk] = last;
    }
    m_lastChunk[entry] = chunk;
    return chunk;
}

std::uint32_t RenderStore::addWeldedChunk(std::uint32_t entry, std::uint32_t kind,
    const float* positions, const float* normals, const float* texCoords, std::uint32_t count,
    std::uint32_t assignedMaterial, std::uint32_t roleCode, std::uint32_t flags)
{
    if (entry == 0 || count == 0)
        return 0;

    std::uint32_t bucketCount = 1;
    while (bucketCount < std::max<std::uint32_t>(1, count / 4))
        bucketCount <<= 1;
    const std::uint32_t mask = bucketCount - 1;
    // Chains of unique vertex numbers: the head per bucket, the next number per vertex.
    std::vector<std::uint32_t> heads(bucketCount, none);
    std::vector<std::uint32_t> nextInChain;
    std::vector<WeldVertex> unique;
    std::vector<std::uint32_t> indices(count);
    nextInChain.reserve(count);
    unique.reserve(count);

    for (std::size_t i = 0; i < count; ++i) {
        WeldVertex vertex = {};
        std::memcpy(vertex.values, positions + 3 * i, 12);
        if (normals)
            std::memcpy(vertex.values + 3, normals + 3 * i, 12);
        if (texCoords)
            std::memcpy(vertex.values + 6, texCoords + 2 * i, 8);
        const float key = std::fabs(
            60.0f * vertex.values[0] + 128.0f * vertex.values[1] + 253.0f * vertex.values[2]);
        // The hash only spreads vertices over buckets; huge, infinite or NaN keys share one.
        const std::uint32_t hash = key < 4294967296.0f ? static_cast<std::uint32_t>(key) : 0;
        std::uint32_t& head = heads[hash & mask];
        std::uint32_t found = none;
        for (std::uint32_t node = head; node != none; node = nextInChain[node]) {
            if (unique[node] == vertex) {
                found = node;
                break;
            }
        }
        if (found == none) {
            found = static_cast<std::uint32_t>(unique.size());
            unique.push_back(vertex);
            nextInChain.push_back(head);
            head = found;
        }
        indices[i] = found;
    }

    const std::size_t uniqueCount = unique.size();
    std::vector<float> uniquePositions(3 * uniqueCount);
    std::vector<float> uniqueNormals(normals ? 3 * uniqueCount : 0);
    std::vector<float> uniqueTexCoords(texCoords ? 2 * uniqueCount : 0);
    for (std::size_t u = 0; u < uniqueCount; ++u) {
        std::memcpy(&uniquePositions[3 * u], unique[u].values, 12);
        if (normals)
            std::memcpy(&uniqueNormals[3 * u], unique[u].values + 3, 12);
        if (texCoords)
            std::memcpy(&uniqueTexCoords[2 * u], unique[u].values + 6, 8);
    }
    return addChunk(entry, kind, uniquePositions.data(), normals ? uniqueNormals.data() : nullptr,
        texCoords ? uniqueTexCoords.data() : nullptr, static_cast<std::uint32_t>(uniqueCount),
        indices.data(), count, assignedMaterial, roleCode, flags);
}

std::uint32_t RenderStore::addText(std::uint32_t entry, const QByteArray& text,
    const Vector3f& position, const Vector3f& angles, const Vector3f& scale,
    std::uint32_t assignedMaterial, std::uint32_t roleCode, std::uint32_t flags)
{
    const std::size_t vertexCount = strokeTextVertexCount(text);
    if (vertexCount == 0 || vertexCount > std::numeric_limits<std::uint32_t>::max())
        return 0;

    std::vector<float> points;
    points.reserve(3 * vertexCount);
    forEachStrokeTextVertex(text, position, angles, scale, [&points](const Vector3f& point) {
        points.insert(points.end(), point.begin(), point.end());
    });
    return addWeldedChunk(entry, PrimitiveLines, points.data(), nullptr, nullptr,
        static_cast<std::uint32_t>(points.size() / 3), assignedMaterial, roleCode, flags);
}

std::uint32_t RenderStore::removeChunk(std::uint32_t entry, std::uint32_t chunk)
{
    if (!isEntry(entry) || !isChunk(chunk))
        return 0;
    const std::uint32_t previous = m_previous[chunk];
    const std::uint32_t next = m_next[chunk];
    if (previous)
        m_next[previous] = next;
    if (next)
        m_previous[next] = previous;
    if (m_firstChunk[entry] == chunk)
        m_firstChunk[entry] = next;
    if (m_lastChunk[entry] == chunk)
        m_lastChunk[entry] = previous;
    freeChunk(chunk);
    updateEntryBounds(entry);
    return next;
}

void RenderStore::updateEntryBounds(std::uint32_t entry)
{
    if (!isEntry(entry))
        return;
    setEmptyBox(entry);
    for (std::uint32_t chunk = m_firstChunk[entry]; chunk != 0; chunk = m_next[chunk]) {
        if (m_flags[chunk] & ChunkAuxiliary)
            continue;
        float minimum[3], maximum[3];
        for (int axis = 0; axis < 3; ++axis) {
            const std::size_t at = 3 * std::size_t(chunk) + axis;
            minimum[axis] = m_center[at] - m_halfExtents[at];
            maximum[axis] = m_center[at] + m_halfExtents[at];
        }
        growEntryBox(entry, minimum, maximum);
    }
}

void RenderStore::setAssignedMaterial(std::uint32_t chunk, std::uint32_t material)
{
    if (isChunk(chunk))
        m_assigned[chunk] = material;
}

void RenderStore::setEffectiveMaterial(std::uint32_t chunk, std::uint32_t material)
{
    if (isChunk(chunk))
        m_effective[chunk] = material;
}

void RenderStore::setChunkFlags(std::uint32_t chunk, std::uint32_t flags, bool on)
{
    if (!isChunk(chunk))
        return;
    if (on)
        m_flags[chunk] |= flags;
    else
        m_flags[chunk] &= ~flags;
}

} // namespace xqtgl
