// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartOptions.h"
#include "app/startUp.h"

#include "basic/variantMap.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

StartOptions optionsOf(const QStringList& arguments)
{
    return StartOptions(parseCommandLineMap(QStringList { QStringLiteral("zelta") } + arguments));
}

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void firstProjectOfTheProjectFolder_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("opened");
        QTest::newRow("name order decides, not the suffix")
            << QStringList { "b.vqa", "a.pfs" } << "a.pfs";
        QTest::newRow("suffix compared case-sensitively") << QStringList { "A.PFS" } << QString();
        QTest::newRow("name order ignores case")
            << QStringList { "B.pfs", "a.vqa", "c.pfs" } << "a.vqa";
        QTest::newRow("other files are passed over")
            << QStringList { "a.ifc", "readme.txt", "z.vqa" } << "z.vqa";
        QTest::newRow("empty folder") << QStringList() << QString();
    }

    void firstProjectOfTheProjectFolder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, opened);
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("project")));
        for (const QString& entry : entries)
            touch(program.path() + QStringLiteral("/project/") + entry);

        QStringList openedFiles;
        openFirstProject(
            StartOptions(), program.path(), [] {},
            [&](const QString& path) { openedFiles.append(path); });
        if (opened.isEmpty()) {
            QVERIFY(openedFiles.isEmpty());
        } else {
            QCOMPARE(openedFiles,
                QStringList { QDir(program.path()).absoluteFilePath("project/" + opened) });
        }
    }

    void anyStartOptionSkipsTheProjectFolder()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("project")));
        touch(program.path() + QStringLiteral("/project/a.pfs"));
        QStringList openedFiles;
        openFirstProject(
            optionsOf({ "-scriptDebug" }), program.path(), [] {},
            [&](const QString& path) { openedFiles.append(path); });
        QVERIFY(openedFiles.isEmpty());
    }

    void splashHiddenBeforeAnIfcModelOpens_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("upper-case IFC") << "model.IFC" << QStringList { "hide", "open model.IFC" };
        QTest::newRow("project file keeps the splash") << "a.pfs" << QStringList { "open a.pfs" };
    }

    void splashHiddenBeforeAnIfcModelOpens()
    {
        QFETCH(QString, file);
        QStringList steps;
        openFirstProject(
            optionsOf({ file }), QString(), [&] { steps.append("hide"); },
            [&](const QString& path) { steps.append("open " + path); });
        QTEST(steps, "steps");
    }

    void portsZeroTakeTheDefaults()
    {
        const StartOptions defaults = optionsOf({ "-srvPort", "0", "-cltPort", "0" });
        QCOMPARE(serverPortOf(defaults), 45456u);
        QCOMPARE(clientPortOf(defaults), 45455u);
        const StartOptions given = optionsOf({ "-srvPort", "5000", "-cltPort", "6000" });
        QCOMPARE(serverPortOf(given), 5000u);
        QCOMPARE(clientPortOf(given), 6000u);
    }

    void runLogHoldsCompactJsonInKeyOrder()
    {
        QTemporaryDir data;
        const QString folder = data.path() + QStringLiteral("/made/on/demand");
        const QDateTime started(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QString path = writeRunLog(
            folder, started, runLogMap(started, "id-1", "ORVANE zelta", "2.8.3", 45455, 45456));
        QCOMPARE(path, folder + QStringLiteral("/2026-03-04_050607_zelta.log"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
            QStringLiteral("{\"ID\":\"id-1\",\"Prg\":\"ORVANE zelta\",\"Started\":"
                           "\"2026-03-04T05:06:07\",\"Version\":\"2.8.3\",\"cltPort\":45455,"
                           "\"srvPort\":45456}"));
    }

    void runLogNotWrittenWhereNoFolderCanBeMade()
    {
        QTemporaryDir data;
        const QString blocker = data.path() + QStringLiteral("/file");
        touch(blocker);
        QVERIFY(writeRunLog(
            blocker + QStringLiteral("/sub"), QDateTime::currentDateTime(), QVariantMap())
                    .isEmpty());
    }

    void englishInstallsNoTranslator() { QCOMPARE(installTranslators(QStringLiteral("en")), 0); }

    void germanInstallsOneTranslatorPerCatalogue()
    {
        const QStringList catalogues
            = QDir(QStringLiteral(":/ts/Resources/ts")).entryList({ "*_de.qm" });
        QVERIFY(!catalogues.isEmpty());
        const int before = QCoreApplication::instance()->findChildren<QTranslator*>().size();
        QCOMPARE(installTranslators(QStringLiteral("de")), catalogues.size());
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().size(),
            before + catalogues.size());
    }
};

QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startUp.moc"
