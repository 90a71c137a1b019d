// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/SelectionSetsContainer.h"

#include "basic/identifiers.h"
#include "model/objects/HierarchyProxy.h"
#include "model/objects/IObject.h"

namespace domainGeometry3D {

SelectionSetsContainer::SelectionSetsContainer(
    model::IContainer* parent, const QString& id, const QString& name)
    : GeometricContainer(parent, id, name)
{ }

bool SelectionSetsContainer::acceptsKey(const model::PropertyTypeKey& key) const
{
    return model::hasBlankName(key);
}

bool SelectionSetsContainer::acceptsDropOnProperty(const model::PropertyTypeKey& column) const
{
    return model::hasBlankName(column);
}

void SelectionSetsContainer::setName(const QString& name)
{
    if (name != this->name())
        GeometricContainer::setName(name);
}

void SelectionSetsContainer::childrenChanged()
{
    if (!m_quietChanges)
        setChangeState(2);
}

int SelectionSetsContainer::addSelectionSet(model::IContainerObject* source)
{
    deleteAllChildren();
    auto* sourceList = dynamic_cast<model::IContainer*>(source);
    if (!sourceList)
        return 0;
    copyChildren(sourceList, this);
    return sourceList->children().size();
}

void SelectionSetsContainer::copyChildren(model::IContainer* source, model::IContainer* target)
{
    for (model::IContainerObject* child : source->children()) {
        model::IObject* object = child->object();
        if (auto* childList = dynamic_cast<model::IContainer*>(child)) {
            const QString name = object ? object->name() : QStringLiteral("newContainer");
            auto* nested = new SelectionSetsContainer(target, basic::newUuidString(), name);
            copyChildren(childList, nested);
        } else {
            auto* proxy = new model::HierarchyProxy(target);
            proxy->setTarget(object);
        }
    }
}

} // namespace domainGeometry3D
