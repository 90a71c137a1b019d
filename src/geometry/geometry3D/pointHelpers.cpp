// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/pointHelpers.h"

#include <algorithm>
#include <cmath>

namespace geometry3D {

namespace {

template <typename Container> int indexIn(const Container& points, const Point& p, double tolerance)
{
    for (int i = 0; i < points.size(); ++i) {
        if (points.at(i).isNear(p, tolerance))
            return i;
    }
    return -1;
}

} // namespace

Point midPoint(const Point& a, const Point& b)
{
    return Point((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5);
}

Point meanPoint(const double* coordinates, int count)
{
    Point sum;
    if (count <= 0)
        return sum;
    for (int i = 0; i < count; ++i)
        sum.translate(coordinates[3 * i], coordinates[3 * i + 1], coordinates[3 * i + 2]);
    return sum / count;
}

Point meanPoint(const Point* points, int count)
{
    Point sum;
    if (count <= 0)
        return sum;
    for (int i = 0; i < count; ++i)
        sum += points[i];
    return sum / count;
}

Point projectPointOnLine(const Point& p, const Point& a, const Point& b, double& t)
{
    const Point direction = b - a;
    t = direction.dot(p - a) / direction.squaredLength();
    return a + direction * t;
}

Point projectPointOnSegment(const Point& p, const Point& a, const Point& b, double step, double& t)
{
    const Point direction = b - a;
    const double length = direction.length();
    t = direction.dot(p - a) / (length * length);
    if (t < 0.0)
        return a;
    if (t > 1.0)
        return b;
    if (step > 0.0) {
        // Both quotients are non-negative, so flooring is the integer truncation.
        const double lastInterval = length - std::floor(length / step) * step;
        if (t > 1.0 - lastInterval / length)
            t = 1.0;
        else
            t = std::floor(t * length / step + 0.5) * step / length;
    }
    return a + direction * t;
}

double deflectionAngle(const Point& a, const Point& b, const Point& c)
{
    // Rounding can push the cosine of collinear directions just past ±1.
    return std::acos(std::clamp((b - a).cosAngle(c - b), -1.0, 1.0));
}

int indexOfPoint(const QVector<Point>& points, const Point& p, double tolerance)
{
    return indexIn(points, p, tolerance);
}

int indexOfPoint(const QList<Point>& points, const Point& p, double tolerance)
{
    return indexIn(points, p, tolerance);
}

} // namespace geometry3D
