// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/ComputedPropertyValues.h"

#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/propertyTypeRegistry.h"

namespace model {

ComputedPropertyValues::ComputedPropertyValues() = default;

ComputedPropertyValues::~ComputedPropertyValues() = default;

IProperty* ComputedPropertyValues::hold(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    const PropertyType* type = findPropertyTypeByName(name, dataType);
    if (!type)
        return nullptr;
    std::unique_ptr<IProperty>& slot
        = m_values[{ objectId, propertyTypeKeyString(name, dataType) }];
    if (!slot || slot->propertyType() != type)
        slot.reset(type->createValue(value));
    else
        slot->setValue(value);
    return slot.get();
}

void ComputedPropertyValues::forget(const QString& objectId)
{
    auto it = m_values.lower_bound({ objectId, QString() });
    while (it != m_values.end() && it->first.first == objectId)
        it = m_values.erase(it);
}

void ComputedPropertyValues::clear() { m_values.clear(); }

} // namespace model
