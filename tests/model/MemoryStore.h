// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/database/BaseDbModel.h"
#include "model/objects/IObject.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>

namespace testSupport {

/// A property store held in memory: property types per domain, values by object ID and key
/// text, a nesting transaction counter whose begin or commit can be made to fail, and a line in
/// calls for every store operation reached.
class MemoryStore : public model::BaseDbModel
{
public:
    using model::BaseDbModel::BaseDbModel;
    using model::BaseDbModel::closeDB;

    // Table rows.
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && index.row() < rows.size() ? rows.at(index.row())
                                                                    : QVariant();
    }
    void swapRows(int first, int second) override { rows.swapItemsAt(first, second); }
    int itemCount() const override { return rows.size(); }
    QString rowSearchText(int row) const override { return rows.value(row); }

    // Database.
    void openDB(basic::ErrorCode& result, const db::ConnectionData& data, bool) override
    {
        open = true;
        setConnection(data);
        result.code = 1;
    }
    bool isOpen() const override { return open; }

    // Store operations.
    QAbstractItemModel* propertyTypeModel() override { return nullptr; }
    basic::ErrorCode updateProperties() override
    {
        calls << QStringLiteral("updateProperties");
        return basic::ErrorCode(1, QString());
    }
    void createPropertyType(basic::ErrorCode& result, const QString& name, int dataType,
        const QString&, int domainMask, bool) override
    {
        types[domainMask].insert(model::propertyTypeKeyString(name, dataType));
        result.code = 1;
    }
    void createProperties(
        basic::ErrorCode& result, const QString&, int, const QString&, int, bool) override
    {
        result.code = 1;
    }
    void setPropertyValues(basic::ErrorCode& result, const QList<model::IObject*>& objects,
        const QString& name, int dataType, int domainMask, const QVariant& value, bool, bool,
        const QString&) override
    {
        calls << QStringLiteral("set %1").arg(domainMask);
        if (failWrites) {
            result.code = -1;
            return;
        }
        for (model::IObject* object : objects)
            values.insert({ object->id(), model::propertyTypeKeyString(name, dataType) }, value);
        result.code = 1;
    }
    void setPropertyValuesById(basic::ErrorCode& result, const QStringList&, const QString&, int,
        int, const QVariant&, bool, bool, const QString&) override
    {
        result.code = 1;
    }
    void deletePropertyTypes(basic::ErrorCode& result, const QModelIndexList&, uint&) override
    {
        result.code = 1;
    }
    int deletePropertyValues(
        const QString& name, int dataType, const QList<model::IObject*>& objects) override
    {
        calls << QStringLiteral("delete");
        for (model::IObject* object : objects)
            values.remove({ object->id(), model::propertyTypeKeyString(name, dataType) });
        return 0;
    }
    void backupDatabase(basic::IProgress*) override { }
    bool restoreDatabase(const QStringList&, basic::IProgress*) override { return false; }
    QStringList backupFiles() const override { return QStringList(); }
    bool beginTransaction() override
    {
        if (failBegin)
            return false;
        ++depth;
        return true;
    }
    bool commitTransaction() override
    {
        if (depth > 0 && --depth == 0)
            notifyPendingChanges();
        return !failCommit;
    }
    void rollbackTransaction()
    {
        depth = 0;
        discardPendingChanges();
    }
    bool isInTransaction() const override { return depth > 0; }
    QString propertiesHtml() override { return QString(); }
    void createTables(
        basic::ErrorCode& result, const db::ConnectionData&, basic::IProgress*) override
    {
        result.code = 1;
    }
    bool isValidDatabase(const QSqlDatabase&) const override { return open; }

    // Provider.
    QString providerName() const override { return QStringLiteral("Memory store"); }
    model::IProperty* property(model::IContainerObject*, const QString&, int, bool, bool*) override
    {
        return nullptr;
    }
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override
    {
        for (auto it = types.constBegin(); it != types.constEnd(); ++it) {
            if (!(it.key() & domainMask))
                continue;
            for (const QString& keyText : it.value()) {
                const int split = keyText.lastIndexOf(QStringLiteral("##"));
                out.insert(keyText,
                    model::PropertyTypeKey(
                        keyText.left(split), model::dataTypeFromString(keyText.mid(split + 2))));
            }
        }
    }
    int domainType() const override { return supportedDomains(); }
    int supportedDomains() const override { return domains; }
    qint8 removePropertyType(const model::PropertyTypeKey&, int, int*) override { return 0; }
    void registerPropertyTypes() override { }
    void releaseData() override { ++released; }
    void collectPropertyTypesFiltered(
        const QString&, int domainMask, QHash<QString, model::PropertyTypeKey>& out) override
    {
        collectPropertyTypes(domainMask, out);
    }

    // Slots: each writes down that the store's own operation was reached.
    void closeDB(int previousErrCode) override
    {
        calls << QStringLiteral("closeDB %1").arg(previousErrCode);
        open = false;
    }
    void onAvailablePropertiesChanged() override
    {
        calls << QStringLiteral("available");
        model::BaseDbModel::onAvailablePropertiesChanged();
    }
    bool hasCheckInOutFeature() override
    {
        calls << QStringLiteral("hasCheckInOut");
        return true;
    }
    void onCheckIn(basic::IProgress* progress) override
    {
        calls << QStringLiteral("checkIn %1").arg(progress ? "sink" : "none");
    }
    void onCheckOut(QModelIndexList indexList) override
    {
        calls << QStringLiteral("checkOut %1").arg(indexList.size());
    }
    void onUnlockAll() override { calls << QStringLiteral("unlockAll"); }
    void deleteProperties(QModelIndexList indexList) override
    {
        calls << QStringLiteral("deleteProperties %1").arg(indexList.size());
    }
    void search(QString types, QString values) override
    {
        calls << QStringLiteral("search %1 %2").arg(types, values);
    }

    QStringList rows;
    bool open = false;
    bool failWrites = false;
    bool failBegin = false;
    bool failCommit = false;
    int depth = 0;
    int released = 0;
    int domains = model::DomainGeometry | model::DomainActivities;
    QHash<int, QSet<QString>> types;
    QMap<QPair<QString, QString>, QVariant> values;
    QStringList calls;
};

} // namespace testSupport
