// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/languages.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

/// The start options of one run, read from the command line and an optional JSON options file:
/// the first file to open, the remote-control ports, the viewpoint exchange files, the interface
/// language and the script restriction. The remaining fields are carried for the callers of the
/// program and counted, but the program does not act on them. A plain value.
struct StartOptions
{
    StartOptions();
    /// The defaults, then readMap(map).
    explicit StartOptions(const QVariantMap& map);

    /// Resets optionCount and fills the fields from the map's known keys; a language code that is
    /// not one of the interface languages is not counted.
    void readMap(const QVariantMap& map);

    /// Number of option keys found in the final options map.
    quint8 optionCount = 0;
    QString file;
    /// 0 means the default port.
    quint32 srvPort = 0;
    quint32 cltPort = 0;
    QString vpR;
    QString vpW;
    QString userContext;
    bool scriptDebug = false;
    bool restoreSession = false;
    bool showWebForms = false;
    bool unlockWebForms = false;
    QStringList webFormLocations;
    basic::Language language;
    bool noSave = false;
    bool restrictAPI = false;
};

/// The options map of the arguments (program name first): "-key value" for value options,
/// "-key" for flags, a first argument without a dash as the file unless a file option is given;
/// "-configFile path" replaces everything parsed so far by the file's JSON object and ends the
/// parse. Unknown options are passed over; a value option without a value is ignored. Arguments
/// are decoded with the locale's 8-bit encoding, so non-ASCII paths survive. Never fails.
QVariantMap parseCommandLineMap(const QStringList& arguments);
/// parseCommandLineMap over the process arguments, as a record.
StartOptions parseCommandLine(int argc, char* argv[]);
/// The arguments decoded with the locale's 8-bit encoding.
QStringList decodeArguments(int argc, char* argv[]);
