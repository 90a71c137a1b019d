// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/propertyTypeRegistry.h"

#include "model/values/PropertyType.h"

namespace model {

/// Owner of the registered records. The table is never destroyed: values anywhere in the process
/// (static ones included) may point to its records until the very end.
class PropertyTypeRegistry
{
public:
    static QHash<QString, PropertyType*>& records()
    {
        static auto* table = new QHash<QString, PropertyType*>();
        return *table;
    }

    static PropertyType* add(const QString& name, int dataType, int domains, const QString& unit,
        bool inheritable, const QString& sourceDataTypeName)
    {
        auto* record = new PropertyType();
        record->m_name = PropertyTypeKey(name, dataType).name();
        record->m_dataType = dataType;
        record->m_unit = unit;
        record->m_domains = domains;
        record->m_inheritable = inheritable;
        record->m_sourceDataTypeName = sourceDataTypeName;
        record->m_registryOwned = true;
        records().insert(record->keyText(), record);
        return record;
    }

    static void update(PropertyType* record, int domains, const QString& unit, bool inheritable)
    {
        record->m_unit = unit;
        record->m_inheritable = inheritable;
        record->m_domains |= domains;
    }

    /// Takes the record out of the table; it is freed now or by its last value.
    static void retire(PropertyType* record)
    {
        if (record->m_valueCount > 0)
            record->m_retired = true;
        else
            delete record;
    }
};

PropertyType* registerPropertyType(const QString& name, int dataType, int domains,
    const QString& unit, bool inheritable, const QString& sourceDataTypeName)
{
    PropertyType* record = findPropertyTypeByName(name, dataType);
    if (record) {
        PropertyTypeRegistry::update(record, domains, unit, inheritable);
        return record;
    }
    return PropertyTypeRegistry::add(
        name, dataType, domains, unit, inheritable, sourceDataTypeName);
}

PropertyType* findPropertyType(const PropertyTypeKey& key)
{
    return findPropertyTypeByKeyText(key.toString());
}

PropertyType* findPropertyTypeByName(const QString& name, int dataType)
{
    return findPropertyTypeByKeyText(propertyTypeKeyString(name, dataType));
}

PropertyType* findPropertyTypeByKeyText(const QString& keyText)
{
    return PropertyTypeRegistry::records().value(keyText, nullptr);
}

QHash<QString, PropertyType*> allPropertyTypes() { return PropertyTypeRegistry::records(); }

void removePropertyTypesWithoutDomain()
{
    auto& records = PropertyTypeRegistry::records();
    for (auto it = records.begin(); it != records.end();) {
        if (it.value()->domains() == 0) {
            PropertyType* record = it.value();
            it = records.erase(it);
            PropertyTypeRegistry::retire(record);
        } else {
            ++it;
        }
    }
}

void clearAllChanged()
{
    for (PropertyType* record : PropertyTypeRegistry::records())
        record->clearChanged();
}

void clearAllUpdated()
{
    for (PropertyType* record : PropertyTypeRegistry::records())
        record->clearUpdated();
}

} // namespace model
