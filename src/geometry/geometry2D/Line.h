// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "geometry/geometry2D/Point.h"

namespace geometry2D {

/// Segment from p1 to p2 as the redlining line of the 3D view keeps it; its key/value form is
/// {"x1", "y1", "x2", "y2"}.
class Line : public basic::ISerializable
{
public:
    Line() = default;
    Line(const Point& p1, const Point& p2)
        : p1(p1)
        , p2(p2)
    { }

    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// False, leaving the line unchanged, unless all four keys are present.
    bool read(const QVariantMap& map) override;

    double length() const { return p1.distance(p2); }

    Point p1;
    Point p2;
};

} // namespace geometry2D
