// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/renderTypes.h"

#include <cstdint>

// Single-precision ray tests of the scene graph's picking. The direction is a unit vector; a
// clip plane (a, b, c, w) keeps the points with a x + b y + c z + w >= 0.
namespace domainGeometry3D {

/// A point that some plane keeps on its other side.
bool isClippedAway(
    const xqtgl::Vector3f& point, const xqtgl::Vector4f* planes, std::uint32_t count);
/// Slab test: the ray, given with the reciprocals of its direction, meets the box (centre c,
/// half-extent e) somewhere ahead of its origin. An axis along which the direction is 0 and the
/// origin lies on a slab face does not limit the test.
bool rayMeetsBox(const xqtgl::Vector3f& origin, const xqtgl::Vector3f& inverseDirection,
    const xqtgl::Vector3f& c, const xqtgl::Vector3f& e);
/// Moller-Trumbore: the distance t >= 0 along the ray to the triangle (v0, v1, v2), three
/// floats each; false for a miss, a triangle behind the origin and a ray parallel to the
/// triangle (|determinant| <= 1e-6).
bool rayHitsTriangle(const xqtgl::Vector3f& origin, const xqtgl::Vector3f& direction,
    const float* v0, const float* v1, const float* v2, float& t);
/// The point of the segment (a, b) nearest to the ray, never using a ray point behind the
/// origin, and the squared distance between the two nearest points.
void nearestOnSegment(const xqtgl::Vector3f& origin, const xqtgl::Vector3f& direction,
    const float* a, const float* b, xqtgl::Vector3f& onSegment, float& distanceSquared);

} // namespace domainGeometry3D
