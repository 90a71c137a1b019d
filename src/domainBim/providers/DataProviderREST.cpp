// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/DataProviderREST.h"

#include "model/values/domains.h"

namespace domainBim {

const QString DataProviderREST::resourcePath = QStringLiteral("/propertyTypeGroups.php");

DataProviderREST::DataProviderREST(BimProject* project, QObject* parent)
    : QObject(parent)
    , m_project(project)
{ }

DataProviderREST::~DataProviderREST() = default;

QString DataProviderREST::providerName() const { return QStringLiteral("ORVANE KLOVA (REST API)"); }

model::IProperty* DataProviderREST::property(model::IContainerObject* object, const QString& name,
    int dataType, bool inherit, bool* inherited)
{
    return m_repository.property(object, name, dataType, inherit, inherited);
}

int DataProviderREST::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    Q_UNUSED(objectId)
    Q_UNUSED(name)
    Q_UNUSED(dataType)
    Q_UNUSED(value)
    return 0;
}

void DataProviderREST::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    m_repository.collectPropertyTypes(domainMask, out);
}

int DataProviderREST::domainType() const { return model::DomainAll; }

qint8 DataProviderREST::removePropertyType(
    const model::PropertyTypeKey& key, int domainMask, int* removedCount)
{
    return m_repository.removePropertyType(key, domainMask, removedCount);
}

void DataProviderREST::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    m_repository.collectPropertyTypesFiltered(filter, domainMask, out);
}

} // namespace domainBim
