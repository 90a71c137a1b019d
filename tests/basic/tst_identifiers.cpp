// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/identifiers.h"

#include <QUuid>
#include <QtTest>

class TestIdentifiers : public QObject
{
    Q_OBJECT

private slots:
    void newUuidsAreLowerCaseWithoutBraces()
    {
        const QString a = basic::newUuidString();
        const QString b = basic::createUuidString();
        QCOMPARE(a.size(), 36);
        QVERIFY(!a.contains(QLatin1Char('{')));
        QCOMPARE(a, a.toLower());
        QVERIFY(a != b);
        QVERIFY(basic::isGuidString(a));
    }

    void guidTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("plain") << "6F9619FF-8B86-D011-B42D-00C04FC964FF" << true;
        QTest::newRow("lower case") << "6f9619ff-8b86-d011-b42d-00c04fc964ff" << true;
        QTest::newRow("braces") << "{6F9619FF-8B86-D011-B42D-00C04FC964FF}" << true;
        QTest::newRow("no dashes") << "6F9619FF8B86D011B42D00C04FC964FF" << true;
        QTest::newRow("closing brace only") << "6F9619FF-8B86-D011-B42D-00C04FC964FF}" << true;
        QTest::newRow("open brace only") << "{6F9619FF-8B86-D011-B42D-00C04FC964FF" << false;
        QTest::newRow("short") << "6F9619FF-8B86-D011-B42D-00C04FC964F" << false;
        QTest::newRow("not hex") << "6F9619FF-8B86-D011-B42D-00C04FC964FG" << false;
    }
    void guidTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(basic::isGuidString(text), expected);
    }

    void ifcGuidTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("valid") << "3sGeQVrf56FQ$xKldxLz_$" << true;
        QTest::newRow("21 characters") << "3sGeQVrf56FQ$xKldxLz_" << false;
        QTest::newRow("23 characters") << "3sGeQVrf56FQ$xKldxLz_$A" << false;
        QTest::newRow("dash") << "3sGeQVrf56FQ$xKldxLz-$" << false;
        // A first digit above 3 encodes more than 128 bits.
        QTest::newRow("first digit 4") << "4000000000000000000000" << false;
        QTest::newRow("first digit $") << "$sGeQVrf56FQ$xKldxLz_$" << false;
    }
    void ifcGuidTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(basic::isIfcGuidString(text), expected);
    }

    void knownEncoding()
    {
        // Data1 = 0 and the other fields zero except the last byte: only the last digit moves.
        QCOMPARE(basic::toIfcGuidString(QStringLiteral("00000000-0000-0000-0000-000000000001")),
            QStringLiteral("0000000000000000000001"));
        QCOMPARE(basic::toIfcGuidString(QStringLiteral("{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}")),
            QStringLiteral("3$$$$$$$$$$$$$$$$$$$$$"));
        QCOMPARE(basic::fromIfcGuidString(QStringLiteral("3$$$$$$$$$$$$$$$$$$$$$")),
            QStringLiteral("FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF"));
    }

    void uuidRoundTrip()
    {
        for (int i = 0; i < 200; ++i) {
            const QString uuid = basic::newUuidString();
            const QString ifc = basic::toIfcGuidString(uuid);
            QCOMPARE(ifc.size(), 22);
            QVERIFY(basic::isIfcGuidString(ifc));
            QVERIFY(QStringLiteral("0123").contains(ifc.at(0)));
            QCOMPARE(basic::fromIfcGuidString(ifc), uuid.toUpper());
            QCOMPARE(basic::toIfcGuidString(basic::fromIfcGuidString(ifc)), ifc);
        }
    }

    void ifcRoundTrip_data()
    {
        QTest::addColumn<QString>("ifc");
        QTest::newRow("mixed") << "0YvctVUKr0kugbFTf53O9L";
        QTest::newRow("symbols") << "2_$aZz09AZaz_$0123456_";
        QTest::newRow("one") << "0000000000000000000001";
    }
    void ifcRoundTrip()
    {
        QFETCH(QString, ifc);
        QCOMPARE(basic::toIfcGuidString(basic::fromIfcGuidString(ifc)), ifc);
    }

    void nilUuid()
    {
        const QString nil = QStringLiteral("00000000-0000-0000-0000-000000000000");
        QVERIFY(basic::toIfcGuidString(nil).isEmpty());
        QCOMPARE(basic::fromIfcGuidString(QString(22, QLatin1Char('0'))), nil);
    }

    void textsBeyond128BitsDecodeToNothing()
    {
        // "4..." would lose its top bit and decode to the UUID of "0...", another valid GUID.
        QCOMPARE(basic::fromIfcGuidString(QStringLiteral("4000000000000000000001")), QString());
        QCOMPARE(basic::fromIfcGuidString(QStringLiteral("$$$$$$$$$$$$$$$$$$$$$$")), QString());
        QCOMPARE(basic::toIfcGuidString(QStringLiteral("4000000000000000000001")), QString());
        QCOMPARE(
            basic::ifcGuidToId(QStringLiteral("4000000000000000000001")), QStringLiteral("ID"));
        QCOMPARE(basic::fromIfcGuidString(QStringLiteral("0000000000000000000001")),
            QStringLiteral("00000000-0000-0000-0000-000000000001"));
    }

    void idStringsAreUpperCaseWithoutBraces()
    {
        const QUuid uuid(QStringLiteral("{0f5a2b7c-1d3e-4f60-8a9b-0c1d2e3f4a5b}"));
        QCOMPARE(
            basic::uuidToIdString(uuid), QStringLiteral("0F5A2B7C-1D3E-4F60-8A9B-0C1D2E3F4A5B"));
        QCOMPARE(QUuid(basic::uuidToIdString(uuid)), uuid);
        QCOMPARE(basic::uuidToIdString(QUuid()), QString());
    }

    void nonUuidInputs()
    {
        // Already compressed: passes unchanged.
        QCOMPARE(basic::toIfcGuidString(QStringLiteral("0YvctVUKr0kugbFTf53O9L")),
            QStringLiteral("0YvctVUKr0kugbFTf53O9L"));
        // 22 characters that are no IFC GUID must not pass as one.
        QVERIFY(basic::toIfcGuidString(QStringLiteral("this is not a guid!!!!")).isEmpty());
        QVERIFY(basic::toIfcGuidString(QStringLiteral("short")).isEmpty());
        QVERIFY(basic::fromIfcGuidString(QStringLiteral("short")).isEmpty());
        QCOMPARE(basic::ifcGuidToId(QString(22, QLatin1Char('0'))),
            QStringLiteral("ID00000000-0000-0000-0000-000000000000"));
    }
};

QTEST_APPLESS_MAIN(TestIdentifiers)
#include "tst_identifiers.moc"
