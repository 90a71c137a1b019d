// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

namespace geometry3D {

/// Sphere of a centre and a radius: the bounding sphere of geometric elements.
class Sphere
{
public:
    Sphere() = default;
    Sphere(const Point& centre, double radius)
        : centre(centre)
        , radius(radius)
    { }

    Point centre;
    double radius = 0.0;
};

} // namespace geometry3D
