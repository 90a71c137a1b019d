// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/GeoLocation.h"
#include "basic/GpsDirection.h"

#include <QtTest>

using basic::GeoLocation;
using basic::GpsDirection;

class TestGeoLocation : public QObject
{
    Q_OBJECT

private slots:
    void textForm();
    void fromString_data();
    void fromString();
    void textRoundTrip();
    void validity_data();
    void validity();
    void json();

    void directionRead_data();
    void directionRead();
    void directionWriteAndExclude();
    void directionValidity();
};

void TestGeoLocation::textForm()
{
    GeoLocation location(48.5, 11.25);
    QCOMPARE(location.toString(), QStringLiteral("48.500000000000;11.250000000000"));
    location.altitude = 512;
    location.hasAltitude = true;
    QCOMPARE(location.toString(), QStringLiteral("48.500000000000;11.250000000000;512.000000"));
}

void TestGeoLocation::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("hasAltitude");
    QTest::addColumn<double>("altitude");

    QTest::newRow("decimal comma") << "48,5;11,25" << 48.5 << 11.25 << false << 0.0;
    QTest::newRow("decimal point") << "48.5;11.25" << 48.5 << 11.25 << false << 0.0;
    // A dot must never be read as a German group separator (48137).
    QTest::newRow("three decimals") << "48.137;11.575" << 48.137 << 11.575 << false << 0.0;
    QTest::newRow("mixed") << "48,137;11.575;519,5" << 48.137 << 11.575 << true << 519.5;
    QTest::newRow("german grouping") << "48,5;11,25;1.234,5" << 48.5 << 11.25 << true << 1234.5;
    QTest::newRow("bad longitude") << "48.5;x" << 0.0 << 0.0 << false << 0.0;
    QTest::newRow("bad latitude") << "north;11" << 0.0 << 0.0 << false << 0.0;
    QTest::newRow("bad altitude") << "48.5;11.25;abc" << 48.5 << 11.25 << false << 0.0;
    QTest::newRow("empty parts") << ";;48.5;11.25" << 48.5 << 11.25 << false << 0.0;
    QTest::newRow("latitude only") << "-33.9" << -33.9 << 0.0 << false << 0.0;
    QTest::newRow("extra parts") << "1;2;3;x" << 1.0 << 2.0 << true << 3.0;
    QTest::newRow("empty") << "" << 0.0 << 0.0 << false << 0.0;
}

void TestGeoLocation::fromString()
{
    QFETCH(QString, text);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, hasAltitude);
    QFETCH(double, altitude);
    const GeoLocation location = GeoLocation::fromString(text);
    QCOMPARE(location.latitude, latitude);
    QCOMPARE(location.longitude, longitude);
    QCOMPARE(location.hasAltitude, hasAltitude);
    QCOMPARE(location.altitude, altitude);
}

void TestGeoLocation::textRoundTrip()
{
    GeoLocation location(-33.856784, 151.215297);
    location.altitude = -12.5;
    location.hasAltitude = true;
    const GeoLocation read = GeoLocation::fromString(location.toString());
    QVERIFY(qAbs(read.latitude - location.latitude) < 1e-12);
    QVERIFY(qAbs(read.longitude - location.longitude) < 1e-12);
    QCOMPARE(read.altitude, -12.5);
    QVERIFY(read.hasAltitude);
}

void TestGeoLocation::validity_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("valid");
    QTest::newRow("origin") << 0.0 << 0.0 << false;
    QTest::newRow("near origin") << 0.000001 << -0.000001 << false;
    QTest::newRow("equator") << 0.0 << 11.0 << true;
    QTest::newRow("corner") << 90.0 << 180.0 << true;
    QTest::newRow("south west corner") << -90.0 << -180.0 << true;
    QTest::newRow("latitude too large") << 90.0001 << 0.0 << false;
    QTest::newRow("longitude too small") << 10.0 << -180.5 << false;
}

void TestGeoLocation::validity()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, valid);
    QCOMPARE(GeoLocation(latitude, longitude).isValid(), valid);
}

void TestGeoLocation::json()
{
    GeoLocation location(48.5, 11.25);
    QCOMPARE(location.toJson(), QStringLiteral("{\"Latitude\":48.5,\"Longitude\":11.25}"));
    QVERIFY(location.toJson(true).contains(QLatin1Char('\n')));
    location.altitude = 500;
    location.hasAltitude = true;
    const GeoLocation read = GeoLocation::fromJson(location.toJson(true));
    QCOMPARE(read.latitude, 48.5);
    QCOMPARE(read.longitude, 11.25);
    QVERIFY(read.hasAltitude);
    QCOMPARE(read.altitude, 500.0);

    const GeoLocation notJson = GeoLocation::fromJson(QStringLiteral("48.5;11.25"));
    QCOMPARE(notJson.latitude, 0.0);
    QCOMPARE(notJson.longitude, 0.0);
    QVERIFY(!notJson.hasAltitude);

    const GeoLocation textLatitude
        = GeoLocation::fromJson(QStringLiteral("{\"Latitude\":\"48.5\",\"Longitude\":11}"));
    QCOMPARE(textLatitude.latitude, 0.0);
    QCOMPARE(textLatitude.longitude, 11.0);
    QCOMPARE(GeoLocation::fromJson(QStringLiteral("[1,2]")).latitude, 0.0);
}

void TestGeoLocation::directionRead_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("direction");
    QTest::addColumn<int>("reference");
    // Fields start at direction 123 and reference 0 (magnetic north).
    QTest::newRow("full circle") << QVariantMap { { "Direction", 360.0 } } << true << 0.0 << 0;
    QTest::newRow("rounds to full circle")
        << QVariantMap { { "Direction", 359.99995 } } << true << 0.0 << 0;
    QTest::newRow("largest kept") << QVariantMap { { "Direction", 359.9999 } } << true << 359.9999
                                  << 0;
    QTest::newRow("negative") << QVariantMap { { "Direction", -1.0 } } << true << 0.0 << 0;
    QTest::newRow("true north shouted")
        << QVariantMap { { "Reference", "  TRUE NORTH " } } << true << 123.0 << 1;
    QTest::newRow("magnetic") << QVariantMap { { "Reference", "Magnetic North" } } << true << 123.0
                              << 0;
    QTest::newRow("other reference")
        << QVariantMap { { "Reference", "grid north" } } << true << 123.0 << 2;
    QTest::newRow("empty map") << QVariantMap() << false << 123.0 << 0;
}

void TestGeoLocation::directionRead()
{
    QFETCH(QVariantMap, map);
    QFETCH(bool, found);
    QFETCH(double, direction);
    QFETCH(int, reference);
    GpsDirection gps(123, GpsDirection::MagneticNorth);
    QCOMPARE(gps.read(map), found);
    QCOMPARE(gps.direction, direction);
    QCOMPARE(gps.directionReference, reference);
}

void TestGeoLocation::directionWriteAndExclude()
{
    const GpsDirection gps(271.5, GpsDirection::TrueNorth);
    const QVariantMap map = gps.write();
    QCOMPARE(map.value("Direction").toDouble(), 271.5);
    QCOMPARE(map.value("Reference").toString(), QStringLiteral("True North"));
    QCOMPARE(
        GpsDirection(1, 0).write().value("Reference").toString(), QStringLiteral("Magnetic North"));
    QCOMPARE(
        GpsDirection(1, 7).write().value("Reference").toString(), QStringLiteral("unspecified"));
    QCOMPARE(gps.write({ "Reference" }).keys(), QStringList { "Direction" });
    QCOMPARE(gps.write({ "reference" }).size(), 2);

    GpsDirection read;
    QVERIFY(read.read(map));
    QCOMPARE(read.direction, 271.5);
    QCOMPARE(read.directionReference, int(GpsDirection::TrueNorth));
}

void TestGeoLocation::directionValidity()
{
    QVERIFY(!GpsDirection().isValid());
    QVERIFY(!GpsDirection(0, 1).isValid());
    QVERIFY(!GpsDirection(45, 2).isValid());
    QVERIFY(GpsDirection(45, 0).isValid());
}

QTEST_GUILESS_MAIN(TestGeoLocation)
#include "tst_geoLocation.moc"
