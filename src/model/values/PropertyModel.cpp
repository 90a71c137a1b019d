// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyModel.h"

#include "model/values/IProperty.h"
#include "model/values/PropertyRecord.h"
#include "model/values/dataTypes.h"

#include "basic/strings.h"

#include <QSet>

namespace model {

PropertyModel::PropertyModel(IGlobalProject* project, QObject* parent)
    : basic::TableModel(parent)
    , m_project(project)
{ }

PropertyModel::~PropertyModel() { qDeleteAll(m_records); }

void PropertyModel::clear()
{
    // Every record of the list is deleted, also one whose key text a later record took over in
    // the index.
    qDeleteAll(m_records);
    m_records.clear();
    m_recordsByKeyText.clear();
    resetModel();
}

PropertyRecord* PropertyModel::recordAt(int row) const
{
    return row >= 0 && row < m_records.size() ? m_records.at(row) : nullptr;
}

PropertyRecord* PropertyModel::findRecord(const QString& name, int dataType) const
{
    return findRecordByKeyText(propertyTypeKeyString(name, dataType));
}

PropertyRecord* PropertyModel::findRecordByKeyText(const QString& keyText) const
{
    return m_recordsByKeyText.value(keyText, nullptr);
}

IProperty* PropertyModel::value(const QString& name, int dataType) const
{
    return valueByKeyText(propertyTypeKeyString(name, dataType));
}

IProperty* PropertyModel::valueByKeyText(const QString& keyText) const
{
    const PropertyRecord* record = findRecordByKeyText(keyText);
    return record ? record->value() : nullptr;
}

QList<PropertyTypeKey> PropertyModel::keys() const
{
    QList<PropertyTypeKey> result;
    for (const PropertyRecord* record : m_recordsByKeyText) {
        const IProperty* value = record->value();
        result.append(PropertyTypeKey(value->name(), value->dataType()));
    }
    return result;
}

PropertyRecord* PropertyModel::addRecord(std::unique_ptr<PropertyRecord> record)
{
    if (!record || !record->value())
        return nullptr;
    beginResetModelNested();
    PropertyRecord* added = record.release();
    m_records.append(added);
    m_recordsByKeyText.insert(added->keyText(), added);
    endResetModelNested();
    return added;
}

void PropertyModel::removeRecord(PropertyRecord* record)
{
    if (!record || !m_records.contains(record))
        return;
    beginResetModelNested();
    const QString keyText = record->keyText();
    m_records.removeAll(record);
    // The index entry belongs to this record only when no later record of the same key took it.
    if (m_recordsByKeyText.value(keyText) == record) {
        m_recordsByKeyText.remove(keyText);
        for (PropertyRecord* other : qAsConst(m_records)) {
            if (other->keyText() == keyText)
                m_recordsByKeyText.insert(keyText, other);
        }
    }
    delete record;
    endResetModelNested();
}

void PropertyModel::deleteProperty(const QString& name, int dataType)
{
    removeRecord(findRecord(name, dataType));
}

QString PropertyModel::uniqueName(const QString& baseName) const
{
    QSet<QString> names;
    for (const PropertyRecord* record : m_records)
        names.insert(record->value()->name());
    return basic::uniqueName(baseName, names, QLatin1Char('~'));
}

QStringList PropertyModel::headerLabels() const
{
    return { tr("Name"), tr("Datatype"), tr("Value"), tr("Unit"), tr("Description") };
}

void PropertyModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_records.size() && second < m_records.size())
        m_records.swapItemsAt(first, second);
}

QString PropertyModel::rowSearchText(int row) const
{
    const PropertyRecord* record = recordAt(row);
    if (!record || !record->value())
        return QString();
    return record->keyText() + record->value()->unit() + record->desc();
}

QVariant PropertyModel::data(const QModelIndex& index, int role) const
{
    const PropertyRecord* record = index.isValid() ? recordAt(index.row()) : nullptr;
    if (!record || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const IProperty* value = record->value();
    switch (index.column()) {
    case ColumnName:
        return value->name();
    case ColumnDataType:
        return dataTypeToString(value->dataType());
    case ColumnValue:
        return value->value();
    case ColumnUnit:
        return value->unit();
    case ColumnDescription:
        return record->desc();
    default:
        return QVariant();
    }
}

} // namespace model
