// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/BoundingBox.h"
#include "geometry/geometry2D/Polyline.h"

namespace geometry2D {

/// Plan-view polygon: the closed form of a polyline (the last point connects back to the first,
/// which is not repeated) with perimeter, area, centroid, containment and distance. The project
/// location of the 3D view keeps its outline in one.
class Polygon : public Polyline
{
public:
    Polygon() = default;
    explicit Polygon(const QVector<Point>& points)
        : Polyline(points)
    { }

    /// The perimeter: the polyline length plus, with at least three points, the closing edge.
    double length() const override;
    /// At least three points.
    bool isClosed() const override;
    /// Signed area (shoelace formula), positive for counter-clockwise outlines; 0 for fewer than
    /// three points.
    virtual double area() const;
    /// The area centroid. An outline without area gives the mean of its points ((0, 0) when
    /// empty).
    virtual Point centroid() const;
    /// Containment by the crossing rule: an edge counts when it straddles the point's height
    /// half-open (one end strictly above, the other at or below), so a ray through a corner is
    /// counted once.
    virtual bool contains(const Point& point) const;
    /// Distance from the point to the nearest edge (a segment, not its infinite line); the
    /// largest double for an empty polygon.
    virtual double distanceTo(const Point& point) const;

    /// The box of the points; empty for no points.
    BoundingBox boundingBox() const;
};

} // namespace geometry2D
