// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainRdbms/DataRDBMS.h"

#include "basic/ErrorCode.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <algorithm>

namespace domainRdbms {

const QString DataRDBMS::connectionName = QStringLiteral("DataRDBMS");

DataRDBMS::DataRDBMS(model::IGlobalProject* globalProject)
    : model::EmptyPropertyProvider(
        QStringLiteral("Relational Project Store"), model::PriorityDatabase, model::DomainAll)
    , m_globalProject(globalProject)
{ }

DataRDBMS::~DataRDBMS() = default;

void DataRDBMS::openDB(basic::ErrorCode& result, const db::ConnectionData& data, bool readOnly)
{
    Q_UNUSED(data)
    Q_UNUSED(readOnly)
    result = basic::ErrorCode(-1,
        QCoreApplication::translate("domainRdbms::DataRDBMS",
            "The relational project store cannot be opened in this version."));
}

bool DataRDBMS::isOpen() const
{
    if (!QSqlDatabase::contains(connectionName))
        return false;
    const QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    return database.isValid() && database.isOpen();
}

void DataRDBMS::closeDB(int previousErrorCode)
{
    message(QStringLiteral("DB CLOSING with Code %1").arg(previousErrorCode));
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

QList<model::vqiPropertyData> DataRDBMS::propertyRecords(const QString& recordKey) const
{
    QList<model::vqiPropertyData> records;
    QStringList typeKeys = m_valueCache.keys();
    std::sort(typeKeys.begin(), typeKeys.end());
    for (const QString& typeKey : qAsConst(typeKeys)) {
        const QHash<QString, PropertyValueEntry>& values = m_valueCache.constFind(typeKey).value();
        const auto entry = values.constFind(recordKey);
        if (entry == values.constEnd() || entry->deleted)
            continue;
        const bool hasFormula = entry->formula.startsWith(QLatin1Char('='));
        if (!hasFormula && !entry->value.isValid())
            continue;
        const model::PropertyTypeKey key = model::propertyTypeKeyFromString(typeKey);
        const model::PropertyType* type = model::findPropertyTypeByKeyText(typeKey);
        model::vqiPropertyData record;
        record.name = key.name();
        record.dataType = key.dataType();
        record.unit = type ? type->unit() : QString();
        record.typeName = type ? type->sourceDataTypeName() : QString();
        record.value = hasFormula ? QVariant(entry->formula) : entry->value;
        record.elementId = recordKey;
        records.append(record);
    }
    return records;
}

int DataRDBMS::storeDomainProject(const model::IProject& project)
{
    Q_UNUSED(project)
    return storedWithoutRecordCode;
}

int DataRDBMS::storeDomainModel(const model::IModel& model)
{
    Q_UNUSED(model)
    return notStoredCode;
}

} // namespace domainRdbms
