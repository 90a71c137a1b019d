// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IContainerObject.h"

#include <QList>
#include <QString>
#include <QVector>

namespace model {

class Element;
class IObject;
class IProxy;

/// An ordered list of tree members. The leading count() entries are the counted children that
/// every walk visits; members added uncounted follow them and are reached only through
/// children(), childAt() and indexOf(). The container never owns its members except in
/// deleteAllChildren(); destroying it detaches the members it still holds.
class IContainer : public virtual IContainerObject
{
public:
    /// Called as function(context, container, child) after a child was inserted or removed.
    using ChildCallback = void (*)(void* context, IContainer* container, IContainerObject* child);

    /// Registers in the parent (counted) when one is given.
    explicit IContainer(IContainer* parent = nullptr);
    /// Detaches the members still in the list; they are not deleted.
    ~IContainer() override;

    /// The number of counted children.
    virtual int count() const { return m_countedChildren; }
    /// All entries, counted and uncounted.
    virtual QList<IContainerObject*> children() const;
    /// The entry at i; null outside the list.
    virtual IContainerObject* childAt(int i) const;
    /// Exchanges two entries; nothing for equal or out-of-range positions.
    virtual void swapChildren(int i, int j);
    /// Moves a child of this container to a new position among its siblings (the position counts
    /// the child itself, so moving down lands one place before it). Counting is not changed.
    virtual void insertChild(IContainerObject* child, int position);
    /// Hook called after every change of the child list.
    virtual void childrenChanged() { }

    IObject* object() const override { return nullptr; }
    bool acceptsKey(const PropertyTypeKey& key) const override { return hasBlankName(key); }
    bool acceptsDropOnProperty(const PropertyTypeKey& column) const override { return false; }

    /// Takes the child out of its old container and inserts it: counted ones after the counted
    /// children, uncounted ones at the end. Nothing when it already is a child here, and nothing
    /// when the child is this container or one of its ancestors (that would make a cycle).
    void addChild(IContainerObject* child, bool counted = true);
    /// Takes the child out of its old container and inserts it at the position, clamped to the
    /// list; it counts when the position is not behind the counted children.
    void insertChildAt(int position, IContainerObject* child);
    /// Takes the first entry of the child out of the list and clears its parent.
    void removeChild(IContainerObject* child);
    int indexOf(const IContainerObject* child) const;
    /// The object of the child at i, null outside the list.
    IObject* objectAt(int i) const;
    /// Empties the list; the former children are detached (their parent becomes null).
    void clearChildren();
    /// Deletes every counted member below the container, at any depth, and empties the list.
    void deleteAllChildren();
    /// Whether the member may become a child: not null and neither this container nor one of
    /// its ancestors.
    bool canHold(const IContainerObject* child) const;

    /// 0 at construction; 1 after loading; 2 changed. Setting 2 on a container below 2 first
    /// marks its element-container ancestors changed.
    void setChangeState(int state);
    int changeState() const { return m_changeState; }
    /// A number the core does not interpret.
    int extraValue() const { return m_extraValue; }
    void setExtraValue(int value) { m_extraValue = value; }

    void setChildAddedCallback(void* context, ChildCallback callback);
    void setChildRemovedCallback(void* context, ChildCallback callback);

    /// The container itself when it is an element with the ID, else the first counted member
    /// below it (depth first) that is; null when none is.
    Element* findElement(const QString& id);
    /// The proxy when it is a counted member below this container, else null.
    IProxy* findProxy(const IProxy* proxy);
    /// depth + 1 when the container has counted children, or more for deeper nesting.
    int nestingDepth(int depth) const;

private:
    void notifyAdded(IContainerObject* child);
    void notifyRemoved(IContainerObject* child);
    /// Appends every counted entry below the container, at any depth, parents before children.
    void collectOwnedMembers(QList<IContainerObject*>& out) const;

    QVector<IContainerObject*> m_childList;
    int m_countedChildren = 0;
    void* m_addedContext = nullptr;
    ChildCallback m_childAdded = nullptr;
    void* m_removedContext = nullptr;
    ChildCallback m_childRemoved = nullptr;
    int m_changeState = 0;
    int m_extraValue = 0;
};

} // namespace model
