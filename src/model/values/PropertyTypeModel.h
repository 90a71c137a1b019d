// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QList>
#include <QSet>
#include <QString>

namespace model {

/// The property types of one domain with the user's marks per type: active (only active types
/// can be shown as columns) and equal check. Marks are kept by key text, so a type that goes and
/// comes back keeps them. Before it sorts its rows the table makes itself current, and the
/// orderings of propertyTypeOrderings.h ask the current table for the marks.
class PropertyTypeModel
{
public:
    explicit PropertyTypeModel(int domainType);
    /// Stops being the current table.
    virtual ~PropertyTypeModel();
    PropertyTypeModel(const PropertyTypeModel&) = delete;
    PropertyTypeModel& operator=(const PropertyTypeModel&) = delete;

    int domainType() const { return m_domainType; }
    /// The domain's label shown in the property type tree; empty until the project sets it.
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    /// The domain's property types, in row order.
    const QList<PropertyTypeKey>& keys() const { return m_keys; }
    /// Replaces the list of types; the marks stay with their key texts.
    void setKeys(const QList<PropertyTypeKey>& keys) { m_keys = keys; }
    /// Every listed type.
    QSet<PropertyTypeKey> propertyTypeSet() const;
    QSet<PropertyTypeKey> activeKeySet() const;
    QSet<PropertyTypeKey> inactiveKeySet() const;
    /// The number of types less the number of inactive marks.
    int activeCount() const { return m_keys.size() - m_inactiveKeyTexts.size(); }
    int inactiveCount() const { return m_inactiveKeyTexts.size(); }

    /// True unless the type was made inactive.
    virtual bool isActive(const QString& keyText) const;
    void setActive(const QString& keyText, bool active);
    /// setActive for each key of the set.
    void setKeysActive(const QSet<PropertyTypeKey>& keys, bool active);
    /// Makes every type active, or every listed type inactive.
    void setAllActive(bool active);
    /// True when the type's equal check is on.
    virtual bool isEqualCheck(const QString& keyText) const;
    virtual void setEqualCheck(const QString& keyText, bool on);

    /// Makes this table the one whose marks the orderings use.
    void makeCurrent() const;
    /// The current table, or null.
    static const PropertyTypeModel* current();

private:
    int m_domainType;
    QString m_name;
    QList<PropertyTypeKey> m_keys;
    QSet<QString> m_inactiveKeyTexts;
    QSet<QString> m_equalCheckKeyTexts;
};

} // namespace model
