// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/utilities/elementDistance.h"

#include "basic/ErrorCode.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry2D/Point.h"
#include "geometry/geometry2D/predicates.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/LineSegment.h"
#include "geometry/geometry3D/proximity.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace domainGeometry3D {

namespace {

/// Triangles closer than this touch.
constexpr double contactDistance = 1e-6;
/// A plan triangle whose doubled area is below this share of its longest side squared is a
/// segment or a point in plan.
constexpr double flatRatio = 1e-12;

const QString intersectionMessage = QStringLiteral("Intersection");
const QString invalidObjectMessage = QStringLiteral("Invalid Object");

/// The triangles of a surface with what the pair tests need of each.
struct MeshTriangles
{
    explicit MeshTriangles(const Surface& surface)
    {
        const std::vector<geometry3D::Point>& points = surface.points();
        const QVector<geometry3D::Float3>& normals = surface.triangleNormals();
        const QVector<geometry3D::TriangleIndex>& indices = surface.triangles();
        corners.reserve(indices.size());
        for (int t = 0; t < indices.size(); ++t) {
            const geometry3D::TriangleIndex& index = indices.at(t);
            const geometry3D::triangle corner(points[std::size_t(index[0])],
                points[std::size_t(index[1])], points[std::size_t(index[2])]);
            corners.append(corner);
            // The stored normals follow the mesh; one computed here stands in should they lag.
            unitNormals.append(t < normals.size() ? normals.at(t) : corner.normal3f());
            boxes.append(geometry3D::BoundingBox::fromTriangle(corner.a, corner.b, corner.c));
        }
    }

    QVector<geometry3D::triangle> corners;
    QVector<geometry3D::Float3> unitNormals;
    QVector<geometry3D::BoundingBox> boxes;
};

double cross(const geometry2D::Point& o, const geometry2D::Point& a, const geometry2D::Point& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double pointSegmentDistance(
    const geometry2D::Point& p, const geometry2D::Point& a, const geometry2D::Point& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return geometry2D::distance(p.x, p.y, a.x + t * dx, a.y + t * dy);
}

using PlanTriangle = std::array<geometry2D::Point, 3>;

/// p lies inside the triangle or on its border; never for a triangle that is flat in plan.
bool contains(const PlanTriangle& t, const geometry2D::Point& p)
{
    double longest = 0.0;
    for (int k = 0; k < 3; ++k) {
        const geometry2D::Point& a = t[std::size_t(k)];
        const geometry2D::Point& b = t[std::size_t((k + 1) % 3)];
        longest = std::max(longest, geometry2D::squaredDistance(a.x, a.y, b.x, b.y));
    }
    if (std::abs(cross(t[0], t[1], t[2])) <= flatRatio * longest)
        return false;
    const double s0 = cross(t[0], t[1], p);
    const double s1 = cross(t[1], t[2], p);
    const double s2 = cross(t[2], t[0], p);
    return (s0 >= 0.0 && s1 >= 0.0 && s2 >= 0.0) || (s0 <= 0.0 && s1 <= 0.0 && s2 <= 0.0);
}

/// The plan distance of two triangles: 0 when they overlap in plan, else the distance between
/// their nearest border points (one of them a corner).
double planDistance(const PlanTriangle& a, const PlanTriangle& b)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (geometry2D::segmentsCross(a[std::size_t(i)], a[std::size_t((i + 1) % 3)],
                    b[std::size_t(j)], b[std::size_t((j + 1) % 3)]))
                return 0.0;
        }
    }
    for (const geometry2D::Point& p : a) {
        if (contains(b, p))
            return 0.0;
    }
    for (const geometry2D::Point& p : b) {
        if (contains(a, p))
            return 0.0;
    }
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            best = std::min(best,
                pointSegmentDistance(
                    a[std::size_t(i)], b[std::size_t(j)], b[std::size_t((j + 1) % 3)]));
            best = std::min(best,
                pointSegmentDistance(
                    b[std::size_t(i)], a[std::size_t(j)], a[std::size_t((j + 1) % 3)]));
        }
    }
    return best;
}

/// The triangle's corners in plan, relative to the origin given, so that georeferenced
/// coordinates keep their digits.
PlanTriangle toPlan(const geometry3D::triangle& t, const geometry3D::Point& origin)
{
    return { geometry2D::Point(t.a.x - origin.x, t.a.y - origin.y),
        geometry2D::Point(t.b.x - origin.x, t.b.y - origin.y),
        geometry2D::Point(t.c.x - origin.x, t.c.y - origin.y) };
}

/// The pair loop shared by both measurements: pairDistance(a, b, i, j) gives the distance of
/// triangle i of a and triangle j of b, 0 for triangles that cross.
template <typename PairDistance>
double smallestDistance(
    basic::ErrorCode& result, const Surface* a, const Surface* b, const PairDistance& pairDistance)
{
    if (!a || !b) {
        result = basic::ErrorCode(-1, invalidObjectMessage);
        return 0.0;
    }
    const MeshTriangles first(*a);
    const MeshTriangles second(*b);
    double distance = std::numeric_limits<double>::max();
    for (int i = 0; i < first.corners.size(); ++i) {
        for (int j = 0; j < second.corners.size(); ++j) {
            const double d = pairDistance(first, second, i, j);
            if (std::abs(d) < contactDistance) {
                result = basic::ErrorCode(2, intersectionMessage);
                return 0.0;
            }
            distance = std::min(distance, d);
        }
    }
    result = basic::ErrorCode(1, QString());
    return distance;
}

} // namespace

double elementDistance(basic::ErrorCode& result, const Surface* a, const Surface* b)
{
    return smallestDistance(
        result, a, b, [](const MeshTriangles& first, const MeshTriangles& second, int i, int j) {
            const geometry3D::triangle& s = first.corners.at(i);
            const geometry3D::triangle& t = second.corners.at(j);
            // The kernel's distance does not drop to 0 for triangles that cross, so a pair
            // whose boxes meet is tested for a cut first.
            if (first.boxes.at(i).distance(second.boxes.at(j)) < contactDistance) {
                geometry3D::LineSegment cut;
                if (geometry3D::intersectTriangles(
                        s, first.unitNormals.at(i), t, second.unitNormals.at(j), cut, 0.0, true))
                    return 0.0;
            }
            geometry3D::Point onFirst;
            geometry3D::Point onSecond;
            return geometry3D::triangleTriangleDistance(
                s.a, s.b, s.c, t.a, t.b, t.c, onFirst, onSecond);
        });
}

double elementDistanceXY(basic::ErrorCode& result, const Surface* a, const Surface* b)
{
    return smallestDistance(
        result, a, b, [](const MeshTriangles& first, const MeshTriangles& second, int i, int j) {
            const geometry3D::triangle& s = first.corners.at(i);
            return planDistance(toPlan(s, s.a), toPlan(second.corners.at(j), s.a));
        });
}

} // namespace domainGeometry3D
