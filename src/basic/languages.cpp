// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/languages.h"

namespace basic {

QList<Language> languageList()
{
    static const QList<Language> languages {
        { QStringLiteral("English"), QStringLiteral("English"), QStringLiteral("en") },
        { QStringLiteral("German"), QStringLiteral("Deutsch"), QStringLiteral("de") },
        { QStringLiteral("French"),
            QString::fromUtf8("Fran\xc3\xa7"
                              "ais"),
            QStringLiteral("fr") },
        { QStringLiteral("Spanish"), QString::fromUtf8("Espa\xc3\xb1ol"), QStringLiteral("es") },
        { QStringLiteral("Italian"), QStringLiteral("Italiano"), QStringLiteral("it") },
        { QStringLiteral("Polish"), QStringLiteral("Polski"), QStringLiteral("pl") },
        { QStringLiteral("Dutch"), QStringLiteral("Nederlands"), QStringLiteral("nl") },
    };
    return languages;
}

Language languageByCode(const QString& code)
{
    const QString wanted = code.toLower();
    for (const Language& language : languageList()) {
        if (language.code == wanted)
            return language;
    }
    return { QStringLiteral("undefined"), QStringLiteral("undefined"), QStringLiteral("na") };
}

} // namespace basic
