// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartOptions.h"

#include <QTextCodec>
#include <QtTest>

#include <vector>

namespace {

QString dataFile(const char* name)
{
    return QStringLiteral(ZELTA_TEST_DATA "/") + QLatin1String(name);
}

StartOptions parse(const QStringList& arguments)
{
    return StartOptions(parseCommandLineMap(QStringList { QStringLiteral("zelta") } + arguments));
}

} // namespace

class TestStartOptions : public QObject
{
    Q_OBJECT

private slots:
    void commandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<uint>("srvPort");
        QTest::addColumn<uint>("cltPort");
        QTest::addColumn<int>("optionCount");

        const QString opts = dataFile("opts.json");
        const QString missing = dataFile("missing.json");
        QTest::newRow("no arguments") << QStringList() << QString() << 0u << 0u << 0;
        QTest::newRow("positional file")
            << QStringList { "C:/p/a.pfs" } << "C:/p/a.pfs" << 0u << 0u << 1;
        QTest::newRow("file option wins over positional file")
            << QStringList { "C:/p/a.pfs", "-file", "C:/p/b.pfs" } << "C:/p/b.pfs" << 0u << 0u << 1;
        QTest::newRow("value option without value is ignored")
            << QStringList { "-srvPort" } << QString() << 0u << 0u << 0;
        QTest::newRow("port that is no number is 0 but counted")
            << QStringList { "-srvPort", "abc" } << QString() << 0u << 0u << 1;
        QTest::newRow("value taken even when it starts with a dash")
            << QStringList { "-srvPort", "-noSave" } << QString() << 0u << 0u << 1;
        QTest::newRow("last of a repeated option")
            << QStringList { "-cltPort", "1", "-cltPort", "2" } << QString() << 0u << 2u << 1;
        QTest::newRow("options file replaces earlier options and ends the parse")
            << QStringList { "-srvPort", "5000", "-configFile", opts, "-cltPort", "6000" }
            << QString() << 0u << 7000u << 1;
        QTest::newRow("missing options file drops earlier options")
            << QStringList { "-configFile", missing, "x.pfs" } << QString() << 0u << 0u << 0;
        QTest::newRow("positional file survives a missing options file")
            << QStringList { "x.pfs", "-configFile", missing } << "x.pfs" << 0u << 0u << 1;
        QTest::newRow("options file as last argument is ignored")
            << QStringList { "-srvPort", "5000", "-configFile" } << QString() << 5000u << 0u << 1;
        QTest::newRow("double dash is no option and its value is passed over")
            << QStringList { "--file", "x" } << QString() << 0u << 0u << 0;
        QTest::newRow("unknown option lets the next argument be examined")
            << QStringList { "-unknown", "-srvPort", "4000" } << QString() << 4000u << 0u << 1;
        QTest::newRow("option names are case-sensitive")
            << QStringList { "-SRVPORT", "4000" } << QString() << 0u << 0u << 0;
        QTest::newRow("script debug flag alone")
            << QStringList { "-scriptDebug" } << QString() << 0u << 0u << 1;
    }

    void commandLines()
    {
        QFETCH(QStringList, arguments);
        const StartOptions options = parse(arguments);
        QTEST(options.file, "file");
        QTEST(uint(options.srvPort), "srvPort");
        QTEST(uint(options.cltPort), "cltPort");
        QTEST(int(options.optionCount), "optionCount");
    }

    void flagsAndTexts()
    {
        const StartOptions options = parse(
            { "-vpR", "in.vpxml", "-vpW", "out.vpxml", "-userContext", "ctx", "-scriptDebug",
                "-restoreSession", "-showWebForms", "-unlockWebForms", "-noSave", "-restrictAPI" });
        QCOMPARE(options.vpR, QStringLiteral("in.vpxml"));
        QCOMPARE(options.vpW, QStringLiteral("out.vpxml"));
        QCOMPARE(options.userContext, QStringLiteral("ctx"));
        QVERIFY(options.scriptDebug && options.restoreSession && options.showWebForms);
        QVERIFY(options.unlockWebForms && options.noSave && options.restrictAPI);
        QCOMPARE(int(options.optionCount), 9);
    }

    void webFormLocationsKeepEmptyParts()
    {
        const StartOptions options = parse({ "-webFormLocations", "a;;b" });
        QCOMPARE(options.webFormLocations, QStringList({ "a", "", "b" }));
        QCOMPARE(int(options.optionCount), 1);
    }

    void languageByCode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("optionCount");
        QTest::newRow("upper-case code") << "DE"
                                         << "de" << 1;
        QTest::newRow("language name is no code") << "German"
                                                  << "na" << 0;
        QTest::newRow("unknown code") << "xx"
                                      << "na" << 0;
    }

    void languageByCode()
    {
        QFETCH(QString, value);
        const StartOptions options = parse({ "-lang", value });
        QTEST(options.language.code, "code");
        QTEST(int(options.optionCount), "optionCount");
    }

    void defaultsHaveNoLanguage()
    {
        const StartOptions options;
        QCOMPARE(options.language.nativeName, QStringLiteral("undefined"));
        QCOMPARE(int(options.optionCount), 0);
    }

    void optionsFileIsReadAsUtf8()
    {
        const StartOptions options = parse({ "-configFile", dataFile("optsUtf8.json") });
        QCOMPARE(options.file, QString::fromUtf8("Pläne/Übersicht.pfs"));
        QCOMPARE(options.webFormLocations, QStringList({ "a", "b" }));
        QCOMPARE(options.language.code, QStringLiteral("fr"));
        QCOMPARE(int(options.optionCount), 3);
    }

    void singleJsonTextGivesNoWebFormLocations()
    {
        QVariantMap map;
        map.insert(QStringLiteral("webFormLocations"), QStringLiteral("a;b"));
        const StartOptions options(map);
        QVERIFY(options.webFormLocations.isEmpty());
    }

    void argumentsDecodedWithTheLocaleEncoding()
    {
        QTextCodec* previous = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        QByteArray program("zelta");
        QByteArray path = QString::fromUtf8("/tmp/Größe/ü.pfs").toUtf8();
        std::vector<char*> argv { program.data(), path.data() };
        const StartOptions options = parseCommandLine(int(argv.size()), argv.data());
        QTextCodec::setCodecForLocale(previous);
        QCOMPARE(options.file, QString::fromUtf8("/tmp/Größe/ü.pfs"));
    }
};

QTEST_GUILESS_MAIN(TestStartOptions)
#include "tst_startOptions.moc"
