// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/PatternListModel.h"

namespace model {

PatternListModel::PatternListModel(QObject* parent)
    : basic::TableModel(parent)
{ }

void PatternListModel::addPattern(const QString& pattern, const QString& comment)
{
    beginResetModelNested();
    m_patterns.append(PatternEntry { pattern, comment });
    endResetModelNested();
}

QVariant PatternListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_patterns.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const PatternEntry& entry = m_patterns.at(index.row());
    switch (index.column()) {
    case ColumnPattern:
        return entry.pattern;
    case ColumnComment:
        return entry.comment;
    default:
        return QVariant();
    }
}

bool PatternListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_patterns.size()
        || (role != Qt::EditRole && role != Qt::UserRole))
        return false;
    PatternEntry& entry = m_patterns[index.row()];
    QString* field = nullptr;
    if (index.column() == ColumnPattern)
        field = &entry.pattern;
    else if (index.column() == ColumnComment)
        field = &entry.comment;
    const QString text = value.toString();
    if (!field || *field == text)
        return false;
    *field = text;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags PatternListModel::flags(const QModelIndex& index) const
{
    return basic::TableModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

QStringList PatternListModel::headerLabels() const
{
    static const QStringList labels = { tr("Pattern"), tr("Comment") };
    return labels;
}

void PatternListModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_patterns.size() && second < m_patterns.size())
        m_patterns.swapItemsAt(first, second);
}

QString PatternListModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

} // namespace model
