// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/frameMath.h"
#include "xqtgl/render/renderTypes.h"

#include <cstdint>
#include <vector>

namespace xqtgl {

/// One thing to draw in a frame: immediate vertices of the frame's vertex buffer, or a chunk of
/// the render store drawn lit, in a flat colour, or in a colour that codes an object number.
struct DrawRecord
{
    enum Type : std::uint32_t {
        Immediate = 0, ///< frame vertices, flat colour, unlit
        LitChunk = 3,
        ColoredChunk = 4,
        CodedChunk = 5,
    };
    enum Flag : std::uint32_t {
        ClipPlanesOn = 1,
        NoDepthWrites = 2,
        NoColorWrites = 4,
    };

    /// Sort key of table 0: bits 0-26 material, 27-28 primitive, 29 lit, 30 transparent, 31
    /// depth only.
    std::uint32_t key = 0;
    std::uint32_t type = Immediate;
    /// Position of the first index in the frame's index buffer (immediate records).
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t primitive = 0;
    std::uint32_t flags = 0;
    // Chunk arrays (lit, coloured and coded records), owned by the render store.
    const float* positions = nullptr;
    const float* normals = nullptr;
    const float* texCoords = nullptr;
    const std::uint32_t* indices = nullptr;
    /// Material index of a lit record.
    std::uint32_t material = 0;
    /// Colour of immediate and coloured records.
    Rgba color {};
    /// Line width and point size in pixels of immediate and coloured records.
    float width = 0.0f;
    /// Object number of a coded record: red in bits 0-7, green 8-15, blue 16-23.
    std::uint32_t colorCode = 0;
};

/// A light of a frame: a positional light in world coordinates.
struct FrameLight
{
    Rgba ambient {};
    Rgba diffuse {};
    Rgba specular {};
    Vector3f position {};
};

/// The render frame of one view: its matrices, clipping planes and lights, and three tables of
/// draw records recorded by the backend for one picture. Table 0 holds the scene and the
/// view's own overlays (sorted before drawing), table 1 holds window rectangles drawn over
/// everything in pixel coordinates, table 2 holds coded drawing for picking. The tables grow
/// as records are added, up to their capacity; the view creates one frame and keeps it.
class RenderCommands
{
public:
    static constexpr int tableCount = 3;
    static constexpr std::uint32_t defaultRecordCapacity = 1u << 22;
    static constexpr std::uint32_t maxClipPlanes = 6;
    static constexpr std::uint32_t maxLights = 16;

    /// Tests lower the number of records per table.
    explicit RenderCommands(std::uint32_t recordCapacity = defaultRecordCapacity);
    RenderCommands(const RenderCommands&) = delete;
    RenderCommands& operator=(const RenderCommands&) = delete;

    std::uint32_t recordCapacity() const { return m_recordCapacity; }
    std::uint32_t recordCount(int table) const
    {
        return static_cast<std::uint32_t>(m_tables[table].size());
    }
    std::vector<DrawRecord>& records(int table) { return m_tables[table]; }
    const std::vector<DrawRecord>& records(int table) const { return m_tables[table]; }
    /// A new default record at the end of the table, or null when the table is full or its
    /// memory cannot grow (the first refusal is logged); the pointer stays valid until the next
    /// record of that table.
    DrawRecord* appendRecord(int table);
    /// Empties the three tables (their memory is kept for the next frame).
    void clearRecords();

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Matrix4f modelview {};
    Matrix4f projection {};
    /// Applies modelview first, then projection.
    Matrix4f viewProjection {};
    Matrix4f inverseViewProjection {};
    FrustumPlanes frustum;

    /// Interleaved vertices of eight floats (position, normal, texture coordinates) and the
    /// indices of immediate records; the backend supplies both buffers in beginFrame.
    float* vertices = nullptr;
    std::uint32_t vertexCount = 0;
    std::uint32_t* indices = nullptr;
    std::uint32_t indexCount = 0;

    /// Copied into flag bit 0 (clipping planes on) of every record opened while set.
    bool recordFlag = false;

    std::array<Vector4f, maxClipPlanes> clipPlanes {};
    std::uint32_t clipPlaneCount = 0;
    std::array<FrameLight, maxLights> lights {};
    std::uint32_t lightCount = 0;

private:
    void refuse(const char* why);

    std::uint32_t m_recordCapacity;
    std::vector<DrawRecord> m_tables[tableCount];
    bool m_refusalLogged = false;
};

} // namespace xqtgl
