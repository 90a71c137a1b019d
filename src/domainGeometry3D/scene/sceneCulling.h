// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/frameMath.h"
#include "xqtgl/render/renderTypes.h"

#include <cstdint>

// Box and size tests of the scene graph's drawing and selection passes. A box is given by its
// centre c and half-extent e; it lies outside a plane (n, d) when n . c + |n| . e < -d.
namespace domainGeometry3D {

/// The largest finite float: where single-precision box unions and nearest-hit searches start.
constexpr float largestFloat = 3.4028235e38f;

/// The six planes of a frustum with each component repeated in four lanes, so that four boxes
/// are tested against a plane at once.
struct FrustumLanes
{
    float nx[6][4];
    float ny[6][4];
    float nz[6][4];
    float d[6][4];
    float ax[6][4];
    float ay[6][4];
    float az[6][4];
};

FrustumLanes broadcastFrustum(const xqtgl::FrustumPlanes& frustum);
/// Tests four boxes, given per axis in four lanes; bit i of the result is set when box i lies
/// outside at least one plane.
unsigned boxesOutsideFrustum(const FrustumLanes& frustum, const float cx[4], const float cy[4],
    const float cz[4], const float ex[4], const float ey[4], const float ez[4]);
/// One box against the six planes.
bool boxOutsideFrustum(
    const xqtgl::FrustumPlanes& frustum, const xqtgl::Vector3f& c, const xqtgl::Vector3f& e);
/// Whether the point lies inside (on the inner side of or on) all six planes.
bool pointInsideFrustum(const xqtgl::FrustumPlanes& frustum, const float* point);
/// The width on screen, in normalised device units (2 across the view), of a sphere's radius
/// laid along the view's x axis at the centre.
float projectedSize(const xqtgl::Matrix4f& modelview, const xqtgl::Matrix4f& projection,
    const xqtgl::Vector3f& centre, float radius);

} // namespace domainGeometry3D
