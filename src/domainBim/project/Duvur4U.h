// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainActivities/IActivityTools.h"
#include "domainBim/project/CalculationConfig.h"

namespace domainBim {

class BimProject;

/// The 4D tools of a BIM project: what the activities domain asks of the project as a whole
/// (schedule calculation over process components, the building structure and calendars). The
/// project is not owned.
class Duvur4U : public domainActivities::IActivityTools
{
public:
    explicit Duvur4U(BimProject* project)
        : m_project(project)
    { }

    BimProject* project() const { return m_project; }
    /// The schedule calculation configuration, read from and written to the global folder.
    CalculationConfig& calculationConfig() { return m_calculationConfig; }
    const CalculationConfig& calculationConfig() const { return m_calculationConfig; }

private:
    BimProject* m_project;
    CalculationConfig m_calculationConfig;
};

} // namespace domainBim
