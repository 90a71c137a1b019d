// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/surfaceMeasures.h"

#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace domainGeometry3D {

namespace {

/// A triangle lies along a box face when |normal · face normal| exceeds this (about 2 degrees).
constexpr double parallelCosine = 0.999391;

bool touchesPlane(const geometry3D::triangle& t, const geometry3D::Plane& plane, double tolerance)
{
    return std::abs(plane.signedDistance(t.a)) <= tolerance
        || std::abs(plane.signedDistance(t.b)) <= tolerance
        || std::abs(plane.signedDistance(t.c)) <= tolerance;
}

} // namespace

double computeVolume(const Surface& surface)
{
    if (surface.points().empty())
        return 0.0;
    const geometry3D::Point origin = surface.points().front();
    double sum = 0.0;
    for (const geometry3D::TriangleIndex& t : surface.triangles()) {
        const geometry3D::Point a = surface.points()[static_cast<std::size_t>(t[0])] - origin;
        const geometry3D::Point b = surface.points()[static_cast<std::size_t>(t[1])] - origin;
        const geometry3D::Point c = surface.points()[static_cast<std::size_t>(t[2])] - origin;
        sum += ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) * (a.x + b.x + c.x);
    }
    return sum / 6.0;
}

std::array<double, 6> obbFaceContactAreas(
    const QList<Surface*>& surfaces, const geometry3D::OBB& box)
{
    geometry3D::Plane planes[6];
    for (int kind = 0; kind < 6; ++kind)
        planes[kind] = box.planeAcrossAxis(kind);
    const double tolerance = std::min(std::max(box.length() / 1000.0, 0.001), 0.01);

    // The two faces of each pair, in output order.
    const int pairs[3][2] = { { 0, 2 }, { 1, 3 }, { 4, 5 } };
    double areas[6] = { 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 };
    for (const Surface* surface : surfaces) {
        if (!surface)
            continue;
        const std::vector<geometry3D::Point>& points = surface->points();
        for (const geometry3D::TriangleIndex& corners : surface->triangles()) {
            const geometry3D::triangle t(points[static_cast<std::size_t>(corners[0])],
                points[static_cast<std::size_t>(corners[1])],
                points[static_cast<std::size_t>(corners[2])]);
            const geometry3D::Point normal = (t.b - t.a).cross(t.c - t.a).normalized();
            for (int pair = 0; pair < 3; ++pair) {
                const geometry3D::Plane& near = planes[pairs[pair][0]];
                if (!(std::abs(normal.dot(near.normal())) > parallelCosine))
                    continue;
                if (touchesPlane(t, near, tolerance))
                    areas[2 * pair] += t.area();
                else if (touchesPlane(t, planes[pairs[pair][1]], tolerance))
                    areas[2 * pair + 1] += t.area();
                break;
            }
        }
    }
    std::array<double, 6> result;
    for (int pair = 0; pair < 3; ++pair) {
        result[2 * pair] = std::max(areas[2 * pair], areas[2 * pair + 1]);
        result[2 * pair + 1] = std::min(areas[2 * pair], areas[2 * pair + 1]);
    }
    return result;
}

} // namespace domainGeometry3D
