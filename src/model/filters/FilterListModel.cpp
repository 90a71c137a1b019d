// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/FilterListModel.h"

#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"

#include <algorithm>

namespace model {

FilterListModel::FilterListModel(QObject* parent)
    : basic::TableModel(parent)
{ }

void FilterListModel::addFilter()
{
    addFilter(legacyNamePropertyName, DataTypeString, QStringLiteral("*"));
}

void FilterListModel::addFilter(const QString& name, int dataType, const QString& pattern)
{
    beginResetModelNested();
    m_filters.append(Filter(pattern, PropertyTypeKey(name, dataType)));
    endResetModelNested();
}

void FilterListModel::removeRows(const QList<int>& rows)
{
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    beginResetModelNested();
    // From the last to the first, so the earlier positions stay valid.
    for (int i = sorted.size() - 1; i >= 0; --i) {
        const int row = sorted.at(i);
        if (row >= 0 && row < m_filters.size())
            m_filters.removeAt(row);
    }
    endResetModelNested();
}

QVariant FilterListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_filters.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const Filter& filter = m_filters.at(index.row());
    switch (index.column()) {
    case ColumnName:
        return filter.key.name();
    case ColumnDataType:
        return dataTypeToString(filter.key.dataType());
    case ColumnPattern:
        return filter.pattern;
    default:
        return QVariant();
    }
}

bool FilterListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_filters.size()
        || (role != Qt::EditRole && role != Qt::UserRole))
        return false;
    Filter& filter = m_filters[index.row()];
    const QString text = value.toString();
    switch (index.column()) {
    case ColumnName:
        if (text == filter.key.name())
            return false;
        filter.key = PropertyTypeKey(text, filter.key.dataType());
        break;
    case ColumnDataType:
        if (text == dataTypeToString(filter.key.dataType()))
            return false;
        filter.key = PropertyTypeKey(filter.key.name(), dataTypeFromString(text));
        break;
    case ColumnPattern:
        if (text == filter.pattern)
            return false;
        filter.pattern = text;
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags FilterListModel::flags(const QModelIndex& index) const
{
    return basic::TableModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

QStringList FilterListModel::headerLabels() const
{
    static const QStringList labels = { tr("Name"), tr("Datatype"), tr("Pattern") };
    return labels;
}

void FilterListModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_filters.size() && second < m_filters.size())
        m_filters.swapItemsAt(first, second);
}

QString FilterListModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

} // namespace model
