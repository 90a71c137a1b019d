// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace basic {

/// One interface language: English name, native name and code ("de").
struct Language
{
    QString englishName;
    QString nativeName;
    QString code;

    bool isKnown() const { return code != QLatin1String("na"); }
    bool operator==(const Language& other) const
    {
        return code == other.code && nativeName == other.nativeName
            && englishName == other.englishName;
    }
};

/// The name the application configuration gives the record.
using LanguageRecord = Language;

/// The languages the user interface offers, in menu order.
QList<Language> languageList();
/// The language whose code equals the lower-cased code, else the "na"/"undefined" record.
Language languageByCode(const QString& code);

} // namespace basic
