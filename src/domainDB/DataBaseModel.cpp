// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainDB/DataBaseModel.h"

#include "basic/ErrorCode.h"
#include "model/values/domains.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace domainDB {

const QString DataBaseModel::connectionName = QStringLiteral("DataBaseModel");

DataBaseModel::DataBaseModel(model::IGlobalProject* globalProject, QObject* parent)
    : QObject(parent)
    , m_globalProject(globalProject)
{ }

DataBaseModel::~DataBaseModel() = default;

void DataBaseModel::openDB(basic::ErrorCode& result, const db::ConnectionData& data, bool readOnly)
{
    Q_UNUSED(data)
    Q_UNUSED(readOnly)
    result = basic::ErrorCode(-1,
        QCoreApplication::translate(
            "domainDB::DataBaseModel", "The property database cannot be opened in this version."));
}

bool DataBaseModel::isOpen() const
{
    if (!QSqlDatabase::contains(connectionName))
        return false;
    const QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    return database.isValid() && database.isOpen();
}

void DataBaseModel::closeDB(int previousErrorCode)
{
    message(QStringLiteral("DB CLOSING with Code %1").arg(previousErrorCode));
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

QString DataBaseModel::providerName() const { return QStringLiteral("Property Database"); }

model::IProperty* DataBaseModel::property(model::IContainerObject* object, const QString& name,
    int dataType, bool inherit, bool* inherited)
{
    Q_UNUSED(object)
    Q_UNUSED(name)
    Q_UNUSED(dataType)
    Q_UNUSED(inherit)
    Q_UNUSED(inherited)
    return nullptr;
}

int DataBaseModel::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    Q_UNUSED(objectId)
    Q_UNUSED(name)
    Q_UNUSED(dataType)
    Q_UNUSED(value)
    return 0;
}

void DataBaseModel::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(domainMask)
    Q_UNUSED(out)
}

int DataBaseModel::domainType() const { return model::DomainAll; }

qint8 DataBaseModel::removePropertyType(
    const model::PropertyTypeKey& key, int domainMask, int* removedCount)
{
    Q_UNUSED(key)
    Q_UNUSED(domainMask)
    if (removedCount)
        *removedCount = 0;
    return 0;
}

void DataBaseModel::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(filter)
    Q_UNUSED(domainMask)
    Q_UNUSED(out)
}

} // namespace domainDB
