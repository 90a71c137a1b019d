// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "db/IDatabase.h"
#include "model/objects/EmptyPropertyProvider.h"

#include <QObject>
#include <QString>

namespace model {
class IGlobalProject;
}

namespace domainDB {

/// The project's property database: property values of the project's objects kept in a
/// database on SQLite, Access or SQL Server, offered to the domain projects as a property
/// provider. Here with its connection state and closing; it holds no types or values yet. GUI
/// thread only; the global project is not owned.
class DataBaseModel : public QObject,
                      public db::IDatabase,
                      public model::EmptyPropertyProvider,
                      public basic::IProgressDelegate
{
    Q_OBJECT

public:
    /// The name under which the database's connection is registered with Qt's SQL module.
    static const QString connectionName;

    explicit DataBaseModel(model::IGlobalProject* globalProject, QObject* parent = nullptr);
    ~DataBaseModel() override;

    model::IGlobalProject* globalProject() const { return m_globalProject; }

    // As a database.

    /// Fails: code -1 with a message; connections are not opened here yet.
    void openDB(basic::ErrorCode& result, const db::ConnectionData& data, bool readOnly) override;
    /// True while the named connection exists and is open.
    bool isOpen() const override;
    /// Closes the connection and unregisters it; the code is the reason, logged with it.
    void closeDB(int previousErrorCode);

private:
    model::IGlobalProject* m_globalProject;
};

} // namespace domainDB
