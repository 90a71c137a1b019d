// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/measure/faceDistances.h"

#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/proximity.h"
#include "geometry/geometry3D/triangleComputations.h"

#include <cmath>
#include <limits>

namespace domainGeometry3D {

namespace {

using geometry3D::Point;

/// Determinant threshold of the ray-triangle test.
constexpr double rayEpsilon = 1e-5;
constexpr double nothingMeasured = std::numeric_limits<double>::max();

/// Calls visit(corners, normal) for every triangle of the face that exists.
template <typename Visit> void forEachFaceTriangle(const Surface& surface, int face, Visit visit)
{
    const Surface::FaceRecord* record = surface.faceRecord(face);
    if (!record)
        return;
    for (const int t : record->triangles) {
        if (t < 0 || t >= surface.triangleCount() || t >= surface.triangleNormals().size())
            continue;
        const geometry3D::Float3& n = surface.triangleNormals().at(t);
        visit(surface.triangleCorners(t), Point(n[0], n[1], n[2]));
    }
}

/// The ray from the point against the normal hits the triangle closer than best: best, the foot
/// on the triangle and the point from which it was cast are updated. False for a miss.
bool rayAgainstNormal(const Point& from, const geometry3D::triangle& corners, const Point& normal,
    double& best, Point& onFace, Point& origin)
{
    double t = 0.0;
    double u = 0.0;
    double v = 0.0;
    if (!geometry3D::intersectRayTriangle(
            from, normal * -1.0, corners.a, corners.b, corners.c, t, u, v, rayEpsilon))
        return false;
    if (t < best) {
        best = t;
        onFace = from - normal * t;
        origin = from;
    }
    return true;
}

/// Calls visit(start, end) for the three edges a-b, b-c and c-a.
template <typename Visit> void forEachEdge(const geometry3D::triangle& corners, Visit visit)
{
    visit(corners.a, corners.b);
    visit(corners.b, corners.c);
    visit(corners.c, corners.a);
}

} // namespace

double faceToFaceDistance(
    const Surface& a, int faceA, const Surface& b, int faceB, Point& onA, Point& onB)
{
    double best = nothingMeasured;
    forEachFaceTriangle(a, faceA, [&](const geometry3D::triangle& ta, const Point&) {
        forEachFaceTriangle(b, faceB, [&](const geometry3D::triangle& tb, const Point&) {
            Point pa;
            Point pb;
            const double d
                = geometry3D::triangleTriangleDistance(ta.a, ta.b, ta.c, tb.a, tb.b, tb.c, pa, pb);
            if (d < best) {
                best = d;
                onA = pa;
                onB = pb;
            }
        });
    });
    return best;
}

double faceToSegmentDistance(const Surface& surface, int face, const Point& p, const Point& q,
    Point& onFace, Point& onSegment)
{
    double best = nothingMeasured;
    bool everyRayHit = true;
    forEachFaceTriangle(surface, face, [&](const geometry3D::triangle& corners, const Point& n) {
        for (const Point* end : { &p, &q }) {
            if (!rayAgainstNormal(*end, corners, n, best, onFace, onSegment))
                everyRayHit = false;
        }
    });
    if (everyRayHit)
        return best;

    const bool pointLike = p == q;
    forEachFaceTriangle(surface, face, [&](const geometry3D::triangle& corners, const Point&) {
        forEachEdge(corners, [&](const Point& a, const Point& b) {
            Point onEdge;
            Point onPQ = p;
            // The closest points of two segments need both to have a length.
            const double d = pointLike
                ? geometry3D::pointSegmentDistance(p, a, b, onEdge)
                : std::sqrt(geometry3D::segmentSegmentClosestPoints(p, q, a, b, onPQ, onEdge));
            if (d < best) {
                best = d;
                onSegment = onPQ;
                onFace = onEdge;
            }
        });
    });
    return best;
}

double pointToFaceDistance(const Point& p, const Surface* surface, int face, Point& onFace)
{
    double best = nothingMeasured;
    if (!surface)
        return best;
    Point origin;
    forEachFaceTriangle(*surface, face, [&](const geometry3D::triangle& corners, const Point& n) {
        rayAgainstNormal(p, corners, n, best, onFace, origin);
    });
    forEachFaceTriangle(*surface, face, [&](const geometry3D::triangle& corners, const Point&) {
        forEachEdge(corners, [&](const Point& a, const Point& b) {
            Point onEdge;
            const double d = geometry3D::pointSegmentDistance(p, a, b, onEdge);
            if (d < best) {
                best = d;
                onFace = onEdge;
            }
        });
    });
    return best;
}

} // namespace domainGeometry3D
