// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

namespace domainRdbms {

/// One property value of one object as the relational store caches it for the open project
/// variant, with the state that decides how it is written back.
struct PropertyValueEntry
{
    /// Key text of the property type.
    QString typeKey;
    /// A row for this type, object and variant exists in the store.
    bool stored = false;
    /// Invalid when the store holds no value.
    QVariant value;
    /// A formula (starting with "=") or empty.
    QString formula;
    /// The entry must be written.
    bool modified = false;
    /// The value is deleted (and written as deleted).
    bool deleted = false;
};

} // namespace domainRdbms
