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
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace domainDB
