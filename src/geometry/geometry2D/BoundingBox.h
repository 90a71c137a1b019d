// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace geometry2D {

class Point;

/// Axis-parallel plan-view box, grown point by point: the frame in which oriented plan boxes
/// are fitted. A new box is empty (minima at the largest double, maxima at its negative).
class BoundingBox
{
public:
    BoundingBox();
    virtual ~BoundingBox() = default;

    /// Back to the empty state.
    void reset();
    /// Grows the box so that it holds the point; the first point sets both bounds.
    void add(const Point& point);
    /// True while a minimum exceeds its maximum.
    bool isEmpty() const { return minX > maxX || minY > maxY; }

    double minX;
    double minY;
    double maxX;
    double maxY;
};

} // namespace geometry2D
