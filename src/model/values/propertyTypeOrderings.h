// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {

class PropertyTypeKey;

// Orderings of property-type keys for sorting tables of types: each an ascending "less" and a
// descending "greater" comparator, both strict weak orderings. Orderings that need the
// registered record put keys without one last in either direction. The active and equal-check
// orderings ask the current property type table (PropertyTypeModel::makeCurrent); without one
// every type counts as active and unchecked.

/// By the names (code units, case-sensitive).
bool lessByName(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByName(const PropertyTypeKey& a, const PropertyTypeKey& b);
/// By the data types' names in files ("xs:double" ...).
bool lessByDataType(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByDataType(const PropertyTypeKey& a, const PropertyTypeKey& b);
/// Inactive before active (ascending).
bool lessByActive(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByActive(const PropertyTypeKey& a, const PropertyTypeKey& b);
/// Unchecked before checked (ascending).
bool lessByEqualCheck(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByEqualCheck(const PropertyTypeKey& a, const PropertyTypeKey& b);
/// By the registered units.
bool lessByUnit(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByUnit(const PropertyTypeKey& a, const PropertyTypeKey& b);
/// By the texts of the registered domain masks.
bool lessByDomain(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByDomain(const PropertyTypeKey& a, const PropertyTypeKey& b);
/// By the registered display texts.
bool lessByDisplayText(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByDisplayText(const PropertyTypeKey& a, const PropertyTypeKey& b);
/// By the registered display texts; unregistered keys last, ordered by name among themselves.
bool lessByDisplayTextThenName(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByDisplayTextThenName(const PropertyTypeKey& a, const PropertyTypeKey& b);
/// By the registered inheritance flags (not inheritable before inheritable, ascending).
bool lessByInheritable(const PropertyTypeKey& a, const PropertyTypeKey& b);
bool greaterByInheritable(const PropertyTypeKey& a, const PropertyTypeKey& b);

/// Orders two key texts by the lower-cased display texts of their registered types (object
/// information tables and property overviews sort keys with it); unregistered keys come last.
bool propertyTypeKeyLessByDisplayText(const QString& a, const QString& b);

} // namespace model
