// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/propertyTypeOrderings.h"

#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

namespace model {

namespace {

/// Compares a field of the registered records; keys without a record come after all others in
/// both directions and are equivalent among themselves.
template <class Field>
bool compareRegistered(
    const PropertyTypeKey& a, const PropertyTypeKey& b, Field field, bool descending)
{
    const PropertyType* typeA = findPropertyType(a);
    const PropertyType* typeB = findPropertyType(b);
    if (!typeA || !typeB)
        return typeA && !typeB;
    return descending ? field(*typeB) < field(*typeA) : field(*typeA) < field(*typeB);
}

QString unitOf(const PropertyType& type) { return type.unit(); }

QString domainTextOf(const PropertyType& type) { return domainTypesToString(type.domains()); }

QString displayTextOf(const PropertyType& type) { return type.displayText(); }

bool inheritableOf(const PropertyType& type) { return type.isInheritable(); }

/// By display text; keys without a record last, ordered by their names among themselves.
bool compareDisplayTextThenName(const PropertyTypeKey& a, const PropertyTypeKey& b, bool descending)
{
    const bool registeredA = findPropertyType(a) != nullptr;
    const bool registeredB = findPropertyType(b) != nullptr;
    if (registeredA || registeredB)
        return compareRegistered(a, b, displayTextOf, descending);
    return descending ? b.name() < a.name() : a.name() < b.name();
}

bool activeMark(const PropertyTypeKey& key)
{
    const PropertyTypeModel* table = PropertyTypeModel::current();
    return !table || table->isActive(key.toString());
}

bool equalCheckMark(const PropertyTypeKey& key)
{
    const PropertyTypeModel* table = PropertyTypeModel::current();
    return table && table->isEqualCheck(key.toString());
}

} // namespace

bool lessByName(const PropertyTypeKey& a, const PropertyTypeKey& b) { return a.name() < b.name(); }

bool greaterByName(const PropertyTypeKey& a, const PropertyTypeKey& b) { return lessByName(b, a); }

bool lessByDataType(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return dataTypeToString(a.dataType()) < dataTypeToString(b.dataType());
}

bool greaterByDataType(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return lessByDataType(b, a);
}

bool lessByActive(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return !activeMark(a) && activeMark(b);
}

bool greaterByActive(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return lessByActive(b, a);
}

bool lessByEqualCheck(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return !equalCheckMark(a) && equalCheckMark(b);
}

bool greaterByEqualCheck(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return lessByEqualCheck(b, a);
}

bool lessByUnit(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareRegistered(a, b, unitOf, false);
}

bool greaterByUnit(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareRegistered(a, b, unitOf, true);
}

bool lessByDomain(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareRegistered(a, b, domainTextOf, false);
}

bool greaterByDomain(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareRegistered(a, b, domainTextOf, true);
}

bool lessByDisplayText(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareRegistered(a, b, displayTextOf, false);
}

bool greaterByDisplayText(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareRegistered(a, b, displayTextOf, true);
}

bool lessByDisplayTextThenName(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareDisplayTextThenName(a, b, false);
}

bool greaterByDisplayTextThenName(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareDisplayTextThenName(a, b, true);
}

bool lessByInheritable(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareRegistered(a, b, inheritableOf, false);
}

bool greaterByInheritable(const PropertyTypeKey& a, const PropertyTypeKey& b)
{
    return compareRegistered(a, b, inheritableOf, true);
}

bool propertyTypeKeyLessByDisplayText(const QString& a, const QString& b)
{
    const PropertyType* typeA = findPropertyTypeByKeyText(a);
    const PropertyType* typeB = findPropertyTypeByKeyText(b);
    if (!typeA || !typeB)
        return typeA && !typeB;
    return typeA->displayText().toLower() < typeB->displayText().toLower();
}

} // namespace model
