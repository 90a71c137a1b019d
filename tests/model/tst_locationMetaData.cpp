// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/LocationMetaData.h"
#include "model/values/dataTypes.h"

#include "basic/units.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

using model::LocationMetaData;
using model::vqiPropertyData;

namespace {

QString xmlOf(const LocationMetaData& record)
{
    QString text;
    QXmlStreamWriter writer(&text);
    int result = 0;
    record.writeXml(writer, result);
    return result == 1 ? text : QString();
}

/// Reads the XML with a reader placed on its first start element; returns the result code.
int readXmlInto(LocationMetaData& record, const QString& text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    int result = 0;
    record.readXml(reader, result);
    return result;
}

/// The attributes of the first element of the XML.
QXmlStreamAttributes attributesOf(const QString& text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    return reader.attributes();
}

vqiPropertyData propertyRecord(
    const QString& name, int dataType, const QString& value, const QString& unit)
{
    vqiPropertyData record;
    record.name = name;
    record.dataType = dataType;
    record.value = value;
    record.unit = unit;
    return record;
}

/// Every field set, the location valid and with an altitude.
LocationMetaData fullRecord()
{
    LocationMetaData record;
    record.location = basic::GeoLocation(52.520008123456789, 13.404954987654321);
    record.location.altitude = 34.25;
    record.location.hasAltitude = true;
    record.setModelRefPoint(geometry3D::Point(4512345.678912345, 5823456.123456789, -0.1));
    record.refDateStart = QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
    record.refDateFinish = QDateTime(QDate(2024, 4, 30), QTime(17, 30), Qt::UTC);
    record.createdBy = "planner";
    record.created = QDateTime(QDate(2024, 2, 14), QTime(9, 15, 30), Qt::UTC);
    record.refLocationId = "storey-2";
    record.refLocationFrom = 1.0 / 3.0;
    record.refLocationTo = 12.75;
    record.typeDescription = "Photo";
    record.documentId = "doc-7";
    record.addProperty(propertyRecord("Width", model::DataTypeDouble, "2.5", "m"));
    record.addProperty(propertyRecord("Owner", model::DataTypeString, "Site & <Co>", ""));
    return record;
}

bool sameFields(const LocationMetaData& a, const LocationMetaData& b)
{
    return a.location.latitude == b.location.latitude
        && a.location.longitude == b.location.longitude
        && a.location.altitude == b.location.altitude
        && a.location.hasAltitude == b.location.hasAltitude
        && a.modelRefPointSet == b.modelRefPointSet && a.modelRefPoint.x == b.modelRefPoint.x
        && a.modelRefPoint.y == b.modelRefPoint.y && a.modelRefPoint.z == b.modelRefPoint.z
        && a.refDateStart == b.refDateStart && a.refDateFinish == b.refDateFinish
        && a.createdBy == b.createdBy && a.created == b.created
        && a.refLocationId == b.refLocationId && a.refLocationFrom == b.refLocationFrom
        && a.refLocationTo == b.refLocationTo && a.typeDescription == b.typeDescription
        && a.documentId == b.documentId;
}

QStringList propertyTexts(const LocationMetaData& record)
{
    QStringList texts;
    for (const vqiPropertyData& p : record.properties()) {
        texts << QStringLiteral("%1|%2|%3|%4")
                     .arg(p.name, model::dataTypeToString(p.dataType), p.value.toString(), p.unit);
    }
    return texts;
}

} // namespace

class TestLocationMetaData : public QObject
{
    Q_OBJECT

private slots:
    void finishDateFallsBackToTheStart()
    {
        LocationMetaData record;
        QVERIFY(!record.finishDate().isValid());
        record.refDateStart = QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
        QCOMPARE(record.finishDate(), record.refDateStart);

        const QVariantList dates = record.write().value("REFDATE").toList();
        QCOMPARE(dates.size(), 2);
        QCOMPARE(dates.at(0).toDateTime(), record.refDateStart);
        QCOMPARE(dates.at(1).toDateTime(), record.refDateStart);

        const QXmlStreamAttributes attributes = attributesOf(xmlOf(record));
        QCOMPARE(attributes.value("refDateStart").toString(), QString("2024-03-01T08:00:00Z"));
        QVERIFY(attributes.hasAttribute("refDateFinish"));
        QVERIFY(attributes.value("refDateFinish").isEmpty());
    }

    void emptyLocationIsInTheMapButNotInXml()
    {
        LocationMetaData record;
        QCOMPARE(record.write().value("LOCATION").toList(), (QVariantList { 0.0, 0.0 }));
        const QString xml = xmlOf(record);
        const QXmlStreamAttributes attributes = attributesOf(xml);
        QVERIFY(!attributes.hasAttribute("lat"));
        QVERIFY(!attributes.hasAttribute("lon"));
        QVERIFY(!attributes.hasAttribute("alt"));

        LocationMetaData read;
        read.location = basic::GeoLocation(5.0, 6.0);
        QCOMPARE(readXmlInto(read, xml), 1);
        QCOMPARE(read.location.latitude, 0.0);
        QCOMPARE(read.location.longitude, 0.0);
    }

    void locationFromTheMap_data()
    {
        QTest::addColumn<QVariantList>("list");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<bool>("hasAltitude");
        QTest::newRow("three numbers are ignored")
            << QVariantList { 1.0, 2.0, 3.0 } << false << 48.0 << true;
        QTest::newRow("one number is ignored") << QVariantList { 1.0 } << false << 48.0 << true;
        QTest::newRow("two numbers clear the altitude")
            << QVariantList { 1.0, 2.0 } << true << 1.0 << false;
    }
    void locationFromTheMap()
    {
        QFETCH(QVariantList, list);
        LocationMetaData record;
        record.location = basic::GeoLocation(48.0, 11.0);
        record.location.altitude = 500.0;
        record.location.hasAltitude = true;
        QTEST(record.read({ { "LOCATION", list } }), "taken");
        QTEST(record.location.latitude, "latitude");
        QTEST(record.location.hasAltitude, "hasAltitude");
        if (!record.location.hasAltitude)
            QCOMPARE(record.location.altitude, 0.0);
    }

    void modelReferencePointOnlyOnceSet()
    {
        LocationMetaData record;
        QVERIFY(!record.write().contains("MODELREFPOINT"));
        QVERIFY(!attributesOf(xmlOf(record)).hasAttribute("mrefX"));
        record.setModelRefPoint(geometry3D::Point(1, 2, 3));
        QCOMPARE(record.write().value("MODELREFPOINT").toList(), (QVariantList { 1.0, 2.0, 3.0 }));

        LocationMetaData read;
        QVERIFY(!read.read({ { "MODELREFPOINT", QVariantList { 1.0, 2.0 } } }));
        QVERIFY(!read.modelRefPointSet);
        QVERIFY(read.read({ { "MODELREFPOINT", QVariantList { 4.0, 5.0, 6.0 } } }));
        QVERIFY(read.modelRefPointSet);
        QCOMPARE(read.modelRefPoint.z, 6.0);
    }

    void xmlWithOneReferenceCoordinateSetsThePoint()
    {
        LocationMetaData read;
        QCOMPARE(readXmlInto(read, "<locMetaData mrefY=\"2.5\"/>"), 1);
        QVERIFY(read.modelRefPointSet);
        QCOMPARE(read.modelRefPoint.x, 0.0);
        QCOMPARE(read.modelRefPoint.y, 2.5);
    }

    void excludedKeysAreLeftOut()
    {
        const QVariantMap map = fullRecord().write({ "PSET", "ID" });
        QVERIFY(!map.contains("PSET"));
        QVERIFY(!map.contains("ID"));
        QVERIFY(map.contains("TYPE"));
        QCOMPARE(map.value("BS_REFLOCATION").toList().size(), 2);
    }

    void mapFormRoundTrip()
    {
        const LocationMetaData source = fullRecord();
        LocationMetaData copy;
        QVERIFY(copy.read(source.write()));
        // The map form keeps latitude and longitude only.
        LocationMetaData expected = fullRecord();
        expected.location.altitude = 0.0;
        expected.location.hasAltitude = false;
        QVERIFY(sameFields(copy, expected));
        QCOMPARE(propertyTexts(copy), propertyTexts(source));
    }

    void xmlFormRoundTrip()
    {
        const LocationMetaData source = fullRecord();
        LocationMetaData copy;
        QCOMPARE(readXmlInto(copy, xmlOf(source)), 1);
        QVERIFY(sameFields(copy, source));
        QCOMPARE(propertyTexts(copy), propertyTexts(source));
    }

    void xmlNumbersIgnoreTheUsersLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString xml = xmlOf(fullRecord());
        QLocale::setDefault(saved);
        QCOMPARE(attributesOf(xml).value("refLocTo").toString(), QString("12.75"));
        LocationMetaData copy;
        QCOMPARE(readXmlInto(copy, xml), 1);
        QCOMPARE(copy.location.latitude, fullRecord().location.latitude);
    }

    void propertiesReadBackTheirUnit()
    {
        LocationMetaData record;
        record.addProperty(
            propertyRecord("Span", model::DataTypeDouble, "7", "unitOnlyInThisTest"));
        LocationMetaData copy;
        QCOMPARE(readXmlInto(copy, xmlOf(record)), 1);
        QCOMPARE(copy.properties().size(), 1);
        QVERIFY(basic::isUnitRegistered("unitOnlyInThisTest"));
        QCOMPARE(copy.properties().first().value.type(), QVariant::String);
    }

    void propertySetAloneAddsButAnswersFalse()
    {
        const QVariantMap map { { "PSET",
            QVariantList { QVariantMap { { "pName", "Width" }, { "pType", "xs:double" },
                               { "value", 2.5 }, { "pUnit", "m" } },
                QVariantMap { { "pName", "Tag" } } } } };
        LocationMetaData record;
        QVERIFY(!record.read(map));
        QCOMPARE(propertyTexts(record),
            (QStringList { "Width|xs:double|2.5|m", "Tag|datatype_unknown||" }));
        QVERIFY(!record.read(map));
        QCOMPARE(record.properties().size(), 4);
    }

    void malformedValuesBecomeZeroOrNull()
    {
        LocationMetaData record;
        QCOMPARE(readXmlInto(record,
                     "<locMetaData lat=\"north\" refLocFrom=\"1,5\" created=\"yesterday\"/>"),
            1);
        QCOMPARE(record.location.latitude, 0.0);
        QCOMPARE(record.refLocationFrom, 0.0);
        QVERIFY(record.created.isNull());
    }

    void xmlEndingInsideTheElement()
    {
        LocationMetaData record;
        QCOMPARE(readXmlInto(record,
                     "<locMetaData docID=\"d\"><property pName=\"a\" pType=\"xs:string\" "
                     "value=\"x\" pUnit=\"\"/>"),
            -1);
        QCOMPARE(record.documentId, QString("d"));
        QCOMPARE(record.properties().size(), 1);
    }

    void readingStopsAtTheEndOfTheElement()
    {
        QXmlStreamReader reader(
            "<doc><locMetaData docID=\"d\"/><property pName=\"outside\"/></doc>");
        while (!reader.isStartElement() || reader.name() != QLatin1String("locMetaData"))
            reader.readNext();
        LocationMetaData record;
        int result = 0;
        record.readXml(reader, result);
        QCOMPARE(result, 1);
        QVERIFY(record.properties().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLocationMetaData)
#include "tst_locationMetaData.moc"
