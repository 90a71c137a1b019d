// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainWorkScope/WorkScopeBaseElement.h"
#include "model/objects/IContainer.h"

namespace domainWorkScope {

/// The common base of the quantity take-off elements of a bill: sheets and their rows.
class QuantityItem : public WorkScopeBaseElement
{
public:
    using WorkScopeBaseElement::WorkScopeBaseElement;
};

/// A quantity take-off sheet of an item; its children are quantity rows. Element type
/// ElementTakeOffSheet.
class QuantitySheet : public QuantityItem, public model::IContainer
{
public:
    /// Appended to the parent when one is given.
    QuantitySheet(model::IContainer* parent, const QString& id, const QString& name);

    /// The sheet itself.
    model::IObject* object() const override { return QuantityItem::object(); }
    bool acceptsKey(const model::PropertyTypeKey& key) const override
    {
        return QuantityItem::acceptsKey(key);
    }
    bool acceptsDropOnProperty(const model::PropertyTypeKey&) const override { return false; }
};

/// One take-off row of a sheet; its name is its formula text. Element type ElementTakeOffRow.
class QuantityRow : public QuantityItem
{
public:
    /// Appended to the parent when one is given.
    QuantityRow(model::IContainer* parent, const QString& id, const QString& name);
};

} // namespace domainWorkScope
