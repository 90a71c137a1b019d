// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QSet>
#include <QString>

namespace domainBim {

/// What a property list export (JSON) takes: which elements of which domains, which property
/// types (an explicit list, then a property-type bookmark, then the active types or all of
/// them) and how values are read. A plain value owned by the caller.
struct PropertyExportOptions
{
    /// Only the selected elements of each domain; false: all of them.
    bool onlySelected = true;
    /// Without an explicit list or a bookmark: only the property types active now; false: all.
    bool activeTypesOnly = true;
    /// Values inherited from the containers above an element count.
    bool inherited = false;
    /// Formulas are exported as their result.
    bool evaluate = true;
    /// An element without a value of an exported type gets a null value for it.
    bool reportNull = false;
    /// A property-type bookmark naming the exported types.
    QString bookmarkName;
    /// The exported domains (model::eDomainType bits).
    int domainMask = 0xffffff;
    /// Explicit property types; when set they are exported for every domain.
    QSet<model::PropertyTypeKey> propertyTypes;
};

} // namespace domainBim
