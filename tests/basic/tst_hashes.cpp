// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/hashes.h"
#include "basic/identifiers.h"

#include <QRegularExpression>
#include <QUuid>
#include <QtTest>

class TestHashes : public QObject
{
    Q_OBJECT

private slots:
    void randomHexTextHasTheAskedLength_data();
    void randomHexTextHasTheAskedLength();
    void guidFromTextIsStableAndShaped();
    void stringHash_data();
    void stringHash();
    void hexChecks_data();
    void hexChecks();

    void passwordRoundTrip_data();
    void passwordRoundTrip();
    void knownSha1HashVerifies();
    void verifyRefusesIncompleteOrAlteredInput();
    void constantTimeComparison_data();
    void constantTimeComparison();

    void email_data();
    void email();
    void uuidToIfcGuid();
};

void TestHashes::randomHexTextHasTheAskedLength_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("negative") << -3;
    QTest::newRow("zero") << 0;
    QTest::newRow("below one uuid") << 7;
    QTest::newRow("two uuids") << 64;
    QTest::newRow("odd") << 65;
}

void TestHashes::randomHexTextHasTheAskedLength()
{
    QFETCH(int, length);
    const QString text = basic::randomHexText(length);
    QCOMPARE(text.size(), qMax(0, length));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]*$")).match(text).hasMatch());
    if (length >= 32)
        QVERIFY(text != basic::randomHexText(length));
}

void TestHashes::guidFromTextIsStableAndShaped()
{
    const QString guid = basic::guidFromText(QStringLiteral("Wall 1"));
    QCOMPARE(guid, basic::guidFromText(QStringLiteral("Wall 1")));
    QVERIFY(guid != basic::guidFromText(QStringLiteral("Wall 2")));
    QCOMPARE(guid.size(), 36);
    for (int position : { 9, 14, 19, 24 })
        QCOMPARE(guid.at(position - 1), QLatin1Char('-'));
    // SHA-1 of "abc" is a9993e364706816aba3e25717850c26c9cd0d89d.
    QCOMPARE(basic::guidFromText(QStringLiteral("abc")),
        QStringLiteral("a9993e36-4706-816a-ba3e-25717850c26c"));
    QVERIFY(basic::isGuidString(guid));
}

void TestHashes::stringHash_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("hash");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("abc") << QStringLiteral("abc") << 136518;
    QTest::newRow("stops at zero") << QString::fromLatin1("abc\0def", 7) << 136518;
    // Latin-1 bytes count unsigned: 1, then 1 * 37 + 255.
    QTest::newRow("latin1 byte") << QStringLiteral("\x01") + QChar(0xFF) << 292;
    // Past 2^32 the arithmetic wraps before the remainder; the result is read as signed.
    QTest::newRow("wraps") << QStringLiteral("zzzzzzzz") << 2048216624;
    QTest::newRow("negative") << QString(7, QChar(0xFF)) << -1875735787;
}

void TestHashes::stringHash()
{
    QFETCH(QString, text);
    QFETCH(qint32, hash);
    QCOMPARE(basic::stringHash(text), hash);
}

void TestHashes::hexChecks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sha1OrSha256");
    QTest::addColumn<bool>("sha256");
    const QString hex40 = QString(40, QLatin1Char('a'));
    const QString hex64 = QStringLiteral("0123456789ABCDEFabcdef").repeated(3).left(64);
    QTest::newRow("40 hex") << hex40 << true << false;
    QTest::newRow("64 hex mixed case") << hex64 << true << true;
    QTest::newRow("42 hex") << QString(42, QLatin1Char('b')) << false << false;
    QTest::newRow("40 with g") << hex40.left(39) + QLatin1Char('g') << false << false;
    QTest::newRow("64 with newline") << hex64.left(63) + QLatin1Char('\n') << false << false;
    QTest::newRow("empty") << QString() << false << false;
}

void TestHashes::hexChecks()
{
    QFETCH(QString, text);
    QFETCH(bool, sha1OrSha256);
    QFETCH(bool, sha256);
    QCOMPARE(basic::isSha1OrSha256Hex(text), sha1OrSha256);
    QCOMPARE(basic::isSha256Hex(text), sha256);
}

void TestHashes::passwordRoundTrip_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<bool>("iterated");
    QTest::addColumn<int>("hashLength");
    QTest::newRow("sha1") << int(QCryptographicHash::Sha1) << false << 40;
    QTest::newRow("sha1 iterated") << int(QCryptographicHash::Sha1) << true << 40;
    QTest::newRow("sha256") << int(QCryptographicHash::Sha256) << false << 64;
    QTest::newRow("sha256 iterated") << int(QCryptographicHash::Sha256) << true << 64;
}

void TestHashes::passwordRoundTrip()
{
    QFETCH(int, algorithm);
    QFETCH(bool, iterated);
    QFETCH(int, hashLength);
    const auto hashAlgorithm = static_cast<QCryptographicHash::Algorithm>(algorithm);
    const QString password = QStringLiteral("Grüße 42!");
    const auto made = iterated
        ? basic::hashPasswordIterated(password, QString(), hashAlgorithm, 8192)
        : basic::hashPassword(password, QString(), hashAlgorithm);

    QCOMPARE(made.first.size(), hashLength);
    QVERIFY(basic::isSha1OrSha256Hex(made.first));
    QVERIFY(basic::isSha256Hex(made.second));
    QVERIFY(basic::verifyPassword(password, made.first, made.second));
    QVERIFY(!basic::verifyPassword(QStringLiteral("Grüße 43!"), made.first, made.second));
    QVERIFY(!basic::verifyPassword(password, made.first, basic::randomHexText(64)));

    // A new salt each time, the given salt kept.
    QVERIFY(basic::hashPassword(password, QString(), hashAlgorithm).second != made.second);
    QCOMPARE(basic::hashPassword(password, made.second, hashAlgorithm).second, made.second);
}

void TestHashes::knownSha1HashVerifies()
{
    // sha1("abc") = a9993e36...; hash = sha1("salt" + that hex text).
    const QString inner = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash("salt" + inner.toLatin1(), QCryptographicHash::Sha1).toHex());
    const auto made = basic::hashPassword(QStringLiteral("abc"), QStringLiteral("salt"));
    QCOMPARE(made.first, expected);
    QCOMPARE(made.second, QStringLiteral("salt"));

    // Two rounds by hand: d1 = sha1("" + "abc" + "salt"), d2 = sha1(d1 + "abc" + "salt").
    const QByteArray d1 = QCryptographicHash::hash("abcsalt", QCryptographicHash::Sha1);
    const QByteArray d2 = QCryptographicHash::hash(d1 + "abcsalt", QCryptographicHash::Sha1);
    QCOMPARE(basic::hashPasswordIterated(
                 QStringLiteral("abc"), QStringLiteral("salt"), QCryptographicHash::Sha1, 2)
                 .first,
        QString::fromLatin1(d2.toHex()));
    QCOMPARE(basic::hashPasswordIterated(
                 QStringLiteral("abc"), QStringLiteral("salt"), QCryptographicHash::Sha1, 0)
                 .first,
        QString());
}

void TestHashes::verifyRefusesIncompleteOrAlteredInput()
{
    const auto made = basic::hashPassword(QStringLiteral("secret"), QString());
    QVERIFY(!basic::verifyPassword(QString(), made.first, made.second));
    QVERIFY(!basic::verifyPassword(QStringLiteral("secret"), QString(), made.second));
    QVERIFY(!basic::verifyPassword(QStringLiteral("secret"), made.first, QString()));
    QVERIFY(!basic::verifyPassword(QStringLiteral("secret"), made.first.toUpper(), made.second));
    QVERIFY(!basic::verifyPassword(QStringLiteral("secret"), made.first.left(39), made.second));
    QVERIFY(!basic::verifyPassword(QStringLiteral("secret"), made.first + "00", made.second));
    QCOMPARE(
        basic::hashPassword(QString(), QStringLiteral("salt")), qMakePair(QString(), QString()));
}

void TestHashes::constantTimeComparison_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << QStringLiteral("Pässwort") << QStringLiteral("Pässwort") << true;
    QTest::newRow("both empty") << QString() << QString() << true;
    QTest::newRow("last character") << QStringLiteral("abcd") << QStringLiteral("abce") << false;
    QTest::newRow("first character") << QStringLiteral("abcd") << QStringLiteral("xbcd") << false;
    QTest::newRow("letter case") << QStringLiteral("abcd") << QStringLiteral("ABCD") << false;
    QTest::newRow("prefix") << QStringLiteral("abc") << QStringLiteral("abcd") << false;
    QTest::newRow("one empty") << QString() << QStringLiteral("a") << false;
}

void TestHashes::constantTimeComparison()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(basic::equalInConstantTime(a, b), equal);
    QCOMPARE(basic::equalInConstantTime(b, a), equal);
}

void TestHashes::email_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("anna.berg@example.de") << true;
    QTest::newRow("upper case") << QStringLiteral("Anna.Berg@Example.DE") << true;
    QTest::newRow("umlauts") << QStringLiteral("jürgen.groß@bäckerei-müller.de") << true;
    QTest::newRow("upper umlauts") << QStringLiteral("JÜRGEN@ÖL.DE") << true;
    QTest::newRow("long tld") << QStringLiteral("info@example.consulting") << true;
    QTest::newRow("five letter tld") << QStringLiteral("info@example.local") << true;
    QTest::newRow("one letter tld") << QStringLiteral("info@example.d") << false;
    QTest::newRow("64 letter tld")
        << QStringLiteral("a@b.") + QString(64, QLatin1Char('x')) << false;
    QTest::newRow("63 letter tld")
        << QStringLiteral("a@b.") + QString(63, QLatin1Char('x')) << true;
    QTest::newRow("no dot after at") << QStringLiteral("info@localhost") << false;
    QTest::newRow("two ats") << QStringLiteral("a@b@example.de") << false;
    QTest::newRow("trailing newline") << QStringLiteral("a@example.de\n") << false;
    QTest::newRow("digit tld") << QStringLiteral("a@example.d3") << false;
}

void TestHashes::email()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(basic::isValidEmail(address), valid);
}

void TestHashes::uuidToIfcGuid()
{
    const QUuid uuid(QStringLiteral("{0f5a2b7c-1d3e-4f60-8a9b-0c1d2e3f4a5b}"));
    const QString ifc = basic::uuidToIfcGuid(uuid);
    QCOMPARE(ifc.size(), 22);
    QCOMPARE(QUuid(basic::fromIfcGuidString(ifc)), uuid);
}

QTEST_GUILESS_MAIN(TestHashes)
#include "tst_hashes.moc"
