// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/filterMatching.h"

#include "model/filters/FilterItem.h"

namespace model {

namespace {

template <class Item, class Test> bool anyMatches(const FilterItemList& items, Test test)
{
    for (const std::unique_ptr<FilterItem>& item : items) {
        const auto* typed = dynamic_cast<const Item*>(item.get());
        if (typed && test(*typed))
            return true;
    }
    return false;
}

} // namespace

bool matchesAnyStringFilter(const QString& value, const FilterItemList& items)
{
    return anyMatches<FilterItemString>(
        items, [&value](const FilterItemString& item) { return item.matches(value); });
}

bool matchesAnyFilterItem(const QString& value, const FilterItemList& items)
{
    return anyMatches<FilterItemID>(
        items, [&value](const FilterItemID& item) { return item.matches(value); });
}

bool matchesAnyDateTimeFilter(const QDateTime* value, const FilterItemList& items)
{
    return anyMatches<FilterItemDateTime>(
        items, [value](const FilterItemDateTime& item) { return item.matches(value); });
}

bool matchesAnyDoubleFilter(const double* value, const FilterItemList& items, double tolerance)
{
    return anyMatches<FilterItemDouble>(items, [value, tolerance](const FilterItemDouble& item) {
        return item.matches(value, tolerance);
    });
}

} // namespace model
