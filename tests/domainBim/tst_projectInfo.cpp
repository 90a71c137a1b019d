// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/variantMap.h"
#include "domainBim/project/NavigatorProjectInfo.h"

#include "support/secretStores.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using domainBim::NavigatorProjectInfo;

namespace {

const QString password = QStringLiteral("Kl0va-Pässwort");

NavigatorProjectInfo filledRecord()
{
    NavigatorProjectInfo info;
    info.setFileName(QStringLiteral("/projects/site.old.pfs"));
    info.setId(QStringLiteral("P-17"));
    info.setRecordIds(QUuid(QStringLiteral("{0f5a2b7c-1d3e-4f60-8a9b-0c1d2e3f4a5b}")),
        QUuid(QStringLiteral("{1f5a2b7c-1d3e-4f60-8a9b-0c1d2e3f4a5b}")), 3, 12);
    info.setNumberCode(QStringLiteral("2024-001"));
    info.setShortDescription(QStringLiteral("School"));
    info.setLongDescription(QStringLiteral("New school building\nwith gym"));
    info.setSavedWithVersion(QStringLiteral("2.4.1"));
    info.setSavedBy(QStringLiteral("anna"));
    info.setSavedTimestamp(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    info.setThumbData(QStringLiteral("iVBORw0KGgo="));
    info.setErrorMessage(QStringLiteral("none"));
    info.setKlovaUrl(QUrl(QStringLiteral("https://klova.example.org/p/17")));
    info.setKlovaUser(QStringLiteral("anna@example.org"));
    info.setKlovaPassword(password);
    return info;
}

using Change = std::function<void(NavigatorProjectInfo&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestProjectInfo : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_store = testSupport::installMemorySecretStore(); }

    void newRecordWritesSixteenKeys()
    {
        const QVariantMap map = NavigatorProjectInfo().write();
        QCOMPARE(map.size(), 16);
        QCOMPARE(map.value("SavedTimestamp"), QVariant(QString()));
        QCOMPARE(map.value("ProjectRecID"), QVariant(QString()));
        QCOMPARE(map.value("VariantRecID"), QVariant(QString()));
        QCOMPARE(map.value("VersionNumber"), QVariant(0));
        QCOMPARE(map.value("KlovaUrl"), QVariant(QUrl()));
        QCOMPARE(map.value("KlovaPassword"), QVariant(QString()));
        QVERIFY(!map.contains("VariantNumber"));
        QCOMPARE(m_store->size(), 0);
    }

    void excludedKeysAreLeftOut()
    {
        const QVariantMap map = filledRecord().write({ "ThumbData", "ErrorMessage" });
        QCOMPARE(map.size(), 14);
        QVERIFY(!map.contains("ThumbData") && !map.contains("ErrorMessage"));
    }

    void writtenValues()
    {
        const QVariantMap map = filledRecord().write();
        QCOMPARE(map.value("ProjectRecID").toString(),
            QStringLiteral("0F5A2B7C-1D3E-4F60-8A9B-0C1D2E3F4A5B"));
        QCOMPARE(map.value("VersionNumber"), QVariant(12));
        QCOMPARE(map.value("SavedTimestamp").toString(), QStringLiteral("2024-03-05T14:07:09"));
        QCOMPARE(map.value("KlovaUrl"), QVariant(QUrl("https://klova.example.org/p/17")));
        QCOMPARE(map.value("FileName").toString(), QStringLiteral("/projects/site.old.pfs"));
    }

    void readOfForeignKeysOnlyIsFalseAndChangesNothing()
    {
        NavigatorProjectInfo info = filledRecord();
        const NavigatorProjectInfo before = info;
        QVERIFY(!info.read({ { "FileName", "/elsewhere/x.pfs" }, { "ID", "other" } }));
        QVERIFY(info == before);
        QCOMPARE(info.fileName(), QStringLiteral("/projects/site.old.pfs"));
        QCOMPARE(info.id(), QStringLiteral("P-17"));
    }

    void readTakesTheDescriptiveKeys()
    {
        NavigatorProjectInfo info;
        QVERIFY(info.read({ { "ShortDescription", "Hall" }, { "ThumbData", "abc" },
            { "VersionNumber", 9 }, { "KlovaUser", "bob" } }));
        QCOMPARE(info.shortDescription(), QStringLiteral("Hall"));
        QCOMPARE(info.thumbData(), QStringLiteral("abc"));
        QCOMPARE(info.versionNumber(), 0);
        QCOMPARE(info.klovaUser(), QString());
    }

    void timestampWithoutZoneRoundTrips()
    {
        const QString text = QStringLiteral("2023-11-30T08:15:00");
        NavigatorProjectInfo info;
        QVERIFY(info.read({ { "SavedTimestamp", text } }));
        QCOMPARE(info.savedTimestamp(), QDateTime(QDate(2023, 11, 30), QTime(8, 15)));
        QCOMPARE(info.write().value("SavedTimestamp").toString(), text);
    }

    void timestampThatIsNoIsoTextIsInvalid()
    {
        NavigatorProjectInfo info = filledRecord();
        QVERIFY(info.read({ { "SavedTimestamp", "30.11.2023 08:15" } }));
        QVERIFY(!info.savedTimestamp().isValid());
        QCOMPARE(info.write().value("SavedTimestamp").toString(), QString());
    }

    void versionNumberAloneDoesNotMakeRecordsDiffer()
    {
        NavigatorProjectInfo a = filledRecord();
        NavigatorProjectInfo b = filledRecord();
        b.setVersionNumber(99);
        QVERIFY(a == b);
        a = b;
        QCOMPARE(a.versionNumber(), 99);
    }

    void everyOtherFieldCounts_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("file name") << Change([](auto& i) { i.setFileName("x.pfs"); });
        QTest::newRow("ID") << Change([](auto& i) { i.setId("x"); });
        QTest::newRow("project record")
            << Change([](auto& i) { i.setRecordIds(QUuid(), i.variantRecId(), 3, 12); });
        QTest::newRow("variant record")
            << Change([](auto& i) { i.setRecordIds(i.projectRecId(), QUuid(), 3, 12); });
        QTest::newRow("variant number")
            << Change([](auto& i) { i.setRecordIds(i.projectRecId(), i.variantRecId(), 4, 12); });
        QTest::newRow("number") << Change([](auto& i) { i.setNumberCode("x"); });
        QTest::newRow("short") << Change([](auto& i) { i.setShortDescription("school"); });
        QTest::newRow("long") << Change([](auto& i) { i.setLongDescription("x"); });
        QTest::newRow("version") << Change([](auto& i) { i.setSavedWithVersion("x"); });
        QTest::newRow("saved by") << Change([](auto& i) { i.setSavedBy("x"); });
        QTest::newRow("time") << Change(
            [](auto& i) { i.setSavedTimestamp(i.savedTimestamp().addSecs(1)); });
        QTest::newRow("thumbnail") << Change([](auto& i) { i.setThumbData("x"); });
        QTest::newRow("error") << Change([](auto& i) { i.setErrorMessage("x"); });
        QTest::newRow("url") << Change([](auto& i) { i.setKlovaUrl(QUrl("https://x.org")); });
        QTest::newRow("user") << Change([](auto& i) { i.setKlovaUser("x"); });
        QTest::newRow("password") << Change([](auto& i) { i.setKlovaPassword("x"); });
    }
    void everyOtherFieldCounts()
    {
        QFETCH(Change, change);
        const NavigatorProjectInfo original = filledRecord();
        NavigatorProjectInfo changed = original;
        change(changed);
        QVERIFY(!(changed == original));
        QVERIFY(changed != original);
    }

    void storedFormCarriesNoClearPassword()
    {
        const NavigatorProjectInfo info = filledRecord();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("info.xml"));
        QVERIFY(basic::writeVariantMapFile(path, { { "projectInfo", info.write() } }));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("anna@example.org"));
        QVERIFY(!text.contains("Kl0va"));
        QVERIFY(!text.contains(password.toUtf8()));
        QCOMPARE(m_store->size(), 1);

        basic::ErrorCode error;
        const QVariantMap read = basic::readXmlFile(error, path).value("projectInfo").toMap();
        QVERIFY2(error.code > 0, qPrintable(error.message()));
        QCOMPARE(
            NavigatorProjectInfo::passwordFromStoredValue(read.value("KlovaPassword")), password);
    }

    void clearPasswordStoredEarlierIsAccepted()
    {
        QCOMPARE(NavigatorProjectInfo::passwordFromStoredValue(QStringLiteral("old clear")),
            QStringLiteral("old clear"));
        QCOMPARE(NavigatorProjectInfo::passwordFromStoredValue(QVariant()), QString());
    }

    void excludedPasswordIsNotStored()
    {
        const QVariantMap map = filledRecord().write({ "KlovaPassword" });
        QCOMPARE(map.size(), 15);
        QCOMPARE(m_store->size(), 0);
    }

    void namesFromTheFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("directory");
        QTest::newRow("two suffixes") << "/projects/site.old.pfs"
                                      << "site.old"
                                      << "/projects";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("relative") << "site.pfs"
                                  << "site" << QDir::currentPath();
    }
    void namesFromTheFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, baseName);
        QFETCH(QString, directory);
        NavigatorProjectInfo info;
        info.setFileName(fileName);
        QCOMPARE(domainBim::projectFileCompleteBaseName(info), baseName);
        QCOMPARE(domainBim::projectFileDirectory(info), directory);
    }

private:
    platform::MemorySecretStore* m_store = nullptr;
};

QTEST_GUILESS_MAIN(TestProjectInfo)
#include "tst_projectInfo.moc"
