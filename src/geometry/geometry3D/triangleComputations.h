// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/triangle.h"

// Computations on triangles in 3D: areas and normals for quantities and measuring, ray picking,
// shared edges of meshes and the triangle-triangle cut that mesh intersection and clash
// detection run for every candidate pair.
namespace geometry3D {

class LineSegment;

/// |(b - a) × (c - a)|.
double doubleTriangleArea(const Point& a, const Point& b, const Point& c);
double triangleArea(const Point& a, const Point& b, const Point& c);
Point centroid(const Point& a, const Point& b, const Point& c);
/// Unit normal of the triangle in single precision; not tested for a degenerate triangle.
Float3 triangleNormal3f(const Point& a, const Point& b, const Point& c);
/// The triple divided by its length; unchanged when the length is not positive.
Float3 normalized3f(const Float3& vector);
/// The triangle's area when its normal lies within maxAngle (radians) of the direction, else 0. A
/// zero direction counts as perpendicular.
double facingTriangleArea(
    const Point& a, const Point& b, const Point& c, const Float3& direction, float maxAngle);
/// Weights of p in the plane of the triangle, returned as (wb, wc, wa) with
/// p = wa·a + wb·b + wc·c. A degenerate triangle is not tested for.
Point barycentric(const Point& p, const Point& a, const Point& b, const Point& c);
/// Möller–Trumbore: true when the ray origin + t·direction hits the triangle (from either side)
/// at t >= 0; u and v are the weights of c1 and c2. u, v and t are written as far as computed.
bool intersectRayTriangle(const Point& origin, const Point& direction, const Point& c0,
    const Point& c1, const Point& c2, double& t, double& u, double& v, double epsilon);
/// Index i of an edge p(i) -> p(i+1) that q holds in the opposite direction (the highest such
/// index), or -1. Corners match within 0.001.
int commonEdgeReversed(const triangle& p, const triangle& q);
/// The same for an edge that q holds in the same direction.
int commonEdgeSame(const triangle& p, const triangle& q);
/// The segment along which two triangles (with their unit normals) cut each other. Triangles that
/// only touch give false. With coplanar set, coplanar triangles facing the same way that overlap
/// give true without a segment.
bool intersectTriangles(const triangle& a, const Float3& normalA, const triangle& b,
    const Float3& normalB, LineSegment& segment, double tolerance, bool coplanar);
/// Overlap of two triangles in one plane with the normal (used for the edge planes of both).
bool coplanarTrianglesOverlap(
    const triangle& a, const triangle& b, const Float3& normal, double tolerance);

} // namespace geometry3D
