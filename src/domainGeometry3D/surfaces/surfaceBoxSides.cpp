// SPDX-License-Identifier: GPL-3.0-or-later
// Areas of a surface by side of its oriented box, and the ray hit that skips clipped points.
#include "domainGeometry3D/surfaces/Surface.h"

#include "basic/strings.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Ray.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace domainGeometry3D {

namespace {

geometry3D::Float3 toFloat3(const geometry3D::Point& p)
{
    return { static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z) };
}

/// Appends the sides' values pairwise (sides 0 and 2, 1 and 3, 4 and 5), the larger first.
void appendPairs(QVector<double>& areas, const double (&sides)[6])
{
    const int pairs[3][2] = { { 0, 2 }, { 1, 3 }, { 4, 5 } };
    for (const auto& pair : pairs) {
        areas.append(std::max(sides[pair[0]], sides[pair[1]]));
        areas.append(std::min(sides[pair[0]], sides[pair[1]]));
    }
}

} // namespace

void Surface::areasFacingBoxSides(QVector<double>& areas) const
{
    if (!hasOBB())
        return;
    const geometry3D::OBB box = obb();
    // Opposite sides are tried one after the other, so a triangle goes to the first side of the
    // pair it faces.
    const int order[6] = { 0, 2, 1, 3, 4, 5 };
    geometry3D::Float3 directions[6];
    for (int i = 0; i < 6; ++i)
        directions[i] = toFloat3(box.direction(order[i], true));
    const float threshold = static_cast<float>(std::cos(basic::degToRad(45.0)));

    double doubled[6] = { 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 };
    const QVector<geometry3D::Float3>& normals = triangleNormals();
    for (int t = 0; t < triangleCount() && t < normals.size(); ++t) {
        const geometry3D::Float3& n = normals.at(t);
        for (int i = 0; i < 6; ++i) {
            const geometry3D::Float3& d = directions[i];
            if (n[0] * d[0] + n[1] * d[1] + n[2] * d[2] > threshold) {
                const geometry3D::triangle c = triangleCorners(t);
                doubled[order[i]] += geometry3D::doubleTriangleArea(c.a, c.b, c.c);
                break;
            }
        }
    }
    double sides[6];
    for (int k = 0; k < 6; ++k)
        sides[k] = doubled[k] / 2.0;
    appendPairs(areas, sides);
}

void Surface::contactAreasOnBoxSides(QVector<double>& areas) const
{
    if (!hasOBB())
        return;
    const std::array<double, 6> values = obbFaceContactAreas({ const_cast<Surface*>(this) }, obb());
    for (const double value : values)
        areas.append(value);
}

void Surface::partAreasFacingBoxSides(QVector<double>& areas) const
{
    if (!hasOBB())
        return;
    const geometry3D::OBB box = obb();
    const double angle = basic::degToRad(45.0);
    double largest[6];
    double smallest[6];
    for (int k = 0; k < 6; ++k)
        partAreaRangeInDirection(smallest[k], largest[k], toFloat3(box.direction(k, false)), angle);
    const int pairs[3][2] = { { 0, 2 }, { 1, 3 }, { 4, 5 } };
    for (const auto& pair : pairs) {
        areas.append(std::max(largest[pair[0]], largest[pair[1]]));
        areas.append(std::min(smallest[pair[0]], smallest[pair[1]]));
    }
}

RayHit Surface::intersectRay(const geometry3D::Ray& ray, const geometry3D::Plane* planes,
    int planeCount, double parallelTolerance) const
{
    RayHit result;
    result.point = ray.origin;
    const std::vector<geometry3D::Point>& vertices = points();
    double bestT = std::numeric_limits<double>::max();
    for (int t = 0; t < m_triangles.size(); ++t) {
        const geometry3D::TriangleIndex& corners = m_triangles.at(t);
        double at = 0.0;
        double u = 0.0;
        double v = 0.0;
        if (!ray.intersectTriangle(vertices[static_cast<std::size_t>(corners[0])],
                vertices[static_cast<std::size_t>(corners[1])],
                vertices[static_cast<std::size_t>(corners[2])], at, u, v, parallelTolerance)
            || !(at < bestT))
            continue;
        const geometry3D::Point point = ray.pointAt(at);
        bool clipped = false;
        for (int p = 0; p < planeCount && !clipped; ++p)
            clipped
                = planes[p].classify(point.x, point.y, point.z, 0.00001) == geometry3D::Plane::Back;
        if (clipped)
            continue;
        result.hit = true;
        result.point = point;
        result.triangle = t;
        bestT = at;
    }
    return result;
}

} // namespace domainGeometry3D
