// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/persistence/containerIds.h"

#include "domainQA/ObjectCheckResult.h"
#include "model/objects/IContainer.h"
#include "model/objects/IObject.h"
#include "model/objects/IdIndexMapper.h"

namespace domainBim {

void registerContainerIds(const model::IContainer& container, model::IdIndexMapper& mapper)
{
    for (int i = 0; i < container.count(); ++i) {
        model::IContainerObject* child = container.childAt(i);
        if (model::IObject* object = child->object())
            mapper.indexOf(object->id());
        if (auto* result = dynamic_cast<domainQA::ObjectCheckResult*>(child)) {
            if (model::IObject* checked = result->checkedElement())
                mapper.indexOf(checked->id());
        }
        // The child's own list, not a proxy's target: members hang in one tree, so the walk
        // ends, and a target is numbered where it hangs itself.
        if (auto* subContainer = dynamic_cast<model::IContainer*>(child))
            registerContainerIds(*subContainer, mapper);
    }
}

} // namespace domainBim
