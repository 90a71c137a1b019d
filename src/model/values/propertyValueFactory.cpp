// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/propertyValueFactory.h"

#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

namespace model {

IProperty* createPropertyValue(const QString& name, int dataType, int domains, const QString& unit,
    bool inheritable, const QVariant& value)
{
    const PropertyType local(dataType, name, domains, unit, inheritable, true);
    const PropertyType* registered = findPropertyTypeByName(name, dataType);
    return registered ? registered->createValue(value) : nullptr;
}

IProperty* createUnknownTypeValue(const QString& name, const QString& sourceDataTypeName,
    int domains, const QString& unit, bool inheritable, const QString& text)
{
    const PropertyType local(name, domains, unit, inheritable, sourceDataTypeName);
    const PropertyType* registered = findPropertyTypeByName(name, DataTypeUnknown);
    return registered ? registered->createUnknownValue(text) : nullptr;
}

} // namespace model
