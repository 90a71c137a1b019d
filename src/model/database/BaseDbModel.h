// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IPropertyProvider.h"

#include "basic/ErrorCode.h"
#include "basic/IProgressDelegate.h"
#include "basic/TableModel.h"
#include "db/ConnectionData.h"
#include "db/IDatabase.h"

#include <QHash>
#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;
class QSqlDatabase;

namespace basic {
class IProgress;
}

namespace model {

class IContainerObject;
class IGlobalProject;
class IObject;

/// The common base of the two database-backed property stores, the property database and the
/// relational project store. One object is at once the table model of the database panels (six
/// columns; the stores supply the rows), a database that is opened on a connection record, a
/// property provider of the projects (priority 5) and a progress delegate through which the
/// stores report. The base fixes what both stores share: the Qt signals and slots through which
/// panels and the project drive a store, the immediate-update mode, holding change notices back
/// while a transaction is open, collecting the selected elements of the served domains, setting
/// one value through the provider interface, and whether the database file belongs to the
/// project. Everything that speaks SQL is left to the stores. GUI thread only; the global
/// project is not owned and may be null; nothing is closed on destruction.
class BaseDbModel : public basic::TableModel,
                    public db::IDatabase,
                    public IPropertyProvider,
                    public basic::IProgressDelegate
{
    Q_OBJECT

public:
    explicit BaseDbModel(IGlobalProject* globalProject, QObject* parent = nullptr);
    ~BaseDbModel() override;

    // As a table.

    /// "Name", "Display Name", "Value", "Unit", "Domain", "Info", translated once.
    QStringList headerLabels() const override;

    // Operations of the stores. Results in a basic::ErrorCode are above 0 on success.

    /// The store's table model of its property types.
    virtual QAbstractItemModel* propertyTypeModel() = 0;
    /// Reloads the values of the selected elements (see collectSelectedElements) and refreshes
    /// the table; emits sigUpdateStarted, then sigUpdateFinished and sigChangeLock(false).
    virtual basic::ErrorCode updateProperties() = 0;
    /// Takes and gives back one provider reference, so the cached data go when nobody else holds
    /// the store.
    virtual void clearCacheAll();
    /// Creates a property type; on success the store announces changed types.
    virtual void createPropertyType(basic::ErrorCode& result, const QString& name, int dataType,
        const QString& unitCode, int domainMask, bool inheritable)
        = 0;
    /// Creates a property type and gives each of the objects an entry of it holding the default
    /// value (null for none): createPropertyType, then setPropertyValues. Stores that can do it
    /// in one statement override it. The result is that of the first step that failed, else the
    /// creation's.
    virtual basic::ErrorCode createPropertyTypeForObjects(const QList<IObject*>& objects,
        const QString& name, int dataType, int domainMask, const QVariant& defaultValue,
        bool inheritable, const QString& unitCode);
    /// A yes/no question to the store; no store answers yes.
    virtual bool isQueryTrue() const { return false; }
    /// Gives the selected objects of the domains a value of the type.
    virtual void createProperties(basic::ErrorCode& result, const QString& name, int dataType,
        const QString& unitCode, int domainMask, bool inheritable)
        = 0;
    /// Sets one value on the objects, creating the type and missing values first with
    /// createType.
    virtual void setPropertyValues(basic::ErrorCode& result, const QList<IObject*>& objects,
        const QString& name, int dataType, int domainMask, const QVariant& value, bool createType,
        bool inheritable, const QString& unitCode)
        = 0;
    /// setPropertyValues for objects given by their IDs.
    virtual void setPropertyValuesById(basic::ErrorCode& result, const QStringList& objectIds,
        const QString& name, int dataType, int domainMask, const QVariant& value, bool createType,
        bool inheritable, const QString& unitCode)
        = 0;
    /// Deletes the types of the rows of the store's type model; deletedValues receives the number
    /// of values deleted with them. On success the store announces changed types.
    virtual void deletePropertyTypes(
        basic::ErrorCode& result, const QModelIndexList& indexes, uint& deletedValues)
        = 0;
    /// Removes the values of one type from the objects.
    virtual int deletePropertyValues(
        const QString& name, int dataType, const QList<IObject*>& objects)
        = 0;
    virtual bool hasBackupFeature() const { return false; }
    virtual void backupDatabase(basic::IProgress* progress) = 0;
    /// Restores from the backup files; an empty list means all of them.
    virtual bool restoreDatabase(const QStringList& files, basic::IProgress* progress) = 0;
    /// The available backups.
    virtual QStringList backupFiles() const = 0;
    /// Starts a transaction, nested in an open one.
    virtual bool beginTransaction() = 0;
    /// Ends one nesting level; the outermost commits.
    virtual bool commitTransaction() = 0;
    virtual bool isInTransaction() const = 0;
    /// HTML table of the database properties of the selected elements.
    virtual QString propertiesHtml() = 0;
    /// The file of the database in use; set by the stores while one is open.
    virtual QString localFileName() const { return m_localFileName; }
    virtual bool isImmediateUpdate() const { return m_immediateUpdate; }
    /// Stores the flag and emits sigImmediateUpdateChanged when it changes.
    virtual void setImmediateUpdate(bool on);
    virtual IGlobalProject* globalProject() const { return m_globalProject; }
    /// Whether the store keeps models; no store does.
    virtual bool hasModelDbStateFeature() const { return false; }
    /// Creates the store's tables in an empty database.
    virtual void createTables(
        basic::ErrorCode& result, const db::ConnectionData& connection, basic::IProgress* progress)
        = 0;
    /// True when the database is open and holds the store's own marker table.
    virtual bool isValidDatabase(const QSqlDatabase& database) const = 0;

    // As a property provider.

    int priority() const override { return PriorityDatabase; }
    /// Closes the database (closeDB(1)).
    void refresh() override;
    /// 0 while the database is closed and for a type the store does not have in the element's
    /// domain; -1 for an unknown element, for a text that is no number for a numeric type and
    /// when the store fails; 1 when set. An empty text removes the element's value and answers
    /// 0.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// Held back while a transaction is open (see notifyPendingChanges).
    void notifyPropertyTypesChanged(int updateNumber) override;
    /// Held back while a transaction is open (see notifyPendingChanges).
    void notifyPropertyValuesChanged(int updateNumber, const QList<IObject*>& objects) override;

    // Shared operations.

    /// The selected elements of each domain the store supports, domain by domain in the order
    /// of domainTypesOf, with the number found per domain in selectedCountByDomain.
    void collectSelectedElements(QList<IContainerObject*>& elements);
    /// True when the database is a ".db" file inside the project's directory, which then goes
    /// with the project when it is saved under another name.
    bool isProjectDatabase() const;
    /// After the outermost commit: sends the held-back type notice, then the value notice, each
    /// with a fresh update number. A transaction still open keeps them held back.
    void notifyPendingChanges();
    /// After the outermost rollback: drops the held-back notices.
    void discardPendingChanges();

    bool typesChangePending() const { return m_typesChangePending; }
    bool valuesChangePending() const { return m_valuesChangePending; }
    /// While set, the stores' single-value lookups answer no value (set while they create
    /// properties or reload values).
    bool suspendLookups() const { return m_suspendLookups; }
    void setSuspendLookups(bool on) { m_suspendLookups = on; }
    /// The last sort request; column -1 means unsorted.
    int sortColumn() const { return m_sortColumn; }
    int sortOrder() const { return m_sortOrder; }
    const QHash<int, int>& selectedCountByDomain() const { return m_selectedCountByDomain; }
    /// The connection of the open database; empty while none is open.
    const db::ConnectionData& connection() const { return m_connection; }

signals:
    void sigChangeLock(bool locked);
    void sigUpdateStarted();
    void sigUpdateFinished();
    void sigPropertiesCheckedOut();
    void sigPropertiesCheckedIn();
    void sigImmediateUpdateChanged(bool on);
    void sigDBOpened();
    void sigDBRemoved();
    void sigDBError(int errCode);

public slots:
    /// Closes the database; previousErrCode is the result that led to closing.
    virtual void closeDB(int previousErrCode) = 0;
    /// closeDB(1).
    void closeDB();
    /// Announces changed types with a fresh update number and resets the table.
    virtual void onAvailablePropertiesChanged();
    /// With immediate update on, reloads (updateProperties); otherwise only emits
    /// sigChangeLock(true), telling the panels that their table is out of date.
    void updateFromDB();
    virtual bool hasCheckInOutFeature() { return false; }
    /// Writes checked-out properties back.
    virtual void onCheckIn(basic::IProgress* progress) = 0;
    /// Checks out the properties of the rows.
    virtual void onCheckOut(QModelIndexList indexList) = 0;
    /// Releases every check-out.
    virtual void onUnlockAll() = 0;
    virtual void deleteProperties(QModelIndexList indexList) = 0;
    virtual void search(QString searchPatternTypes, QString searchPatternValues) = 0;

protected:
    void setConnection(const db::ConnectionData& connection) { m_connection = connection; }
    void setLocalFileName(const QString& fileName) { m_localFileName = fileName; }
    void setSortState(int column, int order)
    {
        m_sortColumn = column;
        m_sortOrder = order;
    }

private:
    bool m_immediateUpdate = false;
    bool m_suspendLookups = false;
    bool m_typesChangePending = false;
    bool m_valuesChangePending = false;
    int m_sortColumn = -1;
    int m_sortOrder = 0;
    QString m_localFileName;
    IGlobalProject* m_globalProject = nullptr;
    QHash<int, int> m_selectedCountByDomain;
    db::ConnectionData m_connection;
};

} // namespace model
