// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "db/IDatabase.h"
#include "model/objects/IPropertyProvider.h"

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
                      public model::IPropertyProvider,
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

    // As a property provider: no types and no values yet.

    void refresh() override { }
    /// "Property Database".
    QString providerName() const override;
    int priority() const override { return model::PriorityDatabase; }
    model::IProperty* property(model::IContainerObject* object, const QString& name, int dataType,
        bool inherit, bool* inherited) override;
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;
    /// Every domain.
    int domainType() const override;
    int supportedDomains() const override { return domainType(); }
    qint8 removePropertyType(
        const model::PropertyTypeKey& key, int domainMask, int* removedCount) override;
    void registerPropertyTypes() override { }
    void releaseData() override { }
    void collectPropertyTypesFiltered(const QString& filter, int domainMask,
        QHash<QString, model::PropertyTypeKey>& out) override;

private:
    model::IGlobalProject* m_globalProject;
};

} // namespace domainDB
