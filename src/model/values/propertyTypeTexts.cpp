// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/propertyTypeTexts.h"

#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

namespace model {

QString propertyTypeDataTypeText(const PropertyTypeKey& key)
{
    if (key.dataType() != DataTypeUnknown)
        return dataTypeToString(key.dataType());
    const PropertyType* type = findPropertyType(key);
    return QStringLiteral("./. [%1]").arg(type ? type->sourceDataTypeName() : QStringLiteral("-"));
}

QString propertyTypeHeaderText(const PropertyTypeKey& key)
{
    const PropertyType* type = findPropertyType(key);
    if (!type)
        return key.name();
    if (type->unit().isEmpty())
        return type->displayText();
    return QStringLiteral("%1 [%2]").arg(type->displayText(), type->unit());
}

} // namespace model
