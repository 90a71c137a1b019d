// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/TableColumnsVisibleModel.h"

#include "model/filters/TableColumnsItem.h"
#include "model/filters/reorderedIndexes.h"
#include "model/values/PropertyType.h"
#include "model/values/propertyTypeOrderings.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyTypeTexts.h"

#include <algorithm>

namespace model {

TableColumnsVisibleModel::TableColumnsVisibleModel(QObject* parent)
    : basic::TableModel(parent)
{ }

TableColumnsVisibleModel::~TableColumnsVisibleModel() = default;

PropertyTypeKey TableColumnsVisibleModel::columnKey(int column) const
{
    if (column < 0)
        return PropertyTypeKey();
    if (column < m_leadingKeys.size())
        return m_leadingKeys.at(column);
    const TableColumnsItem* item = itemAt(column - m_leadingKeys.size());
    return item ? item->key : PropertyTypeKey();
}

int TableColumnsVisibleModel::columnOfKeyText(const QString& keyText, bool includeLeading) const
{
    QStringList texts;
    if (includeLeading) {
        for (const PropertyTypeKey& key : m_leadingKeys)
            texts.append(key.toString());
    }
    texts.append(visibleKeyTexts());
    return texts.indexOf(keyText);
}

QStringList TableColumnsVisibleModel::visibleKeyTexts() const
{
    QStringList texts;
    for (const TableColumnsItem* item : m_items)
        texts.append(item->key.toString());
    return texts;
}

QList<PropertyTypeKey> TableColumnsVisibleModel::propertyTypeKeys() const
{
    QList<PropertyTypeKey> keys;
    for (const TableColumnsItem* item : m_items)
        keys.append(item->key);
    return keys;
}

TableColumnsItem* TableColumnsVisibleModel::itemAt(int i) const
{
    return i >= 0 && i < m_items.size() ? m_items.at(i) : nullptr;
}

QStringList TableColumnsVisibleModel::headerTexts(bool withDisplayNames) const
{
    QStringList texts;
    for (const PropertyTypeKey& key : m_leadingKeys) {
        const PropertyType* type = findPropertyType(key);
        QString text = key.name();
        if (type)
            text = withDisplayNames ? propertyTypeHeaderText(key) : type->name();
        texts.append(m_headerPrefix + text);
    }
    for (const TableColumnsItem* item : m_items) {
        if (!findPropertyType(item->key))
            continue;
        texts.append(m_headerPrefix
            + (withDisplayNames ? propertyTypeHeaderText(item->key) : item->key.name()));
    }
    return texts;
}

void TableColumnsVisibleModel::clear()
{
    m_items.clear();
    m_visibilityHold = 0;
}

void TableColumnsVisibleModel::appendItem(TableColumnsItem* item, bool notify)
{
    if (!item || m_items.contains(item))
        return;
    if (notify) {
        beginVisibilityUpdate();
        beginResetModelNested();
    }
    m_items.append(item);
    if (notify) {
        endResetModelNested();
        endVisibilityUpdate();
    }
}

void TableColumnsVisibleModel::removeItem(TableColumnsItem* item, bool notify)
{
    if (!item || !m_items.contains(item))
        return;
    if (notify) {
        beginVisibilityUpdate();
        beginResetModelNested();
    }
    m_items.removeAll(item);
    if (notify) {
        endResetModelNested();
        endVisibilityUpdate();
    }
}

QList<int> TableColumnsVisibleModel::selectedRows(const QModelIndexList& indexes) const
{
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.column() == 0 && index.row() < m_items.size())
            rows.append(index.row());
    }
    return rows;
}

void TableColumnsVisibleModel::moveSelectedUp(const QModelIndexList& indexes)
{
    beginResetModelNested();
    // Each swap sees the earlier ones: the rows come in selection order, not sorted.
    TableColumnsItem* first = nullptr;
    for (int row : selectedRows(indexes)) {
        if (row > 0)
            m_items.swapItemsAt(row, row - 1);
        else
            first = m_items.first();
    }
    if (first && m_items.first() != first) {
        m_items.removeAll(first);
        m_items.prepend(first);
    }
    endResetModelNested();
    emit orderChanged();
}

void TableColumnsVisibleModel::moveSelectedDown(const QModelIndexList& indexes)
{
    beginResetModelNested();
    TableColumnsItem* last = nullptr;
    const QList<int> rows = selectedRows(indexes);
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const int row = *it;
        if (row < m_items.size() - 1)
            m_items.swapItemsAt(row, row + 1);
        else
            last = m_items.last();
    }
    if (last && m_items.last() != last) {
        m_items.removeAll(last);
        m_items.append(last);
    }
    endResetModelNested();
    emit orderChanged();
}

void TableColumnsVisibleModel::hideSelected(const QModelIndexList& indexes)
{
    beginVisibilityUpdate();
    beginResetModelNested();
    QList<TableColumnsItem*> selected;
    for (int row : selectedRows(indexes)) {
        TableColumnsItem* item = m_items.at(row);
        if (!selected.contains(item))
            selected.append(item);
    }
    for (TableColumnsItem* item : qAsConst(selected)) {
        item->visible = false;
        removeItem(item, true);
    }
    endResetModelNested();
    endVisibilityUpdate();
}

void TableColumnsVisibleModel::beginVisibilityUpdate() { ++m_visibilityHold; }

void TableColumnsVisibleModel::endVisibilityUpdate()
{
    if (m_visibilityHold <= 0)
        return;
    if (--m_visibilityHold == 0)
        emit visibilityChanged();
}

int TableColumnsVisibleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QStringList TableColumnsVisibleModel::headerLabels() const
{
    static const QStringList labels = { tr("Name"), tr("Datatype") };
    return labels;
}

void TableColumnsVisibleModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_items.size() && second < m_items.size())
        m_items.swapItemsAt(first, second);
}

QString TableColumnsVisibleModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

QVariant TableColumnsVisibleModel::data(const QModelIndex& index, int role) const
{
    const TableColumnsItem* item = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!item || role != Qt::DisplayRole)
        return QVariant();
    if (index.column() == ColumnName)
        return item->key.name();
    if (index.column() == ColumnDataType)
        return propertyTypeDataTypeText(item->key);
    return QVariant();
}

void TableColumnsVisibleModel::sort(int column, Qt::SortOrder order)
{
    using KeyOrder = bool (*)(const PropertyTypeKey&, const PropertyTypeKey&);
    const bool descending = order == Qt::DescendingOrder;
    KeyOrder less = nullptr;
    switch (column) {
    case ColumnName:
        less = descending ? greaterByName : lessByName;
        break;
    case ColumnDataType:
        less = descending ? greaterByDataType : lessByDataType;
        break;
    case ColumnUnit:
        less = descending ? greaterByUnit : lessByUnit;
        break;
    default:
        return;
    }
    emit layoutAboutToBeChanged();
    const QList<TableColumnsItem*> before = m_items;
    std::stable_sort(m_items.begin(), m_items.end(),
        [less](
            const TableColumnsItem* a, const TableColumnsItem* b) { return less(a->key, b->key); });
    const QModelIndexList persistent = persistentIndexList();
    changePersistentIndexList(persistent, reorderedIndexes(*this, persistent, before, m_items));
    emit layoutChanged();
    emit orderChanged();
}

} // namespace model
