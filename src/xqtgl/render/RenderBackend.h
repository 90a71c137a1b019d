// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Singleton.h"
#include "xqtgl/render/RenderCommands.h"

#include <cstdint>

namespace xqtgl {

/// The process-wide drawing backend. It records what a view shows into the view's render frame
/// (the scene's render-store chunks by their effective material, immediate overlays, clipping
/// planes and lights), sorts the scene table and leaves the drawing of the frame, textures and
/// read-back to a concrete backend. Chunk recording reads the installed render store and
/// material table. GUI thread only; the concrete operations need the view's GL context
/// current. The navigator project creates and installs the one instance.
class RenderBackend : public basic::Singleton<RenderBackend>
{
public:
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    /// Called from the view's GL initialisation; nothing here.
    virtual void initialize();
    /// Stores size and matrices, computes the view-projection, its inverse and the frustum,
    /// and empties the tables, buffers, clipping planes and lights. The record flag and the
    /// open record stay. A concrete backend supplies the vertex and index buffers.
    virtual void beginFrame(RenderCommands& frame, std::uint32_t width, std::uint32_t height,
        const Matrix4f& modelview, const Matrix4f& projection);
    /// Sorts table 0 by key, ascending, unstably: immediate point and line lists, opaque
    /// unlit then lit chunks by primitive and material, transparent unlit then lit chunks,
    /// last the depth-only records of transparent chunks.
    virtual void sortDrawLists(RenderCommands& frame);
    /// A 2D texture of RGBA bytes; filter 1 asks for linear filtering. Returns the texture
    /// name, 0 when none could be made.
    virtual std::uint32_t createTexture(
        int width, int height, int filter, bool mipmaps, const unsigned char* rgbaPixels)
        = 0;
    virtual void deleteTexture(std::uint32_t name) = 0;
    /// Clears to the colour and draws the three tables in three passes; the overlay table
    /// (table 1) in window pixels.
    virtual void draw(RenderCommands& frame, const Rgba& clearColor) = 0;
    /// RGBA bytes of a window rectangle, origin lower left, rows from the bottom.
    virtual void readColor(int x, int y, int width, int height, unsigned char* buffer) = 0;
    /// Depth values 0..1 of a window rectangle.
    virtual void readDepth(int x, int y, int width, int height, float* buffer) = 0;

    /// 0 draws into the back buffer, 1 into the front buffer, other values leave the buffer.
    int drawBuffer() const { return m_drawBuffer; }
    void setDrawBuffer(int buffer) { m_drawBuffer = buffer; }
    /// 1 culls back faces while drawing.
    int cullBackFaces() const { return m_cullBackFaces; }
    void setCullBackFaces(int cull) { m_cullBackFaces = cull; }
    bool multisample() const { return m_multisample; }
    void setMultisample(bool on) { m_multisample = on; }
    /// Lit materials bind their texture only while this is on.
    bool texturesEnabled() const { return m_texturesEnabled; }
    void setTexturesEnabled(bool on) { m_texturesEnabled = on; }
    std::uint32_t vertexCapacity() const { return m_vertexCapacity; }
    std::uint32_t indexCapacity() const { return m_indexCapacity; }

    // Immediate lists in table 0: the open list takes the vertices added until endDrawList.
    // A full table opens nothing.
    void beginPointList(RenderCommands& frame, const Rgba& color, float size);
    void beginLineList(RenderCommands& frame, const Rgba& color, float width);
    /// A transparent colour sorts the list with the transparent geometry, without depth writes.
    void beginTriangleList(RenderCommands& frame, const Rgba& color);
    /// Closes the open list with the indices added since it was opened.
    void endDrawList(RenderCommands& frame);
    /// One vertex of the open list; dropped when a buffer is full.
    void addVertex(RenderCommands& frame, const Vector3f& position, const Vector2f& texCoords,
        const Vector3f& normal);
    /// Two triangles p0 p1 p2 and p2 p3 p0.
    void addQuad(RenderCommands& frame, const Vector3f& p0, const Vector3f& p1, const Vector3f& p2,
        const Vector3f& p3);
    /// A vertex at a window pixel given from the top left, rounded to whole pixels, in the
    /// frame's bottom-left convention; v is flipped likewise.
    void addScreenVertex(RenderCommands& frame, const Vector2f& point, const Vector2f& uv);
    /// Two triangles covering the window rectangle.
    void addScreenRect(RenderCommands& frame, const Vector2f& position, const Vector2f& size);
    /// A filled window rectangle in table 1, drawn over everything whatever the camera.
    void fillScreenRect(
        RenderCommands& frame, const Vector2f& position, const Vector2f& size, const Rgba& color);
    /// A rectangle outline of the width, inside the rectangle (also one given with a negative
    /// size), in table 1.
    void outlineScreenRect(RenderCommands& frame, const Vector2f& position, const Vector2f& size,
        const Rgba& color, float width);
    /// While set, records opened get flag bit 0, so the clipping planes apply to them.
    void setDrawListFlag(RenderCommands& frame);
    void clearDrawListFlag(RenderCommands& frame);

    /// Records a render-store chunk in table 0 with its effective material: lit, flat colour,
    /// or colour with width by the material's kind. A transparent chunk writes no depth and
    /// gets a second, depth-only record sorted after all transparent geometry. Nothing for
    /// chunk 0, unknown chunks, a missing material or a full table.
    void drawChunk(RenderCommands& frame, std::uint32_t chunk);
    /// Records a chunk in table 2 in the colour that codes the object number, for picking.
    void drawChunkCoded(RenderCommands& frame, std::uint32_t chunk, std::uint32_t code);
    /// Appends a clipping plane (a, b, c, d) in world coordinates; ignored beyond six.
    void addClipPlane(RenderCommands& frame, const Vector4f& plane);
    /// Appends a positional light in world coordinates; ignored beyond sixteen.
    void addLight(RenderCommands& frame, const Rgba& ambient, const Rgba& diffuse,
        const Rgba& specular, const Vector3f& position);

protected:
    RenderBackend() = default;
    /// Set by the concrete backend, which owns buffers of these sizes.
    void setBufferCapacities(std::uint32_t vertices, std::uint32_t indices);

private:
    void openImmediate(RenderCommands& frame, int table, std::uint32_t primitive, const Rgba& color,
        float width, std::uint32_t key, std::uint32_t flags);
    DrawRecord* openRecord(RenderCommands& frame);

    int m_drawBuffer = 0;
    int m_cullBackFaces = 0;
    bool m_multisample = false;
    bool m_texturesEnabled = false;
    // The open immediate record as table and position, -1 when none is open.
    int m_openTable = -1;
    std::uint32_t m_openIndex = 0;
    std::uint32_t m_vertexCapacity = 0;
    std::uint32_t m_indexCapacity = 0;
};

} // namespace xqtgl
