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
/// project properties that are not fixed project information from it; the properties widget
/// edits its cells and scripts set values by name. Every property's type is registered, so the
/// rest of the program sees project properties like any other. An edit that would give a
/// property the key of another one, or of fixed project information, is refused with
/// dataError(). GUI thread only.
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
    /// Adds a property of the data type without value, named uniqueName(baseName) and stamped
    /// as created by the current user. Returns its row, or -1 when the data type has no values.
    int addProperty(const QString& baseName, int dataType);
    /// addProperty("newProperty", xs:string).
    int addNewProperty();
    /// Sets the value of the property of (name, dataType), creating the property when there is
    /// none. False, and nothing changes, for the name and data type of fixed project information
    /// or a data type without values; true otherwise, also when the value was already set.
    bool setPropertyValue(const QString& name, int dataType, const QVariant& value);

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_records.size(); }
    /// The key text, unit and description of the row's record.
    QString rowSearchText(int row) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Edits a cell; true when the cell changed. Renames and retypes that would give the key
    /// of another property or of fixed project information emit dataError(). An invalid index
    /// is accepted and changes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// Every cell is editable.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A stable sort by the column, texts compared in lower case (the data-type names as they
    /// are).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    /// An edit of the cell was refused; message is the key text the edit would have given.
    void dataError(const QModelIndex& index, const QString& message);

private:
    /// Whether (name, dataType) is fixed project information of the global project.
    bool isFixedProjectInfo(const QString& name, int dataType) const;
    /// Gives the record a value of the type (name, dataType) made from its current value; false
    /// when the key is taken or no value can be made.
    bool retypeRecord(
        const QModelIndex& index, PropertyRecord* record, const QString& name, int dataType);
    /// Drops the index entry of the key text when it is the record's, letting an older record
    /// of the same key take it.
    void unindex(PropertyRecord* record, const QString& keyText);

    QList<PropertyRecord*> m_records;
    QHash<QString, PropertyRecord*> m_recordsByKeyText;
    IGlobalProject* m_project;
};

} // namespace model
