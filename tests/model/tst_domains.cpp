// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/domains.h"
#include "model/values/namedValues.h"

#include <QtTest>

using namespace model;

/// Domain masks, their texts, and the small named enumerations stored as numbers.
class TestDomains : public QObject
{
    Q_OBJECT

private slots:
    void maskToText_data();
    void maskToText();
    void textToMask_data();
    void textToMask();
    void singleDomainsComeInCanonicalOrder();
    void keysFollowBitOrder();
    void commonDomainTests();
    void timeUnits_data();
    void timeUnits();
    void namedTexts();
};

void TestDomains::maskToText_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "unknown";
    QTest::newRow("unknown bits only") << 4096 << "unknown";
    QTest::newRow("geometry and qa") << (1 | 16) << "geometry;qa";
    QTest::newRow("eleven bits") << 2047 << "all";
    QTest::newRow("full mask") << 0xffffff << "all";
    QTest::newRow("one missing") << 2046
                                 << "activities;documents;building;qa;boq;qto;pc;cd;type;res";
}

void TestDomains::maskToText()
{
    QFETCH(int, mask);
    QFETCH(QString, text);
    QCOMPARE(domainTypesToString(mask), text);
}

void TestDomains::textToMask_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mask");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("qa") << "qa" << 16;
    QTest::newRow("any separator and order") << "qa, geometry" << 17;
    QTest::newRow("all with others") << "geometry;all;qa" << 0xffffff;
    QTest::newRow("case-sensitive") << "Geometry" << 0;
    QTest::newRow("round trip") << domainTypesToString(2046) << 2046;
}

void TestDomains::textToMask()
{
    QFETCH(QString, text);
    QFETCH(int, mask);
    QCOMPARE(domainTypesFromString(text), mask);
}

void TestDomains::singleDomainsComeInCanonicalOrder()
{
    QCOMPARE(domainTypesOf(256 | 1), (QList<int> { 1, 256 }));
    QCOMPARE(
        domainTypesOf(DomainAll), (QList<int> { 1, 2, 4, 8, 64, 32, 512, 128, 1024, 16, 256 }));
    QVERIFY(domainTypesOf(0).isEmpty());
}

void TestDomains::keysFollowBitOrder()
{
    QCOMPARE(domainKeys(DomainQto | DomainBoq), (QStringList { "boq", "qto" }));
    QCOMPARE(domainKeys(DomainAll).size(), 11);
}

void TestDomains::commonDomainTests()
{
    QVERIFY(!hasCommonDomain(0, DomainAll));
    QVERIFY(hasCommonDomain(DomainAll, DomainBuilding));
    QVERIFY(!hasCommonDomain(DomainGeometry, DomainQa));
    QCOMPARE(commonDomains(DomainAll, DomainQa | DomainCd | 4096), DomainQa | DomainCd);
    QVERIFY(flagsContainedIn(DomainQa, DomainQa | DomainGeometry));
    QVERIFY(!flagsContainedIn(DomainQa | DomainCd, DomainQa));
    QVERIFY(flagsContainedIn(0, 0));
}

void TestDomains::timeUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::newRow("percent") << "%" << 1;
    QTest::newRow("MIN") << "MIN" << 10;
    QTest::newRow("Mon") << "Mon" << 14;
    QTest::newRow("h") << "h" << 11;
    QTest::newRow("days") << "days" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestDomains::timeUnits()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QCOMPARE(timeUnitFromString(text), unit);
    if (unit > 0)
        QCOMPARE(timeUnitFromString(timeUnitToString(unit)), unit);
}

void TestDomains::namedTexts()
{
    QCOMPARE(linkTypeToString(0), QString("unknown"));
    QCOMPARE(linkTypeToString(2), QString("FS"));
    QCOMPARE(timeUnitToString(2), QString("undefined"));
    QCOMPARE(timeUnitTexts(), (QStringList { "%", "min", "h", "d", "w", "mon" }));
    QCOMPARE(changeStateToString(2), QString("updated"));
    QCOMPARE(changeStateToString(3), QString("unknown"));
    QCOMPARE(persistenceStatusToString(PersistenceUrl), QString("Url"));
    QCOMPARE(persistenceStatusToString(0), QString("undefined"));
}

QTEST_GUILESS_MAIN(TestDomains)
#include "tst_domains.moc"
