// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/Filter.h"
#include "model/filters/FilterBookmarkModel.h"
#include "model/objects/HierarchyProxyContainer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

namespace model {

class Element;
class FilterMatcher;
class IContainer;
class IContainerObject;
class IProject;

/// The property filter of one domain project: the elements whose value matches the filters stay
/// visible and every other element of the project is hidden. Filters chain: a new filter works on
/// the elements visible now, so each narrows the result of the ones before it, unless its pattern
/// begins with "#", which starts a new chain on all elements. The model remembers the chain in
/// effect and forgets it as soon as anything else changes the project's visibility; its own
/// changes, and those made between startFilterChange() and finishFilterChange(), leave it in
/// place and are announced once by filterChanged() when the outermost change ends. It also holds
/// the project's saved filters and walks hierarchies into proxy trees by a filter or by status
/// bits. GUI thread only; messages and progress go to the project's global project, when there
/// is one.
class FilterModel : public QObject
{
    Q_OBJECT

public:
    /// The filter of the project, which is not owned; the project may be null.
    explicit FilterModel(IProject* project);
    ~FilterModel() override;

    IProject* project() const { return m_project; }
    /// The nesting depth of the filter changes running.
    int changeCount() const { return m_changeCount; }

    /// Applies one filter to the project's visibility and appends it to the filter list; a
    /// pattern beginning with "#" (blanks before it aside) first empties the list, keeps what
    /// follows the hash sign as the pattern and filters all elements, not only the visible ones.
    void filterElements(
        const PropertyTypeKey& key, const QString& pattern, bool checkInh, double tolerance);
    /// The filters in effect, in the order they were applied.
    QList<Filter> filterList() const { return m_filters; }
    /// Replaces the filter list and applies it to all elements, with the tolerance 0.0001; an
    /// empty list shows every element.
    void setFilterList(const QList<Filter>& filters);
    /// Nothing while a filter change runs; otherwise empties the filter list, makes every
    /// element of the project visible and emits filterChanged().
    void clearFilter();

    /// The project's saved filters.
    FilterBookmarkModel& bookmarks() { return m_bookmarks; }
    const FilterBookmarkModel& bookmarks() const { return m_bookmarks; }

    /// The proxy tree of the hierarchy below the root reduced to the elements whose value
    /// matches; the matching entries are added to matched. Containers stay in the tree when they
    /// stand for an object, also when nothing below them matched. Without key name or pattern
    /// every entry counts as matching; with a key whose data type chooses no kind nothing does.
    /// Null for a null root.
    virtual ProxyTree filterHierarchy(
        IContainer* root, const Filter& filter, QSet<IContainerObject*>& matched, double tolerance);
    /// The proxy tree of the entries whose status word has every bit of the mask (wanted) or
    /// not every bit (not wanted); the entries go into matched or unmatched. Without
    /// includeLocked a locked object ends the walk of its container: its later siblings land in
    /// neither set. Null for a null root.
    virtual ProxyTree filterByStatus(IContainer* root, unsigned mask, bool wanted,
        QSet<IContainerObject*>& matched, QSet<IContainerObject*>& unmatched, bool includeLocked);

public slots:
    void startFilterChange();
    /// Ends one level; the outermost emits filterChanged(). Nothing when no change runs.
    void finishFilterChange();
    /// Deletes the saved filters and empties the filter list, forgetting any running change,
    /// without a signal; used when the project is cleared.
    void clearModel();
    /// Forgets the filter list and emits filterChanged(), unless a filter change runs. The
    /// project's visibilityChangeFinished() reaches it, so visibility changed by anything else
    /// drops the list.
    void resetFilterList();

signals:
    void filterChanged();

private:
    /// Applies the whole filter list to all elements and tells the project.
    void reapplyFilters();
    /// Hides every element of the project but the listed ones and signals it at once.
    void showOnly(const QList<Element*>& elements);
    /// Closes one change level; the outermost emits filterChanged().
    void endChange();
    ProxyTree filterContainer(
        IContainer* container, QSet<IContainerObject*>& matched, const FilterMatcher& matcher);
    ProxyTree copyHierarchy(IContainer* root, QSet<IContainerObject*>& matched);
    void message(const QString& text) const;
    void setProgress(double fraction) const;

    QList<Filter> m_filters;
    FilterBookmarkModel m_bookmarks;
    IProject* m_project;
    int m_progressCount = 0;
    int m_changeCount = 0;
    /// The result of each value text within one walk with a text filter.
    QHash<QString, bool> m_matchCache;
};

} // namespace model
