// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/ITypedBookmark.h"

#include <QStringList>

namespace model {

/// A named column configuration of an object table: the key texts of the shown property
/// columns ("Height##xs:double") in column order.
class TableColumnsBookmark : public ITypedBookmark
{
public:
    TableColumnsBookmark(const QString& id, const QString& name, int bookmarkType)
        : ITypedBookmark(id, name, bookmarkType)
    { }

    const QStringList& columns() const { return m_columns; }
    QStringList& columns() { return m_columns; }
    void setColumns(const QStringList& columns) { m_columns = columns; }

    /// The property names of the columns, one per line (the lists' tool tip).
    QString columnsText() const;

private:
    QStringList m_columns;
};

} // namespace model
