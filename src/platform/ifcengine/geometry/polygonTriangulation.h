// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Transform.h"

#include <cstdint>
#include <vector>

namespace ifcengine {

/// A closed ring of points in the plane, without its first point repeated at the end.
using Loop2D = std::vector<Vec2>;

/// Triangulates a polygon with holes: loops[0] is the outer boundary, the other loops are holes
/// inside it; loops may come in either orientation. Appends triangles as indices into the
/// concatenated loop points (loop 0 first), each counter-clockwise. Repeated points, collinear
/// runs and touching holes are allowed; a self-crossing outline gives a best effort. Returns
/// false when nothing could be triangulated.
bool triangulatePolygon(const std::vector<Loop2D>& loops, std::vector<std::uint32_t>* triangles);

/// Signed area of a loop (positive counter-clockwise).
double signedArea(const Loop2D& loop);

/// Whether p lies inside the loop (even-odd rule; points on the boundary count either way).
bool pointInLoop(const Loop2D& loop, const Vec2& p);

/// Whether the segments ab and cd share a point, touching included.
bool segmentsMeet(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d);

/// Sorts loops of a region given in any order and orientation into polygons with holes: each
/// returned group starts with an outer loop (counter-clockwise) followed by the loops directly
/// inside it (clockwise). Loops of (nearly) no area are dropped.
std::vector<std::vector<Loop2D>> nestLoops(std::vector<Loop2D> loops);

/// Triangulates a planar polygon with holes in space: loops of 3D points, loop 0 the outer
/// boundary; the plane is fitted through the outer loop (Newell). Triangles are appended as
/// indices into the concatenated points and face the same way as the outer loop runs
/// (counter-clockwise seen from where its normal points). False when the outline is degenerate.
bool triangulatePolygon3D(
    const std::vector<std::vector<Vec3>>& loops, std::vector<std::uint32_t>* triangles);

/// Newell normal of a closed ring of points (not normalized; its length is twice the area).
Vec3 newellNormal(const std::vector<Vec3>& loop);

} // namespace ifcengine
