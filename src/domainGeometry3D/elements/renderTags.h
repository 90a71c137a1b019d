// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace domainGeometry3D {

/// Role codes that elements give their render-store chunks, so that one kind of draw data can
/// be replaced without touching the others and the scene graph can pick the material for it.
enum RenderTag : std::uint32_t {
    /// Surface triangles, and the chunks of points, lines and texts.
    RenderTagMain = 0,
    RenderTagSurfaceEdges = 1,
    RenderTagAlignmentPolyline = 2,
    RenderTagStationLabels = 3,
    RenderTagConstructionLines = 4,
    RenderTagWireframe = 5,
    RenderTagNormals = 6,
    /// Lines of the plan-view oriented box.
    RenderTagOBB2D = 7,
    /// Lines of the 3D oriented box.
    RenderTagOBB = 8,
    RenderTagRegionBands = 10,
    RenderTagRegionLabels = 11,
};

} // namespace domainGeometry3D
