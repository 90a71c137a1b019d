#include "model/HierarchyProxy.h"

#include "model/IContainer.h"

namespace model {

HierarchyProxy::HierarchyProxy(IContainer* parent)
{
    if (parent)
        parent->addChild(this, true);
}

} // namespace model
