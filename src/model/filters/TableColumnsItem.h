// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

namespace model {

/// One property type of a column model with whether its column is shown. The column model owns
/// its items; the visible columns model only points to the shown ones.
class TableColumnsItem
{
public:
    TableColumnsItem(const PropertyTypeKey& key, bool visible)
        : key(key)
        , visible(visible)
    { }

    PropertyTypeKey key;
    bool visible;
};

} // namespace model
