// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/clippingFrames.h"

#include "xqtgl/painters/ClippingPlanePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace xqtgl {

namespace {

using geometry3D::Point;

constexpr double edgeTolerance = 1e-5;
/// Corner handles are a tenth of the shorter side, at least this long.
constexpr double smallestHandle = 1.0;
constexpr double handleFraction = 10.0;
constexpr double shortestNormal = 0.1;

Point mean(const Point& a, const Point& b, const Point& c, const Point& d)
{
    return (a + b + c + d) / 4.0;
}

/// The corner triangles, in the order of the corners A, B, C, D.
void addHandles(ClippingPlaneQuad& quad)
{
    const Point& a = quad.cornerA;
    const Point& b = quad.cornerB;
    const Point& c = quad.cornerC;
    const Point& d = quad.cornerD;
    const Point e1 = (b - a).normalized();
    const Point e2 = (d - a).normalized();
    const double s
        = std::max(std::min(a.distance(b), a.distance(d)) / handleFraction, smallestHandle);
    quad.markers.clear();
    quad.markers.append({ a, a + e1 * s, a + e2 * s });
    quad.markers.append({ b, b + e2 * s, b - e1 * s });
    quad.markers.append({ c, c - e1 * s, c - e2 * s });
    quad.markers.append({ d, d - e2 * s, d + e1 * s });
}

} // namespace

int partnerClippingPlane(int index) { return index % 2 == 0 ? index + 1 : index - 1; }

bool isHorizontalClippingPlane(int index) { return index == 4 || index == 5; }

Point clippingAxisNormal(int index)
{
    static const std::array<Point, 6> normals { Point(1, 0, 0), Point(-1, 0, 0), Point(0, 1, 0),
        Point(0, -1, 0), Point(0, 0, 1), Point(0, 0, -1) };
    return normals.at(static_cast<std::size_t>(index));
}

bool makeClippingPlaneQuad(const geometry3D::Plane& plane, int index,
    const geometry3D::BoundingBox& box, ClippingPlaneQuad& quad)
{
    Point a, b, c, d;
    if (isHorizontalClippingPlane(index)) {
        const double z = plane.d() * plane.normal().z;
        if (z < box.minZ || z > box.maxZ)
            return false;
        a = Point(box.minX, box.minY, z);
        b = Point(box.maxX, box.minY, z);
        c = Point(box.maxX, box.maxY, z);
        d = Point(box.minX, box.maxY, z);
    } else {
        if (!plane.intersects(box))
            return false;
        const std::array<Point, 4> top { Point(box.minX, box.minY, box.maxZ),
            Point(box.maxX, box.minY, box.maxZ), Point(box.maxX, box.maxY, box.maxZ),
            Point(box.minX, box.maxY, box.maxZ) };
        QList<Point> hits;
        for (std::size_t i = 0; i < top.size(); ++i) {
            Point hit;
            if (plane.intersectSegment(top[i], top[(i + 1) % top.size()], hit, edgeTolerance))
                hits.append(hit);
        }
        if (hits.size() != 2)
            return false;
        a = hits[0];
        b = hits[1];
        c = Point(b.x, b.y, box.minZ);
        d = Point(a.x, a.y, box.minZ);
    }
    quad.plane = index;
    quad.cornerA = a;
    quad.cornerB = b;
    quad.cornerC = c;
    quad.cornerD = d;
    quad.centre = mean(a, b, c, d);
    quad.normal = plane.normal();
    addHandles(quad);
    return true;
}

void constrainClippingPlane(geometry3D::Plane& plane, int index,
    const geometry3D::Plane* shownPartner, const geometry3D::BoundingBox& box)
{
    if (shownPartner && plane.d() + shownPartner->d() > 0.0) {
        plane = geometry3D::Plane(plane.normal(), -shownPartner->d());
        return;
    }
    geometry3D::BoundingBox limits(box);
    limits.enlarge(clippingDragMargin);
    const Point& n = plane.normal();
    if (isHorizontalClippingPlane(index)) {
        const double z = plane.d() * n.z;
        if (z < limits.minZ)
            plane = geometry3D::Plane(n, n.z * limits.minZ);
        else if (z > limits.maxZ)
            plane = geometry3D::Plane(n, n.z * limits.maxZ);
        return;
    }
    // The plane touches the box while d lies between the least and the greatest n . corner.
    double lowest = n.dot(limits.corner(0));
    double highest = lowest;
    for (const Point& corner : limits.corners()) {
        lowest = std::min(lowest, n.dot(corner));
        highest = std::max(highest, n.dot(corner));
    }
    if (plane.d() < lowest)
        plane = geometry3D::Plane(n, lowest);
    else if (plane.d() > highest)
        plane = geometry3D::Plane(n, highest);
}

bool clippingPlaneOnSurface(
    const Point& point, const Point& surfaceNormal, int& index, geometry3D::Plane& plane)
{
    const double length = surfaceNormal.length();
    const Point m = length > 0.0 ? surfaceNormal / length : Point();
    if (m.length() < shortestNormal)
        return false;
    int best = 0;
    double lowest = m.dot(clippingAxisNormal(0));
    for (int i = 1; i < 6; ++i) {
        const double cosine = m.dot(clippingAxisNormal(i));
        if (cosine < lowest) {
            lowest = cosine;
            best = i;
        }
    }
    Point q = m * -1.0;
    if (!isHorizontalClippingPlane(best)) {
        q.z = 0.0;
        q.normalize();
    }
    index = best;
    plane = geometry3D::Plane(point - q * clippingPlacementOffset, q);
    return true;
}

} // namespace xqtgl
