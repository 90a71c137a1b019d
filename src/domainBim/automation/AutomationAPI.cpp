// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/AutomationAPI.h"

namespace domainBim {

AutomationAPI::AutomationAPI(BimProject* project, bool automationEngine, QObject* parent)
    : CoreAPI(project, parent)
    , m_automationEngine(automationEngine)
{ }

} // namespace domainBim
