// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/Filter.h"

#include "basic/TableModel.h"

#include <QList>

namespace model {

/// An editable list of filters showing each filter's property name, data type and pattern; the
/// filter list widget edits it, and check and clash rules keep their object filters in one.
class FilterListModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName = 0, ColumnDataType = 1, ColumnPattern = 2 };

    explicit FilterListModel(QObject* parent = nullptr);

    /// Appends the filter that matches every object with a name: "vqName", xs:string, "*".
    void addFilter();
    /// Appends a filter of the property (name, dataType) with the pattern.
    void addFilter(const QString& name, int dataType, const QString& pattern);
    /// Removes the filters at the rows; rows outside the list are ignored.
    void removeRows(const QList<int>& rows);
    using basic::TableModel::removeRows;

    const QList<Filter>& filters() const { return m_filters; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Edits a cell with the edit or user role; true only when the cell changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_filters.size(); }
    /// Filters are not found by the text search.
    QString rowSearchText(int row) const override;

private:
    QList<Filter> m_filters;
};

} // namespace model
