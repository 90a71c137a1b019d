// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IContainerObject.h"

#include "model/objects/IContainer.h"
#include "model/values/PropertyTypeKey.h"

namespace model {

IContainerObject::IContainerObject(IContainer* parent, bool counted)
{
    if (parent)
        parent->addChild(this, counted);
}

IContainerObject::~IContainerObject()
{
    if (m_parent)
        m_parent->removeChild(this);
}

int IContainerObject::indexInParent() const { return m_parent ? m_parent->indexOf(this) : -1; }

void IContainerObject::moveTo(IContainer* newParent)
{
    // A move into the member's own subtree is refused before it leaves its parent.
    if (newParent == m_parent || (newParent && !newParent->canHold(this)))
        return;
    if (m_parent)
        m_parent->removeChild(this);
    if (newParent)
        newParent->addChild(this, true);
}

void IContainerObject::moveTo(IContainer* newParent, int position)
{
    if (newParent == m_parent || (newParent && !newParent->canHold(this)))
        return;
    if (m_parent)
        m_parent->removeChild(this);
    if (newParent)
        newParent->insertChildAt(position, this);
}

bool IContainerObject::isDescendantOf(const IContainer* container) const
{
    if (!container)
        return false;
    for (const IContainer* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor == container)
            return true;
    }
    return false;
}

bool hasBlankName(const PropertyTypeKey& key) { return key.name().trimmed().isEmpty(); }

} // namespace model
