// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "geometry/geometry2D/Point.h"

namespace geometry2D {

/// Axis-parallel rectangle given by two opposite corners, as the redlining rectangle of the 3D
/// view keeps it; its key/value form is {"x1", "y1", "x2", "y2"}.
class Rectangle : public basic::ISerializable
{
public:
    Rectangle() = default;
    Rectangle(const Point& p1, const Point& p2)
        : p1(p1)
        , p2(p2)
    { }

    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// False, leaving the rectangle unchanged, unless all four keys are present.
    bool read(const QVariantMap& map) override;

    Point p1;
    Point p2;
};

} // namespace geometry2D
