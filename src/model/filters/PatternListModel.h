// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"

#include <QList>
#include <QString>

namespace model {

/// One entry of a pattern list: the pattern and a comment on it.
struct PatternEntry
{
    QString pattern;
    QString comment;
};

/// An editable list of patterns with comments; attribute and pattern checks keep their pattern
/// lists in one.
class PatternListModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column { ColumnPattern = 0, ColumnComment = 1 };

    explicit PatternListModel(QObject* parent = nullptr);

    void addPattern(const QString& pattern, const QString& comment);
    const QList<PatternEntry>& patterns() const { return m_patterns; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Edits a cell with the edit or user role; true only when the cell changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_patterns.size(); }
    /// Patterns are not found by the text search.
    QString rowSearchText(int row) const override;

private:
    QList<PatternEntry> m_patterns;
};

} // namespace model
