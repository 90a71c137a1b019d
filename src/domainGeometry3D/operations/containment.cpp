// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/containment.h"

#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "domainGeometry3D/utilities/boxOverlap.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <QSet>

#include <cmath>

namespace domainGeometry3D {

namespace {

using geometry3D::Float3;
using geometry3D::IndexEdge;
using geometry3D::LineSegment;
using geometry3D::Point;

/// Determinant threshold of the ray tests.
constexpr double rayEpsilon = 1e-5;
/// Ray weights within this of 0 or 1 put a hit on a corner or an edge.
constexpr double weightTolerance = 1e-5;
/// Barycentric weights of a point on a triangle lie strictly between these.
constexpr double weightLow = -1e-5;
constexpr double weightHigh = 1.00001;
/// Closed-shell code -2 still encloses something when the volume reaches this.
constexpr double leastEnclosedVolume = 1e-5;

Point toPoint(const Float3& v) { return Point(v[0], v[1], v[2]); }

bool weightInside(double w) { return w > weightLow && w < weightHigh; }

/// Counts ray crossings; one through a corner or an edge counts once, whichever triangle met it.
class CrossingCounter
{
public:
    void clean() { ++m_count; }
    void corner(int vertex)
    {
        if (m_corners.contains(vertex))
            return;
        m_corners.insert(vertex);
        ++m_count;
    }
    void edge(int from, int to)
    {
        if (m_edges.contains(IndexEdge(from, to)) || m_edges.contains(IndexEdge(to, from)))
            return;
        m_edges.insert(IndexEdge(from, to));
        ++m_count;
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
    QSet<int> m_corners;
    QSet<IndexEdge> m_edges;
};

/// Files a hit with the ray weights u (of corner b) and v (of corner c) of triangle (a, b, c).
void countHit(CrossingCounter& counter, const geometry3D::TriangleIndex& t, double u, double v)
{
    if (u > weightTolerance && v > weightTolerance && u + v < 1.0 - 2.0 * weightTolerance) {
        counter.clean();
    } else if (u < weightTolerance) {
        if (v < weightTolerance)
            counter.corner(t[0]);
        else if (std::abs(v - 1.0) < weightTolerance)
            counter.corner(t[2]);
        else
            counter.edge(t[0], t[2]);
    } else if (std::abs(u - 1.0) < weightTolerance && v < weightTolerance) {
        counter.corner(t[1]);
    } else if (v < weightTolerance) {
        counter.edge(t[0], t[1]);
    } else if (std::abs(u + v - 1.0) < 2.0 * weightTolerance) {
        counter.edge(t[1], t[2]);
    }
}

/// Whether a ray from a corner of `from` along -normal hits `to` before the distance.
bool closerAlongNormal(const geometry3D::triangle& from, const geometry3D::triangle& to,
    const Float3& normal, double distance)
{
    const Point direction = toPoint(normal) * -1.0;
    for (const Point* corner : { &from.a, &from.b, &from.c }) {
        double t = 0.0;
        double u = 0.0;
        double v = 0.0;
        if (geometry3D::intersectRayTriangle(
                *corner, direction, to.a, to.b, to.c, t, u, v, rayEpsilon)
            && t < distance)
            return true;
    }
    return false;
}

QVector<int> allTriangles(const Surface& surface)
{
    QVector<int> numbers(surface.triangleCount());
    for (int t = 0; t < numbers.size(); ++t)
        numbers[t] = t;
    return numbers;
}

} // namespace

int locatePoint(const Point& point, Surface* surface, double tolerance)
{
    if (!surface || surface->triangleCount() == 0)
        return PointOutside;
    const geometry3D::BoundingBox& box = *surface->boundingBox();
    const Point direction = Point(box.maxX + 1.0, box.maxY + 1.0, box.maxZ + 1.0) - point;
    const double planeTolerance = std::abs(tolerance);

    CrossingCounter counter;
    for (int i = 0; i < surface->triangleCount(); ++i) {
        const geometry3D::triangle t = surface->triangleCorners(i);
        // Relative to a corner, so that far coordinates keep their precision.
        const Point normal = toPoint(surface->triangleNormals().at(i));
        if (std::abs(normal.dot(point - t.a)) < planeTolerance) {
            const Point w = geometry3D::barycentric(point, t.a, t.b, t.c);
            if (weightInside(w.x) && weightInside(w.y) && weightInside(w.z))
                return PointOnSurface;
        }
        double at = 0.0;
        double u = 0.0;
        double v = 0.0;
        if (geometry3D::intersectRayTriangle(point, direction, t.a, t.b, t.c, at, u, v, rayEpsilon))
            countHit(counter, surface->triangles().at(i), u, v);
    }
    return counter.count() % 2 == 1 ? PointInside : PointOutside;
}

bool intersectTriangleSets(const Surface& a, const Surface& b, const QVector<int>& trianglesA,
    const QVector<int>& trianglesB, const geometry3D::BoundingBox& boxA,
    const geometry3D::BoundingBox& boxB, bool boxTest, QVector<LineSegment>& segments, bool collect,
    bool coplanar, double tolerance)
{
    if (boxTest && !boxesOverlap(boxA, boxB, tolerance))
        return false;
    bool found = false;
    for (const int i : trianglesA) {
        if (i < 0 || i >= a.triangleCount())
            continue;
        const geometry3D::triangle ta = a.triangleCorners(i);
        const Float3& normalA = a.triangleNormals().at(i);
        for (const int j : trianglesB) {
            if (j < 0 || j >= b.triangleCount())
                continue;
            const geometry3D::triangle tb = b.triangleCorners(j);
            const Float3& normalB = b.triangleNormals().at(j);
            LineSegment cut;
            if (geometry3D::intersectTriangles(
                    ta, normalA, tb, normalB, cut, tolerance, coplanar)) {
                const double length = cut.length();
                if (tolerance < 0.0 && length > 0.0 && length <= -tolerance) {
                    // Too shallow to count.
                    if (collect)
                        segments.append(cut);
                    continue;
                }
                if (!collect)
                    return true;
                if (length > 0.0)
                    segments.append(cut);
                found = true;
            } else if (tolerance > 0.0
                && (closerAlongNormal(ta, tb, normalB, tolerance)
                    || closerAlongNormal(tb, ta, normalA, tolerance))) {
                if (!collect)
                    return true;
                found = true;
            }
        }
    }
    return found;
}

bool surfacesIntersect(Surface* a, Surface* b, QVector<LineSegment>& segments, bool collect,
    bool coplanar, double tolerance)
{
    if (!a || !b)
        return false;
    const geometry3D::BoundingBox& boxA = *a->boundingBox();
    const geometry3D::BoundingBox& boxB = *b->boundingBox();
    if (!boxesOverlap(boxA, boxB, tolerance))
        return false;
    return intersectTriangleSets(*a, *b, allTriangles(*a), allTriangles(*b), boxA, boxB, false,
        segments, collect, coplanar, tolerance);
}

bool surfaceInside(
    Surface* inner, Surface* outer, bool boxTest, bool intersectionCheck, double tolerance)
{
    if (!inner || !outer || inner->triangleCount() == 0)
        return false;
    if (boxTest) {
        const geometry3D::BoundingBox& a = *inner->boundingBox();
        const geometry3D::BoundingBox& b = *outer->boundingBox();
        if (a.maxX > b.maxX + tolerance || a.maxY > b.maxY + tolerance
            || a.maxZ > b.maxZ + tolerance || b.minX - tolerance > a.minX
            || b.minY - tolerance > a.minY || b.minZ - tolerance > a.minZ)
            return false;
    }
    int code = 0;
    if (!outer->checkClosedShell(code)
        && (code == -1 || (code == -2 && std::abs(computeVolume(*outer)) < leastEnclosedVolume)))
        return false;

    int onSurface = 0;
    for (const Point& vertex : inner->points()) {
        const int where = locatePoint(vertex, outer, tolerance);
        if (where == PointOutside)
            return false;
        if (where == PointOnSurface)
            ++onSurface;
    }
    if (onSurface == inner->pointCount()) {
        // A surface lying on the other's faces: look just behind its first triangle.
        const Point normal = toPoint(inner->triangleNormals().first());
        const Point behind = inner->triangleCorners(0).centroid() - normal * (2.0 * tolerance);
        const int where = locatePoint(behind, outer, tolerance);
        if (where == PointOutside)
            return false;
        if (where == PointOnSurface
            && locatePoint(inner->centroid(), outer, tolerance) == PointOutside)
            return false;
    }
    if (!intersectionCheck)
        return true;
    QVector<LineSegment> unused;
    return !surfacesIntersect(inner, outer, unused, false, false, -std::abs(tolerance));
}

} // namespace domainGeometry3D
