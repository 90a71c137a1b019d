// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Version.h"
#include "basic/latin1.h"
#include "basic/strings.h"
#include "testFiles.h"

#include <QtTest>

#include <cmath>
#include <cstring>

class TestStrings : public QObject
{
    Q_OBJECT

private slots:
    void latin1NamesAreConstantsOfTheWholeLiteral()
    {
        // Constant-initialised by every compiler: this would not compile where the length
        // needed strlen at run time.
        static constexpr QLatin1String name = basic::latin1("geo3dPoint");
        static_assert(name.size() == 10);
        static_assert(basic::latin1("").size() == 0);
        QCOMPARE(QString(name), QStringLiteral("geo3dPoint"));
    }

    void versionParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("valid");
        QTest::newRow("three parts") << "1.2.3"
                                     << "1.2.3.0" << true;
        QTest::newRow("two parts") << "1.2"
                                   << "1.2.0.0" << true;
        QTest::newRow("four parts") << "4.2.1.7"
                                    << "4.2.1.7" << true;
        QTest::newRow("five parts") << "1.2.3.4.5"
                                    << "0.0.0.0" << false;
        QTest::newRow("not a number") << "1.x"
                                      << "0.0.0.0" << false;
        QTest::newRow("empty part") << "1..2"
                                    << "0.0.0.0" << false;
        QTest::newRow("zero") << "0.0.0.0"
                              << "0.0.0.0" << false;
        QTest::newRow("negative") << "-1.0"
                                  << "0.0.0.0" << false;
    }
    void versionParsing()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, valid);
        const basic::Version version(text);
        QCOMPARE(version.toString(true), expected);
        QCOMPARE(version.isValid(), valid);
    }

    void versionOrdering()
    {
        const basic::Version older(QStringLiteral("1.9.0.0"));
        const basic::Version newer(QStringLiteral("1.10.0.0"));
        QVERIFY(older < newer);
        QVERIFY(newer > older);
        QVERIFY(newer >= older);
        QVERIFY(!(older >= newer));
        QVERIFY(!(newer < newer));
        QVERIFY(!(newer > newer));
        QVERIFY(newer >= newer);
        QVERIFY(basic::Version(1, 0, 0, 2) > basic::Version(1, 0, 0, 1));
        QCOMPARE(basic::Version(4, 2, 1, 7).toString(), QStringLiteral("4.2.1"));
    }

    void programVersionComesFromTheBuild() { QVERIFY(basic::programVersion().isValid()); }

    void toBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("TRUE padded") << "  TRUE " << true;
        QTest::newRow("one") << "1" << true;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("two") << "2" << false;
        QTest::newRow("empty") << "" << false;
    }
    void toBool()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(basic::toBool(text), expected);
        QCOMPARE(basic::toBool(basic::boolToString(expected)), expected);
    }

    void yesNo()
    {
        QVERIFY(basic::isYesText(QStringLiteral(" Yes ")));
        QVERIFY(!basic::isYesText(basic::yesNoText(false)));
        QVERIFY(basic::isYesText(basic::yesNoText(true)));
    }

    void elideMiddle()
    {
        const QString text = QStringLiteral("abcdefghijklmnopqrst");
        QCOMPARE(basic::elideMiddle(text, 11), QStringLiteral("abc ... rst"));
        QCOMPARE(basic::elideMiddle(text, 3), QStringLiteral("a ... t"));
        QCOMPARE(basic::elideMiddle(text, 12).size(), 12);
        QCOMPARE(basic::elideMiddle(text, 20), text);
    }

    void scopedNames()
    {
        QCOMPARE(basic::unscopedName(QStringLiteral("a::b::c")), QStringLiteral("b::c"));
        QCOMPARE(basic::unscopedName(QStringLiteral("plain")), QStringLiteral("plain"));
        QCOMPARE(basic::joinScoped(QStringLiteral("n"), QString()), QStringLiteral("n"));
        QCOMPARE(
            basic::joinScoped(QStringLiteral("n"), QStringLiteral("s")), QStringLiteral("s::n"));
    }

    void trimming()
    {
        QString text = QStringLiteral("00120");
        basic::stripLeading(text, QLatin1Char('0'));
        QCOMPARE(text, QStringLiteral("120"));
        text = QStringLiteral("abc \t\n");
        basic::chopTrailingSpaces(text);
        QCOMPARE(text, QStringLiteral("abc"));
        QCOMPARE(basic::sanitizeFileName(QStringLiteral("a<b>:c\"d/e\\f|g?h*i\x01j")),
            QStringLiteral("abcdefghij"));
    }

    void uniqueName()
    {
        const QSet<QString> taken { QStringLiteral("Wall"), QStringLiteral("Wall (2)") };
        QCOMPARE(basic::uniqueName(QStringLiteral("Wall"), taken, QLatin1Char(' ')),
            QStringLiteral("Wall (3)"));
        QCOMPARE(basic::uniqueName(QStringLiteral("Slab"), taken, QLatin1Char(' ')),
            QStringLiteral("Slab"));
    }

    void splitQuoted()
    {
        QCOMPARE(basic::splitQuoted(QStringLiteral("a;\"b;c\";;d"), QLatin1Char(';')),
            (QStringList { QStringLiteral("a"), QStringLiteral("b;c"), QStringLiteral("d") }));
        QVERIFY(basic::splitQuoted(QStringLiteral(";;"), QLatin1Char(';')).isEmpty());
    }

    void utf8ToWide()
    {
        char16_t buffer[8];
        QCOMPARE(basic::utf8ToWide("M\xc3\xbcnchen", buffer, 8), 7);
        QCOMPARE(QString::fromUtf16(buffer), QString::fromUtf8("M\xc3\xbcnchen"));
        QCOMPARE(basic::utf8ToWide("abcdefghij", buffer, 4), 3);
        QCOMPARE(QString::fromUtf16(buffer), QStringLiteral("abc"));
    }

    void userNameIsKnown()
    {
        // The test runs as some user; the name must come from the system, not be empty.
        QVERIFY(!basic::userName().isEmpty());
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 2.5 << 0 << 3.0;
        QTest::newRow("half down negative") << -2.5 << 0 << -3.0;
        QTest::newRow("hundreds") << 1234.0 << -2 << 1200.0;
        QTest::newRow("exact half") << 1.25 << 1 << 1.3;
        QTest::newRow("negative decimals") << -1.26 << 1 << -1.3;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(basic::roundToDecimals(value, decimals), expected);
    }

    void station_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kilometres") << 12345.678 << 3 << "12+345.678";
        QTest::newRow("padded") << 5.5 << 2 << "0+005.50";
        QTest::newRow("negative") << -1234.5 << 1 << "-1-234.5";
    }
    void station()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(basic::formatStation(value, decimals), expected);
    }

    void angles()
    {
        QCOMPARE(basic::angleFromCosSin(0, 1), M_PI / 2);
        QCOMPARE(basic::angleFromCosSin(-1, 0), -M_PI);
        QCOMPARE(basic::angleFromCosSin(std::cos(0.3), std::sin(0.3)), 0.3);
        QCOMPARE(basic::angleFromCosSin(std::cos(2.5), std::sin(2.5)), 2.5);
        QCOMPARE(basic::radToDeg(basic::degToRad(90.0)), 90.0);
        QCOMPARE(basic::gonToRad(200.0), M_PI);
    }

    void swapCornerPairs()
    {
        const basic::CornerPairs start { { { 1, 2 }, { 3, 4 }, { 5, 6 } } };
        basic::CornerPairs pairs = start;
        basic::swapCornerPairs(pairs, 0, 2);
        QCOMPARE(pairs.values[0][0], 5.0f);
        QCOMPARE(pairs.values[0][1], 6.0f);
        QCOMPARE(pairs.values[2][0], 1.0f);
        QCOMPARE(pairs.values[1][0], 3.0f);
        for (const auto& corners :
            { std::make_pair(1, 1), std::make_pair(0, 3), std::make_pair(-1, 0) }) {
            pairs = start;
            basic::swapCornerPairs(pairs, corners.first, corners.second);
            QVERIFY(std::memcmp(&pairs, &start, sizeof pairs) == 0);
        }
    }

    void copyAndRemoveFolders()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QDir root(temp.path());
        QVERIFY(root.mkpath(QStringLiteral("src/sub")));
        QVERIFY(testFiles::write(root.filePath(QStringLiteral("src/a.txt")), "a"));
        QVERIFY(testFiles::write(root.filePath(QStringLiteral("src/.hidden")), "h"));
        QVERIFY(testFiles::write(root.filePath(QStringLiteral("src/sub/b.txt")), "b"));

        const QString copy = root.filePath(QStringLiteral("copy"));
        QVERIFY(basic::copyRecursively(root.filePath(QStringLiteral("src")), copy));
        QCOMPARE(testFiles::read(copy + QStringLiteral("/a.txt")), QByteArray("a"));
        QCOMPARE(testFiles::read(copy + QStringLiteral("/.hidden")), QByteArray("h"));
        QCOMPARE(testFiles::read(copy + QStringLiteral("/sub/b.txt")), QByteArray("b"));
        // The target folder exists now, so a second copy fails rather than merging.
        QVERIFY(!basic::copyRecursively(root.filePath(QStringLiteral("src")), copy));
        // A single file onto an existing file fails too.
        QVERIFY(!basic::copyRecursively(
            root.filePath(QStringLiteral("src/a.txt")), copy + QStringLiteral("/a.txt")));

        basic::removeDirRecursively(root.filePath(QStringLiteral("src/sub")));
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("src/sub"))));
        // Hidden entries are not listed and stay, so the folder stays too.
        basic::removeDirRecursively(root.filePath(QStringLiteral("src")));
        QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("src/.hidden"))));
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("src/a.txt"))));
    }

    void removeDoesNotFollowFolderLinks()
    {
        QTemporaryDir temp;
        const QDir root(temp.path());
        QVERIFY(root.mkpath(QStringLiteral("keep")));
        QVERIFY(root.mkpath(QStringLiteral("gone")));
        QVERIFY(testFiles::write(root.filePath(QStringLiteral("keep/data.txt")), "x"));
        QVERIFY(QFile::link(
            root.filePath(QStringLiteral("keep")), root.filePath(QStringLiteral("gone/link"))));
        basic::removeDirRecursively(root.filePath(QStringLiteral("gone")));
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("gone"))));
        QCOMPARE(testFiles::read(root.filePath(QStringLiteral("keep/data.txt"))), QByteArray("x"));
    }
};

QTEST_GUILESS_MAIN(TestStrings)
#include "tst_strings.moc"
