// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Point.h"

namespace geometry2D {

class BoundingBox;

/// Plain 2D segment from start to end: bearings of alignment segments and segment crossings of
/// the plan-view computations.
class LineSegment
{
public:
    LineSegment() = default;
    LineSegment(const Point& start, const Point& end)
        : start(start)
        , end(end)
    { }

    /// Direction from start to end in radians, counter-clockwise from the x axis, in [0, 2π);
    /// a zero-length segment gives 3π/2, like one pointing straight down.
    double bearing() const;
    double bearingDegrees() const;
    /// The box of the start and the end.
    BoundingBox boundingBox() const;
    /// Where this segment meets the other. Collinear overlapping segments meet only when the
    /// other lies within this one; the point is then the other's start.
    bool intersect(const LineSegment& other, Point& out) const;

    Point start;
    Point end;
};

} // namespace geometry2D
