// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/proximity.h"

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry3D {

namespace {

constexpr double rayEpsilon = 1e-5;

double clampUnit(double value) { return std::clamp(value, 0.0, 1.0); }

/// Unit normal rounded to single precision, as the surfaces store it.
Point storedNormal(const Point& p0, const Point& p1, const Point& p2)
{
    const Float3 n = triangleNormal3f(p0, p1, p2);
    return Point(n[0], n[1], n[2]);
}

} // namespace

double squaredDistance(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    return dx * dx + dy * dy + dz * dz;
}

double squaredDistance(const Point& a, const Point& b)
{
    return squaredDistance(a.x, a.y, a.z, b.x, b.y, b.z);
}

double distance(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return std::sqrt(squaredDistance(x1, y1, z1, x2, y2, z2));
}

double distance(const Point& a, const Point& b) { return std::sqrt(squaredDistance(a, b)); }

double pointLineDistance(const Point& p, const Point& a, const Point& b)
{
    const Point direction = b - a;
    return direction.cross(p - a).length() / direction.length();
}

double pointSegmentDistance(const Point& p, const Point& a, const Point& b, Point& closest)
{
    const Point d = b - a;
    const double s = d.dot(p - a);
    const double dd = d.dot(d);
    if (s <= 0.0)
        closest = a;
    else if (s >= dd)
        closest = b;
    else
        closest = a + d * (s / dd);
    return closest.distance(p);
}

double segmentSegmentClosestPoints(
    const Point& a, const Point& b, const Point& c, const Point& d, Point& onFirst, Point& onSecond)
{
    const Point d1 = b - a;
    const Point d2 = d - c;
    const Point w = a - c;
    const double g = d2.dot(d2);
    const double h = d1.dot(d1);
    const double l = d2.dot(d1);
    const double den = g * h - l * l;

    double s = den != 0.0 ? clampUnit((l * w.dot(d2) - w.dot(d1) * g) / den) : 0.0;
    double t = (s * l + w.dot(d2)) / g;
    if (t < 0.0) {
        t = 0.0;
        s = clampUnit(-w.dot(d1) / h);
    } else if (t > 1.0) {
        t = 1.0;
        s = clampUnit((l - w.dot(d1)) / h);
    }
    onFirst = a + d1 * s;
    onSecond = c + d2 * t;
    return squaredDistance(onFirst, onSecond);
}

double triangleTriangleDistance(const Point& a0, const Point& a1, const Point& a2, const Point& b0,
    const Point& b1, const Point& b2, Point& onFirst, Point& onSecond)
{
    const Point first[3] = { a0, a1, a2 };
    const Point second[3] = { b0, b1, b2 };
    const Point normalFirst = storedNormal(a0, a1, a2);
    const Point normalSecond = storedNormal(b0, b1, b2);
    double best = std::numeric_limits<double>::max();

    // A vertex whose perpendicular foot on the other triangle's plane falls inside that triangle
    // has the foot as its nearest point. The ray goes toward the plane from either side, so the
    // result does not depend on the winding of the other triangle.
    const auto vertexPass = [&best](const Point(&vertices)[3], const Point(&other)[3],
                                const Point& normal, Point& onOwn, Point& onOther) {
        int hits = 0;
        for (const Point& v : vertices) {
            const Point toward = normal.dot(v - other[0]) >= 0.0 ? normal * -1.0 : normal;
            double t = 0.0, u = 0.0, w = 0.0;
            if (!intersectRayTriangle(v, toward, other[0], other[1], other[2], t, u, w, rayEpsilon))
                continue;
            ++hits;
            if (t < best) {
                best = t;
                onOwn = v;
                onOther = v + toward * t;
            }
        }
        return hits;
    };
    if (vertexPass(first, second, normalSecond, onFirst, onSecond) == 3)
        return best;
    if (vertexPass(second, first, normalFirst, onSecond, onFirst) == 3)
        return best;

    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Point p;
            Point q;
            const double d = std::sqrt(segmentSegmentClosestPoints(
                first[i], first[(i + 1) % 3], second[j], second[(j + 1) % 3], p, q));
            if (d < best) {
                best = d;
                onFirst = p;
                onSecond = q;
            }
        }
    }
    return best;
}

double planeBoxDistance(const Plane& plane, const BoundingBox& box)
{
    const Point& n = plane.normal();
    const double radius
        = (std::abs((box.maxX - box.minX) * n.x) + std::abs((box.maxY - box.minY) * n.y)
              + std::abs((box.maxZ - box.minZ) * n.z))
        / 2.0;
    const double m = plane.signedDistance(box.center());
    if (radius > std::abs(m))
        return 0.0;
    return m > 0.0 ? m - radius : m + radius;
}

} // namespace geometry3D
