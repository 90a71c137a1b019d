// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

namespace geometry3D {
class BoundingBox;
}

// Camera placements over a box: the eyes of the oblique standard views and the fitting of a box
// into the view.
namespace xqtgl {

class xQGLCamera;

/// The eye of an oblique standard view: 10 units outside the vertical edge of the box at
/// (maxX or minX, maxY or minY), 10 units above the box's top.
geometry3D::Point obliqueViewEye(const geometry3D::BoundingBox& box, bool fromMaxX, bool fromMaxY);

/// Moves the camera along its view direction so that the box (its x and y extents limited to
/// 20000 from the minimum, shrunk by 5 % on every side) fills the view's opening angle, looking
/// at the box's centre; an orthographic camera also gets the ortho height that holds the box, at
/// least 1. The eye and the point of interest go through the camera's setters and their rules.
void fitCameraToBox(xQGLCamera& camera, const geometry3D::BoundingBox& box);

} // namespace xqtgl
