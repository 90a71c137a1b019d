// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainActivities {

/// The 4D tools a project offers to the activities domain (schedule calculation over process
/// components, the building structure and calendars).
class IActivityTools
{
public:
    virtual ~IActivityTools() = default;
};

} // namespace domainActivities
