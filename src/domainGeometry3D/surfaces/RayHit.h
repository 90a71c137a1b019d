// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

namespace domainGeometry3D {

/// Where a ray first meets a surface: the point and the triangle hit. A record without hit keeps
/// the origin as point and -1 as triangle.
struct RayHit
{
    bool hit = false;
    geometry3D::Point point;
    int triangle = -1;
};

} // namespace domainGeometry3D
