// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQA/CheckBaseElement.h"

#include "model/values/domains.h"

namespace domainQA {

CheckBaseElement::CheckBaseElement(model::IContainer* parent)
    : model::Element(parent)
{ }

CheckBaseElement::CheckBaseElement(
    model::IContainer* parent, const QString& id, const QString& name)
    : model::Element(parent, id, name)
{ }

int CheckBaseElement::domainType() const { return model::DomainQa; }

bool CheckBaseElement::acceptsKey(const model::PropertyTypeKey&) const { return false; }

bool CheckBaseElement::acceptsDropOnProperty(const model::PropertyTypeKey&) const { return false; }

} // namespace domainQA
