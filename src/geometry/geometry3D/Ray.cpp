// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/Ray.h"

#include "geometry/geometry3D/triangleComputations.h"

namespace geometry3D {

Ray::Ray(const Point& origin, const Point& direction)
    : origin(origin)
    , m_direction(direction)
{ }

void Ray::setDirection(const Point& direction) { m_direction = direction; }

Point Ray::pointAt(double t) const
{
    if (t <= 0.0)
        return origin;
    return origin + m_direction * t;
}

void Ray::closestPointsToSegment(
    const Point& a, const Point& b, double& t, Point& onRay, Point& onSegment) const
{
    const Point& d = direction();
    const Point e = b - a;
    const Point w = origin - a;
    const double g = e.dot(e);
    const double h = d.dot(d);
    const double l = e.dot(d);
    const double den = g * h - l * l;

    t = 0.0;
    if (den != 0.0)
        t = (l * w.dot(e) - w.dot(d) * g) / den;
    if (t < 0.0)
        t = 0.0;
    double u = (l * t + w.dot(e)) / g;
    if (u < 0.0) {
        u = 0.0;
        t = -w.dot(d) / h;
    } else if (u > 1.0) {
        u = 1.0;
        t = (l - w.dot(d)) / h;
    }
    if (t < 0.0)
        t = 0.0;
    onRay = origin + d * t;
    onSegment = a + e * u;
}

bool Ray::intersectTriangle(const Point& c0, const Point& c1, const Point& c2, double& t, double& u,
    double& v, double epsilon) const
{
    return intersectRayTriangle(origin, direction(), c0, c1, c2, t, u, v, epsilon);
}

RayExtended::RayExtended(const Point& origin, const Point& direction)
    : Ray(origin, direction)
{
    RayExtended::setDirection(direction);
}

void RayExtended::setDirection(const Point& direction)
{
    Ray::setDirection(direction);
    m_inverseDirection[0] = 1.0 / direction.x;
    m_inverseDirection[1] = 1.0 / direction.y;
    m_inverseDirection[2] = 1.0 / direction.z;
}

} // namespace geometry3D
