// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ProxyConfig.h"
#include "basic/languages.h"
#include "domainBim/project/ApplicationConfig.h"

#include <QString>
#include <QStringList>
#include <QXmlDefaultHandler>

class QCoreApplication;
class QXmlStreamWriter;

// The configuration file is read by the simple XML reader's handler, which Qt 5.15 marks as
// deprecated; the program keeps it on purpose.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace orvaneCore {

/// The name of the configuration file in each folder that is searched for it.
inline const QString configFileName = QStringLiteral("Config.orvane.xml");

/// The settings of the whole program that are kept in the configuration file, apart from those
/// the BIM project reads (in domainBim::ApplicationConfig).
struct AppConfigFields
{
    /// The operating-system user name, filled when the configuration is loaded.
    QString userName;
    QString emailProgram;
    QString emailBody;
    QString emailSubject;
    QStringList emailArguments;
    int selectionMode = 1;
    bool directRendering = true;
    bool menuNavigation = true;
    bool menuView = true;
    bool menuData = true;
    bool enableTools = true;
    bool showRemoteGui = false;
    bool enableDebug = false;
    /// The connector to the version-7 bill-of-quantities database.
    bool enableTvx7 = false;
    /// Whether unpacking a packed project asks for the target folder (custom and touch variant).
    bool askForTargetPathCustom = false;
    bool askForTargetPathTouch = false;
    QString viewpointServiceUrl
        = QStringLiteral("https://services.ostrevant.example/viewpoint/v1.0/");
    bool multisampling = true;
    QString defaultProjectDir;
    QString defaultProjectTemplateDir;
    int gpsTracking = 0;
    bool enableGps = false;
    bool useCompass = false;
    /// The application font's size in points; 0 keeps the platform's default.
    int fontPointSize = 0;
    int keyboardLayout = 0;
    /// The password is kept in the per-user secret store, never in the file.
    basic::ProxyConfig proxy;
    bool unlockWebForms = false;
};

/// The application configuration: the program's identity and version, the interface language,
/// model file storage, GUI switches, mail program templates, default folders, location options,
/// the proxy record and a few flags. Read once at start-up from "Config.orvane.xml" (the first of
/// the per-user data folder, the folder of the former organisation name and the program's
/// folder that has one) and written back to the per-user data folder. A value: the main
/// function, the main window and the project each keep a copy. GUI thread only.
class AppConfig : public QXmlDefaultHandler,
                  public domainBim::ApplicationConfig,
                  public AppConfigFields
{
public:
    explicit AppConfig(const QString& applicationId = QString(),
        const QString& applicationDisplayName = QString());
    /// Takes every value; the reader state starts afresh.
    AppConfig(const AppConfig& other);
    /// Takes every value; the reader state stays.
    AppConfig& operator=(const AppConfig& other);
    ~AppConfig() override;

    // The reader, driven by the simple XML reader: element names are compared in lower case,
    // except "dftPrjDir" and "dftPrjTemplateDir", wherever they stand in the tree.
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& attributes) override;
    bool endElement(
        const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& text) override;
    QString errorString() const override;

    /// Makes fontPointSize the application font's size and sets the item row height from it;
    /// does nothing at 0.
    void applyFontPointSize() const;
    /// Writes the whole configuration document.
    void writeXml(QXmlStreamWriter& writer) const;
    /// Writes the file into the per-user data folder and returns its path; an earlier file is
    /// kept as a copy named with "~" appended. Empty on failure: a folder that cannot be made
    /// gives no message, a file that cannot be written is reported through the current question
    /// interface and leaves the earlier file as it was.
    QString writeConfigFile() override;

    /// defaultProjectDir with "/" separators, or "orvaneProjects" in the user's documents folder
    /// when it is empty.
    QString defaultProjectDirectory() const;
    static QString splashPixmap();

private:
    QString m_currentElement;
    bool m_inArgumentElement = false;
};

/// The row height of item views for an application font of the size at the dots per inch.
int itemRowHeightFor(int fontPointSize, double dotsPerInch);

/// Sets the organisation, the application name (the id followed by "2") and the application
/// version ("<display name> 2.8.3"); call before anything reads a per-user location.
void setApplicationIdentity(
    QCoreApplication& application, const QString& applicationId, const QString& displayName);
/// The folders searched for the configuration file, in order: the per-user data folder, the same
/// path under the former organisation's name, the program's folder.
QStringList appConfigFolders();
/// A configuration with the identity, the program version (basic::programVersion), the user's
/// name and the language, read from the first configuration file found.
AppConfig loadAppConfig(const QString& applicationId, const QString& displayName,
    const basic::LanguageRecord& language);
/// Reads one configuration file into the configuration; nothing when it does not exist. A
/// malformed file keeps the values read before the fault.
void readAppConfigFile(AppConfig& config, const QString& path);

} // namespace orvaneCore

QT_WARNING_POP
