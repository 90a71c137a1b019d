// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace basic {
class ErrorCode;
}

// Distances between two surfaces, over every pair of their triangles, for the script API's
// distance measurement and the distance pairs of clash detection. Callers reject far-apart pairs
// with the box tests first: the work grows with the product of the triangle counts.
namespace domainGeometry3D {

class Surface;

/// The smallest distance between the triangles of a and b. The result is (1, "") when it was
/// measured (the largest double when a surface has no triangles), (2, "Intersection") with
/// distance 0 as soon as two triangles touch or cross, and (-1, "Invalid Object") with
/// distance 0 when a surface is missing.
double elementDistance(basic::ErrorCode& result, const Surface* a, const Surface* b);
/// The same in plan: the triangles are projected to z = 0, so triangles that overlap in plan,
/// at whatever height, give (2, "Intersection").
double elementDistanceXY(basic::ErrorCode& result, const Surface* a, const Surface* b);

} // namespace domainGeometry3D
