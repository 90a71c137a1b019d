// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/triangle.h"

#include "geometry/geometry3D/triangleComputations.h"

namespace geometry3D {

double triangle::doubleArea() const { return doubleTriangleArea(a, b, c); }

double triangle::area() const { return triangleArea(a, b, c); }

Point triangle::centroid() const { return geometry3D::centroid(a, b, c); }

Float3 triangle::normal3f() const { return triangleNormal3f(a, b, c); }

} // namespace geometry3D
