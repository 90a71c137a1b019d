// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyRecord.h"

#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/strings.h"

namespace model {

PropertyRecord::PropertyRecord(
    const QString& name, int dataType, int domainMask, const QVariant& value, const QString& unit)
    : m_created(QDateTime::currentDateTime())
{
    const PropertyType* type = findPropertyTypeByName(name, dataType);
    if (!type)
        type = registerPropertyType(name, dataType, domainMask, unit, false);
    m_value.reset(type->createValue(value));
}

PropertyRecord::~PropertyRecord() = default;

void PropertyRecord::setValue(std::unique_ptr<IProperty> value) { m_value = std::move(value); }

void PropertyRecord::stampUpdate()
{
    m_updatedBy = basic::userName();
    m_updated = QDateTime::currentDateTime();
}

QString PropertyRecord::keyText() const { return m_value ? m_value->keyText() : QString(); }

} // namespace model
