// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/bcfVersion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

class TestBcfVersion : public QObject
{
    Q_OBJECT

private slots:
    void versionNumbers_data();
    void versionNumbers();
    void fileSuffixes();
    void versionFileIsTheVersionDocument_data();
    void versionFileIsTheVersionDocument();
    void versionWithoutFileWritesNothing();
    void unknownVersionOrTargetFails();
};

void TestBcfVersion::versionNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("1.0") << "1.0" << 10;
    QTest::newRow("2.0") << "2.0" << 20;
    QTest::newRow("2.1") << "2.1" << 21;
    QTest::newRow("trailing blank") << "2.1 " << 0;
    QTest::newRow("3.0") << "3.0" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestBcfVersion::versionNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(basic::bcfVersionNumber(text), number);
}

void TestBcfVersion::fileSuffixes()
{
    QCOMPARE(basic::bcfFileSuffix(21), QStringLiteral("bcf"));
    QCOMPARE(basic::bcfFileSuffix(20), QStringLiteral("bcfzip"));
    QCOMPARE(basic::bcfFileSuffix(10), QStringLiteral("bcfzip"));
    QCOMPARE(basic::bcfFileSuffix(0), QStringLiteral("bcfzip"));
}

void TestBcfVersion::versionFileIsTheVersionDocument_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("version");
    QTest::newRow("2.0") << 20 << "2.0";
    QTest::newRow("2.1") << 21 << "2.1";
}

void TestBcfVersion::versionFileIsTheVersionDocument()
{
    QFETCH(int, number);
    QFETCH(QString, version);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/bcf.version");
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(QByteArray(4000, 'x'));
    }
    QVERIFY(basic::writeBcfVersionFile(path, number));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QXmlStreamReader xml(content);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("Version"));
    QVERIFY(xml.namespaceUri().isEmpty());
    QCOMPARE(xml.attributes().value(QStringLiteral("VersionId")).toString(), version);
    QCOMPARE(xml.attributes()
                 .value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                     QStringLiteral("noNamespaceSchemaLocation"))
                 .toString(),
        QStringLiteral("version.xsd"));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("DetailedVersion"));
    QCOMPARE(xml.readElementText(), version);
    QVERIFY(!xml.readNextStartElement()); // no further child
    QCOMPARE(xml.name().toString(), QStringLiteral("Version"));
    xml.readNext();
    QVERIFY(!xml.hasError());
}

void TestBcfVersion::versionWithoutFileWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/bcf.version");
    QVERIFY(basic::writeBcfVersionFile(path, 10));
    QVERIFY(!QFile::exists(path));
}

void TestBcfVersion::unknownVersionOrTargetFails()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/bcf.version");
    QVERIFY(!basic::writeBcfVersionFile(path, 30));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!basic::writeBcfVersionFile(dir.path() + QStringLiteral("/no/folder/bcf.version"), 21));
}

QTEST_GUILESS_MAIN(TestBcfVersion)
#include "tst_bcfVersion.moc"
