// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainClashDetection {

/// What the project offers the clash detection beyond its domain project: turning clash
/// results into geometry (intersection lines, clearance spaces).
class IClashDetectionTools
{
public:
    virtual ~IClashDetectionTools() = default;
};

} // namespace domainClashDetection
