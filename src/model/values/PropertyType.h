// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QColor>
#include <QString>
#include <QVariant>

namespace model {

class IProperty;
class PropertyTypeRegistry;

/// A property type with its display name, unit, domains and inheritance flag. The process keeps
/// one registered record per key (see propertyTypeRegistry.h) to which every value points; other
/// instances are local copies whose edits are carried over to the registered record. The type is
/// also the factory of its value objects.
class PropertyType
{
public:
    /// Name "undefined", data type -1, no domains, inheritable; not registered.
    PropertyType();
    /// A local copy of the type; the type is registered (or its registered record updated) with
    /// these values.
    PropertyType(int dataType, const QString& name, int domains, const QString& unit,
        bool inheritable, bool creationFlag);
    /// A type of data type 0 for a data-type name that was not recognised, registered with that
    /// name as its source data-type name.
    PropertyType(const QString& name, int domains, const QString& unit, bool inheritable,
        const QString& sourceDataTypeName);
    /// Copies every field; the copy is a local record, never a registered one.
    PropertyType(const PropertyType& other);
    PropertyType& operator=(const PropertyType& other);
    ~PropertyType();

    const QString& name() const { return m_name; }
    int dataType() const { return m_dataType; }
    PropertyTypeKey key() const { return PropertyTypeKey(m_name, m_dataType); }
    QString keyText() const;
    const QString& displayName() const { return m_displayName; }
    const QString& unit() const { return m_unit; }
    /// The data-type name as written in a file when it was not a known one; empty otherwise.
    const QString& sourceDataTypeName() const { return m_sourceDataTypeName; }
    int domains() const { return m_domains; }
    bool isInheritable() const { return m_inheritable; }
    bool creationFlag() const { return m_creationFlag; }
    bool isChanged() const { return m_changed; }
    /// True for the record that the registry owns (live or hidden), false for local copies.
    bool isRegistryRecord() const { return m_registryOwned; }

    /// The display name, or the name when the display name is empty.
    QString displayText() const;
    bool isDisplayNameEmpty() const { return m_displayName.isEmpty(); }

    // The following changes are carried over to the registered record of the same key when this
    // is a local copy.
    void addDomains(int mask);
    void removeDomains(int mask);
    void markChanged();
    void clearChanged();
    void setDisplayName(const QString& text);
    void setUnit(const QString& text);
    void setInheritable(bool inheritable);

    // Refresh mark of readers; this record only.
    bool isUpdated() const { return m_updated; }
    void markUpdated() { m_updated = true; }
    void clearUpdated() { m_updated = false; }

    /// A new value object of the type's data type (owned by the caller); a numeric value whose
    /// text begins with "=" becomes a formula value. Null for data types without value class.
    IProperty* createValue(const QVariant& value) const;
    /// The colour-carrying value class of the data type with both colours set; null for data
    /// type 0 and for codes without value class.
    IProperty* createColorValue(
        const QVariant& value, const QColor& foreground, const QColor& background) const;
    /// A read-only value of unknown data type holding the text.
    IProperty* createUnknownValue(const QString& text) const;

private:
    friend class IProperty;
    friend class PropertyTypeRegistry;

    /// The registered record of the same key when it exists and is another object.
    PropertyType* registeredOther() const;
    /// The record that new values point to: this one when the registry owns it, else the
    /// registered record of the key (registered on the spot when missing).
    const PropertyType* valueRecord() const;
    void copyFields(const PropertyType& other);
    void valueCreated() const { ++m_valueCount; }
    void valueDestroyed() const;

    QString m_name = QStringLiteral("undefined");
    int m_dataType = -1;
    QString m_displayName;
    QString m_unit;
    QString m_sourceDataTypeName;
    int m_domains = 0;
    bool m_inheritable = true;
    bool m_creationFlag = false;
    bool m_changed = false;
    bool m_updated = false;

    // Registry bookkeeping: a record taken out of the registry while values still point to it
    // stays alive (hidden from lookups) until its last value is gone.
    bool m_registryOwned = false;
    bool m_retired = false;
    mutable int m_valueCount = 0;
};

} // namespace model
