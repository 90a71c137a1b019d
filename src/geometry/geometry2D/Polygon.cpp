// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry2D {

double Polygon::length() const
{
    double perimeter = Polyline::length();
    if (points.size() >= 3)
        perimeter += points.last().distance(points.first());
    return perimeter;
}

bool Polygon::isClosed() const { return points.size() >= 3; }

double Polygon::area() const
{
    const int n = points.size();
    if (n < 3)
        return 0.0;
    // Taken relative to the first corner: georeferenced outlines lie 1e6 and more from the
    // origin, where products of absolute coordinates lose the digits that make up the area.
    const Point& origin = points.first();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const Point a = points.at(i) - origin;
        const Point b = points.at((i + 1) % n) - origin;
        sum += (a.x - b.x) * (a.y + b.y);
    }
    return 0.5 * sum;
}

Point Polygon::centroid() const
{
    const int n = points.size();
    if (n == 0)
        return Point();
    // Relative to the first corner, like the area: the shoelace products of absolute
    // coordinates far from the origin put the centroid metres off.
    const Point& origin = points.first();
    double twiceArea = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    for (int i = 0; i < n; ++i) {
        const Point a = points.at(i) - origin;
        const Point b = points.at((i + 1) % n) - origin;
        const double c = a.x * b.y - b.x * a.y;
        twiceArea += c;
        sx += (a.x + b.x) * c;
        sy += (a.y + b.y) * c;
    }
    if (twiceArea != 0.0)
        return Point(origin.x + sx / (3.0 * twiceArea), origin.y + sy / (3.0 * twiceArea));
    // No area: the formula divides by zero, so the points' mean stands in.
    Point mean;
    for (const Point& p : points) {
        mean.x += p.x - origin.x;
        mean.y += p.y - origin.y;
    }
    return Point(origin.x + mean.x / n, origin.y + mean.y / n);
}

bool Polygon::contains(const Point& point) const
{
    const int n = points.size();
    if (n < 3)
        return false;
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = points.at(j);
        const Point& b = points.at(i);
        if ((a.y > point.y) == (b.y > point.y))
            continue;
        // The edge straddles the point's height; where does it cross it?
        const double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (point.x < x)
            inside = !inside;
    }
    return inside;
}

double Polygon::distanceTo(const Point& point) const
{
    const int n = points.size();
    double best = std::numeric_limits<double>::max();
    for (int i = 1; i <= n; ++i) {
        const Point& a = points.at(i - 1);
        const Point& b = points.at(i % n);
        const Point v = b - a;
        const Point w = point - a;
        const double squaredLength = v.x * v.x + v.y * v.y;
        // The foot of the perpendicular, clamped to the edge.
        const double t = squaredLength > 0.0
            ? std::clamp((v.x * w.x + v.y * w.y) / squaredLength, 0.0, 1.0)
            : 0.0;
        const Point nearest(a.x + t * v.x, a.y + t * v.y);
        best = std::min(best, point.distance(nearest));
    }
    return best;
}

BoundingBox Polygon::boundingBox() const
{
    BoundingBox box;
    for (const Point& p : points)
        box.add(p);
    return box;
}

} // namespace geometry2D
