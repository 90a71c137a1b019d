// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Mesh.h"
#include "platform/ifcengine/geometry/Transform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ifcengine {

/// One conceptual face: a run of triangles, lines and points of one representation item in
/// one style, as ranges of the product's index list, and its material (0 for none, else the
/// material table index + 1).
struct GeometryFace
{
    std::uint32_t material = 0;
    std::uint32_t item = 0; ///< the representation item (instance index)
    std::uint32_t triangleStart = 0, triangleCount = 0;
    std::uint32_t lineStart = 0, lineCount = 0;
    std::uint32_t pointStart = 0, pointCount = 0;
};

/// The tessellation of one instance in world coordinates (file units, placements applied, in
/// double precision): its vertices, one index list with every face's triangle indices first,
/// then their line indices, then their point indices, and the faces. Shared read-only between
/// the worker that made it and the caller that copies it out.
struct ProductGeometry
{
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<GeometryFace> faces;
    /// The object placement in world coordinates (identity for instances without one).
    Transform placement;
    /// The circle segment count it was made with, and whether any circle was split.
    int circleSegments = 0;
    bool usesCircles = false;
    Box3 bounds;

    std::size_t memoryUsed() const
    {
        return sizeof(ProductGeometry) + vertices.capacity() * sizeof(Vec3) + indices.capacity() * 4
            + faces.capacity() * sizeof(GeometryFace);
    }
};

using ProductGeometryPtr = std::shared_ptr<const ProductGeometry>;

} // namespace ifcengine
