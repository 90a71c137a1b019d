// SPDX-License-Identifier: GPL-3.0-or-later
// GlobalIds of written IFC entities: compression of GUIDs into 22 characters, new GlobalIds and
// the choice between a given text and a new one.
#include "datamodelIFC/writer/ifcGlobalId.h"

#include "basic/identifiers.h"

#include <QtTest>

using namespace datamodelIFC;

namespace {

QString text(const std::u16string& wide)
{
    return QString::fromUtf16(wide.data(), int(wide.size()));
}

} // namespace

class TestIfcGlobalId : public QObject
{
    Q_OBJECT

private slots:
    void compressesKnownGuids_data()
    {
        QTest::addColumn<QUuid>("guid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lowest bit") << QUuid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)
                                    << QString(21, QLatin1Char('0')) + QLatin1Char('1');
        QTest::newRow("all bits") << QUuid(
            0xFFFFFFFFu, 0xFFFF, 0xFFFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF)
                                  << QLatin1Char('3') + QString(21, QLatin1Char('$'));
    }
    void compressesKnownGuids()
    {
        QFETCH(QUuid, guid);
        QFETCH(QString, expected);
        char buffer[23];
        QVERIFY(compressGuid(guid, buffer, sizeof buffer) == buffer);
        QCOMPARE(QString::fromLatin1(buffer), expected);
    }

    void base64Digits_data()
    {
        QTest::addColumn<uint>("number");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("digits");
        QTest::newRow("fits") << 63u << 2 << true << QStringLiteral("$");
        QTest::newRow("two digits") << 64u << 3 << true << QStringLiteral("10");
        QTest::newRow("too large") << 64u << 2 << false << QString();
        QTest::newRow("n of 6") << 1u << 6 << false << QString();
        QTest::newRow("largest 4 digits") << 0xFFFFFFu << 5 << true << QStringLiteral("$$$$");
    }
    void base64Digits()
    {
        QFETCH(uint, number);
        QFETCH(int, n);
        QFETCH(bool, ok);
        QFETCH(QString, digits);
        char out[8] = "unset";
        QCOMPARE(toBase64Digits(number, out, n), ok);
        QCOMPARE(QString::fromLatin1(out), ok ? digits : QStringLiteral("unset"));
    }

    void shortBufferGivesNull()
    {
        char buffer[32] = "untouched";
        QVERIFY(!compressGuid(QUuid::createUuid(), buffer, 22));
        QCOMPARE(QByteArray(buffer), QByteArray("untouched"));
        QVERIFY(!newCompressedGuid(buffer, 22));
    }

    void agreesWithIdentifierConversion()
    {
        for (int i = 0; i < 50; ++i) {
            const QUuid guid = QUuid::createUuid();
            char buffer[23];
            QVERIFY(compressGuid(guid, buffer, sizeof buffer));
            QCOMPARE(QString::fromLatin1(buffer), basic::toIfcGuidString(guid.toString()));
        }
    }

    void givenOrNew_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        const QString thirty = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRST");
        QTest::newRow("30 characters cut") << thirty << thirty.left(22);
        QTest::newRow("22 invalid kept")
            << QStringLiteral("not a valid id at all!") << QStringLiteral("not a valid id at all!");
        QTest::newRow("short kept") << QStringLiteral("abc") << QStringLiteral("abc");
    }
    void givenOrNew()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QCOMPARE(text(ifcGlobalIdOrNew(given)), expected);
    }

    void emptyOrNullGivesNew()
    {
        const QString fromEmpty = text(ifcGlobalIdOrNew(QString()));
        const QString fromNull = text(ifcGlobalIdOrNew(static_cast<const char16_t*>(nullptr)));
        QVERIFY(basic::isIfcGuidString(fromEmpty));
        QVERIFY(basic::isIfcGuidString(fromNull));
        QVERIFY(fromEmpty != fromNull);
    }

    void nullGuidIsDrawnAgain()
    {
        int calls = 0;
        const QUuid later = QUuid::createUuid();
        const auto source = [&] { return ++calls < 3 ? QUuid() : later; };
        char buffer[23];
        QCOMPARE(text(newIfcGlobalId(source)),
            QString::fromLatin1(compressGuid(later, buffer, sizeof buffer)));
        QCOMPARE(calls, 3);

        char untouched[32] = "untouched";
        QVERIFY(!newCompressedGuid(untouched, sizeof untouched, [] { return QUuid(); }));
        QCOMPARE(QByteArray(untouched), QByteArray("untouched"));
        QVERIFY(newIfcGlobalId([] { return QUuid(); }).empty());
    }
};

QTEST_APPLESS_MAIN(TestIfcGlobalId)
#include "tst_ifcGlobalId.moc"
