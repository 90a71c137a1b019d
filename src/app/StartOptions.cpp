// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartOptions.h"

#include "basic/variantMap.h"

namespace {

const QString fileKey = QStringLiteral("file");
const QString srvPortKey = QStringLiteral("srvPort");
const QString cltPortKey = QStringLiteral("cltPort");
const QString vpRKey = QStringLiteral("vpR");
const QString vpWKey = QStringLiteral("vpW");
const QString userContextKey = QStringLiteral("userContext");
const QString webFormLocationsKey = QStringLiteral("webFormLocations");
const QString langKey = QStringLiteral("lang");
const QString configFileKey = QStringLiteral("configFile");
const QString scriptDebugKey = QStringLiteral("scriptDebug");
const QString restoreSessionKey = QStringLiteral("restoreSession");
const QString showWebFormsKey = QStringLiteral("showWebForms");
const QString unlockWebFormsKey = QStringLiteral("unlockWebForms");
const QString noSaveKey = QStringLiteral("noSave");
const QString restrictAPIKey = QStringLiteral("restrictAPI");

bool isTextOption(const QString& key)
{
    return key == fileKey || key == vpRKey || key == vpWKey || key == userContextKey
        || key == langKey;
}

bool isFlag(const QString& key)
{
    return key == scriptDebugKey || key == restoreSessionKey || key == showWebFormsKey
        || key == unlockWebFormsKey || key == noSaveKey || key == restrictAPIKey;
}

} // namespace

StartOptions::StartOptions()
    : language(basic::languageByCode(QStringLiteral("na")))
{ }

StartOptions::StartOptions(const QVariantMap& map)
    : StartOptions()
{
    readMap(map);
}

void StartOptions::readMap(const QVariantMap& map)
{
    optionCount = 0;
    const auto readText = [&](const QString& key, QString& field) {
        if (map.contains(key)) {
            field = map.value(key).toString();
            ++optionCount;
        }
    };
    const auto readPort = [&](const QString& key, quint32& field) {
        if (map.contains(key)) {
            field = map.value(key).toUInt();
            ++optionCount;
        }
    };
    const auto readFlag = [&](const QString& key, bool& field) {
        if (map.contains(key)) {
            field = map.value(key).toBool();
            ++optionCount;
        }
    };
    readText(fileKey, file);
    readPort(srvPortKey, srvPort);
    readPort(cltPortKey, cltPort);
    readText(vpWKey, vpW);
    readText(vpRKey, vpR);
    readText(userContextKey, userContext);
    readFlag(scriptDebugKey, scriptDebug);
    readFlag(restoreSessionKey, restoreSession);
    readFlag(showWebFormsKey, showWebForms);
    readFlag(unlockWebFormsKey, unlockWebForms);
    readFlag(noSaveKey, noSave);
    readFlag(restrictAPIKey, restrictAPI);
    if (map.contains(webFormLocationsKey)) {
        // A list from the command line and a JSON array of texts both convert; a single text
        // gives no entries.
        for (const QVariant& location : map.value(webFormLocationsKey).toList())
            webFormLocations.append(location.toString());
        ++optionCount;
    }
    if (map.contains(langKey)) {
        language = basic::languageByCode(map.value(langKey).toString());
        if (language.isKnown())
            ++optionCount;
    }
}

QVariantMap parseCommandLineMap(const QStringList& arguments)
{
    QVariantMap options;
    if (arguments.size() <= 1)
        return options;
    QString positionalFile;
    if (!arguments.at(1).startsWith(QLatin1Char('-')))
        positionalFile = arguments.at(1);

    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString key = argument.mid(1);
        if (isFlag(key)) {
            options.insert(key, true);
            continue;
        }
        const bool takesValue = isTextOption(key) || key == srvPortKey || key == cltPortKey
            || key == webFormLocationsKey || key == configFileKey;
        if (!takesValue || i + 1 >= arguments.size())
            continue;
        const QString value = arguments.at(++i);
        if (key == configFileKey) {
            options = basic::readJsonFile(value);
            break;
        }
        if (key == srvPortKey || key == cltPortKey)
            options.insert(key, value.toUInt()); // 0 when not a decimal number
        else if (key == webFormLocationsKey)
            options.insert(key, value.split(QLatin1Char(';')));
        else
            options.insert(key, value);
    }
    if (!options.contains(fileKey) && !positionalFile.isEmpty())
        options.insert(fileKey, positionalFile);
    return options;
}

QStringList decodeArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

StartOptions parseCommandLine(int argc, char* argv[])
{
    return StartOptions(parseCommandLineMap(decodeArguments(argc, argv)));
}
