// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/AppConfig.h"

#include "basic/ErrorCode.h"
#include "basic/IUserQuestions.h"
#include "basic/Version.h"
#include "basic/files.h"
#include "basic/itemRowHeight.h"
#include "basic/strings.h"
#include "basic/variantMap.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QXmlSimpleReader>
#include <QXmlStreamWriter>

#include <cmath>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace orvaneCore {

namespace {

const QString organisationName = QStringLiteral("ostrevant");
const QString formerOrganisationName = QStringLiteral("tovimark_aec_technologies");
const QString organisationDomain = QStringLiteral("ostrevant.example");

// Element and attribute names of the file.
const QString configElement = QStringLiteral("config");
const QString valueAttribute = QStringLiteral("v");
const QString directRenderingElement = QStringLiteral("directrendering");
const QString redQAttribute = QStringLiteral("redQ");
const QString renderSettingsElement = QStringLiteral("renderSettings");
const QString multisamplingElement = QStringLiteral("multsampling");
const QString guiElement = QStringLiteral("gui");
const QString fontPointSizeElement = QStringLiteral("fontPointSize");
const QString proxyElement = QStringLiteral("proxy");
const QString emailConfigElement = QStringLiteral("emailconfig");
const QString bodyAttribute = QStringLiteral("body");
const QString programAttribute = QStringLiteral("prg");
const QString subjectAttribute = QStringLiteral("subject");
const QString argumentElement = QStringLiteral("arg");
const QString languageElement = QStringLiteral("lang");
const QString keyboardLayoutElement = QStringLiteral("keyboardlayout");
const QString menuSectionElement = QStringLiteral("menusection");
const QString navAttribute = QStringLiteral("nav");
const QString dataAttribute = QStringLiteral("data");
const QString viewAttribute = QStringLiteral("view");
const QString saveVqbElement = QStringLiteral("savevqb");
const QString compressionAttribute = QStringLiteral("cmp");
const QString selectionElement = QStringLiteral("selection");
const QString configGuiElement = QStringLiteral("configGUI");
const QString enableToolsElement = QStringLiteral("enabletools");
const QString showRemoteGuiElement = QStringLiteral("showremotegui");
const QString enableDebugElement = QStringLiteral("enableDebug");
const QString enableTvx7Element = QStringLiteral("enableTVX7");
const QString enableTvx10Element = QStringLiteral("enableTVX10");
const QString webServiceUrlsElement = QStringLiteral("webserviceURLS");
const QString viewpointElement = QStringLiteral("viewpoint");
const QString rdbmsElement = QStringLiteral("rdbms");
const QString loggingElement = QStringLiteral("logging");
const QString defaultPathsElement = QStringLiteral("defaultPaths");
const QString defaultProjectDirElement = QStringLiteral("dftPrjDir");
const QString defaultProjectTemplateDirElement = QStringLiteral("dftPrjTemplateDir");
const QString locationElement = QStringLiteral("location");
const QString enableGpsElement = QStringLiteral("enableGPS");
const QString useCompassElement = QStringLiteral("useCompass");
const QString gpsTrackingElement = QStringLiteral("gpsTracking");
const QString vqaUnzipElement = QStringLiteral("vqaUnzip");
const QString askCustomElement = QStringLiteral("askfortargetpathcustom");
const QString askTouchElement = QStringLiteral("askfortargetpathtouch");
const QString unlockWebFormsElement = QStringLiteral("unlockWebForms");

/// "1"/"0" flags: true exactly when the value read as an integer is 1.
bool oneZeroFlag(const QString& value) { return value.toInt() == 1; }

QString oneZeroText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

void writeValueElement(QXmlStreamWriter& writer, const QString& name, const QString& value)
{
    writer.writeStartElement(name);
    writer.writeAttribute(valueAttribute, value);
    writer.writeEndElement();
}

QString perUserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace

AppConfig::AppConfig(const QString& applicationId, const QString& applicationDisplayName)
    : domainBim::ApplicationConfig(applicationId, applicationDisplayName)
{ }

AppConfig::AppConfig(const AppConfig& other)
    : QXmlDefaultHandler()
    , domainBim::ApplicationConfig(other)
    , AppConfigFields(other)
    , m_inArgumentElement(other.m_inArgumentElement)
{ }

AppConfig& AppConfig::operator=(const AppConfig& other)
{
    domainBim::ApplicationConfig::operator=(other);
    AppConfigFields::operator=(other);
    m_inArgumentElement = other.m_inArgumentElement;
    return *this;
}

AppConfig::~AppConfig() = default;

bool AppConfig::startElement(
    const QString&, const QString&, const QString& qName, const QXmlAttributes& attributes)
{
    m_currentElement = qName;
    const QString name = qName.toLower();
    const QString value = attributes.value(valueAttribute);

    if (name == argumentElement) {
        m_inArgumentElement = true;
    } else if (name == directRenderingElement) {
        directRendering = oneZeroFlag(value);
        multisampling = attributes.value(redQAttribute).toInt() != 1;
    } else if (name == multisamplingElement) {
        multisampling = value == QLatin1String("true");
    } else if (name == fontPointSizeElement.toLower()) {
        if (!value.isEmpty())
            fontPointSize = value.toInt();
    } else if (name == emailConfigElement) {
        emailBody = attributes.value(bodyAttribute);
        emailProgram = attributes.value(programAttribute);
        emailSubject = attributes.value(subjectAttribute);
    } else if (name == languageElement) {
        const QString code = value.toLower();
        for (const basic::LanguageRecord& record : basic::languageList()) {
            if (record.code == code)
                language = record;
        }
    } else if (name == keyboardLayoutElement) {
        keyboardLayout = value.toInt();
    } else if (name == menuSectionElement) {
        menuNavigation = oneZeroFlag(attributes.value(navAttribute));
        menuData = oneZeroFlag(attributes.value(dataAttribute));
        menuView = oneZeroFlag(attributes.value(viewAttribute));
    } else if (name == saveVqbElement) {
        const int format = value.toInt();
        modelFileFormat = format > 0 ? storageFormatVq2 : format;
        const QString compression = attributes.value(compressionAttribute);
        if (!compression.isEmpty())
            modelFileCompression = compression.toInt();
    } else if (name == selectionElement) {
        selectionMode = value.toInt();
    } else if (name == enableToolsElement) {
        enableTools = oneZeroFlag(value);
    } else if (name == showRemoteGuiElement) {
        showRemoteGui = oneZeroFlag(value);
    } else if (name == enableDebugElement.toLower()) {
        enableDebug = oneZeroFlag(value);
    } else if (name == enableTvx7Element.toLower()) {
        enableTvx7 = oneZeroFlag(value);
    } else if (name == enableTvx10Element.toLower()) {
        enableTvx10 = oneZeroFlag(value);
    } else if (name == viewpointElement) {
        viewpointServiceUrl = value;
    } else if (name == loggingElement) {
        rdbmsLogging = oneZeroFlag(value);
    } else if (qName == defaultProjectDirElement) {
        defaultProjectDir = value;
    } else if (qName == defaultProjectTemplateDirElement) {
        defaultProjectTemplateDir = value;
    } else if (name == enableGpsElement.toLower()) {
        enableGps = basic::toBool(value);
    } else if (name == useCompassElement.toLower()) {
        useCompass = basic::toBool(value);
    } else if (name == gpsTrackingElement.toLower()) {
        gpsTracking = value.toInt();
    } else if (name == askCustomElement) {
        askForTargetPathCustom = oneZeroFlag(value);
    } else if (name == askTouchElement) {
        askForTargetPathTouch = oneZeroFlag(value);
    }
    return true;
}

bool AppConfig::endElement(const QString&, const QString&, const QString& qName)
{
    m_currentElement.clear();
    if (qName.toLower() == argumentElement)
        m_inArgumentElement = false;
    return true;
}

bool AppConfig::characters(const QString& text)
{
    if (m_inArgumentElement)
        emailArguments.append(text);
    if (m_currentElement.toLower() == unlockWebFormsElement.toLower())
        unlockWebForms = basic::toBool(text);
    return true;
}

QString AppConfig::errorString() const { return QXmlDefaultHandler::errorString(); }

int itemRowHeightFor(int fontPointSize, double dotsPerInch)
{
    return int(std::trunc(std::trunc(dotsPerInch * fontPointSize / 72.0) * 1.8));
}

void AppConfig::applyFontPointSize() const
{
    if (fontPointSize <= 0)
        return;
    QFont font = QGuiApplication::font();
    font.setPointSize(fontPointSize);
    QGuiApplication::setFont(font);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    basic::setItemRowHeight(itemRowHeightFor(fontPointSize, dpi));
}

void AppConfig::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartDocument();
    writer.writeStartElement(configElement);
    writer.writeComment(QStringLiteral("Written by orvaneQZ configuration. ")
        + QDateTime::currentDateTime().toString(Qt::ISODate));
    writer.writeComment(QStringLiteral("OpenGL1 : 7, OpenGL2: 14"));

    writeValueElement(writer, directRenderingElement, oneZeroText(directRendering));
    writer.writeStartElement(renderSettingsElement);
    writeValueElement(writer, multisamplingElement, basic::boolToString(multisampling));
    writer.writeEndElement();
    writer.writeStartElement(guiElement);
    writeValueElement(writer, fontPointSizeElement, QString::number(fontPointSize));
    writer.writeEndElement();

    basic::writeVariantMapElement(proxy, writer, proxyElement);

    writer.writeStartElement(emailConfigElement);
    writer.writeAttribute(bodyAttribute, emailBody);
    writer.writeAttribute(programAttribute, emailProgram);
    writer.writeAttribute(subjectAttribute, emailSubject);
    for (const QString& argument : emailArguments)
        writer.writeTextElement(argumentElement, argument);
    writer.writeEndElement();

    writeValueElement(writer, languageElement, language.code);
    writeValueElement(writer, keyboardLayoutElement, QString::number(keyboardLayout));
    writer.writeStartElement(menuSectionElement);
    writer.writeAttribute(navAttribute, oneZeroText(menuNavigation));
    writer.writeAttribute(dataAttribute, oneZeroText(menuData));
    writer.writeAttribute(viewAttribute, oneZeroText(menuView));
    writer.writeEndElement();
    writer.writeStartElement(saveVqbElement);
    writer.writeAttribute(valueAttribute, QString::number(modelFileFormat));
    writer.writeAttribute(compressionAttribute, QString::number(modelFileCompression));
    writer.writeEndElement();
    writeValueElement(writer, selectionElement, QString::number(selectionMode));

    writer.writeStartElement(configGuiElement);
    writeValueElement(writer, enableToolsElement, oneZeroText(enableTools));
    writeValueElement(writer, showRemoteGuiElement, oneZeroText(showRemoteGui));
    writeValueElement(writer, enableDebugElement, oneZeroText(enableDebug));
    writeValueElement(writer, enableTvx7Element, oneZeroText(enableTvx7));
    writeValueElement(writer, enableTvx10Element, oneZeroText(enableTvx10));
    writer.writeEndElement();

    writer.writeStartElement(webServiceUrlsElement);
    writeValueElement(writer, viewpointElement, viewpointServiceUrl);
    writer.writeEndElement();
    writer.writeStartElement(rdbmsElement);
    writeValueElement(writer, loggingElement, oneZeroText(rdbmsLogging));
    writer.writeEndElement();
    writer.writeStartElement(defaultPathsElement);
    writeValueElement(writer, defaultProjectDirElement, defaultProjectDir);
    writeValueElement(writer, defaultProjectTemplateDirElement, defaultProjectTemplateDir);
    writer.writeEndElement();
    writer.writeStartElement(locationElement);
    writeValueElement(writer, enableGpsElement, basic::boolToString(enableGps));
    writeValueElement(writer, useCompassElement, basic::boolToString(useCompass));
    writeValueElement(writer, gpsTrackingElement, QString::number(gpsTracking));
    writer.writeEndElement();
    writer.writeStartElement(vqaUnzipElement);
    writeValueElement(writer, askCustomElement, oneZeroText(askForTargetPathCustom));
    writeValueElement(writer, askTouchElement, oneZeroText(askForTargetPathTouch));
    writer.writeEndElement();

    writer.writeTextElement(unlockWebFormsElement, basic::boolToString(unlockWebForms));
    writer.writeEndElement();
    writer.writeEndDocument();
}

QString AppConfig::writeConfigFile()
{
    const QString folder = perUserDataFolder();
    if (!QDir().mkpath(folder))
        return QString();
    const QString path = folder + QLatin1Char('/') + configFileName;

    // The earlier file is kept as a copy, so that it stays in place when the new one cannot
    // be written.
    if (QFile::exists(path)) {
        const QString backup = path + QLatin1Char('~');
        QFile::remove(backup);
        QFile::copy(path, backup);
    }

    const basic::ErrorCode result = basic::writeFileSafely(
        path,
        [this](QIODevice& file) {
            QXmlStreamWriter writer(&file);
            writer.setAutoFormatting(true);
            writer.setAutoFormattingIndent(2);
            writeXml(writer);
            return !writer.hasError();
        },
        QIODevice::Text);
    if (!result.succeeded()) {
        basic::userQuestions().critical(
            QCoreApplication::translate("AppConfig", "Writing config file"),
            QCoreApplication::translate("AppConfig", "Could not write config file\n[%1]")
                .arg(path));
        return QString();
    }
    return path;
}

QString AppConfig::defaultProjectDirectory() const
{
    if (!defaultProjectDir.isEmpty())
        return QDir::fromNativeSeparators(defaultProjectDir);
    return QDir::fromNativeSeparators(
               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        + QStringLiteral("/orvaneProjects");
}

QString AppConfig::splashPixmap()
{
    return QStringLiteral(":/tovimark/Resources/tovimark/Splash.png");
}

void setApplicationIdentity(
    QCoreApplication& application, const QString& applicationId, const QString& displayName)
{
    Q_UNUSED(application)
    QCoreApplication::setOrganizationName(organisationName);
    QCoreApplication::setOrganizationDomain(organisationDomain);
    QCoreApplication::setApplicationName(applicationId + QLatin1Char('2'));
    QCoreApplication::setApplicationVersion(
        displayName + QLatin1Char(' ') + basic::programVersion().toString(false));
}

QStringList appConfigFolders()
{
    const QString perUser = perUserDataFolder();
    QString former = perUser;
    former.replace(QRegularExpression(QRegularExpression::escape(organisationName),
                       QRegularExpression::CaseInsensitiveOption),
        formerOrganisationName);
    return { perUser, former, QCoreApplication::applicationDirPath() };
}

AppConfig loadAppConfig(
    const QString& applicationId, const QString& displayName, const basic::LanguageRecord& language)
{
    AppConfig config(applicationId, displayName);
    const basic::Version program = basic::programVersion();
    config.versionMajor = static_cast<int>(program.major());
    config.versionMinor = static_cast<int>(program.minor());
    config.versionPatch = static_cast<int>(program.patch());
    config.versionBuild = static_cast<int>(program.build());
    config.userName = basic::userName();
    config.language = language;
    for (const QString& folder : appConfigFolders()) {
        const QString path = folder + QLatin1Char('/') + configFileName;
        if (QFileInfo::exists(path)) {
            readAppConfigFile(config, path);
            break;
        }
    }
    return config;
}

void readAppConfigFile(AppConfig& config, const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    {
        QXmlInputSource source(&file);
        QXmlSimpleReader reader;
        reader.setContentHandler(&config);
        reader.setErrorHandler(&config);
        reader.parse(&source);
    }
    config.applyFontPointSize();

    basic::ErrorCode error;
    const QVariantMap document = basic::readXmlFile(error, path, false);
    const QVariantMap root = document.value(configElement).toMap();
    if (root.contains(proxyElement))
        config.proxy.read(root.value(proxyElement).toMap());
}

} // namespace orvaneCore

QT_WARNING_POP
