// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IContainer.h"

#include "model/objects/Element.h"
#include "model/objects/IProxy.h"

namespace model {

IContainer::IContainer(IContainer* parent)
{
    if (parent)
        parent->addChild(this, true);
}

IContainer::~IContainer()
{
    for (IContainerObject* child : qAsConst(m_childList)) {
        if (child->parent() == this)
            child->setParent(nullptr);
    }
}

QList<IContainerObject*> IContainer::children() const { return m_childList.toList(); }

IContainerObject* IContainer::childAt(int i) const
{
    return i >= 0 && i < m_childList.size() ? m_childList.at(i) : nullptr;
}

void IContainer::swapChildren(int i, int j)
{
    if (i == j || i < 0 || j < 0 || i >= m_childList.size() || j >= m_childList.size())
        return;
    std::swap(m_childList[i], m_childList[j]);
    childrenChanged();
}

void IContainer::insertChild(IContainerObject* child, int position)
{
    if (!child || child->parent() != this)
        return;
    const int current = m_childList.indexOf(child);
    if (current < 0 || current == position || position < 0 || position > m_childList.size())
        return;
    m_childList.remove(current);
    m_childList.insert(current < position ? position - 1 : position, child);
    childrenChanged();
}

bool IContainer::canHold(const IContainerObject* child) const
{
    if (!child)
        return false;
    for (const IContainerObject* member = this; member; member = member->parent()) {
        if (member == child)
            return false;
    }
    return true;
}

void IContainer::addChild(IContainerObject* child, bool counted)
{
    if (!child || child->parent() == this || !canHold(child))
        return;
    if (IContainer* oldParent = child->parent())
        oldParent->removeChild(child);
    if (counted) {
        m_childList.insert(m_countedChildren, child);
        ++m_countedChildren;
    } else {
        m_childList.append(child);
    }
    child->setParent(this);
    notifyAdded(child);
}

void IContainer::insertChildAt(int position, IContainerObject* child)
{
    if (!child || child->parent() == this || !canHold(child))
        return;
    if (IContainer* oldParent = child->parent())
        oldParent->removeChild(child);
    position = qBound(0, position, m_childList.size());
    m_childList.insert(position, child);
    child->setParent(this);
    if (position <= m_countedChildren)
        ++m_countedChildren;
    notifyAdded(child);
}

void IContainer::removeChild(IContainerObject* child)
{
    const int index = m_childList.indexOf(child);
    if (index < 0)
        return;
    m_childList.remove(index);
    if (index < m_countedChildren)
        --m_countedChildren;
    child->setParent(nullptr);
    notifyRemoved(child);
}

int IContainer::indexOf(const IContainerObject* child) const
{
    return m_childList.indexOf(const_cast<IContainerObject*>(child));
}

IObject* IContainer::objectAt(int i) const
{
    IContainerObject* child = childAt(i);
    return child ? child->object() : nullptr;
}

void IContainer::clearChildren()
{
    for (IContainerObject* child : qAsConst(m_childList)) {
        if (child->parent() == this)
            child->setParent(nullptr);
    }
    m_childList.clear();
    m_countedChildren = 0;
    childrenChanged();
}

void IContainer::collectOwnedMembers(QList<IContainerObject*>& out) const
{
    // Goes by the counted entries themselves, not by count(): a subclass may answer count() with
    // a narrower number (a surface counts its parts, not its openings) but still owns them all.
    for (int i = 0; i < m_countedChildren; ++i) {
        IContainerObject* child = m_childList.at(i);
        out.append(child);
        if (auto* container = dynamic_cast<IContainer*>(child))
            container->collectOwnedMembers(out);
    }
}

void IContainer::deleteAllChildren()
{
    QList<IContainerObject*> members;
    collectOwnedMembers(members);
    // Detach the direct children first: deleting them then does not search this list, and a
    // deleted container detaches its own children, so no member is removed from a list twice.
    for (IContainerObject* child : qAsConst(m_childList)) {
        if (child->parent() == this)
            child->setParent(nullptr);
    }
    m_childList.clear();
    m_countedChildren = 0;
    for (IContainerObject* member : qAsConst(members))
        delete member;
    childrenChanged();
}

void IContainer::setChangeState(int state)
{
    if (state == 2 && m_changeState < 2) {
        for (IContainer* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
            if (!dynamic_cast<IContainer*>(ancestor->object()))
                break;
            ancestor->m_changeState = 2;
        }
    }
    m_changeState = state;
}

void IContainer::setChildAddedCallback(void* context, ChildCallback callback)
{
    m_addedContext = context;
    m_childAdded = callback;
}

void IContainer::setChildRemovedCallback(void* context, ChildCallback callback)
{
    m_removedContext = context;
    m_childRemoved = callback;
}

void IContainer::notifyAdded(IContainerObject* child)
{
    if (m_childAdded)
        m_childAdded(m_addedContext, this, child);
    childrenChanged();
}

void IContainer::notifyRemoved(IContainerObject* child)
{
    if (m_childRemoved)
        m_childRemoved(m_removedContext, this, child);
    childrenChanged();
}

Element* IContainer::findElement(const QString& id)
{
    if (auto* self = dynamic_cast<Element*>(static_cast<IContainerObject*>(this))) {
        if (self->id() == id)
            return self;
    }
    for (int i = 0; i < count(); ++i) {
        IContainerObject* child = childAt(i);
        if (auto* element = dynamic_cast<Element*>(child)) {
            if (element->id() == id)
                return element;
        }
        if (auto* container = dynamic_cast<IContainer*>(child)) {
            if (Element* found = container->findElement(id))
                return found;
        }
    }
    return nullptr;
}

IProxy* IContainer::findProxy(const IProxy* proxy)
{
    if (!proxy)
        return nullptr;
    for (int i = 0; i < count(); ++i) {
        IContainerObject* child = childAt(i);
        auto* childProxy = dynamic_cast<IProxy*>(child);
        if (childProxy == proxy)
            return childProxy;
        if (auto* container = dynamic_cast<IContainer*>(child)) {
            if (IProxy* found = container->findProxy(proxy))
                return found;
        }
    }
    return nullptr;
}

int IContainer::nestingDepth(int depth) const
{
    int result = count() > 0 ? depth + 1 : depth;
    for (int i = 0; i < count(); ++i) {
        if (auto* container = dynamic_cast<const IContainer*>(childAt(i)))
            result = qMax(result, container->nestingDepth(depth + 1));
    }
    return result;
}

} // namespace model
