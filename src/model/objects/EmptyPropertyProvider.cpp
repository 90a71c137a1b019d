// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/EmptyPropertyProvider.h"

namespace model {

EmptyPropertyProvider::EmptyPropertyProvider(const QString& providerName, int priority, int domains)
    : m_providerName(providerName)
    , m_priority(priority)
    , m_domains(domains)
{ }

IProperty* EmptyPropertyProvider::property(
    IContainerObject* object, const QString& name, int dataType, bool inherit, bool* inherited)
{
    Q_UNUSED(object)
    Q_UNUSED(name)
    Q_UNUSED(dataType)
    Q_UNUSED(inherit)
    Q_UNUSED(inherited)
    return nullptr;
}

int EmptyPropertyProvider::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    Q_UNUSED(objectId)
    Q_UNUSED(name)
    Q_UNUSED(dataType)
    Q_UNUSED(value)
    return 0;
}

void EmptyPropertyProvider::collectPropertyTypes(
    int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    Q_UNUSED(domainMask)
    Q_UNUSED(out)
}

qint8 EmptyPropertyProvider::removePropertyType(
    const PropertyTypeKey& key, int domainMask, int* removedCount)
{
    Q_UNUSED(key)
    Q_UNUSED(domainMask)
    if (removedCount)
        *removedCount = 0;
    return 0;
}

void EmptyPropertyProvider::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    Q_UNUSED(filter)
    Q_UNUSED(domainMask)
    Q_UNUSED(out)
}

} // namespace model
