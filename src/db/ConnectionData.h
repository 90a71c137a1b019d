// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

#include <QString>

namespace db {

// Keys of the variant-map form; scripts pass the same keys to open a database.
inline const QString connectionNameKey = QStringLiteral("ConnectionName");
inline const QString fileNameKey = QStringLiteral("FileName");
inline const QString dbUserNameKey = QStringLiteral("DbUserName");
inline const QString dbNameKey = QStringLiteral("DbName");
inline const QString serverNameKey = QStringLiteral("ServerName");
inline const QString authenticationModeKey = QStringLiteral("AuthenticationMode");
inline const QString dbTypeKey = QStringLiteral("DbType");
inline const QString dbArchTypeKey = QStringLiteral("DbArchType");
inline const QString dbSchemaTypeKey = QStringLiteral("DbSchemaType");
inline const QString projectUserNameKey = QStringLiteral("ProjectUserName");
inline const QString scopeKey = QStringLiteral("Scope");
inline const QString dsnKey = QStringLiteral("DSN");
inline const QString portKey = QStringLiteral("Port");
/// Read, never written.
inline const QString dbPasswordKey = QStringLiteral("DbPassword");
/// Read, never written.
inline const QString projectUserPasswordKey = QStringLiteral("ProjectUserPassword");

/// Database kinds as stored in connection records and project files.
enum eDbType {
    DbTypeUnknown = 0,
    DbTypeSqlite = 1,
    DbTypeAccess = 2,
    DbTypeSqlServer = 3,
    DbTypeMySql = 4,
    DbTypeSqlAnywhere = 5,
    DbTypeOracle = 6
};

/// How a server login is made.
enum eAuthenticationMode { AuthenticationTrusted = 1, AuthenticationPassword = 2 };

/// The port MySQL listens on when the record names none.
constexpr quint32 defaultMySqlPort = 3306;

/// Where one database connection goes and how it logs in: the kind of database, its file or
/// server, DSN and port, the database on the server, the server login, the user of the
/// relational project store and the name under which the open connection is registered with Qt.
/// A plain value: login dialogs fill it, project files and scripts supply it, database models keep
/// a copy of their open connection. Passwords never leave it through its map form, and the
/// record overwrites its own copies of them before letting go of them.
class ConnectionData : public basic::ISerializable
{
public:
    ConnectionData() = default;
    ConnectionData(const ConnectionData& other) = default;
    /// Copies every field; the passwords held before are overwritten first.
    ConnectionData& operator=(const ConnectionData& other);
    /// Overwrites the passwords before they are released.
    ~ConnectionData() override;

    /// Every field under its key (see the key constants), without the passwords and without the
    /// excluded keys.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes the keys present, in the order of the key constants, so an explicit "Port" wins
    /// over a port taken from "ServerName" and over the MySQL default. The passwords are taken
    /// too. True when at least one readable key was present; "DbArchType" is not read.
    bool read(const QVariantMap& map) override;

    /// Empties every text (the passwords overwritten first) and zeroes every number.
    void reset();

    /// 0 for kind 0, 1 for the file databases (kinds below 3), 2 for server databases.
    int dbArchType() const;

    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& value) { m_fileName = value; }
    const QString& connectionName() const { return m_connectionName; }
    void setConnectionName(const QString& value) { m_connectionName = value; }
    const QString& dbUserName() const { return m_dbUserName; }
    void setDbUserName(const QString& value) { m_dbUserName = value; }
    const QString& dbPassword() const { return m_dbPassword; }
    void setDbPassword(const QString& value);
    const QString& serverName() const { return m_serverName; }
    /// A text ending in ":" and a decimal number sets the port from it and keeps the first
    /// ":"-separated part as server name; any other text is the server name whole and leaves the
    /// port alone.
    void setServerName(const QString& value);
    const QString& dbName() const { return m_dbName; }
    void setDbName(const QString& value) { m_dbName = value; }
    int dbType() const { return m_dbType; }
    /// Sets the kind; MySQL without a port gets the MySQL default port.
    void setDbType(int value);
    int authenticationMode() const { return m_authenticationMode; }
    void setAuthenticationMode(int value) { m_authenticationMode = value; }
    /// Schema variant of the database, kept and written unchanged.
    int dbSchemaType() const { return m_dbSchemaType; }
    void setDbSchemaType(int value) { m_dbSchemaType = value; }
    const QString& projectUserName() const { return m_projectUserName; }
    void setProjectUserName(const QString& value) { m_projectUserName = value; }
    const QString& projectUserPassword() const { return m_projectUserPassword; }
    void setProjectUserPassword(const QString& value);
    /// Scope of the relational project store, kept and written unchanged.
    const QString& scope() const { return m_scope; }
    void setScope(const QString& value) { m_scope = value; }
    /// The ODBC data source; when set it replaces server and driver.
    const QString& dsn() const { return m_dsn; }
    void setDsn(const QString& value) { m_dsn = value; }
    /// 0 means the driver's default.
    quint32 port() const { return m_port; }
    void setPort(quint32 value) { m_port = value; }

private:
    void wipePasswords();

    QString m_fileName;
    QString m_connectionName;
    QString m_dbUserName;
    QString m_dbPassword;
    QString m_serverName;
    QString m_dbName;
    int m_dbType = DbTypeUnknown;
    int m_authenticationMode = 0;
    int m_dbSchemaType = 0;
    QString m_projectUserName;
    QString m_projectUserPassword;
    QString m_scope;
    QString m_dsn;
    quint32 m_port = 0;
};

} // namespace db
