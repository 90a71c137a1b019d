// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"

#include <QList>
#include <QString>

namespace domainQto {

/// One building-element detail of a construction element: a priced line of the catalogue.
struct BuildingElementDetail
{
    QString objectId;
    bool active = false;
    QString mainKey;
    QString shortName;
    /// The calculation approach of the generation term.
    QString genCond;
    QString calcApproach;
    /// The quantity unit's name.
    QString unit;
    /// The price per unit.
    double cost = 0.0;
};

/// One variable of a construction element; its function text says how its value is found.
struct VariableHeader
{
    QString id;
    QString businessKey;
    QString name;
    QString orvaneFunction;
};

/// What the elements of the quantity take-off share: the keys that identify them in the
/// vendor's catalogue and where they came from. Appended to the parent when one is given.
class QtoBaseElement : public model::Element
{
public:
    QtoBaseElement(model::IContainer* parent, const QString& id, const QString& name,
        const QString& businessKey = QString(), const QString& originId = QString(),
        const QString& originCatalogId = QString(), const QString& originCatalogBk = QString());

    /// The quantity take-off domain.
    int domainType() const override;

    const QString& businessKey() const { return m_businessKey; }
    void setBusinessKey(const QString& key) { m_businessKey = key; }
    /// The catalogue row's object ID, or the source element's ID for a copy.
    const QString& originId() const { return m_originId; }
    void setOriginId(const QString& id) { m_originId = id; }
    /// The catalogue instance's object ID, or the source model's ID for a copy.
    const QString& originCatalogId() const { return m_originCatalogId; }
    void setOriginCatalogId(const QString& id) { m_originCatalogId = id; }
    /// The business key of the source catalogue.
    const QString& originCatalogBk() const { return m_originCatalogBk; }
    void setOriginCatalogBk(const QString& key) { m_originCatalogBk = key; }

private:
    QString m_businessKey;
    QString m_originId;
    QString m_originCatalogId;
    QString m_originCatalogBk;
};

/// A group of the catalogue (building-element group) or a model's root.
class Container : public QtoBaseElement, public model::IContainer
{
public:
    Container(model::IContainer* parent, const QString& id, const QString& name,
        const QString& shortName = QString(), const QString& businessKey = QString(),
        const QString& originId = QString(), const QString& originCatalogId = QString(),
        const QString& originCatalogBk = QString());

    model::IObject* object() const override { return Element::object(); }
    bool acceptsKey(const model::PropertyTypeKey& key) const override
    {
        return hasBlankName(key);
    }
    bool acceptsDropOnProperty(const model::PropertyTypeKey&) const override { return false; }

    const QString& shortName() const { return m_shortName; }
    void setShortName(const QString& name) { m_shortName = name; }

private:
    QString m_shortName;
};

/// A construction element of the catalogue: a leaf whose quantities come from the geometry
/// assigned to it. Its building-element details and variables come from the catalogue database
/// on first use and stay cached; until that reader exists they are whatever was set.
class ConstructionElement : public QtoBaseElement
{
public:
    ConstructionElement(model::IContainer* parent, const QString& id, const QString& name,
        const QString& businessKey = QString(), const QString& originId = QString(),
        const QString& originCatalogId = QString(), const QString& originCatalogBk = QString(),
        const QString& componentGroupName = QString(), bool isDynamic = false);

    const QString& componentGroupName() const { return m_componentGroupName; }
    void setComponentGroupName(const QString& name) { m_componentGroupName = name; }
    bool isDynamic() const { return m_isDynamic; }
    void setDynamic(bool dynamic) { m_isDynamic = dynamic; }
    /// The partner element's ID and its model's ID.
    const QString& refObjectId() const { return m_refObjectId; }
    void setRefObjectId(const QString& id) { m_refObjectId = id; }
    const QString& refModelId() const { return m_refModelId; }
    void setRefModelId(const QString& id) { m_refModelId = id; }

    const QList<BuildingElementDetail>& loadElementDetails() const { return m_details; }
    void setElementDetails(const QList<BuildingElementDetail>& details) { m_details = details; }
    const QList<VariableHeader>& loadVariableHeaders() const { return m_variables; }
    void setVariableHeaders(const QList<VariableHeader>& variables) { m_variables = variables; }

private:
    QString m_componentGroupName;
    bool m_isDynamic;
    QString m_refObjectId;
    QString m_refModelId;
    QList<BuildingElementDetail> m_details;
    QList<VariableHeader> m_variables;
};

} // namespace domainQto
