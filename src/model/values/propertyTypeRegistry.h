// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QHash>
#include <QString>

namespace model {

class PropertyType;

// The process-wide registry of property types, keyed by key text. It is used from the GUI thread
// only and is not locked. Registered records live for the whole process, so every value may keep
// a pointer to its type's record.

/// Registers a type or updates the registered record of its key: the unit and inheritance flag
/// are replaced, the domains are ORed in; display name, source name and flags stay.
PropertyType* registerPropertyType(const QString& name, int dataType, int domains,
    const QString& unit, bool inheritable, const QString& sourceDataTypeName = QString());
PropertyType* findPropertyType(const PropertyTypeKey& key);
PropertyType* findPropertyTypeByName(const QString& name, int dataType);
PropertyType* findPropertyTypeByKeyText(const QString& keyText);
/// A copy of the registry.
QHash<QString, PropertyType*> allPropertyTypes();
/// Takes every record that belongs to no domain out of the registry. A record is freed only when
/// no value points to it any more; until then it stays valid for its values but is no longer
/// found, and registering its key again makes a new record.
void removePropertyTypesWithoutDomain();
/// Clears the changed mark of every registered record.
void clearAllChanged();
/// Clears the updated mark of every registered record.
void clearAllUpdated();

} // namespace model
