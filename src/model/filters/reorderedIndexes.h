// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QModelIndexList>

namespace model {

/// The indexes that the persistent indexes of a flat model take after its rows were put in
/// another order, so that selections follow their rows through a layout change: each index
/// follows the item at its row. before and after hold the same items (row by row, before and
/// after the change); an index of a row past them becomes invalid.
template <class Item>
QModelIndexList reorderedIndexes(const QAbstractItemModel& model, const QModelIndexList& persistent,
    const QList<Item>& before, const QList<Item>& after)
{
    QHash<Item, int> rows;
    for (int row = 0; row < after.size(); ++row)
        rows.insert(after.at(row), row);
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (const QModelIndex& index : persistent) {
        const int row = index.row() >= 0 && index.row() < before.size()
            ? rows.value(before.at(index.row()), -1)
            : -1;
        moved.append(row < 0 ? QModelIndex() : model.index(row, index.column(), index.parent()));
    }
    return moved;
}

} // namespace model
