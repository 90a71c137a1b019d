// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/TriangleIndex.h"

#include <QVector>

namespace vmp {
class Vector;
}

namespace geometry3D {

/// Planar polygon in 3D with an optional triangulation over its corners: measured polygons and
/// faces, importer rings and the outlines that the triangulation routines fill. A ring is usually
/// stored open; where an operation expects the closed form (first corner repeated), it says so.
class TessellatedPolygon
{
public:
    /// Sum of the distances between consecutive points, as an open polyline.
    double length() const;
    /// The perimeter, including the segment from the last point back to the first.
    double closedLength() const;
    /// Mean of the corners (not the area centroid); (0, 0, 0) for no points.
    Point centroid() const;
    /// Unit normal by Newell's method, ignoring a repeated closing corner: the side from which
    /// the outline runs counter-clockwise. The zero 3-vector for a degenerate outline.
    vmp::Vector normal() const;
    /// Whether the polygon is planar: the sum of the sines of the angles between the normals of
    /// the fan triangles around the centre stays within the tolerance. Writes the centre and the
    /// mean unit normal (zero when every fan triangle is degenerate); with three points or fewer
    /// the result is true and the outputs stay as they are.
    bool planarityTest(Point& normal, Point& centre, double tolerance) const;
    bool isPlanar(double tolerance) const;
    /// Sum of the areas of the triangles; 0 without triangles.
    double area() const;

    /// Reverses the order of the points; the triangles stay as they are.
    void reverse();
    /// Removes the last point, if any.
    void removeLastPoint();
    /// The first and the last point; the polygon must not be empty.
    Point& firstPoint() { return points.first(); }
    Point& lastPoint() { return points.last(); }
    void appendTriangle(const TriangleIndex& triangle) { triangles.append(triangle); }

    /// True when two non-adjacent segments of the open point sequence come closer than 1e-5 (the
    /// segment from the last point back to the first is not tested).
    bool selfIntersects() const;
    /// Cut at the first self-intersection into two polygons that together make up the outline;
    /// empty when the outline does not intersect itself. Either part may still intersect itself.
    QVector<TessellatedPolygon> splitAtSelfIntersection() const;

    QVector<Point> points;
    QVector<TriangleIndex> triangles;

private:
    /// The first pair of non-adjacent segments (s < l) closer than 1e-5, with the point of
    /// segment s nearest to segment l; false when there is none.
    bool firstSelfIntersection(int& s, int& l, Point& crossing) const;
};

} // namespace geometry3D
