// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/triangleComputations.h"

#include "geometry/geometry3D/LineSegment.h"
#include "geometry/geometry3D/Plane.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace geometry3D {

namespace {

constexpr double coincidentEpsilon = 1e-5;
constexpr double edgeMatchSquared = 1e-6;

Point toPoint(const Float3& v) { return Point(v[0], v[1], v[2]); }

bool cornersMatch(const Point& a, const Point& b)
{
    return (a - b).squaredLength() < edgeMatchSquared;
}

const Point& cornerAt(const triangle& t, int i)
{
    switch (i % 3) {
    case 0:
        return t.a;
    case 1:
        return t.b;
    default:
        return t.c;
    }
}

int commonEdge(const triangle& p, const triangle& q, bool reversed)
{
    int found = -1;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Point& qStart = cornerAt(q, reversed ? j + 1 : j);
            const Point& qEnd = cornerAt(q, reversed ? j : j + 1);
            if (cornersMatch(cornerAt(p, i), qStart) && cornersMatch(cornerAt(p, i + 1), qEnd))
                found = i;
        }
    }
    return found;
}

using Crossings = QVarLengthArray<Point, 4>;

/// Points where the edges of a triangle cross a plane, from the corners' signed distances.
/// Corners lying in the plane give parameters 0 or 1 and are left out.
Crossings edgeCrossings(const triangle& t, const double distances[3])
{
    Crossings points;
    for (int k = 0; k < 3; ++k) {
        const double f = distances[k];
        const double e = distances[(k + 1) % 3];
        if (f * e > coincidentEpsilon)
            continue;
        const double s = f / (f - e);
        if (!(s > 0.0 && s < 1.0))
            continue;
        const Point& start = cornerAt(t, k);
        const Point q = start + (cornerAt(t, k + 1) - start) * s;
        const bool known = std::any_of(points.cbegin(), points.cend(),
            [&q](const Point& p) { return p.isNear(q, coincidentEpsilon); });
        if (!known)
            points.append(q);
    }
    return points;
}

bool allBeyond(const double distances[3], double tolerance)
{
    const bool allFront
        = distances[0] > tolerance && distances[1] > tolerance && distances[2] > tolerance;
    const bool allBack
        = distances[0] < -tolerance && distances[1] < -tolerance && distances[2] < -tolerance;
    return allFront || allBack;
}

/// Inward edge planes of a triangle about the normal.
void edgePlanes(const triangle& t, const Point& normal, Plane planes[3])
{
    for (int k = 0; k < 3; ++k) {
        const Point& start = cornerAt(t, k);
        planes[k] = Plane(start, normal.cross(cornerAt(t, k + 1) - start));
    }
}

bool insideEdgePlanes(const Point& p, const Plane planes[3], double tolerance)
{
    return planes[0].signedDistance(p) > -tolerance && planes[1].signedDistance(p) > -tolerance
        && planes[2].signedDistance(p) > -tolerance;
}

} // namespace

double doubleTriangleArea(const Point& a, const Point& b, const Point& c)
{
    return (b - a).cross(c - a).length();
}

double triangleArea(const Point& a, const Point& b, const Point& c)
{
    return doubleTriangleArea(a, b, c) / 2.0;
}

Point centroid(const Point& a, const Point& b, const Point& c)
{
    return Point((a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0, (a.z + b.z + c.z) / 3.0);
}

Float3 triangleNormal3f(const Point& a, const Point& b, const Point& c)
{
    const Point n = (b - a).cross(c - a).normalized();
    return Float3 { static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z) };
}

Float3 normalized3f(const Float3& vector)
{
    const float length
        = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
    if (!(length > 0.0f))
        return vector;
    return Float3 { vector[0] / length, vector[1] / length, vector[2] / length };
}

double facingTriangleArea(
    const Point& a, const Point& b, const Point& c, const Float3& direction, float maxAngle)
{
    const Float3 normal = triangleNormal3f(a, b, c);
    float cosine = 0.0f;
    if (direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]
        != 0.0f) {
        const Float3 unit = normalized3f(direction);
        cosine = unit[0] * normal[0] + unit[1] * normal[1] + unit[2] * normal[2];
    }
    // Single-precision rounding can push the cosine of parallel vectors past 1.
    cosine = std::clamp(cosine, -1.0f, 1.0f);
    return maxAngle > std::acos(cosine) ? triangleArea(a, b, c) : 0.0;
}

Point barycentric(const Point& p, const Point& a, const Point& b, const Point& c)
{
    const Point x0 = b - a;
    const Point x1 = c - a;
    const Point x2 = p - a;
    const double d00 = x0.dot(x0);
    const double d01 = x0.dot(x1);
    const double d11 = x1.dot(x1);
    const double d20 = x2.dot(x0);
    const double d21 = x2.dot(x1);
    const double den = d00 * d11 - d01 * d01;
    const double wb = (d11 * d20 - d01 * d21) / den;
    const double wc = (d00 * d21 - d01 * d20) / den;
    return Point(wb, wc, 1.0 - wb - wc);
}

bool intersectRayTriangle(const Point& origin, const Point& direction, const Point& c0,
    const Point& c1, const Point& c2, double& t, double& u, double& v, double epsilon)
{
    const Point e1 = c1 - c0;
    const Point e2 = c2 - c0;
    const Point pvec = direction.cross(e2);
    const double det = e1.dot(pvec);
    if (std::abs(det) < epsilon)
        return false;
    const Point tvec = origin - c0;
    u = tvec.dot(pvec) / det;
    if (u < 0.0 || u > 1.0)
        return false;
    const Point qvec = tvec.cross(e1);
    v = direction.dot(qvec) / det;
    if (v < 0.0 || u + v > 1.0)
        return false;
    t = e2.dot(qvec) / det;
    return t >= 0.0;
}

int commonEdgeReversed(const triangle& p, const triangle& q) { return commonEdge(p, q, true); }

int commonEdgeSame(const triangle& p, const triangle& q) { return commonEdge(p, q, false); }

bool intersectTriangles(const triangle& a, const Float3& normalA, const triangle& b,
    const Float3& normalB, LineSegment& segment, double tolerance, bool coplanar)
{
    const Point nA = toPoint(normalA);
    const Point nB = toPoint(normalB);

    const double dB = nB.dot(b.a);
    const double distancesA[3] = { nB.dot(a.a) - dB, nB.dot(a.b) - dB, nB.dot(a.c) - dB };
    if (coplanar && nA.dot(nB) > 0.0 && std::abs(distancesA[0]) < coincidentEpsilon
        && std::abs(distancesA[1]) < coincidentEpsilon
        && std::abs(distancesA[2]) < coincidentEpsilon
        && coplanarTrianglesOverlap(a, b, normalB, tolerance))
        return true;
    if (allBeyond(distancesA, tolerance))
        return false;
    const Crossings crossingsA = edgeCrossings(a, distancesA);
    if (crossingsA.size() < 2)
        return false;

    const double dA = nA.dot(a.a);
    const double distancesB[3] = { nA.dot(b.a) - dA, nA.dot(b.b) - dA, nA.dot(b.c) - dA };
    if (allBeyond(distancesB, tolerance))
        return false;
    const Crossings crossingsB = edgeCrossings(b, distancesB);
    if (crossingsB.size() < 2)
        return false;

    // Both crossing segments lie on the line where the planes meet; the cut is their overlap.
    const Point& a0 = crossingsA.at(0);
    const Point& a1 = crossingsA.at(1);
    const Point& b0 = crossingsB.at(0);
    const Point& b1 = crossingsB.at(1);
    const auto inA = [&](const Point& p) { return p.isInSegmentBox(a0, a1, coincidentEpsilon); };
    const auto inB = [&](const Point& p) { return p.isInSegmentBox(b0, b1, coincidentEpsilon); };

    if (inB(a0) && inB(a1)) {
        segment = LineSegment(a0, a1);
        return true;
    }
    if (inA(b0) && inA(b1)) {
        segment = LineSegment(b0, b1);
        return true;
    }
    const Point* endB = inA(b0) ? &b0 : (inA(b1) ? &b1 : nullptr);
    const Point* endA = inB(a0) ? &a0 : (inB(a1) ? &a1 : nullptr);
    if (!endB || !endA)
        return false;
    const double merge = tolerance <= -coincidentEpsilon ? -tolerance : coincidentEpsilon;
    if (endB->isNear(*endA, merge))
        return false; // the triangles only touch
    segment = LineSegment(*endB, *endA);
    return true;
}

bool coplanarTrianglesOverlap(
    const triangle& a, const triangle& b, const Float3& normal, double tolerance)
{
    const Point n = toPoint(normal);
    Plane planesB[3];
    edgePlanes(b, n, planesB);

    for (int j = 0; j < 3; ++j) {
        if (insideEdgePlanes(cornerAt(a, j), planesB, tolerance))
            return true;
    }
    for (const Plane& plane : planesB) {
        if (plane.signedDistance(a.a) <= -tolerance && plane.signedDistance(a.b) <= -tolerance
            && plane.signedDistance(a.c) <= -tolerance)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k) {
            Point q;
            if (!planesB[k].intersectSegment(
                    cornerAt(a, j), cornerAt(a, j + 1), q, coincidentEpsilon))
                continue;
            if (planesB[(k + 1) % 3].signedDistance(q) > -tolerance
                && planesB[(k + 2) % 3].signedDistance(q) > -tolerance)
                return true;
        }
    }

    Plane planesA[3];
    edgePlanes(a, n, planesA);
    for (int j = 0; j < 3; ++j) {
        if (insideEdgePlanes(cornerAt(b, j), planesA, tolerance))
            return true;
    }
    return false;
}

} // namespace geometry3D
