// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QList>

// Narrow-phase contact tests of two triangles of different surfaces: do they touch within a
// clearance, and where. Both work in the plane of the first triangle A: the second triangle B is
// cut to the slab of points at most the clearance above or below A's plane, projected into that
// plane and compared there with A. Degenerate triangles A (nearly collinear corners) touch
// nothing.
namespace geometry3D {

/// True when triangle B (b0, b1, b2) comes within the clearance of A's plane over an area shared
/// with triangle A (a0, a1, a2). The tolerance (callers pass 1e-5) widens every comparison.
bool trianglesTouch(const Point& a0, const Point& a1, const Point& a2, const Point& b0,
    const Point& b1, const Point& b2, double clearance, double tolerance);

/// The same test, also giving the contact region: a convex polygon of points in A's plane,
/// written to region (emptied first) when the result is true. Contacts of only a point or a
/// segment give false.
bool triangleContactRegion(const Point& a0, const Point& a1, const Point& a2, const Point& b0,
    const Point& b1, const Point& b2, double clearance, QList<Point>& region, double tolerance);

} // namespace geometry3D
