// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScope/QuantityItem.h"

namespace domainWorkScope {

// The element part registers in the parent; the container part must not register a second time.
QuantitySheet::QuantitySheet(model::IContainer* parent, const QString& id, const QString& name)
    : QuantityItem(parent, id, name, ElementTakeOffSheet)
    , model::IContainer(nullptr)
{ }

QuantityRow::QuantityRow(model::IContainer* parent, const QString& id, const QString& name)
    : QuantityItem(parent, id, name, ElementTakeOffRow)
{ }

} // namespace domainWorkScope
