// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/LineSegment.h"

#include <QVector>

namespace geometry3D {
class Plane;
}

namespace domainGeometry3D {

class Surface;

/// Appends the segments along which the plane cuts the surface's triangles, one per triangle
/// that it crosses (segments are not joined; their ends meet within the tolerance). A segment
/// that has a point inside an edge runs from the first point found (edges taken a-b, b-c, c-a)
/// to the second when the start of the first such edge lies in front of the plane, else the other
/// way. One that runs between two corners on the plane comes only from a triangle whose third
/// corner lies in front, along plane normal × triangle normal, so a face lying in the plane is
/// outlined once. The tolerance (1e-5 in practice) is both the edge-parameter and the point
/// tolerance; the list is never cleared. With collect false nothing is appended and the answer
/// is true at the first crossing. Returns whether the list is non-empty afterwards; false for no
/// surface. Only reads the surface, so worker threads may call it while it does not change.
bool sectionPolygons(const Surface* surface, const geometry3D::Plane& plane,
    QVector<geometry3D::LineSegment>& segments, bool collect, double tolerance);

} // namespace domainGeometry3D
