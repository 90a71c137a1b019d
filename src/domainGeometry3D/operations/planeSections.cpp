// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/planeSections.h"

#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/Plane.h"

#include <cmath>

namespace domainGeometry3D {

namespace {

using geometry3D::LineSegment;
using geometry3D::Plane;
using geometry3D::Point;

/// The side test of the orientation reference does not follow the caller's tolerance.
constexpr double sideTolerance = 1e-5;

/// Where the plane meets one triangle: at most two distinct points, and which edges it crossed
/// strictly inside.
struct TriangleSection
{
    Point points[2];
    int count = 0;
    int firstCrossedEdge = -1;
};

/// The section of a triangle whose two section points are corners: the corners on the plane
/// when the remaining corner lies in front (as if those corners lay just behind the plane), along
/// plane normal × triangle normal, the direction the crossed triangles give their segments.
bool cornerSegment(const Point corners[3], const Plane& plane, const TriangleSection& section,
    LineSegment& segment)
{
    int far = 0;
    for (int k = 1; k < 3; ++k) {
        if (std::abs(plane.signedDistance(corners[k]))
            > std::abs(plane.signedDistance(corners[far])))
            far = k;
    }
    const Point& c = corners[far];
    if (plane.classify(c.x, c.y, c.z, sideTolerance) != Plane::Front)
        return false;
    const Point normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    const Point direction = plane.normal().cross(normal);
    const Point& a = section.points[0];
    const Point& b = section.points[1];
    segment = (b - a).dot(direction) >= 0.0 ? LineSegment(a, b) : LineSegment(b, a);
    return true;
}

} // namespace

bool sectionPolygons(const Surface* surface, const Plane& plane, QVector<LineSegment>& segments,
    bool collect, double tolerance)
{
    if (!surface)
        return false;
    const Point& n = plane.normal();
    const double d = plane.d();
    const double toleranceSquared = tolerance * tolerance;
    const std::vector<Point>& points = surface->points();

    for (const geometry3D::TriangleIndex& t : surface->triangles()) {
        const Point corners[3] = { points[static_cast<std::size_t>(t[0])],
            points[static_cast<std::size_t>(t[1])], points[static_cast<std::size_t>(t[2])] };
        TriangleSection section;
        for (int edge = 0; edge < 3 && section.count < 2; ++edge) {
            const Point& p = corners[edge];
            const Point& q = corners[(edge + 1) % 3];
            const Point direction = q - p;
            // An edge parallel to the plane gives an infinite or undefined parameter and fails.
            const double at = (d - n.dot(p)) / n.dot(direction);
            if (!(at >= -tolerance && at <= 1.0 + tolerance))
                continue;
            Point hit;
            if (std::abs(at) < tolerance) {
                hit = p;
            } else if (std::abs(1.0 - at) < tolerance) {
                hit = q;
            } else {
                if (!collect)
                    return true;
                if (section.firstCrossedEdge < 0)
                    section.firstCrossedEdge = edge;
                hit = p + direction * at;
            }
            if (section.count == 1 && (section.points[0] - hit).squaredLength() < toleranceSquared)
                continue;
            section.points[section.count++] = hit;
        }
        if (section.count < 2)
            continue;

        if (section.firstCrossedEdge < 0) {
            LineSegment segment;
            if (!cornerSegment(corners, plane, section, segment))
                continue;
            if (!collect)
                return true;
            segments.append(segment);
            continue;
        }
        const Point& reference = corners[section.firstCrossedEdge];
        if (plane.classify(reference.x, reference.y, reference.z, sideTolerance) == Plane::Front)
            segments.append(LineSegment(section.points[0], section.points[1]));
        else
            segments.append(LineSegment(section.points[1], section.points[0]));
    }
    return !segments.isEmpty();
}

} // namespace domainGeometry3D
