// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

namespace model {

/// The map from IDs as written in a file to the IDs that replace them, used by readers when
/// objects get new IDs or files use short references.
class IdReplacementMap
{
public:
    /// Sets the replacement of the old ID, overwriting an earlier one.
    void insert(const QString& oldId, const QString& newId);
    /// Removes every entry of the old ID, then inserts.
    void replace(const QString& oldId, const QString& newId);

    QHash<QString, QString> ids;
    /// A mark for readers; the core does not read it.
    bool flag = false;
};

/// The replacement of the ID, or the ID itself when it has none.
QString mappedIdOrSelf(const IdReplacementMap& map, const QString& id);

} // namespace model
