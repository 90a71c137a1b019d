// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/AppConfig.h"

#include "basic/IUserQuestions.h"
#include "basic/itemRowHeight.h"

#include "support/secretStores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

/// The configuration file: where it is looked for, what it keeps and how older or hand-written
/// files read.
class TestAppConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadingSetsIdentityVersionAndUser();
    void writtenFileReadsBackEqual();
    void passwordStaysOutOfTheFile();
    void elementRules_data();
    void elementRules();
    void fileBesideTheProgramIsReadAndNextWriteGoesToTheUserFolder();
    void earlierFileIsKeptAsCopy();
    void unwritableFileIsReportedAndKeepsTheOldOne();
    void failedWriteIsReported();
    void malformedFileKeepsWhatWasReadBefore();
    void rowHeightFollowsFontSize();
    void defaultProjectDirectory();
    void copyStartsWithFreshReaderState();

private:
    QString userFile() const;
    QString writeFile(const QString& folder, const QByteArray& body) const;

    QTemporaryDir m_home;
    platform::MemorySecretStore* m_store = nullptr;
};

namespace {

const QString applicationId = QStringLiteral("orvaneZELTA");
const QString displayName = QStringLiteral("ORVANE zelta");

orvaneCore::AppConfig load()
{
    return orvaneCore::loadAppConfig(
        applicationId, displayName, basic::languageByCode(QStringLiteral("en")));
}

} // namespace

void TestAppConfig::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    orvaneCore::setApplicationIdentity(*QCoreApplication::instance(), applicationId, displayName);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("orvaneZELTA2"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("ostrevant"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("ORVANE zelta 2.8.3"));
}

void TestAppConfig::init()
{
    m_store = testSupport::installMemorySecretStore();
    for (const QString& folder : orvaneCore::appConfigFolders()) {
        QFile::remove(folder + "/" + orvaneCore::configFileName);
        QFile::remove(folder + "/" + orvaneCore::configFileName + "~");
    }
    basic::setItemRowHeight(0);
}

void TestAppConfig::cleanup()
{
    // The program's own folder is shared with other runs: leave nothing there.
    QFile::remove(QCoreApplication::applicationDirPath() + "/" + orvaneCore::configFileName);
}

QString TestAppConfig::userFile() const
{
    return orvaneCore::appConfigFolders().first() + "/" + orvaneCore::configFileName;
}

QString TestAppConfig::writeFile(const QString& folder, const QByteArray& body) const
{
    QDir().mkpath(folder);
    const QString path = folder + "/" + orvaneCore::configFileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<?xml version=\"1.0\"?>\n" + body);
    return path;
}

void TestAppConfig::loadingSetsIdentityVersionAndUser()
{
    const orvaneCore::AppConfig config = load();
    QCOMPARE(config.applicationId, applicationId);
    QCOMPARE(config.applicationDisplayName, displayName);
    QCOMPARE(config.versionMajor, 2);
    QCOMPARE(config.versionMinor, 8);
    QCOMPARE(config.versionPatch, 3);
    QCOMPARE(config.versionBuild, 214);
    QCOMPARE(config.language.code, QStringLiteral("en"));
    QVERIFY(!config.commandLineLanguage.isKnown());
    QCOMPARE(config.modelFileFormat, 2);
    QCOMPARE(config.modelFileCompression, 5);
    QVERIFY(config.multisampling && config.directRendering && config.enableTools);
    QVERIFY(config.viewpointServiceUrl.endsWith("/viewpoint/v1.0/"));
}

void TestAppConfig::writtenFileReadsBackEqual()
{
    orvaneCore::AppConfig config = load();
    config.directRendering = false;
    config.multisampling = false;
    config.fontPointSize = 0;
    config.emailProgram = "mailer";
    config.emailBody = "Body <b>&amp;</b>";
    config.emailSubject = "Subject";
    config.emailArguments = QStringList { "-s", "%subject%", "two words" };
    config.language = basic::languageByCode("pl");
    config.keyboardLayout = 3;
    config.menuNavigation = false;
    config.menuData = true;
    config.menuView = false;
    config.modelFileFormat = 1;
    config.modelFileCompression = 0;
    config.selectionMode = 4;
    config.enableTools = false;
    config.showRemoteGui = true;
    config.enableDebug = true;
    config.enableTvx7 = true;
    config.enableTvx10 = true;
    config.viewpointServiceUrl = "https://vp.example.org/viewpoint/v1.0/";
    config.rdbmsLogging = true;
    config.defaultProjectDir = "/data/projects";
    config.defaultProjectTemplateDir = "/data/templates";
    config.enableGps = true;
    config.useCompass = true;
    config.gpsTracking = 2;
    config.askForTargetPathCustom = true;
    config.askForTargetPathTouch = true;
    config.unlockWebForms = true;
    config.proxy.type = 3;
    config.proxy.server = "proxy.example.org";
    config.proxy.port = 3128;
    config.proxy.useAuth = true;
    config.proxy.userId = "anna";
    config.proxy.password = "pw";

    QCOMPARE(config.writeConfigFile(), userFile());
    const orvaneCore::AppConfig read = load();

    QCOMPARE(read.directRendering, false);
    QCOMPARE(read.multisampling, false);
    QCOMPARE(read.emailProgram, config.emailProgram);
    QCOMPARE(read.emailBody, config.emailBody);
    QCOMPARE(read.emailSubject, config.emailSubject);
    QCOMPARE(read.emailArguments, config.emailArguments);
    QCOMPARE(read.language.code, QStringLiteral("pl"));
    QCOMPARE(read.keyboardLayout, 3);
    QCOMPARE(read.menuNavigation, false);
    QCOMPARE(read.menuData, true);
    QCOMPARE(read.menuView, false);
    QCOMPARE(read.modelFileFormat, 2); // the binary VQI form is no longer written
    QCOMPARE(read.modelFileCompression, 0);
    QCOMPARE(read.selectionMode, 4);
    QCOMPARE(read.enableTools, false);
    QCOMPARE(read.showRemoteGui, true);
    QCOMPARE(read.enableDebug, true);
    QCOMPARE(read.enableTvx7, true);
    QCOMPARE(read.enableTvx10, true);
    QCOMPARE(read.viewpointServiceUrl, config.viewpointServiceUrl);
    QCOMPARE(read.rdbmsLogging, true);
    QCOMPARE(read.defaultProjectDir, config.defaultProjectDir);
    QCOMPARE(read.defaultProjectTemplateDir, config.defaultProjectTemplateDir);
    QCOMPARE(read.enableGps, true);
    QCOMPARE(read.useCompass, true);
    QCOMPARE(read.gpsTracking, 2);
    QCOMPARE(read.askForTargetPathCustom, true);
    QCOMPARE(read.askForTargetPathTouch, true);
    QCOMPARE(read.unlockWebForms, true);
    QCOMPARE(read.proxy.type, 3);
    QCOMPARE(read.proxy.server, config.proxy.server);
    QCOMPARE(read.proxy.port, 3128u);
    QCOMPARE(read.proxy.useAuth, true);
    QCOMPARE(read.proxy.userId, QStringLiteral("anna"));
    QCOMPARE(read.proxy.password, QStringLiteral("pw"));
}

void TestAppConfig::passwordStaysOutOfTheFile()
{
    orvaneCore::AppConfig config = load();
    config.proxy.server = "proxy.example.org";
    config.proxy.useAuth = true;
    config.proxy.userId = "anna";
    config.proxy.password = "Very-Secret-42";
    QVERIFY(!config.writeConfigFile().isEmpty());

    QFile file(userFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("Very-Secret-42"));
    QCOMPARE(m_store->size(), 1);

    // Without the secret store's entry the password is gone, not read from the file.
    testSupport::installMemorySecretStore();
    QVERIFY(load().proxy.password.isEmpty());
}

void TestAppConfig::elementRules_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("redQ 1 turns multisampling off")
        << QByteArray("<config><directrendering v=\"1\" redQ=\"1\"/></config>") << "multisampling"
        << QVariant(false);
    QTest::newRow("redQ missing keeps multisampling on")
        << QByteArray("<config><directrendering v=\"0\"/></config>") << "multisampling"
        << QVariant(true);
    QTest::newRow("later multsampling decides")
        << QByteArray("<config><directrendering v=\"1\" redQ=\"1\"/>"
                      "<renderSettings><multsampling v=\"true\"/></renderSettings></config>")
        << "multisampling" << QVariant(true);
    QTest::newRow("multsampling only exactly true") << QByteArray(
        "<config><renderSettings><multsampling v=\"TRUE\"/></renderSettings>"
        "</config>") << "multisampling" << QVariant(false);
    QTest::newRow("lang in capitals selects German")
        << QByteArray("<config><LANG v=\"DE\"/></config>") << "language" << QVariant("de");
    QTest::newRow("unknown language keeps the previous")
        << QByteArray("<config><lang v=\"xx\"/></config>") << "language" << QVariant("en");
    QTest::newRow("dftPrjDir compared exactly")
        << QByteArray("<config><defaultPaths><DFTPRJDIR v=\"/other\"/></defaultPaths></config>")
        << "defaultProjectDir" << QVariant(QString());
    QTest::newRow("dftPrjDir read")
        << QByteArray("<config><defaultPaths><dftPrjDir v=\"/p\"/></defaultPaths></config>")
        << "defaultProjectDir" << QVariant("/p");
    QTest::newRow("ENABLETOOLS in capitals switches tools off")
        << QByteArray("<config><configGUI><ENABLETOOLS v=\"0\"/></configGUI></config>")
        << "enableTools" << QVariant(false);
    QTest::newRow("savevqb 1 reads as VQ2")
        << QByteArray("<config><savevqb v=\"1\" cmp=\"\"/></config>") << "modelFileFormat"
        << QVariant(2);
    QTest::newRow("savevqb negative taken as is")
        << QByteArray("<config><savevqb v=\"-1\"/></config>") << "modelFileFormat" << QVariant(-1);
    QTest::newRow("empty cmp keeps compression")
        << QByteArray("<config><savevqb v=\"0\" cmp=\"\"/></config>") << "modelFileCompression"
        << QVariant(5);
    QTest::newRow("enableGPS with blanks and capitals")
        << QByteArray("<config><location><enableGPS v=\" TRUE \"/></location></config>")
        << "enableGps" << QVariant(true);
    QTest::newRow("useCompass 1") << QByteArray(
        "<config><location><useCompass v=\"1\"/></location></config>")
                                  << "useCompass" << QVariant(true);
    QTest::newRow("flag 2 is not 1")
        << QByteArray("<config><configGUI><showremotegui v=\"2\"/></configGUI></config>")
        << "showRemoteGui" << QVariant(false);
    QTest::newRow("nesting does not matter")
        << QByteArray("<config><a><b><selection v=\"7\"/></b></a></config>") << "selectionMode"
        << QVariant(7);
    QTest::newRow("unlockWebForms text")
        << QByteArray("<config><unlockWebForms> True </unlockWebForms></config>")
        << "unlockWebForms" << QVariant(true);
    QTest::newRow("empty fontPointSize keeps 0")
        << QByteArray("<config><gui><fontPointSize v=\"\"/></gui></config>") << "fontPointSize"
        << QVariant(0);
    QTest::newRow("old clear proxy password is read") << QByteArray(
        "<config><proxy><password>old</password><useAuth>true</useAuth>"
        "</proxy></config>") << "proxyPassword" << QVariant("old");
}

void TestAppConfig::elementRules()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    QVERIFY(!writeFile(orvaneCore::appConfigFolders().first(), body).isEmpty());
    const orvaneCore::AppConfig config = load();
    const QMap<QString, QVariant> fields {
        { "multisampling", config.multisampling },
        { "language", config.language.code },
        { "defaultProjectDir", config.defaultProjectDir },
        { "enableTools", config.enableTools },
        { "modelFileFormat", config.modelFileFormat },
        { "modelFileCompression", config.modelFileCompression },
        { "enableGps", config.enableGps },
        { "useCompass", config.useCompass },
        { "showRemoteGui", config.showRemoteGui },
        { "selectionMode", config.selectionMode },
        { "unlockWebForms", config.unlockWebForms },
        { "fontPointSize", config.fontPointSize },
        { "proxyPassword", config.proxy.password },
    };
    QVERIFY(fields.contains(field));
    QCOMPARE(fields.value(field), expected);
}

void TestAppConfig::fileBesideTheProgramIsReadAndNextWriteGoesToTheUserFolder()
{
    const QStringList folders = orvaneCore::appConfigFolders();
    QCOMPARE(folders.size(), 3);
    QVERIFY(folders.at(1).contains("tovimark_aec_technologies"));
    QVERIFY(!writeFile(folders.at(2), "<config><keyboardlayout v=\"9\"/></config>").isEmpty());

    orvaneCore::AppConfig config = load();
    QCOMPARE(config.keyboardLayout, 9);
    QVERIFY(!QFile::exists(userFile()));
    QCOMPARE(config.writeConfigFile(), userFile());
    QVERIFY(QFile::exists(userFile()));

    // The former organisation's folder comes before the program's.
    QVERIFY(!writeFile(folders.at(1), "<config><keyboardlayout v=\"4\"/></config>").isEmpty());
    QFile::remove(userFile());
    QCOMPARE(load().keyboardLayout, 4);
    QFile::remove(folders.at(1) + "/" + orvaneCore::configFileName);
}

void TestAppConfig::earlierFileIsKeptAsCopy()
{
    orvaneCore::AppConfig config = load();
    config.keyboardLayout = 1;
    QVERIFY(!config.writeConfigFile().isEmpty());
    config.keyboardLayout = 2;
    QVERIFY(!config.writeConfigFile().isEmpty());

    orvaneCore::AppConfig backup = load();
    orvaneCore::readAppConfigFile(backup, userFile() + "~");
    QCOMPARE(backup.keyboardLayout, 1);
    QCOMPARE(load().keyboardLayout, 2);
}

void TestAppConfig::unwritableFileIsReportedAndKeepsTheOldOne()
{
    orvaneCore::AppConfig config = load();
    config.keyboardLayout = 6;
    QVERIFY(!config.writeConfigFile().isEmpty());

    const QString folder = orvaneCore::appConfigFolders().first();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("The folder stays writable (running with elevated rights).");
    }

    basic::FixedUserQuestions answers;
    basic::IUserQuestions* previous = basic::setUserQuestions(&answers);
    config.keyboardLayout = 7;
    const QString written = config.writeConfigFile();
    basic::setUserQuestions(previous);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(written.isEmpty());
    QCOMPARE(answers.told.size(), 1);
    QVERIFY(answers.told.first().startsWith("Writing config file: Could not write config file\n["));
    QCOMPARE(load().keyboardLayout, 6);
}

void TestAppConfig::failedWriteIsReported()
{
    // A folder in the file's place cannot be replaced by the file, whoever runs the test.
    QVERIFY(QDir().mkpath(userFile() + "/blocking"));
    basic::FixedUserQuestions answers;
    basic::IUserQuestions* previous = basic::setUserQuestions(&answers);
    const QString written = load().writeConfigFile();
    basic::setUserQuestions(previous);
    QDir(userFile()).removeRecursively();

    QVERIFY(written.isEmpty());
    QCOMPARE(answers.told,
        QStringList("Writing config file: Could not write config file\n[" + userFile() + "]"));
}

void TestAppConfig::malformedFileKeepsWhatWasReadBefore()
{
    QVERIFY(!writeFile(orvaneCore::appConfigFolders().first(),
        "<config><keyboardlayout v=\"5\"/><selection v=\"3\"></config>")
                 .isEmpty());
    const orvaneCore::AppConfig config = load();
    QCOMPARE(config.keyboardLayout, 5);
    QCOMPARE(config.selectionMode, 3);
    QVERIFY(config.enableTools);
}

void TestAppConfig::rowHeightFollowsFontSize()
{
    QCOMPARE(orvaneCore::itemRowHeightFor(10, 96.0), 23);
    QCOMPARE(orvaneCore::itemRowHeightFor(12, 120.0), 36);

    orvaneCore::AppConfig config = load();
    config.applyFontPointSize();
    QCOMPARE(basic::itemRowHeight(), 0);

    const QFont before = QGuiApplication::font();
    config.fontPointSize = 10;
    config.applyFontPointSize();
    QCOMPARE(QGuiApplication::font().pointSize(), 10);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    QCOMPARE(basic::itemRowHeight(), orvaneCore::itemRowHeightFor(10, dpi));
    QGuiApplication::setFont(before);
    basic::setItemRowHeight(0);
}

void TestAppConfig::defaultProjectDirectory()
{
    orvaneCore::AppConfig config = load();
    QVERIFY(config.defaultProjectDirectory().endsWith("/orvaneProjects"));
    config.defaultProjectDir = "/data/p";
    QCOMPARE(config.defaultProjectDirectory(), QStringLiteral("/data/p"));
}

void TestAppConfig::copyStartsWithFreshReaderState()
{
    orvaneCore::AppConfig config = load();
    config.emailArguments = QStringList { "a" };
    config.proxy.server = "s";
    const orvaneCore::AppConfig copy(config);
    QCOMPARE(copy.emailArguments, config.emailArguments);
    QCOMPARE(copy.proxy.server, QStringLiteral("s"));
    QCOMPARE(copy.versionBuild, 214);
    orvaneCore::AppConfig assigned;
    assigned = config;
    QCOMPARE(assigned.applicationDisplayName, displayName);
}

QTEST_MAIN(TestAppConfig)
#include "tst_appConfig.moc"
