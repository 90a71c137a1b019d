// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Point.h"

#include <QVector>

namespace geometry2D {

/// Plan-view polyline: a list of 2D points with its length. Polygon adds the closed outline.
class Polyline
{
public:
    Polyline() = default;
    explicit Polyline(const QVector<Point>& points)
        : points(points)
    { }
    virtual ~Polyline() = default;

    virtual void clear() { points.clear(); }
    /// Sum of the distances between consecutive points; 0 with fewer than two.
    virtual double length() const;
    /// At least four points with the last within 1e-5 of the first.
    virtual bool isClosed() const;

    QVector<Point> points;
};

} // namespace geometry2D
