// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace model {

/// Where a model's data lives.
enum ePersistenceStatus {
    PersistenceNotStored = 1,
    PersistenceFile = 2,
    PersistenceDatabase = 3,
    PersistenceExternal = 4,
    PersistenceUrl = 5
};

/// Link type of a schedule dependency: 1 "FF", 2 "FS", 3 "SF", 4 "SS", else "unknown".
QString linkTypeToString(int type);
/// Time unit of a lag: 1 "%", 10 "min", 11 "h", 12 "d", 13 "w", 14 "mon", else "undefined".
QString timeUnitToString(int unit);
/// "%" gives 1; "min", "h", "d", "w", "mon" in any letter case give 10 to 14; else -1.
int timeUnitFromString(const QString& text);
/// The unit texts in selector order: "%", "min", "h", "d", "w", "mon".
QStringList timeUnitTexts();
/// Change state of model metadata: 0 "unchanged", 1 "changed", 2 "updated", else "unknown"
/// (translated).
QString changeStateToString(int state);
/// 1 "not stored", 2 "File", 3 "Database", 4 "external", 5 "Url", else "undefined" (translated).
QString persistenceStatusToString(int status);

} // namespace model
