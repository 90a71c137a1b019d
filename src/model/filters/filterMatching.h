// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/Filter.h"

#include <QDateTime>
#include <QString>

namespace model {

// A value passes a list of filter items when any item matches it ("or"); the items are tried in
// list order and the first match ends the test. An empty list matches nothing. Items of another
// class than the matcher asks for are passed over.

/// Tries the text items (FilterItemString).
bool matchesAnyStringFilter(const QString& value, const FilterItemList& items);
/// Tries the identifier items (FilterItemID).
bool matchesAnyFilterItem(const QString& value, const FilterItemList& items);
/// Tries the date-time items; value is null when the element has none.
bool matchesAnyDateTimeFilter(const QDateTime* value, const FilterItemList& items);
/// Tries the number items with the tolerance; value is null when the element has none.
bool matchesAnyDoubleFilter(const double* value, const FilterItemList& items, double tolerance);

} // namespace model
