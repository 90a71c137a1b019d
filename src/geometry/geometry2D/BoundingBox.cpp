// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/BoundingBox.h"

#include "geometry/geometry2D/Point.h"

#include <limits>

namespace geometry2D {

BoundingBox::BoundingBox() { reset(); }

void BoundingBox::reset()
{
    minX = minY = std::numeric_limits<double>::max();
    maxX = maxY = -std::numeric_limits<double>::max();
}

void BoundingBox::add(const Point& point)
{
    if (point.x > maxX)
        maxX = point.x;
    if (point.x < minX)
        minX = point.x;
    if (point.y > maxY)
        maxY = point.y;
    if (point.y < minY)
        minY = point.y;
}

} // namespace geometry2D
