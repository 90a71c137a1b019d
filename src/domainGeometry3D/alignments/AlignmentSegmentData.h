// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3D {

/// One segment of an alignment as a stored form describes it, handed by the stored-form
/// readers to ObjectAlignment::setGeometryFromData. Point references are positions in the
/// stored vertex list, -1 for a point the segment does not have.
struct AlignmentSegmentData
{
    /// "line", "curve" or "spiral" in any letter case; anything else is an undefined segment.
    QString type;
    int start = -1;
    int end = -1;
    int center = -1;
    int intersect = -1;
    double length = 0.0;
    /// The radius of a curve, the start radius of a spiral.
    double radius = 0.0;
    double radiusEnd = 0.0;
};

} // namespace domainGeometry3D
