// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "db/IDatabase.h"
#include "domainRdbms/PropertyValueEntry.h"
#include "model/objects/EmptyPropertyProvider.h"
#include "model/values/vqiPropertyData.h"

#include <QHash>
#include <QList>
#include <QString>

namespace model {
class IGlobalProject;
class IModel;
class IProject;
} // namespace model

namespace domainRdbms {

/// The relational project store: projects, project variants, users and the property values of
/// the open project variant kept in a relational database. Here with what imports and project
/// files need of it: whether its database connection is open, and the property values it caches
/// for an object, handed out as the records importers deliver, and its closing; as a property
/// provider it holds no types or values yet. GUI thread only; the global project is not owned.
class DataRDBMS : public db::IDatabase,
                  public model::EmptyPropertyProvider,
                  public basic::IProgressDelegate
{
public:
    /// Property-type key text to object ID to the cached value.
    using ValueCache = QHash<QString, QHash<QString, PropertyValueEntry>>;

    /// The name under which the store's connection is registered with Qt's SQL module.
    static const QString connectionName;

    explicit DataRDBMS(model::IGlobalProject* globalProject = nullptr);
    ~DataRDBMS() override;

    model::IGlobalProject* globalProject() const { return m_globalProject; }

    // As a database.

    /// Fails: code -1 with a message; connections are not opened here yet.
    void openDB(basic::ErrorCode& result, const db::ConnectionData& data, bool readOnly) override;
    /// True while the store's named connection exists and is open.
    bool isOpen() const override;
    /// Logs "DB CLOSING with Code %1" with the code, closes the connection and unregisters it.
    void closeDB(int previousErrorCode);

    // The domain projects and models that live as records in the store.

    /// Success, though no record matched.
    static constexpr int storedWithoutRecordCode = 3;
    /// Nothing was stored because the store does not keep that kind of model yet; no failure.
    static constexpr int notStoredCode = 2;

    /// Takes a domain project (documents, building structure) into the store. It keeps no
    /// project record of its own yet: storedWithoutRecordCode.
    int storeDomainProject(const model::IProject& project);
    /// Takes a domain model whose project copy is a record of the store. The store does not keep
    /// domain models yet: notStoredCode, so the caller keeps the model in its file.
    int storeDomainModel(const model::IModel& model);

    /// The property values of the open project variant read from the store.
    ValueCache& valueCache() { return m_valueCache; }
    const ValueCache& valueCache() const { return m_valueCache; }

    /// The values cached for the object with the ID (the record key), one record per property
    /// type in the order of their key texts: name, unit and data type from the key and its
    /// registered type (the source's type name for data type 0), the value, or the formula when
    /// there is one, and the object ID. Deleted entries and entries without value or formula are
    /// left out; an unknown key gives an empty list.
    QList<model::vqiPropertyData> propertyRecords(const QString& recordKey) const;

private:
    model::IGlobalProject* m_globalProject;
    ValueCache m_valueCache;
};

} // namespace domainRdbms
