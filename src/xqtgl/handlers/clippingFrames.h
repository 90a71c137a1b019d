// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Point.h"

// The geometry of the clipping handler: where a clipping plane crosses the scene's box, how far a
// dragged plane may go, and which plane a click on a surface places. Planes 0 to 5 pair as
// (0, 1), (2, 3), (4, 5); 0 to 3 stand upright, 4 and 5 lie flat.
namespace xqtgl {

struct ClippingPlaneQuad;

/// Margin the dragged planes may go beyond the handler's scene box.
constexpr double clippingDragMargin = 0.5;
/// How far in front of a clicked surface a placed plane lies.
constexpr double clippingPlacementOffset = 0.05;

/// The other plane of the pair.
int partnerClippingPlane(int index);
/// Planes 4 and 5.
bool isHorizontalClippingPlane(int index);
/// The axis normal of the plane: +x, -x, +y, -y, +z, -z for 0 to 5.
geometry3D::Point clippingAxisNormal(int index);

/// The rectangle in which the plane crosses the box. A flat plane at height d * nz spans the box
/// in x and y; an upright plane runs from where it cuts the box's top face straight down to the
/// box's bottom. False, with the quad untouched, when the height lies outside the box's z range,
/// or when the upright plane does not cut exactly two edges of the top face (each edge widened
/// by 1e-5 of its length at both ends).
bool makeClippingPlaneQuad(const geometry3D::Plane& plane, int index,
    const geometry3D::BoundingBox& box, ClippingPlaneQuad& quad);

/// Keeps a dragged plane where it still clips something. With a partner that is shown and would
/// leave nothing between the two (d + partner d > 0), the plane stops on the partner. Otherwise,
/// against the box grown by clippingDragMargin: a flat plane's height d * nz is clamped into the
/// box's z range, and an upright plane that misses the box is moved along its normal until it
/// touches the box.
void constrainClippingPlane(geometry3D::Plane& plane, int index,
    const geometry3D::Plane* shownPartner, const geometry3D::BoundingBox& box);

/// The plane that a click at the point places on a surface with the normal: the plane whose axis
/// normal is most opposed to the surface's (the first on ties), facing against the surface
/// (upright planes kept upright), clippingPlacementOffset in front of it. False, with the outputs
/// untouched, for a zero normal (no surface answered).
bool clippingPlaneOnSurface(const geometry3D::Point& point, const geometry3D::Point& surfaceNormal,
    int& index, geometry3D::Plane& plane);

} // namespace xqtgl
