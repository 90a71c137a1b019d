// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScope/WorkScopeBaseElement.h"

#include "model/values/domains.h"

namespace domainWorkScope {

WorkScopeBaseElement::WorkScopeBaseElement(
    model::IContainer* parent, const QString& id, const QString& name, int elementType)
    : model::Element(parent, id, name)
    , m_elementType(elementType)
{ }

int WorkScopeBaseElement::domainType() const { return model::DomainBoq; }

bool WorkScopeBaseElement::acceptsKey(const model::PropertyTypeKey&) const { return false; }

bool WorkScopeBaseElement::acceptsDropOnProperty(const model::PropertyTypeKey&) const
{
    return false;
}

} // namespace domainWorkScope
