// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QList>
#include <QVector>

// Free functions on points: means, projections with snapping for the measuring tools, the
// deflection at a polyline vertex and the search of a point in a list.
namespace geometry3D {

Point midPoint(const Point& a, const Point& b);
/// Mean of count points given as 3·count consecutive coordinates; (0, 0, 0) for count <= 0.
Point meanPoint(const double* coordinates, int count);
/// Mean of count consecutive points; (0, 0, 0) for count <= 0.
Point meanPoint(const Point* points, int count);
/// Foot of the perpendicular from p on the line through a and b; t is 0 at a and 1 at b.
Point projectPointOnLine(const Point& p, const Point& a, const Point& b, double& t);
/// The point of the segment a-b nearest to p; with a positive step it snaps to a, a + step, ...
/// and b, a position in the last, shorter interval snapping to b. t is the (snapped) parameter,
/// written unclamped when p projects outside the segment.
Point projectPointOnSegment(const Point& p, const Point& a, const Point& b, double step, double& t);
/// Angle in radians between the directions a -> b and b -> c: 0 straight on, π reversed.
double deflectionAngle(const Point& a, const Point& b, const Point& c);
/// Index of the first point within the tolerance of p (strictly), or -1.
int indexOfPoint(const QVector<Point>& points, const Point& p, double tolerance);
int indexOfPoint(const QList<Point>& points, const Point& p, double tolerance);

} // namespace geometry3D
