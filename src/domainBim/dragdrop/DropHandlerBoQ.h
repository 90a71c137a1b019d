// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/dragdrop/DropHandlerDomainBase.h"

#include <QDateTime>

namespace model {
class IContainer;
class IObject;
} // namespace model

namespace domainWorkScope {
class WorkScopeItem;
}

namespace domainBim {

/// The drop handler of the work-scope panel, the tree of the bills of quantities. Bills, items,
/// quantity sheets and rows are moved or copied (with Ctrl) between bills; geometry containers
/// dragged from the object trees become bill items, or their geometry is linked to an item;
/// link rules are assigned to an item. A copied item is named "<name> - Copy".
class DropHandlerBoQ : public DropHandlerDomainBase
{
public:
    using DropHandlerDomainBase::DropHandlerDomainBase;

    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        model::IContainerObject* target) override;
    bool canDrop(model::IContainerObject* target, const QDropEvent* event) const override;

private:
    /// Links the geometry entry of the ID to the item: a composite container or a single
    /// element itself, a plain container every geometric element below it.
    void linkGeometry(domainWorkScope::WorkScopeItem* item, const QString& id, const QString& user,
        const QDateTime& time) const;
    /// The object behind the geometry hierarchy's reference node with the identity; null when
    /// no node has it.
    model::IObject* hierarchyProxyObject(quintptr identity) const;
};

} // namespace domainBim
