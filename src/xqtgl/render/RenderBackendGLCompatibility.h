// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/RenderBackend.h"

#include <memory>

namespace xqtgl {

/// The render backend on the fixed-function OpenGL 1.x pipeline: vertex arrays with 32-bit
/// indices, fixed lighting with material colours, user clipping planes, blending, 2D textures
/// and colour and depth read-back. It caches the GL state the records change (client arrays,
/// material, texture, masks, clipping) to avoid redundant calls, and leaves every per-frame
/// state it switched on switched off after draw. A GL context must be current for every
/// operation except recording.
class RenderBackendGLCompatibility : public RenderBackend
{
public:
    static constexpr std::uint32_t vertexBufferSize = 524288;
    static constexpr std::uint32_t indexBufferSize = 1048576;

    RenderBackendGLCompatibility();
    ~RenderBackendGLCompatibility() override;

    void initialize() override;
    /// The base operation, then the frame gets this backend's vertex and index buffers.
    void beginFrame(RenderCommands& frame, std::uint32_t width, std::uint32_t height,
        const Matrix4f& modelview, const Matrix4f& projection) override;
    void sortDrawLists(RenderCommands& frame) override;
    /// Linear filtering and mipmaps are not used for textures of 4096 x 4096 pixels and more.
    std::uint32_t createTexture(
        int width, int height, int filter, bool mipmaps, const unsigned char* rgbaPixels) override;
    /// Ignored for 0.
    void deleteTexture(std::uint32_t name) override;
    void draw(RenderCommands& frame, const Rgba& clearColor) override;
    void readColor(int x, int y, int width, int height, unsigned char* buffer) override;
    void readDepth(int x, int y, int width, int height, float* buffer) override;

    /// Applies a material of the installed table to front and back faces, and binds its
    /// texture when textures are enabled; nothing when it is the material applied last.
    void applyMaterial(std::uint32_t index);

private:
    enum ClientMode {
        ClientNone = 0,
        ClientUnlit = 1, ///< vertex array only, lighting off
        ClientLit = 2, ///< lighting, vertex and normal arrays
    };

    void setClientMode(ClientMode mode);
    void unbindTexture();
    void setClipPlanes(const RenderCommands& frame, bool on);
    void drawRecord(const RenderCommands& frame, const DrawRecord& record);
    /// Window pixels as the coordinates of the records that follow, without culling.
    void beginPixelPass(const RenderCommands& frame);

    ClientMode m_clientMode = ClientNone;
    std::uint32_t m_currentMaterial = 0;
    std::uint32_t m_boundTexture = 0;
    std::unique_ptr<float[]> m_vertexBuffer;
    std::unique_ptr<std::uint32_t[]> m_indexBuffer;
    bool m_clipPlanesOn = false;
    bool m_depthWrites = true;
    bool m_colorWrites = true;
};

} // namespace xqtgl
