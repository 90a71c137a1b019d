// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/location/datumConversions.h"

#include <QtTest>

#include <cmath>

using namespace domainGeometry;

/// Gauss-Krüger on the DHDN datum to WGS84 and back, by the reference values of the
/// "Deutschland 2001" parameter set.
class TestDatumConversions : public QObject
{
    Q_OBJECT

private slots:
    void gaussKruegerToWgs84TakesTheZoneFromTheMillions_data();
    void gaussKruegerToWgs84TakesTheZoneFromTheMillions();
    void wgs84ToGaussKruegerAndBack();
    void centralMeridianOfTheNearestZone_data();
    void centralMeridianOfTheNearestZone();
    void otherParameterSetsShiftTheResult();
    void degreesToMetres();
};

void TestDatumConversions::gaussKruegerToWgs84TakesTheZoneFromTheMillions_data()
{
    QTest::addColumn<double>("easting");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("zone 3") << 3500000.0 << 49.6367132 << 8.9989635;
    QTest::newRow("zone 4") << 4500000.0 << 49.6367293 << 11.9985274;
}

void TestDatumConversions::gaussKruegerToWgs84TakesTheZoneFromTheMillions()
{
    QFETCH(double, easting);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const basic::GeoLocation position = gaussKruegerToWgs84(easting, 5500000.0, 0.0, 2);
    QVERIFY2(std::fabs(position.latitude - latitude) < 1e-7,
        qPrintable(QString::number(position.latitude, 'f', 10)));
    QVERIFY2(std::fabs(position.longitude - longitude) < 1e-7,
        qPrintable(QString::number(position.longitude, 'f', 10)));
    QVERIFY(!position.hasAltitude);
}

void TestDatumConversions::wgs84ToGaussKruegerAndBack()
{
    const geometry3D::Point global = wgs84ToGaussKrueger(50.0, 9.0, 0.0, 2);
    QVERIFY2(std::fabs(global.x - 3500074.5) < 0.1, qPrintable(QString::number(global.x, 'f', 3)));
    QVERIFY2(std::fabs(global.y - 5540407.1) < 0.1, qPrintable(QString::number(global.y, 'f', 3)));
    QCOMPARE(global.z, 0.0);
    const basic::GeoLocation back = gaussKruegerToWgs84(global.x, global.y, 0.0, 2);
    QVERIFY(std::fabs(back.latitude - 50.0000025) < 1e-7);
    QVERIFY(std::fabs(back.longitude - 8.9999999) < 1e-7);
}

void TestDatumConversions::centralMeridianOfTheNearestZone_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("zone");
    QTest::newRow("6") << 6.2 << 2;
    QTest::newRow("9") << 9.0 << 3;
    QTest::newRow("12") << 11.0 << 4;
    QTest::newRow("15") << 14.0 << 5;
    QTest::newRow("beyond") << 17.0 << 5;
}

void TestDatumConversions::centralMeridianOfTheNearestZone()
{
    QFETCH(double, longitude);
    QFETCH(int, zone);
    const geometry3D::Point global = wgs84ToGaussKrueger(50.0, longitude, 0.0, 2);
    QCOMPARE(int(global.x / 1000000.0), zone);
    const basic::GeoLocation back = gaussKruegerToWgs84(global.x, global.y, 0.0, 2);
    QVERIFY(std::fabs(back.longitude - longitude) < 1e-5);
    QVERIFY(std::fabs(back.latitude - 50.0) < 1e-5);
}

void TestDatumConversions::otherParameterSetsShiftTheResult()
{
    const geometry3D::Point kind2 = wgs84ToGaussKrueger(50.0, 9.0, 0.0, 2);
    QCOMPARE(wgs84ToGaussKrueger(50.0, 9.0, 0.0, 0), kind2);
    for (const int kind : { 1, 3, 4, 5 }) {
        const geometry3D::Point other = wgs84ToGaussKrueger(50.0, 9.0, 0.0, kind);
        const double shift = std::hypot(other.x - kind2.x, other.y - kind2.y);
        QVERIFY2(shift > 0.01 && shift < 10.0, qPrintable(QString::number(shift)));
    }
}

void TestDatumConversions::degreesToMetres()
{
    QCOMPARE(latDegreesToMeters(2.0), 222000.0);
    QCOMPARE(lonDegreesToMeters(1.0), 111325.0);
}

QTEST_MAIN(TestDatumConversions)
#include "tst_datumConversions.moc"
