// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QVector>

// Polylines and points of alignment curves: circular arcs turned about their centre and
// transition spirals evaluated on the clothoid, whose curvature changes linearly with the
// length.
namespace geometry3D {

/// The arc from start to end about the centre as n + 1 points: start, n - 1 points at equal
/// angle steps, end (start and end alone for n <= 1). The sweep (radians) is taken as given when
/// positive; otherwise it is the angle between start and end seen from the centre, at most a half
/// turn. The turning sense is the stored plan sense when given (1 counter-clockwise, -1
/// clockwise, about +z); otherwise the shorter way round from start to end, or the longer way
/// when the sweep exceeds a half turn.
QVector<Point> arcPoints(const Point& start, const Point& centre, const Point& end, int n,
    double sweep = -1.0, int turnSense = 0);

/// The point reached from start by turning start about the centre by angle (radians), in the
/// sense described at arcPoints for the given sweep and turn sense.
Point arcPoint(const Point& start, const Point& centre, const Point& end, double angle,
    double sweep, int turnSense);

/// The spiral from start to end of length L as start, the clothoid points at the stations
/// L/n, 2L/n, ..., (n-1)L/n, and end; start and end alone for n < 1 or L <= 0. The radii,
/// start bearing and sense are those of spiralPoint.
QVector<Point> spiralPoints(const Point& start, const Point& end, double length, double radius1,
    double radius2, double bearing, bool counterClockwise, int n);

/// The point at the station (distance along the spiral from its start) on the clothoid whose
/// radius changes from radius1 at the start to radius2 at the end over the length; an infinite
/// radius is a straight end. The spiral leaves start in the plan bearing (radians,
/// counter-clockwise from x) and turns left when counterClockwise is set. z is the start's z.
/// Equal radii give the circular arc (two infinite radii the straight line); a radius that is
/// not positive gives the start point.
Point spiralPoint(double station, double radius1, double radius2, double length, const Point& start,
    double bearing, bool counterClockwise);

} // namespace geometry3D
