// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/Polyline.h"

namespace geometry2D {

double Polyline::length() const
{
    double sum = 0.0;
    for (int i = 1; i < points.size(); ++i)
        sum += points.at(i - 1).distance(points.at(i));
    return sum;
}

bool Polyline::isClosed() const
{
    return points.size() >= 4 && points.last().isNear(points.first(), 1e-5);
}

} // namespace geometry2D
