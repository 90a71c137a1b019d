// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/SmartSetContainer.h"

#include "domainGeometry3D/sets/smartSetRules.h"

namespace domainGeometry3D {

SmartSetContainer::SmartSetContainer(
    model::IContainer* parent, const QString& id, const QString& name)
    : SelectionSetsContainer(parent, id, name)
{
    m_created = QDateTime::currentDateTime();
    m_updated = m_created;
}

SmartSetContainer::~SmartSetContainer() = default;

void SmartSetContainer::appendRule(std::unique_ptr<RuleBase> rule)
{
    if (rule)
        m_rules.push_back(std::move(rule));
}

void SmartSetContainer::clearRules() { m_rules.clear(); }

} // namespace domainGeometry3D
