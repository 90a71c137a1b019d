// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include "basic/TableModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace model {

class IGlobalProject;
class IProperty;
class PropertyRecord;

/// The table of the project's own properties (name, data type, value, unit, description), one
/// record per row, also found by the key text of each record's type. The global project answers
/// project properties that are not fixed project information from it.
class PropertyModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnName = 0,
        ColumnDataType = 1,
        ColumnValue = 2,
        ColumnUnit = 3,
        ColumnDescription = 4
    };

    /// The project is the global project that holds the table (not owned).
    explicit PropertyModel(IGlobalProject* project, QObject* parent = nullptr);
    ~PropertyModel() override;

    IGlobalProject* project() const { return m_project; }

    /// Deletes every record.
    void clear();
    /// The record of a row, null outside the list.
    PropertyRecord* recordAt(int row) const;
    /// The record whose type has the key text of (name, dataType), or null.
    PropertyRecord* findRecord(const QString& name, int dataType) const;
    PropertyRecord* findRecordByKeyText(const QString& keyText) const;
    /// That record's value (owned by the table), or null.
    IProperty* value(const QString& name, int dataType) const;
    IProperty* valueByKeyText(const QString& keyText) const;
    /// The key of every record's type.
    QList<PropertyTypeKey> keys() const;
    /// Appends the record and indexes it by its key text; a null record or one without a value
    /// is not added (and is deleted). Returns the added record or null.
    PropertyRecord* addRecord(std::unique_ptr<PropertyRecord> record);
    /// Takes the record out of the table and deletes it.
    void removeRecord(PropertyRecord* record);
    /// Removes the record of (name, dataType) when there is one.
    void deleteProperty(const QString& name, int dataType);
    /// The name, or, when a record already uses it, the name with "~(2)", "~(3)" ... added.
    QString uniqueName(const QString& baseName) const;

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_records.size(); }
    /// The key text, unit and description of the row's record.
    QString rowSearchText(int row) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<PropertyRecord*> m_records;
    QHash<QString, PropertyRecord*> m_recordsByKeyText;
    IGlobalProject* m_project;
};

} // namespace model
