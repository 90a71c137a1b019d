// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "db/IDatabase.h"
#include "model/objects/EmptyPropertyProvider.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace model {
class IContainerObject;
class IGlobalProject;
class IObject;
class IProperty;
} // namespace model

namespace domainDB {

/// The project's property database: property values of the project's objects kept in a
/// database on SQLite, Access or SQL Server, offered to the domain projects as a property
/// provider. Here with its connection state and closing, and a stand-in for its tables that
/// keeps the property types and values in memory while the connection is open: creating types,
/// writing and reading values, nested transactions and loading the cache. GUI thread only; the
/// global project is not owned.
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
    /// Closes the connection and unregisters it; the code is the reason, logged with it. The
    /// types and values held for the connection go with it.
    void closeDB(int previousErrorCode);

    // Property types and values.

    /// Creates the property type for the domains of the mask: result -1 (with a message) while
    /// the database is closed, 1 when created, 2 when it existed already (its domains are
    /// widened). inheritable is kept for the database's own type table, which comes later.
    void createPropertyType(basic::ErrorCode& result, const QString& name, int dataType,
        const QString& unitCode, int domainMask, bool inheritable);
    /// Whether the database holds the type.
    bool hasPropertyType(const QString& name, int dataType) const;
    /// Loads the values of one property of the objects into the cache, so the lookups that
    /// follow do not ask the database one by one. The stand-in holds every value in memory,
    /// so all lookups hit the cache already.
    void prepareCache(const QString& name, int dataType, const QList<model::IObject*>& objects);
    /// Loads every property type not marked deleted and every value into the cache, so that a
    /// long read such as an export needs no query per object. The cache is complete until the
    /// database closes.
    void loadCacheAll();
    bool isCacheComplete() const { return m_cacheComplete; }

    /// Opens one more transaction level; false while the database is closed.
    bool beginTransaction();
    /// Closes one level (the outermost one commits); false when none is open.
    bool commitTransaction();
    bool isInTransaction() const { return m_transactionDepth > 0; }

    // As a property provider.

    /// The object's stored value of the type; null when it has none or the database is closed.
    /// The value stays the database's and is valid until the next lookup.
    model::IProperty* property(model::IContainerObject* object, const QString& name, int dataType,
        bool inherit, bool* inherited) override;
    /// 0 while the database is closed and for a type it does not hold; 1 when stored. An empty
    /// text removes the object's value and answers 0.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// The held types of the domains of the mask.
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;

private:
    model::IGlobalProject* m_globalProject;
    /// Key text to the domains the type serves.
    QHash<QString, int> m_typeDomains;
    /// Key text to object ID to value.
    QHash<QString, QHash<QString, QVariant>> m_values;
    std::unique_ptr<model::IProperty> m_lookedUp;
    int m_transactionDepth = 0;
    bool m_cacheComplete = false;
};

} // namespace domainDB
