// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/project/CoreAPI.h"

namespace domainBim {

/// The script API of automation runs and of the clash and check result scripts (their
/// orvaneAPI): the core API on the same BIM project, which it does not own.
class AutomationAPI : public CoreAPI
{
    Q_OBJECT

public:
    /// automationEngine is set for the API object of an automation engine, clear for the
    /// others.
    AutomationAPI(BimProject* project, bool automationEngine, QObject* parent = nullptr);

    bool isAutomationEngine() const { return m_automationEngine; }

private:
    bool m_automationEngine;
};

} // namespace domainBim
