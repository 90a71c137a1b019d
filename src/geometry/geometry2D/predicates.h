// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Point.h"

#include <QList>

// Plan-view predicates shared by the meshing, plan boxes and polygon code. Each takes its
// tolerance explicitly and keeps no state.
namespace geometry2D {

double squaredDistance(double x1, double y1, double x2, double y2);
double distance(double x1, double y1, double x2, double y2);
/// Distance of p from the line through a and b, positive when p lies left of a -> b.
double signedDistanceToLine(const Point& p, const Point& a, const Point& b);
/// Signed area, positive for counter-clockwise order.
double triangleArea(const Point& a, const Point& b, const Point& c);
/// True when the segments p-a and b-c cross strictly; touching and collinear segments do not.
bool segmentsCross(const Point& p, const Point& a, const Point& b, const Point& c);
/// 1 when p lies in the triangle (with the tolerance as slack), else 0; either winding.
int pointInTriangle(
    const Point& p, const Point& a, const Point& b, const Point& c, double tolerance);
/// 1 inside, 0 on an edge, -1 outside a convex polygon listed counter-clockwise; -1 for fewer
/// than three vertices.
int pointInConvexPolygon(const Point& p, const QList<Point>& polygon, double tolerance);
/// Index of the first point within the tolerance of p, or -1.
int pointIndexInList(const QList<Point>& points, const Point& p, double tolerance);
/// Inserts p after the first edge of the convex polygon that sees it from outside; appended when
/// the list has fewer than two points; the list stays unchanged when no edge qualifies.
void insertIntoConvexPolygon(QList<Point>& polygon, const Point& p);

} // namespace geometry2D
