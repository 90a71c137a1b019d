// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <QDateTime>

#include <memory>

namespace model {
class IContainer;
}

namespace domainWorkScope {
class WorkScopeItem;
class WorkScopeProject;
} // namespace domainWorkScope

namespace domainBim {

class DataProviderBoq;

/// The bill-of-quantities domain of the BIM project: its work-scope project and data provider,
/// the bills of quantities it creates as documents of the project, and the conversion of
/// geometry container trees into work-scope items.
class DomainBoq : public DomainBase
{
public:
    explicit DomainBoq(BimProject* project);
    ~DomainBoq() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty bill of quantities, its root named (unless the name is empty), marked
    /// updated, entered in the document list (kind 6) and logged.
    model::IModel* createModel(const QString& name) override;

    /// Turns the container's tree into work-scope items below the parent item: each geometric
    /// sub-container becomes an item with a new ID and its name (kind 2 when it received no
    /// items, else 1), and every other child is linked to the item its container became (the
    /// parent item for the container's own children), with the user name and time.
    void createWorkScopeItems(model::IContainer* container, domainWorkScope::WorkScopeItem* parent);

    domainWorkScope::WorkScopeProject& workScopeProject() const { return *m_domainProject; }

private:
    void createItemsBelow(model::IContainer* container, domainWorkScope::WorkScopeItem* parent,
        const QString& user, const QDateTime& time);

    std::unique_ptr<domainWorkScope::WorkScopeProject> m_domainProject;
    std::unique_ptr<DataProviderBoq> m_provider;
};

} // namespace domainBim
