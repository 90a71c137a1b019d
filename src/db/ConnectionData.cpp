// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ConnectionData.h"

#include <QStringList>

#include <algorithm>

namespace db {

namespace {

/// Overwrites the characters of a text before it is released. A text still shared with another
/// record is left to that record, whose last owner overwrites it; texts in read-only storage
/// count as shared.
void wipeText(QString& text)
{
    if (!text.isEmpty() && text.isDetached()) {
        QChar* data = text.data();
        std::fill(data, data + text.size(), QLatin1Char('0'));
    }
    text.clear();
}

/// The number of a text made of decimal digits only.
bool parsePort(const QString& text, quint32& port)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (ok)
        port = value;
    return ok;
}

} // namespace

ConnectionData& ConnectionData::operator=(const ConnectionData& other)
{
    if (this == &other)
        return *this;
    wipePasswords();
    m_fileName = other.m_fileName;
    m_connectionName = other.m_connectionName;
    m_dbUserName = other.m_dbUserName;
    m_dbPassword = other.m_dbPassword;
    m_serverName = other.m_serverName;
    m_dbName = other.m_dbName;
    m_dbType = other.m_dbType;
    m_authenticationMode = other.m_authenticationMode;
    m_dbSchemaType = other.m_dbSchemaType;
    m_projectUserName = other.m_projectUserName;
    m_projectUserPassword = other.m_projectUserPassword;
    m_scope = other.m_scope;
    m_dsn = other.m_dsn;
    m_port = other.m_port;
    return *this;
}

ConnectionData::~ConnectionData() { wipePasswords(); }

void ConnectionData::wipePasswords()
{
    wipeText(m_dbPassword);
    wipeText(m_projectUserPassword);
}

QVariantMap ConnectionData::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(connectionNameKey, m_connectionName);
    map.insert(fileNameKey, m_fileName);
    map.insert(dbUserNameKey, m_dbUserName);
    map.insert(dbNameKey, m_dbName);
    map.insert(serverNameKey, m_serverName);
    map.insert(authenticationModeKey, m_authenticationMode);
    map.insert(dbTypeKey, m_dbType);
    map.insert(dbArchTypeKey, dbArchType());
    map.insert(dbSchemaTypeKey, m_dbSchemaType);
    map.insert(projectUserNameKey, m_projectUserName);
    map.insert(scopeKey, m_scope);
    map.insert(dsnKey, m_dsn);
    map.insert(portKey, m_port);
    for (const QString& key : excludedKeys)
        map.remove(key);
    return map;
}

bool ConnectionData::read(const QVariantMap& map)
{
    bool found = false;
    const auto take = [&](const QString& key, auto apply) {
        const auto it = map.constFind(key);
        if (it == map.constEnd())
            return;
        apply(it.value());
        found = true;
    };
    take(connectionNameKey, [this](const QVariant& v) { m_connectionName = v.toString(); });
    take(fileNameKey, [this](const QVariant& v) { m_fileName = v.toString(); });
    take(dbUserNameKey, [this](const QVariant& v) { m_dbUserName = v.toString(); });
    take(dbNameKey, [this](const QVariant& v) { m_dbName = v.toString(); });
    take(serverNameKey, [this](const QVariant& v) { setServerName(v.toString()); });
    take(authenticationModeKey, [this](const QVariant& v) { m_authenticationMode = v.toInt(); });
    take(dbTypeKey, [this](const QVariant& v) { setDbType(v.toInt()); });
    take(dbSchemaTypeKey, [this](const QVariant& v) { m_dbSchemaType = v.toInt(); });
    take(projectUserNameKey, [this](const QVariant& v) { m_projectUserName = v.toString(); });
    take(scopeKey, [this](const QVariant& v) { m_scope = v.toString(); });
    take(dsnKey, [this](const QVariant& v) { m_dsn = v.toString(); });
    take(portKey, [this](const QVariant& v) { m_port = v.toUInt(); });
    take(dbPasswordKey, [this](const QVariant& v) { setDbPassword(v.toString()); });
    take(projectUserPasswordKey,
        [this](const QVariant& v) { setProjectUserPassword(v.toString()); });
    return found;
}

void ConnectionData::reset()
{
    wipePasswords();
    m_fileName.clear();
    m_connectionName.clear();
    m_dbUserName.clear();
    m_serverName.clear();
    m_dbName.clear();
    m_dbType = DbTypeUnknown;
    m_authenticationMode = 0;
    m_dbSchemaType = 0;
    m_projectUserName.clear();
    m_scope.clear();
    m_dsn.clear();
    m_port = 0;
}

int ConnectionData::dbArchType() const
{
    if (m_dbType == DbTypeUnknown)
        return 0;
    return m_dbType < DbTypeSqlServer ? 1 : 2;
}

void ConnectionData::setDbPassword(const QString& value)
{
    wipeText(m_dbPassword);
    m_dbPassword = value;
}

void ConnectionData::setProjectUserPassword(const QString& value)
{
    wipeText(m_projectUserPassword);
    m_projectUserPassword = value;
}

void ConnectionData::setServerName(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(':'));
    quint32 port = 0;
    if (parts.size() > 1 && parsePort(parts.last(), port)) {
        m_serverName = parts.first();
        m_port = port;
    } else {
        m_serverName = value;
    }
}

void ConnectionData::setDbType(int value)
{
    m_dbType = value;
    if (value == DbTypeMySql && m_port == 0)
        m_port = defaultMySqlPort;
}

} // namespace db
