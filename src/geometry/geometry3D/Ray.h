// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "geometry/vmp/Vector.h"

namespace geometry3D {

/// Half-line from an origin along a direction (not necessarily of unit length), used to pick
/// and snap in the 3D view.
class Ray
{
public:
    Ray() = default;
    Ray(const Point& origin, const Point& direction);
    virtual ~Ray() = default;
    Ray(const Ray&) = default;
    Ray& operator=(const Ray&) = default;

    virtual void setDirection(const Point& direction);
    virtual const Point& direction() const { return m_direction; }

    /// The origin for t <= 0, else origin + t·direction.
    Point pointAt(double t) const;
    /// Closest points of the ray and the segment a-b; t (never negative) is the ray parameter.
    /// The segment must have a length and the ray a direction.
    void closestPointsToSegment(
        const Point& a, const Point& b, double& t, Point& onRay, Point& onSegment) const;
    /// The ray against the triangle c0, c1, c2 (see intersectRayTriangle).
    bool intersectTriangle(const Point& c0, const Point& c1, const Point& c2, double& t, double& u,
        double& v, double epsilon) const;

    Point origin;

protected:
    Point m_direction;
};

/// Ray that also keeps the reciprocals of its direction for box slab tests; a zero component
/// gives an infinite reciprocal.
class RayExtended : public Ray
{
public:
    RayExtended(const Point& origin, const Point& direction);

    void setDirection(const Point& direction) override;
    /// (1/dx, 1/dy, 1/dz).
    const vmp::Vector& inverseDirection() const { return m_inverseDirection; }

private:
    vmp::Vector m_inverseDirection { 3 };
};

} // namespace geometry3D
