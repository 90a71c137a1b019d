// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/LineSegment.h"

#include "geometry/geometry2D/BoundingBox.h"

#include <algorithm>
#include <cmath>

namespace geometry2D {

namespace {

constexpr double segmentEpsilon = 1e-8;
const double pi = std::acos(-1.0);

} // namespace

BoundingBox LineSegment::boundingBox() const
{
    BoundingBox box;
    box.add(start);
    box.add(end);
    return box;
}

double LineSegment::bearing() const
{
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    if (std::abs(dx) < segmentEpsilon)
        return dy > 0.0 ? pi / 2.0 : 3.0 * pi / 2.0;
    if (dx > 0.0 && dy >= 0.0)
        return std::atan(dy / dx);
    if (dx < 0.0)
        return std::atan(dy / dx) + pi;
    return std::atan(dy / dx) + 2.0 * pi;
}

double LineSegment::bearingDegrees() const { return bearing() * 180.0 / pi; }

bool LineSegment::intersect(const LineSegment& other, Point& out) const
{
    if (start.squaredDistance(end) < segmentEpsilon * segmentEpsilon
        || other.start.squaredDistance(other.end) < segmentEpsilon * segmentEpsilon)
        return false;

    if (std::min(start.x, end.x) > std::max(other.start.x, other.end.x)
        || std::min(other.start.x, other.end.x) > std::max(start.x, end.x)
        || std::min(start.y, end.y) > std::max(other.start.y, other.end.y)
        || std::min(other.start.y, other.end.y) > std::max(start.y, end.y))
        return false;

    const Point d = end - start;
    const Point e = other.end - other.start;
    const Point w = other.start - start;
    const double f = d.y * e.x - e.y * d.x;
    double l = w.y * e.x - e.y * w.x;
    double m = 0.0;

    if (std::abs(f) < segmentEpsilon && std::abs(l) > segmentEpsilon)
        return false; // parallel, apart
    if (std::abs(f) < segmentEpsilon && std::abs(l) < segmentEpsilon) {
        // Collinear: positions of the other's ends along this segment.
        const double length2 = d.x * d.x + d.y * d.y;
        l = (w.y * d.y + w.x * d.x) / length2;
        m = ((other.end.y - start.y) * d.y + (other.end.x - start.x) * d.x) / length2;
    } else {
        m = (w.y * d.x - d.y * w.x) / f;
        l = l / f;
    }

    const double low = -segmentEpsilon;
    const double high = 1.0 + segmentEpsilon;
    if (l < low || l > high || m < low || m > high)
        return false;
    out = Point(start.x + l * d.x, start.y + l * d.y);
    return true;
}

} // namespace geometry2D
