// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQto/QtoElements.h"

#include "model/values/domains.h"

namespace domainQto {

QtoBaseElement::QtoBaseElement(model::IContainer* parent, const QString& id, const QString& name,
    const QString& businessKey, const QString& originId, const QString& originCatalogId,
    const QString& originCatalogBk)
    : model::Element(parent, id, name)
    , m_businessKey(businessKey)
    , m_originId(originId)
    , m_originCatalogId(originCatalogId)
    , m_originCatalogBk(originCatalogBk)
{ }

int QtoBaseElement::domainType() const { return model::DomainQto; }

// The element part registers in the parent; the container part must not register a second time.
Container::Container(model::IContainer* parent, const QString& id, const QString& name,
    const QString& shortName, const QString& businessKey, const QString& originId,
    const QString& originCatalogId, const QString& originCatalogBk)
    : QtoBaseElement(parent, id, name, businessKey, originId, originCatalogId, originCatalogBk)
    , model::IContainer(nullptr)
    , m_shortName(shortName)
{ }

ConstructionElement::ConstructionElement(model::IContainer* parent, const QString& id,
    const QString& name, const QString& businessKey, const QString& originId,
    const QString& originCatalogId, const QString& originCatalogBk,
    const QString& componentGroupName, bool isDynamic)
    : QtoBaseElement(parent, id, name, businessKey, originId, originCatalogId, originCatalogBk)
    , m_componentGroupName(componentGroupName)
    , m_isDynamic(isDynamic)
{ }

} // namespace domainQto
