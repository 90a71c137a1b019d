// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <array>

namespace geometry3D {

/// Single-precision triple, the form in which surfaces store their triangle normals.
using Float3 = std::array<float, 3>;

/// Three corners in order; the order gives the orientation, the normal is (b - a) × (c - a).
class triangle
{
public:
    triangle() = default;
    triangle(const Point& a, const Point& b, const Point& c)
        : a(a)
        , b(b)
        , c(c)
    { }

    double doubleArea() const;
    double area() const;
    Point centroid() const;
    /// Unit normal in single precision; not tested for a degenerate triangle.
    Float3 normal3f() const;

    Point a;
    Point b;
    Point c;
};

} // namespace geometry3D
