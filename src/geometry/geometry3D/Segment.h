// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QString>
#include <QVector>

namespace geometry3D {

/// One segment of an alignment (the centre line of a road or track): a straight line, a circular
/// arc or a transition spiral, evaluated at stations measured from its start. Its points live in
/// the owning alignment's vertex list; a segment and its copies refer to the same vertices, so
/// the owner rebuilds its segments whenever it rebuilds that list.
class Segment
{
public:
    enum Kind {
        Undefined = 0,
        Line = 1,
        Curve = 2,
        Spiral = 3,
    };

    virtual ~Segment() = default;

    /// "Line", "Curve", "Spiral", or "undefined" for any other kind; translated in the context
    /// "Segment" when asked.
    static QString typeName(int kind, bool translate);

    /// The point at the station (0 .. length). A station outside that range, a kind without a
    /// formula or a missing vertex gives ok false and (0, 0, 0). Arcs turn by station / radius in
    /// their turn sense; spirals follow the clothoid from start, leaving it towards the control
    /// point.
    virtual Point pointAt(double station, bool& ok) const;
    /// Lines: the unit direction (ok false when start and end coincide). Curves: the radius vector
    /// at the station turned clockwise by a quarter turn in plan (its length is the horizontal
    /// radius). Other kinds: ok false.
    virtual Point tangentAt(double station, bool& ok) const;
    /// Lines: the direction turned clockwise in plan. Curves: from the point to the centre.
    /// Other kinds: ok false.
    virtual Point normalAt(double station, bool& ok) const;
    /// Appends the segment's polyline to the list: start and end of a line, n + 1 points of an
    /// arc or a spiral (start and end included). Other kinds append nothing.
    virtual void appendPoints(QVector<Point>& points, int n) const;

    /// Plan bearing of the spiral's start tangent (towards the control point) and its sense
    /// (counter-clockwise when the control point lies right of the chord).
    double spiralBearing() const;
    bool spiralCounterClockwise() const;

    int kind = Undefined;
    /// Vertices in the owner's list, not owned: start and end for every kind, the centre of an
    /// arc, the control point (start and end tangents' intersection) of a spiral.
    const Point* start = nullptr;
    const Point* end = nullptr;
    const Point* centre = nullptr;
    const Point* control = nullptr;
    double startStation = 0.0;
    double length = 0.0;
    /// Radii at start and end; a curve has its radius in both, a straight end is +infinity.
    double radius1 = 0.0;
    double radius2 = 0.0;
    /// Plan turning sense of an arc as the source gave it: 1 counter-clockwise, -1 clockwise, 0
    /// not known (then it follows from the vertices and the length).
    int turnSense = 0;
    QString text;
    /// Handles of the render objects of the owner (label, control and centre guide lines); 0 for
    /// none. Only copied here.
    int labelHandle = 0;
    int controlLineHandle = 0;
    int centreLineHandle = 0;

private:
    bool hasVertices() const;
    double sweep() const;
};

} // namespace geometry3D
