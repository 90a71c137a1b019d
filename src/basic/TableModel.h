// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

namespace basic {

/// Base of the flat list models (materials, units, viewpoints, database tables ...). It keeps a
/// cached row count that may be smaller than the number of items, so a filter can show only some
/// rows by moving them to the front instead of copying data; takes the column headers from
/// headerLabels(); and lets bulk changes nest their reset notifications so only the outermost
/// pair reaches the views.
class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The number of rows shown: the first rows of the item order.
    virtual int visibleRowCount() const;
    virtual QStringList headerLabels() const = 0;
    /// Exchanges the items at two positions of the item list.
    virtual void swapRows(int first, int second) = 0;
    /// The number of items the model holds, shown or not.
    virtual int itemCount() const = 0;
    /// The text that filtering searches; an empty text never matches a filter word.
    virtual QString rowSearchText(int row) const = 0;

    /// Opens a reset; only the outermost of nested calls tells the views.
    void beginResetModelNested();
    /// Closes a reset; the outermost call shows all items again and tells the views.
    void endResetModelNested();
    /// Shows all items again.
    void resetModel();
    /// Moves the listed rows (ascending, as findRows returns them) to the front in list order
    /// and shows only them. Rows outside the items are ignored.
    void showOnlyRows(const QList<int>& rows);
    /// The shown rows whose search text contains any word of the filter (words separated by
    /// spaces, matched case-insensitively, with * and ? as wildcards). A filter without words
    /// matches every shown row.
    QList<int> findRows(const QString& filter) const;

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

protected:
    /// For models that announce added or removed rows themselves instead of resetting.
    void setVisibleRowCount(int count) { m_rowCount = count; }
    /// Sorts the shown items (the first visibleRowCount of the list) stably by less, a strict
    /// weak ordering, inside layoutAboutToBeChanged and layoutChanged; the indexes that views
    /// keep follow their items, and items of equal keys keep their order.
    template <typename List, typename Less> void sortShownItems(List& items, Less less)
    {
        sortFirstItems(items, std::min(visibleRowCount(), static_cast<int>(items.size())), less);
    }
    /// The same over every item, shown or not.
    template <typename List, typename Less> void sortAllItems(List& items, Less less)
    {
        sortFirstItems(items, static_cast<int>(items.size()), less);
    }

public slots:
    /// Tells the views that any data may have changed.
    void forwardDataChanged();

private:
    template <typename List, typename Less> void sortFirstItems(List& items, int count, Less less)
    {
        std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
            [&items, &less](int a, int b) { return less(items[a], items[b]); });
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<typename List::value_type> sorted;
        sorted.reserve(order.size());
        for (int row : order)
            sorted.push_back(std::move(items[row]));
        for (int row = 0; row < count; ++row)
            items[row] = std::move(sorted[static_cast<std::size_t>(row)]);
        followRowOrder(order);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    /// Moves the persistent indexes of the first rows: the new row i holds the old row order[i].
    void followRowOrder(const std::vector<int>& order);

    int m_rowCount = 0;
    int m_resetDepth = 0;
    bool m_modified = false;
};

} // namespace basic
