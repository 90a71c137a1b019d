// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace domainClashDetection {

class ClashDetectionResultItem;

/// What the project offers the clash detection beyond its domain project: turning clash
/// results into geometry (intersection lines, clearance spaces).
class IClashDetectionTools
{
public:
    virtual ~IClashDetectionTools() = default;
    /// The intersection lines of each result as one lines element.
    virtual void createIntersectionLines(const QList<ClashDetectionResultItem*>& results) = 0;
    /// The clearance spaces of each result as one surface.
    virtual void createClearanceSpaceClashes(const QList<ClashDetectionResultItem*>& results) = 0;
};

} // namespace domainClashDetection
