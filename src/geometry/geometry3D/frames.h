// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/vmp/aMatrix.h"

namespace vmp {
class Vector;
}

// Builders of 3 x 3 frame and rotation matrices: the plane frame of three points, the rotation
// about an axis and an orthonormal basis around a normal (planar polygons are turned into their
// plane with it before they are meshed).
namespace geometry3D {

class Point;

/// Sets the matrix to 3 x 3 with the rows u, v, n of a right-handed orthonormal frame of the plane
/// through the points: u along p0 -> p1, n along (p1 - p0) × (p2 - p0). False, with the matrix
/// unchanged, when that cross product is shorter than the minimum (nearly collinear points).
bool planeFrame(
    vmp::aMatrix& matrix, const Point& p0, const Point& p1, const Point& p2, double minimum);
/// Rotation by the angle (radians) about the unit axis (a 3-vector), Rodrigues' formula in the
/// column-vector form: the rotated v is m v.
vmp::aMatrix rotationMatrix(const vmp::Vector& axis, double angle);
/// A matrix whose columns are u, v and w, with u and v unit vectors perpendicular to w and to each
/// other and u × v along w. w (a 3-vector) is taken as it is, not normalised.
vmp::aMatrix basisFromNormal(const vmp::Vector& w);

} // namespace geometry3D
