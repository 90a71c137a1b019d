// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Mesh.h"
#include "platform/ifcengine/geometry/polygonTriangulation.h"

#include <string>
#include <vector>

namespace ifcengine {

/// Exact Boolean operations for the tessellation: of closed triangle meshes (corefinement on
/// an exact kernel) and of planar regions (polygons with holes). Inputs are checked first: a
/// mesh that does not bound a volume, or a polygon that crosses itself, makes the operation
/// fail with a reason instead of giving a wrong result. Never throws.
class MeshBoolean
{
public:
    enum class Operation { Union, Intersection, Difference };

    /// Polygons with holes: each entry an outer loop followed by its holes.
    using Region = std::vector<std::vector<Loop2D>>;

    /// result = a op b. False (result untouched) with the reason when an operand is not a
    /// closed, non-self-intersecting surface bounding a volume, or the result is not one.
    static bool apply(
        const Mesh& a, const Mesh& b, Operation operation, Mesh* result, std::string* why);

    /// result = host minus each tool in turn, with no rounding between the cuts, so that one
    /// cut cannot hand the next a mesh that crosses itself. A tool that cannot be cut (it does
    /// not bound a volume, or the result would not be a manifold surface) is left out, with its
    /// reason in failures (one text per tool, empty for those cut). False (result untouched)
    /// when the host does not bound a volume; failures then holds that reason alone.
    static bool subtractAll(const Mesh& host, const std::vector<Mesh>& tools, Mesh* result,
        std::vector<std::string>* failures);

    /// result = a minus b (b may hold overlapping polygons). False when a polygon is not
    /// simple.
    static bool difference(const Region& a, const Region& b, Region* result);

    /// Triangulates a polygon with holes as the planar operations give it (loops[0] the
    /// outline), holes that touch each other or the outline at a point included; appends
    /// counter-clockwise triangles as indices into the concatenated loop points. False when
    /// the loops cross each other.
    static bool triangulate(
        const std::vector<Loop2D>& loops, std::vector<std::uint32_t>* triangles);
};

} // namespace ifcengine
