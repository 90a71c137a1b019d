// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QVector>

namespace geometry3D {

/// Open 3D polyline through its points, as importers and the building structure keep it; its
/// XML form is a "geo3dPolyline" element with one "geo3dPoint" per point.
class Polyline
{
public:
    /// Sum of the distances between consecutive points; 0 with fewer than two.
    double length() const;

    void writeXml(QXmlStreamWriter& writer) const;
    /// Appends the points of the "geo3dPolyline" element read from the reader's current position.
    /// Status 1 at its end element, -1 when the input ended first.
    void readXml(int& status, QXmlStreamReader& reader);

    QVector<Point> points;
};

} // namespace geometry3D
