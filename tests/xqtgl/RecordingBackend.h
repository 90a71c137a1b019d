// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/RenderBackend.h"

#include <vector>

namespace xqtgl {

/// A backend that records into buffers of the given sizes and draws nothing; recording is all
/// the base class does.
class RecordingBackend : public RenderBackend
{
public:
    explicit RecordingBackend(std::uint32_t vertices = 1024, std::uint32_t indices = 2048)
        : m_vertices(8 * std::size_t(vertices))
        , m_indices(indices)
    {
        setBufferCapacities(vertices, indices);
    }

    void beginFrame(RenderCommands& frame, std::uint32_t width, std::uint32_t height,
        const Matrix4f& modelview, const Matrix4f& projection) override
    {
        RenderBackend::beginFrame(frame, width, height, modelview, projection);
        frame.vertices = m_vertices.data();
        frame.indices = m_indices.data();
    }
    std::uint32_t createTexture(int, int, int, bool, const unsigned char*) override { return 0; }
    void deleteTexture(std::uint32_t) override { }
    void draw(RenderCommands&, const Rgba&) override { }
    void readColor(int, int, int, int, unsigned char*) override { }
    void readDepth(int, int, int, int, float*) override { }

private:
    std::vector<float> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace xqtgl
