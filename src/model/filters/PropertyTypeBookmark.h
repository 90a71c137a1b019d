// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/ITypedBookmark.h"
#include "model/values/PropertyTypeKey.h"

#include <QHash>
#include <QSet>

namespace model {

/// Property types per domain: from a single domain bit to a set of keys.
using PropertyTypeStates = QHash<int, QSet<PropertyTypeKey>>;

/// A saved selection of property types: for each domain, the types that were inactive when the
/// bookmark was made. Exporters pick the types to write by it, and activating it brings the
/// selection back.
class PropertyTypeBookmark : public ITypedBookmark
{
public:
    PropertyTypeBookmark(const QString& id, const QString& name, int bookmarkType)
        : ITypedBookmark(id, name, bookmarkType)
    { }

    const PropertyTypeStates& states() const { return m_states; }
    void setStates(const PropertyTypeStates& states) { m_states = states; }

private:
    PropertyTypeStates m_states;
};

} // namespace model
