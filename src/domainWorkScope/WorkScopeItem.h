// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainWorkScope/WorkScopeBaseElement.h"
#include "model/objects/IContainer.h"

namespace domainWorkScope {

/// An element of a bill of quantities that holds further elements: the bill of quantities
/// itself, its categories and items, and their texts; the element type code tells them apart.
class WorkScopeItem : public WorkScopeBaseElement, public model::IContainer
{
public:
    /// Appended to the parent when one is given.
    WorkScopeItem(
        model::IContainer* parent, const QString& id, const QString& name, int elementType);

    /// The item itself.
    model::IObject* object() const override { return WorkScopeBaseElement::object(); }
    /// True exactly for a blank name, as for every container.
    bool acceptsKey(const model::PropertyTypeKey& key) const override
    {
        return model::hasBlankName(key);
    }
    bool acceptsDropOnProperty(const model::PropertyTypeKey&) const override { return false; }
};

} // namespace domainWorkScope
