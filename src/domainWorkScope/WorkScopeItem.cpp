// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScope/WorkScopeItem.h"

namespace domainWorkScope {

// The element part registers in the parent; the container part must not register a second time.
WorkScopeItem::WorkScopeItem(
    model::IContainer* parent, const QString& id, const QString& name, int elementType)
    : WorkScopeBaseElement(parent, id, name, elementType)
    , model::IContainer(nullptr)
{ }

} // namespace domainWorkScope
