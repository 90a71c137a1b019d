// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <functional>

struct StartOptions;

/// The application id of this build and its display name.
inline const QString applicationId = QStringLiteral("orvaneZELTA");
inline const QString applicationDisplayName = QStringLiteral("ORVANE zelta");
/// The resource prefix of the application's own pictures and style sheet.
inline const QString applicationResourcePrefix = QStringLiteral(":/tovimark/Resources/tovimark/");

/// Installs the interface translations of the language in the application, one translator per
/// module catalogue that exists for it; none for "en". Returns how many were installed.
int installTranslators(const QString& languageCode);

/// The first entry by name (ignoring case) of the folder whose suffix is exactly "pfs" or "vqa";
/// empty when there is none or the folder is missing.
QString firstProjectInFolder(const QString& folder);

/// Opens the start project: with any start option, the option's file (hiding the splash screen
/// first for an IFC model, whose import may ask questions); with none, the first project of the
/// "project" folder inside the program's folder. Nothing is opened without a file.
void openFirstProject(const StartOptions& options, const QString& programFolder,
    const std::function<void()>& hideSplash, const std::function<void(const QString&)>& open);

/// The remote-control ports of the options; 0 takes the default port.
quint32 serverPortOf(const StartOptions& options);
quint32 clientPortOf(const StartOptions& options);

/// The run log's content: the link's instance id, the program's name and version, the start
/// time and the ports.
QVariantMap runLogMap(const QDateTime& started, const QString& instanceId,
    const QString& displayName, const QString& version, quint32 clientPort, quint32 serverPort);
/// Writes the map as compact JSON into the folder (made with its parents when missing), named
/// by the time "yyyy-MM-dd_HHmmss" and "_zelta.log". Returns the file's path, empty when the
/// folder or the file cannot be written.
QString writeRunLog(const QString& folder, const QDateTime& started, const QVariantMap& map);

/// Registers the shell's pictures and style sheet (once; later calls do nothing).
void registerShellResources();
