// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/HierarchyProxyContainer.h"

namespace model {

// The proxy part registers in the parent; the container part must not register a second time.
HierarchyProxyContainer::HierarchyProxyContainer(IContainer* parent)
    : HierarchyProxy(parent)
    , IContainer(nullptr)
{ }

void ProxyTreeDeleter::operator()(HierarchyProxyContainer* root) const
{
    if (!root)
        return;
    root->deleteAllChildren();
    delete root;
}

} // namespace model
