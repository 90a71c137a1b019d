// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

namespace geometry3D {

/// Straight segment between two points in 3D: clash results, measure items and the building
/// structure keep it, in XML ("geo3dLine") and in key/value maps.
class LineSegment
{
public:
    LineSegment() = default;
    LineSegment(const Point& start, const Point& end)
        : start(start)
        , end(end)
    { }

    double length() const { return start.distance(end); }
    Point center() const;

    bool operator==(const LineSegment& other) const
    {
        return start == other.start && end == other.end;
    }
    bool operator!=(const LineSegment& other) const { return !(*this == other); }

    /// Writes a "geo3dLine" element; true.
    bool writeXml(QXmlStreamWriter& writer) const;
    /// Reads up to the end of the "geo3dLine" element; false when the input ended first.
    bool readXml(QXmlStreamReader& reader);

    /// {"x1", "y1", "z1", "x2", "y2", "z2"}.
    QVariantMap toVariantMap() const;
    /// False, leaving the segment unchanged, unless all six keys are present.
    bool fromVariantMap(const QVariantMap& map);

    Point start;
    Point end;
};

} // namespace geometry3D
