// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/namedValues.h"

#include <QCoreApplication>

namespace model {

QString linkTypeToString(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("FF");
    case 2:
        return QStringLiteral("FS");
    case 3:
        return QStringLiteral("SF");
    case 4:
        return QStringLiteral("SS");
    default:
        return QStringLiteral("unknown");
    }
}

QString timeUnitToString(int unit)
{
    switch (unit) {
    case 1:
        return QStringLiteral("%");
    case 10:
        return QStringLiteral("min");
    case 11:
        return QStringLiteral("h");
    case 12:
        return QStringLiteral("d");
    case 13:
        return QStringLiteral("w");
    case 14:
        return QStringLiteral("mon");
    default:
        return QStringLiteral("undefined");
    }
}

int timeUnitFromString(const QString& text)
{
    if (text == QLatin1String("%"))
        return 1;
    const QString lower = text.toLower();
    if (lower == QLatin1String("min"))
        return 10;
    if (lower == QLatin1String("h"))
        return 11;
    if (lower == QLatin1String("d"))
        return 12;
    if (lower == QLatin1String("w"))
        return 13;
    if (lower == QLatin1String("mon"))
        return 14;
    return -1;
}

QStringList timeUnitTexts()
{
    return { QStringLiteral("%"), QStringLiteral("min"), QStringLiteral("h"), QStringLiteral("d"),
        QStringLiteral("w"), QStringLiteral("mon") };
}

QString changeStateToString(int state)
{
    switch (state) {
    case 0:
        return QCoreApplication::translate("QCoreApplication", "unchanged");
    case 1:
        return QCoreApplication::translate("QCoreApplication", "changed");
    case 2:
        return QCoreApplication::translate("QCoreApplication", "updated");
    default:
        return QCoreApplication::translate("QCoreApplication", "unknown");
    }
}

QString persistenceStatusToString(int status)
{
    switch (status) {
    case PersistenceNotStored:
        return QCoreApplication::translate("QCoreApplication", "not stored");
    case PersistenceFile:
        return QCoreApplication::translate("QCoreApplication", "File");
    case PersistenceDatabase:
        return QCoreApplication::translate("QCoreApplication", "Database");
    case PersistenceExternal:
        return QCoreApplication::translate("QCoreApplication", "external");
    case PersistenceUrl:
        return QCoreApplication::translate("QCoreApplication", "Url");
    default:
        return QCoreApplication::translate("QCoreApplication", "undefined");
    }
}

} // namespace model
