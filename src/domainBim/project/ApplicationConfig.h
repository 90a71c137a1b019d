// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/languages.h"

#include <QString>

namespace domainBim {

/// The part of the application configuration that the BIM project and its domains read: the
/// program's identity and version, the storage form and compression of model files, the
/// interface language, and a few switches of optional connectors. The application owns it and
/// hands it to the project; a copy takes every field.
class ApplicationConfig
{
public:
    /// Model files as VQI XML.
    static const int storageFormatXml = 0;
    /// Model files as VQI binary.
    static const int storageFormatBinary = 1;
    /// Model files as VQ2.
    static const int storageFormatVq2 = 2;

    explicit ApplicationConfig(const QString& applicationId = QString(),
        const QString& applicationDisplayName = QString());
    ApplicationConfig(const ApplicationConfig&) = default;
    ApplicationConfig& operator=(const ApplicationConfig&) = default;
    virtual ~ApplicationConfig();

    /// Writes the configuration to its file and returns the file's path; empty on failure. The
    /// base has no file and writes nothing.
    virtual QString writeConfigFile();

    /// The storage form of model files written with a project (modelFileFormat).
    int storageFormat() const { return modelFileFormat; }
    void setStorageFormat(int format) { modelFileFormat = format; }
    /// Whether the quantity take-off domain is on.
    bool isQtoEnabled() const { return m_qtoEnabled; }
    void setQtoEnabled(bool enabled) { m_qtoEnabled = enabled; }

    /// One of the storage form constants.
    int modelFileFormat = storageFormatVq2;
    /// The compression level of model files; 0 writes them uncompressed.
    int modelFileCompression = 5;
    int versionMajor = 0;
    int versionMinor = 0;
    int versionPatch = 0;
    int versionBuild = 0;
    /// The connector to the version-10 catalogue database.
    bool enableTvx10 = false;
    /// Logging of the relational project store.
    bool rdbmsLogging = false;
    /// The build's application id ("orvaneZELTA").
    QString applicationId;
    /// The build's display name, the main window's title.
    QString applicationDisplayName;
    basic::LanguageRecord language = basic::languageByCode(QStringLiteral("en"));
    /// The language named on the command line; undefined when none was.
    basic::LanguageRecord commandLineLanguage = basic::languageByCode(QStringLiteral("na"));

private:
    bool m_qtoEnabled = false;
};

} // namespace domainBim
