// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/pinPlacement.h"

namespace orvaneCore {

namespace {

// Unlike Point::normalized, a zero vector stays zero.
geometry3D::Point normalizedOrZero(const geometry3D::Point& v)
{
    const double length = v.length();
    return length > 0.0 ? v / length : v;
}

// The normal is stored in single precision where it comes from; a near-vertical test keeps
// walls from dividing by a tiny z.
constexpr double verticalTolerance = 0.001;

} // namespace

geometry3D::STR pinTransformation(
    const geometry3D::Point& point, const geometry3D::Point& normal, double scale)
{
    geometry3D::Point n = normal;
    if (n.length() == 0.0)
        n = geometry3D::Point(0.0, 0.0, 1.0);
    const geometry3D::Point zAxis = normalizedOrZero(n);
    const geometry3D::Point v = std::abs(n.z) < verticalTolerance
        ? geometry3D::Point(n.y, -n.x, 0.0)
        : geometry3D::Point(0.0, 1.0, -n.y / n.z);
    const geometry3D::Point yAxis = normalizedOrZero(v);
    const geometry3D::Point xAxis = normalizedOrZero(yAxis.cross(n));

    geometry3D::STR transformation;
    transformation.reset();
    transformation.scale = geometry3D::Point(scale, scale, scale);
    transformation.translation = point;
    transformation.centre = point;
    const geometry3D::Point rows[3] = { xAxis, yAxis, zAxis };
    for (int i = 0; i < 3; ++i) {
        transformation.rotation(i, 0) = rows[i].x;
        transformation.rotation(i, 1) = rows[i].y;
        transformation.rotation(i, 2) = rows[i].z;
    }
    return transformation;
}

} // namespace orvaneCore
