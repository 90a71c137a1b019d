// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Element.h"

namespace domainQA {

/// The base of every node of a check model (folders, check runs, check items and results): an
/// element of the model-check domain.
class CheckBaseElement : public model::Element
{
public:
    /// A node with a new UUID as ID and an empty name, appended to the parent when one is given.
    explicit CheckBaseElement(model::IContainer* parent = nullptr);
    CheckBaseElement(model::IContainer* parent, const QString& id, const QString& name);

    /// The model-check domain.
    int domainType() const override;
    bool acceptsKey(const model::PropertyTypeKey& key) const override;
    bool acceptsDropOnProperty(const model::PropertyTypeKey& column) const override;
};

} // namespace domainQA
