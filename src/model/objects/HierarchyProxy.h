// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IContainerObject.h"
#include "model/objects/IProxy.h"

namespace model {

/// A tree member that stands for an object of another tree without owning it (references below a
/// project's root, leaves of filtered trees). The owner sets the target after construction.
class HierarchyProxy : public virtual IContainerObject, public IProxy
{
public:
    /// Registers in the parent (counted) when one is given; no target yet.
    explicit HierarchyProxy(IContainer* parent = nullptr);

    IObject* target() const { return m_target; }
    void setTarget(IObject* target) { m_target = target; }

    /// The target.
    IObject* object() const override { return m_target; }
    /// True exactly for a blank name.
    bool acceptsKey(const PropertyTypeKey& key) const override { return hasBlankName(key); }
    bool acceptsDropOnProperty(const PropertyTypeKey& column) const override { return false; }

private:
    IObject* m_target = nullptr;
};

} // namespace model
