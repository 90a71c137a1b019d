// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Element.h"

namespace domainWorkScope {

/// Element type codes of the bill-of-quantities domain.
enum eElementType {
    ElementUnknown = 0,
    ElementCategory = 1,
    ElementItem = 2,
    ElementMarkupItem = 3,
    ElementRemark = 4,
    ElementPerformanceDescription = 5,
    ElementSubDescription = 6,
    ElementIntern = 7,
    ElementAddText = 8,
    ElementTakeOffSheet = 9,
    ElementTakeOffRow = 10,
    /// The bill of quantities itself: the root item of a work-scope model.
    ElementBoQ = 11
};

/// The base of every element of a bill of quantities: an element of the bill-of-quantities
/// domain with its element type code (eElementType).
class WorkScopeBaseElement : public model::Element
{
public:
    /// Appended to the parent when one is given.
    WorkScopeBaseElement(
        model::IContainer* parent, const QString& id, const QString& name, int elementType);

    /// The bill-of-quantities domain, for every element.
    int domainType() const override;
    bool acceptsKey(const model::PropertyTypeKey& key) const override;
    bool acceptsDropOnProperty(const model::PropertyTypeKey& column) const override;

    /// The element type code (eElementType).
    int elementTypeCode() const { return m_elementType; }
    void setElementTypeCode(int code) { m_elementType = code; }

    /// Whether the element may be placed under the container: only under another work-scope
    /// element, never under itself, nor under an item of a type that holds no elements
    /// (unknown, remark, descriptions, additional text); sheets only under items and markup
    /// items; rows only under those or under a sheet.
    bool canBeChildOf(const model::IContainer* container) const;

private:
    int m_elementType = ElementUnknown;
};

} // namespace domainWorkScope
