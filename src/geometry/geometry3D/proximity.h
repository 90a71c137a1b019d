// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

// Distances and closest points between points, lines, segments, triangles, planes and boxes, for
// snapping, element distance checks and clash detection. None keeps state between calls.
namespace geometry3D {

class BoundingBox;
class Plane;

double squaredDistance(double x1, double y1, double z1, double x2, double y2, double z2);
double squaredDistance(const Point& a, const Point& b);
double distance(double x1, double y1, double z1, double x2, double y2, double z2);
double distance(const Point& a, const Point& b);
/// Distance from p to the infinite line through a and b (a must differ from b).
double pointLineDistance(const Point& p, const Point& a, const Point& b);
/// Distance from p to the segment a-b; the nearest point of the segment is written out.
double pointSegmentDistance(const Point& p, const Point& a, const Point& b, Point& closest);
/// Closest points of the segments a-b and c-d (both of non-zero length); returns their squared
/// distance.
double segmentSegmentClosestPoints(const Point& a, const Point& b, const Point& c, const Point& d,
    Point& onFirst, Point& onSecond);
/// Distance between two triangles with the closest points on each.
double triangleTriangleDistance(const Point& a0, const Point& a1, const Point& a2, const Point& b0,
    const Point& b1, const Point& b2, Point& onFirst, Point& onSecond);
/// Signed distance of the box from the plane: 0 when the plane cuts it, positive in front,
/// negative behind.
double planeBoxDistance(const Plane& plane, const BoundingBox& box);

} // namespace geometry3D
