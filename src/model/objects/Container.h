// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"

namespace model {

/// An element that is at the same time an ordered container of further members: the base of
/// the group nodes of the domains and of the filtered trees. It belongs to no domain itself.
class Container : public Element, public IContainer
{
public:
    /// A new container with a fresh identifier, registered in the parent when one is given
    /// (counted or not).
    explicit Container(IContainer* parent = nullptr, bool counted = true);
    Container(IContainer* parent, const QString& id, const QString& name, bool counted = true);

    int domainType() const override { return 0; }

    /// The container itself.
    IObject* object() const override { return Element::object(); }
    /// True exactly for a blank name.
    bool acceptsKey(const PropertyTypeKey& key) const override { return hasBlankName(key); }
    bool acceptsDropOnProperty(const PropertyTypeKey& column) const override { return false; }
};

} // namespace model
