// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainDB/DataBaseModel.h"

#include "basic/ErrorCode.h"
#include "model/objects/IContainerObject.h"
#include "model/objects/IObject.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace domainDB {

const QString DataBaseModel::connectionName = QStringLiteral("DataBaseModel");

DataBaseModel::DataBaseModel(model::IGlobalProject* globalProject, QObject* parent)
    : QObject(parent)
    , model::EmptyPropertyProvider(
          QStringLiteral("Property Database"), model::PriorityDatabase, model::DomainAll)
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
    m_cacheComplete = false;
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
    m_typeDomains.clear();
    m_values.clear();
    m_lookedUp.reset();
    m_transactionDepth = 0;
}

void DataBaseModel::createPropertyType(basic::ErrorCode& result, const QString& name, int dataType,
    const QString& unitCode, int domainMask, bool inheritable)
{
    if (!isOpen()) {
        result = basic::ErrorCode(-1,
            QCoreApplication::translate("domainDB::DataBaseModel",
                "No property database is open: property type [%1] not created.")
                .arg(name));
        return;
    }
    const model::PropertyTypeKey key(name, dataType);
    const QString keyText = key.toString();
    model::registerPropertyType(key.name(), dataType, domainMask, unitCode, inheritable);
    if (m_typeDomains.contains(keyText)) {
        m_typeDomains[keyText] |= domainMask;
        result = basic::ErrorCode(2, QString());
        return;
    }
    m_typeDomains.insert(keyText, domainMask);
    result = basic::ErrorCode(1, QString());
    notifyPropertyTypesChanged(-1);
}

bool DataBaseModel::hasPropertyType(const QString& name, int dataType) const
{
    return m_typeDomains.contains(model::PropertyTypeKey(name, dataType).toString());
}

void DataBaseModel::prepareCache(
    const QString& name, int dataType, const QList<model::IObject*>& objects)
{
    Q_UNUSED(name)
    Q_UNUSED(dataType)
    Q_UNUSED(objects)
}

bool DataBaseModel::beginTransaction()
{
    if (!isOpen())
        return false;
    ++m_transactionDepth;
    return true;
}

bool DataBaseModel::commitTransaction()
{
    if (m_transactionDepth <= 0)
        return false;
    --m_transactionDepth;
    return true;
}

model::IProperty* DataBaseModel::property(model::IContainerObject* object, const QString& name,
    int dataType, bool inherit, bool* inherited)
{
    Q_UNUSED(inherit)
    if (inherited)
        *inherited = false;
    m_lookedUp.reset();
    model::IObject* target = object ? object->object() : nullptr;
    if (!target || !isOpen())
        return nullptr;
    const model::PropertyTypeKey key(name, dataType);
    const auto values = m_values.constFind(key.toString());
    if (values == m_values.cend())
        return nullptr;
    const auto value = values->constFind(target->id());
    if (value == values->cend())
        return nullptr;
    const model::PropertyType* type = model::findPropertyType(key);
    if (!type)
        return nullptr;
    m_lookedUp.reset(type->createValue(*value));
    return m_lookedUp.get();
}

int DataBaseModel::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    if (!isOpen())
        return 0;
    const QString keyText = model::PropertyTypeKey(name, dataType).toString();
    if (!m_typeDomains.contains(keyText))
        return 0;
    if (value.toString().isEmpty()) {
        m_values[keyText].remove(objectId);
        return 0;
    }
    m_values[keyText].insert(objectId, value);
    return 1;
}

void DataBaseModel::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    for (auto it = m_typeDomains.cbegin(); it != m_typeDomains.cend(); ++it) {
        if (it.value() & domainMask)
            out.insert(it.key(), model::propertyTypeKeyFromString(it.key()));
    }
}

void DataBaseModel::loadCacheAll()
{
    // The stand-in holds every type and value in memory: the cache is complete at once.
    m_cacheComplete = true;
}

} // namespace domainDB
