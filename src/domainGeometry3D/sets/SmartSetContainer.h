// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/sets/GroupByPropertyListConfig.h"

#include <QDateTime>

#include <memory>
#include <vector>

namespace domainGeometry3D {

class RuleBase;

/// A selection set whose content is computed: an ordered list of rules, the grouping options
/// handed to each of them, and the times it was created and last updated. An update discards
/// the set's element references and fills it again from the rules; between updates it keeps
/// the stored content like any other set.
class SmartSetContainer : public SelectionSetsContainer
{
public:
    /// Created and updated now.
    SmartSetContainer(model::IContainer* parent, const QString& id, const QString& name);
    ~SmartSetContainer() override;

    const std::vector<std::unique_ptr<RuleBase>>& rules() const { return m_rules; }
    void appendRule(std::unique_ptr<RuleBase> rule);
    void clearRules();

    QDateTime created() const { return m_created; }
    void setCreated(const QDateTime& created) { m_created = created; }
    QDateTime updated() const { return m_updated; }
    void setUpdated(const QDateTime& updated) { m_updated = updated; }

    GroupByPropertyListConfig groupConfig;

private:
    std::vector<std::unique_ptr<RuleBase>> m_rules;
    QDateTime m_updated;
    QDateTime m_created;
};

} // namespace domainGeometry3D
