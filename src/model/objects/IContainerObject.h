// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

class IContainer;
class IObject;
class PropertyTypeKey;

/// Membership of an object in a project's ordered tree: its parent container and position. It is
/// a virtual base, so a class that is both an element and a container has exactly one membership.
/// The tree does not own its members; a member leaves its container when it is destroyed.
class IContainerObject
{
public:
    /// Registers in the parent when one is given (counted or not, see IContainer::addChild).
    /// Classes that reach this base through Element, IContainer or HierarchyProxy register through
    /// those constructors instead.
    explicit IContainerObject(IContainer* parent = nullptr, bool counted = true);
    /// Leaves the parent container, so it never keeps a pointer to a destroyed member.
    virtual ~IContainerObject();
    IContainerObject(const IContainerObject&) = delete;
    IContainerObject& operator=(const IContainerObject&) = delete;

    /// The object this member stands for: an element itself, null for a pure container, the
    /// target for a proxy.
    virtual IObject* object() const = 0;
    /// Whether a value of the property type may be given to this member.
    virtual bool acceptsKey(const PropertyTypeKey& key) const = 0;
    /// Whether this member's cell in the column of the property type accepts drops.
    virtual bool acceptsDropOnProperty(const PropertyTypeKey& column) const = 0;
    virtual IContainer* parent() const { return m_parent; }
    /// Records the parent pointer only; the container operations use it.
    virtual void setParent(IContainer* parent) { m_parent = parent; }
    /// Position in the parent's child list, -1 without parent.
    virtual int indexInParent() const;

    /// Leaves the old parent and joins the new one (counted); nothing when it does not change or
    /// when the new parent lies below this member.
    void moveTo(IContainer* newParent);
    /// The same, inserting at the position.
    void moveTo(IContainer* newParent, int position);
    /// True when the container is met walking up the chain of parents.
    bool isDescendantOf(const IContainer* container) const;

private:
    IContainer* m_parent = nullptr;
};

/// The rule of containers and proxies for acceptsKey: true exactly for a blank name.
bool hasBlankName(const PropertyTypeKey& key);

} // namespace model
