// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/LineSegment.h"

#include <QVector>

namespace geometry3D {
class BoundingBox;
class Point;
} // namespace geometry3D

// The mesh questions of clash detection and the script API: where a point lies relative to a
// closed surface, whether two surfaces cut each other, and whether one lies inside another.
// Tolerances are model lengths. The tests only read the surfaces, apart from building missing
// bounding boxes and the closed-shell answer, which the surfaces cache.
namespace domainGeometry3D {

class Surface;

/// Answers of locatePoint.
enum PointLocation { PointOutside = 0, PointInside = 1, PointOnSurface = 2 };

/// PointOnSurface when the point lies within |tolerance| of a triangle's plane and inside the
/// triangle; otherwise PointInside when a ray from it towards a point beyond the surface's box
/// crosses the surface an odd number of times, else PointOutside. A crossing through a corner
/// or an edge counts once however many triangles share it, which needs the triangles to share
/// their vertices. PointOutside for no surface or one without triangles.
int locatePoint(const geometry3D::Point& point, Surface* surface, double tolerance);

/// Whether a listed triangle of a cuts a listed triangle of b (numbers outside the triangle
/// lists are skipped). With boxTest the boxes must first overlap under the tolerance rule of
/// boxesOverlap. A tolerance c > 0 also counts triangles closer than c along their normals; a
/// negative one ignores cuts of length up to -c, which are still collected. Without collect the
/// answer comes at the first counted pair; with it every cut of some length is appended.
bool intersectTriangleSets(const Surface& a, const Surface& b, const QVector<int>& trianglesA,
    const QVector<int>& trianglesB, const geometry3D::BoundingBox& boxA,
    const geometry3D::BoundingBox& boxB, bool boxTest, QVector<geometry3D::LineSegment>& segments,
    bool collect, bool coplanar, double tolerance);

/// intersectTriangleSets over all triangles of both surfaces, once their boxes overlap under the
/// tolerance. With coplanar, coplanar triangles facing the same way that overlap count too.
/// False for a missing surface.
bool surfacesIntersect(Surface* a, Surface* b, QVector<geometry3D::LineSegment>& segments,
    bool collect, bool coplanar, double tolerance);

/// Whether inner lies inside outer: every vertex of inner inside or on outer, and, when all lie
/// on it, a point just behind inner's first triangle (or failing that its centroid) too. An
/// outer surface whose shell check fails with code -1, or with -2 around no volume, encloses
/// nothing. With boxTest inner's box must lie in outer's widened by the tolerance first; with
/// intersectionCheck a cut longer than |tolerance| between the two makes the answer false.
/// False for a missing surface or an inner one without triangles.
bool surfaceInside(
    Surface* inner, Surface* outer, bool boxTest, bool intersectionCheck, double tolerance);

} // namespace domainGeometry3D
