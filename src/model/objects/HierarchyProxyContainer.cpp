// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/HierarchyProxyContainer.h"

namespace model {

// The proxy part registers in the parent; the container part must not register a second time.
HierarchyProxyContainer::HierarchyProxyContainer(IContainer* parent)
    : HierarchyProxy(parent)
    , IContainer(nullptr)
{ }

} // namespace model
