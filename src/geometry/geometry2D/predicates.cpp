// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/predicates.h"

#include <cmath>

namespace geometry2D {

namespace {

double cross(const Point& u, const Point& v) { return u.x * v.y - u.y * v.x; }

} // namespace

double squaredDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

double distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt(squaredDistance(x1, y1, x2, y2));
}

double signedDistanceToLine(const Point& p, const Point& a, const Point& b)
{
    return ((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y)) / a.distance(b);
}

double triangleArea(const Point& a, const Point& b, const Point& c)
{
    // Products of differences, not of coordinates: far from the origin the latter cancel away
    // the digits of a small triangle.
    return cross(b - a, c - a) / 2.0;
}

bool segmentsCross(const Point& p, const Point& a, const Point& b, const Point& c)
{
    return b.sideOfLine(p, a) * c.sideOfLine(p, a) < 0.0
        && p.sideOfLine(b, c) * a.sideOfLine(b, c) < 0.0;
}

int pointInTriangle(
    const Point& p, const Point& a, const Point& b, const Point& c, double tolerance)
{
    double l = cross(p - a, c - a);
    double m = cross(b - a, p - a);
    double area = cross(b - a, c - a);
    if ((l < -tolerance) != (m < -tolerance))
        return 0;
    if (area < 0.0) {
        l = -l;
        m = -m;
        area = -area;
    }
    return l > -tolerance && m > -tolerance && (2.0 * tolerance + 1.0) * area > l + m ? 1 : 0;
}

int pointInConvexPolygon(const Point& p, const QList<Point>& polygon, double tolerance)
{
    const int n = polygon.size();
    if (n < 3)
        return -1;
    for (int i = 0; i < n; ++i) {
        const Point& a = polygon.at(i);
        const Point& b = polygon.at((i + 1) % n);
        const double side = cross(b - a, p - a);
        if (std::abs(side) < tolerance)
            return p.isInBoxOf(a, b, tolerance) ? 0 : -1;
        if (side < 0.0)
            return -1;
    }
    return 1;
}

int pointIndexInList(const QList<Point>& points, const Point& p, double tolerance)
{
    for (int i = 0; i < points.size(); ++i) {
        if (points.at(i).isNear(p, tolerance))
            return i;
    }
    return -1;
}

void insertIntoConvexPolygon(QList<Point>& polygon, const Point& p)
{
    const int n = polygon.size();
    if (n < 2) {
        polygon.append(p);
        return;
    }
    double orientation = 1.0;
    if (n >= 3)
        orientation = cross(polygon.at(2) - polygon.at(1), polygon.at(0) - polygon.at(1));
    for (int i = 0; i < n; ++i) {
        const Point& a = polygon.at(i);
        const Point& b = polygon.at((i + 1) % n);
        if (cross(p - b, a - b) * orientation < 0.0) {
            polygon.insert(i + 1, p);
            return;
        }
    }
}

} // namespace geometry2D
