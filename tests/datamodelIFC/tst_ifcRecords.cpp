// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcRecords.h"

#include "platform/ifcengine/engine.h"

#include <QtTest>

#include <ctime>

using namespace datamodelIFC;

namespace {

/// A fixture opened with the engine's tables of its schema.
struct OpenFile
{
    OpenFile(const char* name, const char16_t* schemaFile)
    {
        ifcengine::setStringUnicode(1);
        const QString path = QStringLiteral(ZELTA_TEST_DATA "/") + name;
        model = ifcengine::sdaiOpenModelBNUnicode(
            0, reinterpret_cast<const char16_t*>(path.utf16()), schemaFile);
    }
    ~OpenFile() { ifcengine::sdaiCloseModel(model); }
    ifcengine::SdaiInstance line(int number) const
    {
        return ifcengine::internalGetInstanceFromP21Line(model, number);
    }
    ifcengine::SdaiModel model = 0;
};

} // namespace

class TestIfcRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compoundAngleText_data();
    void compoundAngleText();
    void applicationText_data();
    void applicationText();
    void ownerHistoryText_data();
    void ownerHistoryText();
    void addressSkipsBlankParts();
    void classificationEditionDateBySchema();
    void personOfTheOlderSchemaById();
};

void TestIfcRecords::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
}

void TestIfcRecords::compoundAngleText_data()
{
    QTest::addColumn<qint64>("degrees");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("millionths");
    QTest::addColumn<QString>("text");

    QTest::newRow("half a second")
        << qint64(48) << qint64(8) << qint64(30) << qint64(500000) << "48\u00b0 8' 30.500000\"";
    QTest::newRow("five millionths keep their zeros")
        << qint64(48) << qint64(8) << qint64(30) << qint64(5) << "48\u00b0 8' 30.000005\"";
    QTest::newRow("zero") << qint64(0) << qint64(0) << qint64(0) << qint64(0) << "0\u00b0 0' 0\"";
}

void TestIfcRecords::compoundAngleText()
{
    QFETCH(qint64, degrees);
    QFETCH(qint64, minutes);
    QFETCH(qint64, seconds);
    QFETCH(qint64, millionths);
    QFETCH(QString, text);
    const IfcCompoundAngle angle { degrees, minutes, seconds, millionths };
    QCOMPARE(angle.toText(), text);
}

void TestIfcRecords::applicationText_data()
{
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("text");

    QTest::newRow("version in the name") << "Viewer 2.0"
                                         << "2.0"
                                         << "Viewer 2.0";
    QTest::newRow("other version") << "Viewer 2.0"
                                   << "2.1"
                                   << "Viewer 2.0 2.1";
    QTest::newRow("no version") << "Viewer"
                                << ""
                                << "Viewer";
}

void TestIfcRecords::applicationText()
{
    QFETCH(QString, fullName);
    QFETCH(QString, version);
    QFETCH(QString, text);
    IfcApplicationData application;
    application.applicationFullName = fullName;
    application.version = version;
    QCOMPARE(application.toText(), text);
}

void TestIfcRecords::ownerHistoryText_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("organization");
    QTest::addColumn<QString>("text");

    QTest::newRow("person and organization") << "Doe"
                                             << "John"
                                             << "ACME"
                                             << "Doe, John (ACME) : ADDED @2021-01-01T00:00:00";
    QTest::newRow("given name only") << ""
                                     << "John"
                                     << ""
                                     << "John : ADDED @2021-01-01T00:00:00";
    QTest::newRow("organization only") << ""
                                       << ""
                                       << "ACME"
                                       << "(ACME) : ADDED @2021-01-01T00:00:00";
}

void TestIfcRecords::ownerHistoryText()
{
    QFETCH(QString, family);
    QFETCH(QString, given);
    QFETCH(QString, organization);
    QFETCH(QString, text);
    IfcOwnerHistoryData history;
    history.owningPerson.familyName = family;
    history.owningPerson.givenName = given;
    history.owningOrganization.name = organization;
    history.changeAction = QStringLiteral("ADDED");
    history.creationDate = QDateTime::fromSecsSinceEpoch(1609459200, Qt::UTC);
    QCOMPARE(history.toText(), text);
}

void TestIfcRecords::addressSkipsBlankParts()
{
    const OpenFile file("house-ifc2x3.ifc", u"IFC2X3_TC1.exp");
    QVERIFY(file.model);
    IfcPostalAddressData address;
    readIfcPostalAddress(file.line(9), address);
    QCOMPARE(address.purpose, QStringLiteral("OFFICE"));
    QCOMPARE(address.addressLines, QStringList({ "Main Street 1", "  " }));
    QCOMPARE(address.toText(), QStringLiteral("Room 12;Main Street 1;Springfield;Freedonia"));
}

void TestIfcRecords::classificationEditionDateBySchema()
{
    const OpenFile older("house-ifc2x3.ifc", u"IFC2X3_TC1.exp");
    IfcClassificationData data;
    readIfcClassification(older.line(11), QStringLiteral("IFC2X3"), data);
    QCOMPARE(data.source, QStringLiteral("Source A"));
    QCOMPARE(data.edition, QStringLiteral("2nd"));
    QCOMPARE(data.editionDate, QStringLiteral("2010-03-01"));
    QCOMPARE(data.name, QStringLiteral("Uniclass"));

    const OpenFile later("house-ifc4.ifc", u"IFC4_ADD2_TC1.exp");
    IfcClassificationData text;
    readIfcClassification(later.line(5), QStringLiteral("IFC4"), text);
    QCOMPARE(text.editionDate, QStringLiteral("2019-05-04"));
    QCOMPARE(text.name, QStringLiteral("OmniClass"));
}

void TestIfcRecords::personOfTheOlderSchemaById()
{
    const OpenFile file("house-ifc2x3.ifc", u"IFC2X3_TC1.exp");
    IfcOwnerHistoryData history;
    readIfcOwnerHistory(file.line(5), history);
    QCOMPARE(history.owningPerson.identification, QStringLiteral("jd"));
    QCOMPARE(history.owningPerson.toText(), QStringLiteral("Doe, John"));
    QCOMPARE(history.owningApplication.applicationIdentifier, QStringLiteral("viewer"));
    QCOMPARE(history.changeAction, QStringLiteral("ADDED"));
    QVERIFY(!history.lastModifiedDate.isValid());
    QCOMPARE(history.creationDate, QDateTime::fromSecsSinceEpoch(1609459200, Qt::UTC));
}

QTEST_GUILESS_MAIN(TestIfcRecords)
#include "tst_ifcRecords.moc"
