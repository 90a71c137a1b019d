// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/Filter.h"
#include "model/filters/ITypedBookmark.h"

#include <QList>
#include <QSet>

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

    /// The candidates that pass every filter of the bookmark, each filter applied to what the
    /// previous one left; none for a bookmark without filters, and the candidates unchanged
    /// without a project.
    static QSet<IContainerObject*> matchingElements(const QSet<IContainerObject*>& candidates,
        const FilterBookmark& bookmark, IProject* project, double tolerance);

private:
    QList<Filter> m_filters;
};

} // namespace model
