// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Singleton.h"
#include "xqtgl/render/renderTypes.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace xqtgl {

/// Upper limits of the render store; tests lower them.
struct RenderStoreLimits
{
    /// Entry numbers ever handed out, the reserved 0 included.
    std::uint32_t entries = 1u << 21;
    /// Chunk numbers ever handed out, the reserved 0 included.
    std::uint32_t chunks = 3u << 20;
    /// Bytes of one chunk's data block; a larger block counts as not allocated.
    std::size_t blockBytes = std::numeric_limits<std::size_t>::max();
};

/// The process-wide store of drawable geometry in single precision. An entry stands for one
/// geometric element and owns a doubly linked list of chunks and a box around them; a chunk is
/// one piece of geometry of one primitive kind with its own vertex, normal, texture-coordinate
/// and index arrays, bounds and material indices. Number 0 is reserved in both tables and
/// means "none"; released numbers are handed out again last released first.
///
/// The fields are parallel arrays indexed by number, so the scene graph can read bounds of many
/// chunks in a row; the arrays grow as numbers are handed out, up to the capacities. At a
/// capacity, or when a chunk's data cannot be allocated, the operations store nothing, return 0
/// and log the first refusal. GUI thread only, no locks. The geometry project creates and
/// installs the one instance.
class RenderStore : public basic::Singleton<RenderStore>
{
public:
    /// Chunk flags; other bits are stored as the caller gives them.
    enum ChunkFlag : std::uint32_t {
        /// Set on every stored chunk; it is also the draw bit, which the scene graph clears on
        /// chunks it leaves undrawn and sets again.
        ChunkInUse = 1,
        ChunkAuxiliary = 2, ///< does not count in the entry's box, nor in picking
    };

    using Limits = RenderStoreLimits;

    /// No number handed out yet, not even the reserved ones: call clear before use.
    explicit RenderStore(const Limits& limits = Limits());
    RenderStore(const RenderStore&) = delete;
    RenderStore& operator=(const RenderStore&) = delete;

    /// Frees every chunk's data, forgets every number handed out and hands out the reserved
    /// entry 0 and chunk 0 again.
    void clear();

    /// A new entry without chunks and with the empty box; 0 when the entry table is full.
    std::uint32_t allocateEntry();
    /// clearEntry, then the number is free for reuse; ignored for 0 and unknown numbers.
    void releaseEntry(std::uint32_t entry);
    /// Frees every chunk of the entry and empties its box; ignored for 0 and unknown numbers.
    void clearEntry(std::uint32_t entry);

    /// Copies the arrays into a new chunk appended to the entry (normals and texCoords may be
    /// null) and grows the entry's box unless the chunk is auxiliary. Returns the chunk number;
    /// 0 with nothing stored when either count is 0, the entry is 0 or unknown, the chunk
    /// table is full or the data block cannot be allocated.
    std::uint32_t addChunk(std::uint32_t entry, std::uint32_t kind, const float* positions,
        const float* normals, const float* texCoords, std::uint32_t vertexCount,
        const std::uint32_t* indices, std::uint32_t indexCount, std::uint32_t assignedMaterial,
        std::uint32_t roleCode, std::uint32_t flags);
    /// addChunk of count vertices (index i for vertex i) after merging vertices whose position,
    /// normal and texture coordinates are all equal; absent arrays count as zeros.
    std::uint32_t addWeldedChunk(std::uint32_t entry, std::uint32_t kind, const float* positions,
        const float* normals, const float* texCoords, std::uint32_t count,
        std::uint32_t assignedMaterial, std::uint32_t roleCode, std::uint32_t flags);
    /// An 8-bit text in the stroke font as welded line segments. A glyph point (gx, gy) of the
    /// n-th character becomes position + scale * R(angles) * (n + gx, gy, 0), R rotating about
    /// x, then y, then z (angles in radians). 0 for a text without strokes.
    std::uint32_t addText(std::uint32_t entry, const QByteArray& text, const Vector3f& position,
        const Vector3f& angles, const Vector3f& scale, std::uint32_t assignedMaterial,
        std::uint32_t roleCode, std::uint32_t flags);
    /// Unlinks and frees the chunk and recomputes the entry's box; returns the chunk that
    /// followed it, so callers can walk the list while removing. Nothing for 0 or unknown
    /// numbers.
    std::uint32_t removeChunk(std::uint32_t entry, std::uint32_t chunk);
    /// Recomputes the entry's box from its chunks that are not auxiliary.
    void updateEntryBounds(std::uint32_t entry);

    /// A chunk with every field zero; 0 when the chunk table is full. Internal to the add
    /// operations, public for the same reason as the field accessors.
    std::uint32_t allocateChunk();
    /// Frees the chunk's data and makes the number free for reuse; its other fields keep their
    /// values until it is handed out again. Ignored for 0 and unknown numbers.
    void freeChunk(std::uint32_t chunk);

    /// Entry and chunk numbers below these have been handed out at least once.
    std::uint32_t entryCount() const { return m_entryCount; }
    std::uint32_t chunkCount() const { return m_chunkCount; }
    const Limits& limits() const { return m_limits; }

    // Entry fields, valid for numbers below entryCount.
    Vector3f entryBoxMin(std::uint32_t entry) const { return vector3(m_boxMin, entry); }
    Vector3f entryBoxMax(std::uint32_t entry) const { return vector3(m_boxMax, entry); }
    /// True while the entry's box holds no point (minimum above maximum).
    bool isEntryBoxEmpty(std::uint32_t entry) const;
    std::uint32_t firstChunk(std::uint32_t entry) const { return m_firstChunk[entry]; }
    std::uint32_t lastChunk(std::uint32_t entry) const { return m_lastChunk[entry]; }

    // Chunk fields, valid for numbers below chunkCount.
    std::uint32_t chunkKind(std::uint32_t chunk) const { return m_kind[chunk]; }
    std::uint32_t chunkRole(std::uint32_t chunk) const { return m_role[chunk]; }
    std::uint32_t chunkFlags(std::uint32_t chunk) const { return m_flags[chunk]; }
    std::uint32_t vertexCount(std::uint32_t chunk) const { return m_vertexCount[chunk]; }
    std::uint32_t indexCount(std::uint32_t chunk) const { return m_indexCount[chunk]; }
    /// Three floats per vertex; null once the chunk is freed.
    const float* positions(std::uint32_t chunk) const { return m_positions[chunk].get(); }
    /// Three floats per vertex, or null.
    const float* normals(std::uint32_t chunk) const { return m_normals[chunk]; }
    /// Two floats (u, v) per vertex, or null.
    const float* texCoords(std::uint32_t chunk) const { return m_texCoords[chunk]; }
    const std::uint32_t* indices(std::uint32_t chunk) const { return m_indices[chunk]; }
    Vector3f chunkCenter(std::uint32_t chunk) const { return vector3(m_center, chunk); }
    Vector3f chunkHalfExtents(std::uint32_t chunk) const { return vector3(m_halfExtents, chunk); }
    /// Three floats per chunk number, for reading the bounds of many chunks in a row.
    const float* chunkCenters() const { return m_center.data(); }
    const float* chunkHalfExtentsArray() const { return m_halfExtents.data(); }
    const float* chunkRadii() const { return m_radius.data(); }
    float chunkRadius(std::uint32_t chunk) const { return m_radius[chunk]; }
    std::uint32_t previousChunk(std::uint32_t chunk) const { return m_previous[chunk]; }
    std::uint32_t nextChunk(std::uint32_t chunk) const { return m_next[chunk]; }

    /// The material the element gave the chunk; elements rewrite it when their material changes.
    std::uint32_t assignedMaterial(std::uint32_t chunk) const { return m_assigned[chunk]; }
    void setAssignedMaterial(std::uint32_t chunk, std::uint32_t material);
    /// The material the backend draws the chunk with; the scene graph sets it from the assigned
    /// material and the element's state. 0 until then.
    std::uint32_t effectiveMaterial(std::uint32_t chunk) const { return m_effective[chunk]; }
    void setEffectiveMaterial(std::uint32_t chunk, std::uint32_t material);
    /// Sets or clears flag bits of a chunk; the scene graph keeps the draw bit this way.
    void setChunkFlags(std::uint32_t chunk, std::uint32_t flags, bool on);

private:
    struct BlockDeleter
    {
        void operator()(float* block) const { std::free(block); }
    };
    using Block = std::unique_ptr<float, BlockDeleter>;

    static Vector3f vector3(const std::vector<float>& values, std::uint32_t number)
    {
        const float* v = values.data() + 3 * std::size_t(number);
        return { v[0], v[1], v[2] };
    }
    bool isEntry(std::uint32_t entry) const { return entry != 0 && entry < m_entryCount; }
    bool isChunk(std::uint32_t chunk) const { return chunk != 0 && chunk < m_chunkCount; }
    void setEmptyBox(std::uint32_t entry);
    void growEntryBox(std::uint32_t entry, const float minimum[3], const float maximum[3]);
    void growEntryTables(std::uint32_t count);
    void growChunkTables(std::uint32_t count);
    void logRefusal(bool& logged, const char* what);
    /// The last released number, else a new one; an all-ones number at the capacity.
    std::uint32_t takeNumber(std::vector<std::uint32_t>& freeList, std::uint32_t& count,
        std::uint32_t capacity, bool& logged, const char* what);

    Limits m_limits;

    std::vector<float> m_boxMin;
    std::vector<float> m_boxMax;
    std::vector<std::uint32_t> m_firstChunk;
    std::vector<std::uint32_t> m_lastChunk;
    std::uint32_t m_entryCount = 0;
    std::vector<std::uint32_t> m_freeEntries;

    std::vector<std::uint32_t> m_kind;
    std::vector<std::uint32_t> m_role;
    std::vector<std::uint32_t> m_flags;
    std::vector<std::uint32_t> m_vertexCount;
    std::vector<std::uint32_t> m_indexCount;
    /// Owns the chunk's data block: positions, then normals and texture coordinates when
    /// given, then indices.
    std::vector<Block> m_positions;
    std::vector<const float*> m_normals;
    std::vector<const float*> m_texCoords;
    std::vector<const std::uint32_t*> m_indices;
    std::vector<float> m_center;
    std::vector<float> m_halfExtents;
    std::vector<float> m_radius;
    std::vector<std::uint32_t> m_assigned;
    std::vector<std::uint32_t> m_effective;
    std::vector<std::uint32_t> m_previous;
    std::vector<std::uint32_t> m_next;
    std::uint32_t m_chunkCount = 0;
    std::vector<std::uint32_t> m_freeChunks;

    bool m_loggedEntriesFull = false;
    bool m_loggedChunksFull = false;
    bool m_loggedBlockFailed = false;
};

} // namespace xqtgl
