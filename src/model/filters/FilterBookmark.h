// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/Filter.h"
#include "model/filters/ITypedBookmark.h"

#include <QList>

namespace model {

/// A named, saved filter of an object tree: the filters in the order they are applied.
class FilterBookmark : public ITypedBookmark
{
public:
    FilterBookmark(const QString& id, const QString& name, int bookmarkType)
        : ITypedBookmark(id, name, bookmarkType)
    { }
    /// A bookmark of that ID without name, type or filters; import rules are made this way and
    /// named afterwards.
    explicit FilterBookmark(const QString& id)
        : ITypedBookmark(id, QString(), BookmarkUntyped)
    { }

    const QList<Filter>& filters() const { return m_filters; }
    QList<Filter>& filters() { return m_filters; }
    void setFilters(const QList<Filter>& filters) { m_filters = filters; }

private:
    QList<Filter> m_filters;
};

} // namespace model
