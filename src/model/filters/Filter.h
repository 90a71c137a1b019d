// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/FilterItem.h"
#include "model/values/PropertyTypeKey.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace model {

class IContainerObject;
class IProject;

/// Items made from one filter pattern, owned by whoever asked for them.
using FilterItemList = std::vector<std::unique_ptr<FilterItem>>;

/// One property filter: a pattern typed by the user, the property it applies to (the name
/// "_OBJECT_NAME_" stands for the element's own name) and whether values an element inherits
/// count. Filters are plain values; the object-tree filter, the filter lists, filter bookmarks,
/// import and check rules keep them in lists. The pattern syntax is the one every filter of the
/// program uses: words separated by blanks (double quotes keep blanks inside a word), each word
/// an alternative, optionally behind one of the operators ">", "<", "!", ">=", "<=".
class Filter
{
public:
    /// How a pattern's words are compared: the kind of filter item they become.
    enum Kind { KindText = 1, KindNumber = 2, KindDateTime = 3, KindId = 4 };

    Filter() = default;
    Filter(const QString& pattern, const PropertyTypeKey& key, bool checkInh = true);

    /// Splits the pattern into words (handed back through words), chooses the kind from the key
    /// and the pattern (a kind the key's data type does not decide is left as the caller set
    /// it) and makes one item of that kind per word; none when the kind is not 1 to 4.
    FilterItemList createFilterItems(QStringList& words, int& kind) const;

    /// The candidates whose element value matches the filter (see FilterMatcher); entries that
    /// stand for no object never match.
    static QSet<IContainerObject*> filterElements(const QSet<IContainerObject*>& candidates,
        const Filter& filter, IProject* project, double tolerance);

    QString pattern;
    PropertyTypeKey key;
    /// Whether inherited values count. Entries stored in filter bookmark files do not keep it
    /// and come back with it set, the state of a new filter.
    bool checkInh = true;
};

/// The name under which the core data model's readers and rules know a filter entry.
using FilterPattern = Filter;

/// One line for the filter widgets: "[name][pattern]" per filter, joined by " & ". A text
/// longer than maxLength becomes "..." and its last 90 characters.
QString describeFilterList(const QList<Filter>& filters, int maxLength);

} // namespace model
