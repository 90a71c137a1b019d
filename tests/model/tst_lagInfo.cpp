// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/LagInfo.h"

#include <QtTest>

#include <limits>

using model::LagInfo;

class TestLagInfo : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecord()
    {
        const LagInfo lag;
        QCOMPARE(lag.unit, int(LagInfo::Minutes));
        QCOMPARE(lag.toString(), QStringLiteral("unknown"));
        basic::ErrorCode error;
        for (int unit : { 11, 12, 13, 14 }) {
            QCOMPARE(lag.convertTo(error, unit), 0.0);
            QCOMPARE(error.code, 1);
        }
    }

    void conversions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("code");
        QTest::newRow("minutes to hours") << 90.0 << 10 << 11 << 1.5 << 1;
        QTest::newRow("days to weeks") << 1.5 << 12 << 13 << 1.5 / 7 << 1;
        QTest::newRow("months to days") << 1.0 << 14 << 12 << 30.0 << 1;
        QTest::newRow("same unit") << 7.0 << 12 << 12 << 7.0 << 0;
        QTest::newRow("percent to percent") << 50.0 << 1 << 1 << 50.0 << 0;
        QTest::newRow("from percent") << 50.0 << 1 << 12 << 0.0 << -1;
        QTest::newRow("to percent") << 2.0 << 12 << 1 << 0.0 << -2;
        QTest::newRow("unknown unit") << 2.0 << 99 << 11 << 0.0 << -3;
        QTest::newRow("to unknown unit") << 2.0 << 11 << 0 << 0.0 << -3;
    }
    void conversions()
    {
        QFETCH(double, value);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, expected);
        QFETCH(int, code);
        basic::ErrorCode error(5, QStringLiteral("stale"));
        QCOMPARE(LagInfo(LagInfo::LinkFS, value, from).convertTo(error, to), expected);
        QCOMPARE(error.code, code);
        if (code == -1)
            QCOMPARE(error.message(), QStringLiteral("Cannot convert from '%'"));
        else if (code == -2)
            QCOMPARE(error.message(), QStringLiteral("Cannot convert to '%'"));
        else if (code == 0)
            QVERIFY(error.message().isEmpty());
    }

    void displayText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("minutes") << 4 << 30.0 << 10 << "30 min SS";
        QTest::newRow("days") << 2 << 2.5 << 12 << "2.5 d FS";
        QTest::newRow("percent") << 2 << 50.0 << 1 << "50 % FS";
        QTest::newRow("almost zero") << 4 << 0.0005 << 12 << "SS";
        QTest::newRow("bound exclusive") << 4 << -0.001 << 12 << "-0.0 d SS";
        QTest::newRow("hours rounded") << 1 << 45.26 << 11 << "45.3 h FF";
        QTest::newRow("minutes rounded") << 1 << 45.26 << 10 << "45 min FF";
        QTest::newRow("negative weeks") << 2 << -1.0 << 13 << "-1.0 w FS";
    }
    void displayText()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QCOMPARE(LagInfo(type, value, unit).toString(), text);
    }

    void readingLagTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unit");
        QTest::newRow("days") << "2d" << true << 2.0 << 12;
        QTest::newRow("negative minutes") << "-30min" << true << -30.0 << 10;
        QTest::newRow("no unit") << " 15 " << true << 15.0 << 12;
        QTest::newRow("percent") << "50%" << true << 50.0 << 1;
        QTest::newRow("upper case") << "3H" << true << 3.0 << 11;
        QTest::newRow("spaced decimal") << "2.5 d" << true << 2.5 << 12;
        QTest::newRow("months") << "1mon" << true << 1.0 << 14;
        QTest::newRow("weeks") << "-1 W" << true << -1.0 << 13;
        // Words that merely contain unit letters are no units; the lag stays as it was.
        QTest::newRow("day") << "1 day" << false << 99.0 << 10;
        QTest::newRow("month") << "1 month" << false << 99.0 << 10;
        QTest::newRow("garbage") << "abc" << false << 99.0 << 10;
        QTest::newRow("empty") << "" << false << 99.0 << 10;
        QTest::newRow("comma") << "1,5d" << false << 99.0 << 10;
    }
    void readingLagTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        QFETCH(int, unit);
        LagInfo lag(LagInfo::LinkSS, 99, 10);
        QCOMPARE(lag.setFromText(text), ok);
        QCOMPARE(lag.value, value);
        QCOMPARE(lag.unit, unit);
        QCOMPARE(lag.type, int(LagInfo::LinkSS));
    }

    void displayTextReadsBack()
    {
        for (int unit : { 1, 10, 11, 12, 13, 14 }) {
            const LagInfo lag(LagInfo::LinkFS, 3, unit);
            LagInfo back;
            const QString text = lag.toString();
            QVERIFY2(
                back.setFromText(text.left(text.lastIndexOf(QLatin1Char(' ')))), qPrintable(text));
            QCOMPARE(back.value, 3.0);
            QCOMPARE(back.unit, unit);
        }
    }

    void relationTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("unit");
        QTest::newRow("full") << "2DFS12"
                              << "12" << 2 << 2.0 << 12;
        QTest::newRow("lower case") << "2dfs12"
                                    << "12" << 2 << 2.0 << 12;
        QTest::newRow("no lag") << "FS12"
                                << "12" << 2 << 0.0 << 12;
        QTest::newRow("no code") << " 12 "
                                 << "12" << 2 << 7.0 << 11;
        QTest::newRow("start to start") << "-1wSS A-7"
                                        << "A-7" << 4 << -1.0 << 13;
        QTest::newRow("code again in reference") << "1dFSxFSy"
                                                 << "xFSy" << 2 << 1.0 << 12;
        QTest::newRow("code at start wins") << "FFFS"
                                            << "FS" << 1 << 0.0 << 12;
        QTest::newRow("uuid keeps its case")
            << "30minSS 3f2a9c1e-Ffaa-4b1e-9c3d-0a1b2c3d4e5f"
            << "3f2a9c1e-Ffaa-4b1e-9c3d-0a1b2c3d4e5f" << 4 << 30.0 << 10;
        QTest::newRow("id containing a code") << "Wall-FS-1"
                                              << "Wall-FS-1" << 2 << 7.0 << 11;
    }
    void relationTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, reference);
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(int, unit);
        LagInfo lag(LagInfo::LinkNone, 7, 11);
        QCOMPARE(model::parseLinkText(text, lag), reference);
        QCOMPARE(lag.type, type);
        QCOMPARE(lag.value, value);
        QCOMPARE(lag.unit, unit);
    }

    void equality()
    {
        const LagInfo a(2, 1.5, 12);
        QVERIFY(a == LagInfo(2, 1.5, 12));
        QVERIFY(a != LagInfo(2, 1.5, 11));
        const LagInfo nan(2, std::numeric_limits<double>::quiet_NaN(), 12);
        QVERIFY(nan == nan);
        QVERIFY(!(nan == LagInfo(nan)));
    }
};

QTEST_APPLESS_MAIN(TestLagInfo)
#include "tst_lagInfo.moc"
