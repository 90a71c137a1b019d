// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyModel.h"

#include "model/project/IGlobalProject.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyRecord.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/UnitCatalog.h"
#include "basic/strings.h"
#include "basic/units.h"

#include <QSet>

#include <algorithm>
#include <functional>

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
    m_records.removeAll(record);
    unindex(record, record->keyText());
    delete record;
    endResetModelNested();
}

void PropertyModel::unindex(PropertyRecord* record, const QString& keyText)
{
    // The index entry belongs to this record only when no later record of the same key took it.
    if (m_recordsByKeyText.value(keyText) != record)
        return;
    m_recordsByKeyText.remove(keyText);
    for (PropertyRecord* other : qAsConst(m_records)) {
        if (other != record && other->keyText() == keyText)
            m_recordsByKeyText.insert(keyText, other);
    }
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

int PropertyModel::addProperty(const QString& baseName, int dataType)
{
    auto record = std::make_unique<PropertyRecord>(
        uniqueName(baseName), dataType, DomainAll, QVariant(), QString());
    record->setCreatedBy(basic::userName());
    if (!addRecord(std::move(record)))
        return -1;
    return m_records.size() - 1;
}

int PropertyModel::addNewProperty() { return addProperty(tr("newProperty"), DataTypeString); }

bool PropertyModel::setPropertyValue(const QString& name, int dataType, const QVariant& value)
{
    if (PropertyRecord* record = findRecord(name, dataType)) {
        if (value != record->value()->value()) {
            record->value()->setValue(value);
            record->stampUpdate();
            const int row = m_records.indexOf(record);
            if (row < visibleRowCount()) {
                const QModelIndex cell = index(row, ColumnValue);
                emit dataChanged(cell, cell);
            }
        }
        return true;
    }
    // A project property must not shadow fixed project information of the same key.
    if (isFixedProjectInfo(name, dataType))
        return false;
    auto record = std::make_unique<PropertyRecord>(name, dataType, DomainAll, value, QString());
    record->setCreatedBy(basic::userName());
    return addRecord(std::move(record)) != nullptr;
}

bool PropertyModel::isFixedProjectInfo(const QString& name, int dataType) const
{
    // The global project answers its fixed information and this table's properties; a key that
    // this table does not hold is answered only as fixed information.
    return m_project && !findRecord(name, dataType) && m_project->projectInfo(name, dataType);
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
    if (!record)
        return QVariant();
    const IProperty* value = record->value();
    if (role == Qt::ToolTipRole && index.column() == ColumnUnit)
        return basic::unitName(value->unit());
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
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

bool PropertyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return true;
    PropertyRecord* record = recordAt(index.row());
    if (role != Qt::EditRole || !record)
        return false;
    IProperty* current = record->value();
    const QString text = value.toString();
    switch (index.column()) {
    case ColumnName:
        if (text.isEmpty() || text == current->name())
            return false;
        return retypeRecord(index, record, text, current->dataType());
    case ColumnDataType: {
        const int dataType = dataTypeFromString(text);
        if (dataType == current->dataType())
            return false;
        return retypeRecord(index, record, current->name(), dataType);
    }
    case ColumnValue:
        if (value == current->value())
            return false;
        current->setValue(value);
        record->stampUpdate();
        break;
    case ColumnUnit: {
        if (text == current->unit())
            return false;
        PropertyType* type = findPropertyTypeByKeyText(record->keyText());
        if (!type)
            return false;
        // The unit belongs to the type: every property of the name and data type shows it.
        type->setUnit(basic::UnitCatalog::storedUnitCode(text));
        break;
    }
    case ColumnDescription:
        if (text == record->desc())
            return false;
        record->setDesc(text);
        record->stampUpdate();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

bool PropertyModel::retypeRecord(
    const QModelIndex& index, PropertyRecord* record, const QString& name, int dataType)
{
    const QString keyText = propertyTypeKeyString(name, dataType);
    if (m_recordsByKeyText.contains(keyText) || isFixedProjectInfo(name, dataType)) {
        emit dataError(index, keyText);
        return false;
    }
    const IProperty* current = record->value();
    const PropertyType* currentType = current->propertyType();
    // A type that exists keeps its unit and flags: other properties of that type show them.
    const PropertyType* type = findPropertyTypeByName(name, dataType);
    if (!type) {
        type = registerPropertyType(name, dataType, currentType->domains(), currentType->unit(),
            currentType->isInheritable());
    }
    std::unique_ptr<IProperty> converted(type->createValue(current->value()));
    if (!converted)
        return false;
    const QString oldKeyText = record->keyText();
    record->setValue(std::move(converted));
    record->stampUpdate();
    unindex(record, oldKeyText);
    m_recordsByKeyText.insert(keyText, record);
    // The other cells of the row show the new type's unit and data type.
    emit dataChanged(
        this->index(index.row(), ColumnName), this->index(index.row(), ColumnDescription));
    return true;
}

Qt::ItemFlags PropertyModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = basic::TableModel::flags(index);
    if (index.isValid())
        result |= Qt::ItemIsEditable;
    return result;
}

void PropertyModel::sort(int column, Qt::SortOrder order)
{
    using Field = std::function<QString(const PropertyRecord&)>;
    Field field;
    switch (column) {
    case ColumnName:
        field = [](const PropertyRecord& r) { return r.value()->name().toLower(); };
        break;
    case ColumnDataType:
        field = [](const PropertyRecord& r) { return dataTypeToString(r.value()->dataType()); };
        break;
    case ColumnValue:
        field = [](const PropertyRecord& r) { return r.value()->text().toLower(); };
        break;
    case ColumnUnit:
        field = [](const PropertyRecord& r) { return r.value()->unit().toLower(); };
        break;
    case ColumnDescription:
        field = [](const PropertyRecord& r) { return r.desc().toLower(); };
        break;
    default:
        return;
    }
    const bool descending = order == Qt::DescendingOrder;
    beginResetModelNested();
    std::stable_sort(m_records.begin(), m_records.end(),
        [&field, descending](const PropertyRecord* a, const PropertyRecord* b) {
            return descending ? field(*b) < field(*a) : field(*a) < field(*b);
        });
    endResetModelNested();
}

} // namespace model
