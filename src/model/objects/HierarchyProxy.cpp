// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/HierarchyProxy.h"

#include "model/objects/IContainer.h"

namespace model {

HierarchyProxy::HierarchyProxy(IContainer* parent)
{
    if (parent)
        parent->addChild(this, true);
}

} // namespace model
