// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/TableModel.h"

#include <QRegExp>

namespace basic {

TableModel::TableModel(QObject* parent)
    : QAbstractTableModel(parent)
{ }

int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : headerLabels().size();
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
        const QStringList labels = headerLabels();
        if (section >= 0 && section < labels.size())
            return labels.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

int TableModel::visibleRowCount() const { return m_rowCount; }

void TableModel::beginResetModelNested()
{
    if (m_resetDepth++ == 0)
        beginResetModel();
}

void TableModel::endResetModelNested()
{
    if (--m_resetDepth <= 0) {
        m_resetDepth = 0;
        m_rowCount = itemCount();
        endResetModel();
    }
}

void TableModel::resetModel()
{
    m_rowCount = itemCount();
    beginResetModel();
    endResetModel();
}

void TableModel::showOnlyRows(const QList<int>& rows)
{
    const int items = itemCount();
    QList<int> valid;
    valid.reserve(rows.size());
    for (int row : rows) {
        if (row >= 0 && row < items)
            valid.append(row);
    }

    beginResetModel();
    for (int i = 0; i < valid.size(); ++i)
        swapRows(i, valid.at(i));
    m_rowCount = valid.size();
    endResetModel();
}

QList<int> TableModel::findRows(const QString& filter) const
{
    // Empty words (from leading, trailing or doubled spaces) would match every text; they are
    // passed over, and a filter with no words left shows every row.
    QList<QRegExp> patterns;
    const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        patterns.append(QRegExp(
            QLatin1Char('*') + word + QLatin1Char('*'), Qt::CaseInsensitive, QRegExp::Wildcard));
    }

    QList<int> rows;
    for (int row = 0; row < m_rowCount; ++row) {
        if (patterns.isEmpty()) {
            rows.append(row);
            continue;
        }
        const QString text = rowSearchText(row);
        for (QRegExp& pattern : patterns) {
            if (pattern.exactMatch(text)) {
                rows.append(row);
                break;
            }
        }
    }
    return rows;
}

void TableModel::followRowOrder(const std::vector<int>& order)
{
    std::vector<int> newRowOf(order.size());
    for (std::size_t row = 0; row < order.size(); ++row)
        newRowOf[static_cast<std::size_t>(order[row])] = static_cast<int>(row);
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex& index : kept) {
        const int row = index.row() < static_cast<int>(newRowOf.size())
            ? newRowOf[static_cast<std::size_t>(index.row())]
            : index.row();
        moved.append(this->index(row, index.column()));
    }
    changePersistentIndexList(kept, moved);
}

void TableModel::forwardDataChanged() { emit dataChanged(QModelIndex(), QModelIndex()); }

} // namespace basic
