// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScope/WorkScopeBaseElement.h"

#include "domainWorkScope/QuantityItem.h"
#include "domainWorkScope/WorkScopeItem.h"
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

bool WorkScopeBaseElement::canBeChildOf(const model::IContainer* container) const
{
    const auto* parent = dynamic_cast<const WorkScopeBaseElement*>(container);
    if (!parent || parent == this)
        return false;
    const int parentType = parent->elementTypeCode();
    const bool parentIsItem = dynamic_cast<const WorkScopeItem*>(parent) != nullptr;
    if (parentIsItem) {
        switch (parentType) {
        case ElementUnknown:
        case ElementRemark:
        case ElementPerformanceDescription:
        case ElementSubDescription:
        case ElementAddText:
            return false;
        default:
            break;
        }
    }
    const bool underPosition
        = parentIsItem && (parentType == ElementItem || parentType == ElementMarkupItem);
    if (dynamic_cast<const QuantitySheet*>(this))
        return underPosition;
    if (dynamic_cast<const QuantityRow*>(this))
        return underPosition || dynamic_cast<const QuantitySheet*>(parent);
    return true;
}

} // namespace domainWorkScope
