// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IObject.h"
#include "model/values/PropertyTypeKey.h"

#include <QString>
#include <QVariantMap>

namespace model {

/// A rule that links objects of a project's own domain (the left side, for example tasks) to
/// objects of its linked domain (the right side, the building-model objects) by value: a left
/// and a right object belong together when the left property's value of the one equals the
/// right property's value of the other. A property name that contains "[[" is a pattern: each
/// "[[token]]" stands for the object's name (token "name", any case) or for the text of the
/// object's property named by the token; the rest is taken literally. A rule takes effect for an
/// element when it is assigned to the element or to one of its ancestors.
class LinkRule : public IObject
{
public:
    /// An active rule with that ID, an empty name and both properties undefined.
    LinkRule(int domainType, const QString& id);
    /// A rule from its variant-map form ("ID", "active", "Name", "PropertyLeft",
    /// "PropertyRight"); a missing "active" makes it inactive.
    LinkRule(int domainType, const QVariantMap& map);

    const QString& id() const override { return m_id; }
    const QString& name() const override { return m_name; }
    /// Assigns the name; the link-rule model makes it unique first.
    void setName(const QString& name) override { m_name = name; }
    /// The domain of the project that owns the rule.
    int domainType() const override { return m_domainType; }

    const PropertyTypeKey& propertyLeft() const { return m_propertyLeft; }
    void setPropertyLeft(const PropertyTypeKey& key) { m_propertyLeft = key; }
    const PropertyTypeKey& propertyRight() const { return m_propertyRight; }
    void setPropertyRight(const PropertyTypeKey& key) { m_propertyRight = key; }
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    /// Whether a property name is a pattern rather than a property type's name.
    static bool isPattern(const QString& propertyName);

private:
    QString m_id;
    QString m_name;
    PropertyTypeKey m_propertyLeft;
    PropertyTypeKey m_propertyRight;
    bool m_active = true;
    int m_domainType;
};

} // namespace model
