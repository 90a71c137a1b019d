// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/location/datumConversions.h"

#include <QtTest>

#include <cmath>

using domainGeometry::LocationData;

/// The geo-reference of a project: setters that store beyond their tolerance and emit once,
/// reset, copies and assignment with the model range, the key/value form and the conversions.
class TestLocationData : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void globalReferencePointFlagFollowsTheArguments();
    void latLonTolerance();
    void referencePointEmitsOncePerCall();
    void rotationTakesAnyDifference();
    void resetAlwaysEmits();
    void copiesCarryTheModelRange();
    void assignmentEmitsOnlyForAChange();
    void assignmentOfAReadCopyKeepsThePolygon();
    void mapForm();
    void mapReadNeedsBothCoordinatesAndThreeItems();
    void projectReferencePositionOnlyForPositiveCoordinates_data();
    void projectReferencePositionOnlyForPositiveCoordinates();
    void offsetConversions();
    void geographicConversionsGoThroughTheDatum();
};

void TestLocationData::startsEmpty()
{
    const LocationData location;
    QVERIFY(location.parent() == nullptr);
    QVERIFY(!location.boundingBox().isValid());
    QVERIFY(location.modelRange().points.isEmpty());
    QCOMPARE(location.rotation(), 0.0);
    QCOMPARE(location.lat(), 0.0);
    QCOMPARE(location.lon(), 0.0);
    QCOMPARE(location.modelRefPoint(), geometry3D::Point(0, 0, 0));
    QCOMPARE(location.globalRefPoint(), geometry3D::Point(0, 0, 0));
    QCOMPARE(location.projectRefPoint(), geometry3D::Point(0, 0, 0));
    QVERIFY(!location.hasGlobalRefPoint());
}

void TestLocationData::globalReferencePointFlagFollowsTheArguments()
{
    LocationData location;
    location.reset();
    QSignalSpy changed(&location, &LocationData::locationdataChanged);
    location.setGlobalRefPoint(5e-7, 5.6e6, 0.0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(location.globalRefPoint(), geometry3D::Point(5e-7, 5.6e6, 0.0));
    QVERIFY(!location.hasGlobalRefPoint());

    // Every difference lies within 1e-6: nothing stored, nothing emitted, but the flag follows.
    location.setGlobalRefPoint(1.2e-6, 5.6e6, 0.0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(location.globalRefPoint().x, 5e-7);
    QVERIFY(location.hasGlobalRefPoint());
}

void TestLocationData::latLonTolerance()
{
    LocationData location;
    location.setLatLon(50.0, 9.0);
    QSignalSpy changed(&location, &LocationData::locationdataChanged);
    location.setLatLon(50.0 + 1e-13, 9.0 - 1e-13);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(location.lat(), 50.0);
    location.setLatLon(50.0, 9.0 + 1e-11);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(location.lon(), 9.0 + 1e-11);
}

void TestLocationData::referencePointEmitsOncePerCall()
{
    LocationData location;
    QSignalSpy changed(&location, &LocationData::locationdataChanged);
    location.setModelRefPoint(1.0, 2.0, 0.0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(location.modelRefPoint(), geometry3D::Point(1, 2, 0));
    location.setProjectRefPoint(0.0, 3.0, 4.0);
    QCOMPARE(changed.count(), 2);
    location.setProjectRefPoint(5e-7, 3.0, 4.0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(location.projectRefPoint().x, 0.0);
    // A coordinate within the tolerance is taken along with one beyond it.
    location.setProjectRefPoint(5e-7, 3.5, 4.0);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(location.projectRefPoint(), geometry3D::Point(5e-7, 3.5, 4.0));
}

void TestLocationData::rotationTakesAnyDifference()
{
    LocationData location;
    QSignalSpy changed(&location, &LocationData::locationdataChanged);
    location.setRotation(0.0);
    QCOMPARE(changed.count(), 0);
    location.setRotation(1e-15);
    QCOMPARE(changed.count(), 1);
    location.setRotation(std::nan(""));
    location.setRotation(std::nan(""));
    QCOMPARE(changed.count(), 3);
}

void TestLocationData::resetAlwaysEmits()
{
    LocationData location;
    QSignalSpy changed(&location, &LocationData::locationdataChanged);
    location.reset();
    QCOMPARE(changed.count(), 1);

    location.setGlobalRefPoint(3500000, 5500000, 100);
    location.setBoundingBox(geometry3D::BoundingBox(0, 1, 0, 1, 0, 1));
    location.addModelRangePoint(geometry2D::Point(1, 2));
    location.reset();
    QVERIFY(!location.hasGlobalRefPoint());
    QCOMPARE(location.globalRefPoint(), geometry3D::Point(0, 0, 0));
    QVERIFY(!location.boundingBox().isValid());
    QVERIFY(location.modelRange().points.isEmpty());
    QCOMPARE(location, LocationData());
}

void TestLocationData::copiesCarryTheModelRange()
{
    LocationData location;
    location.setLatLon(50, 9);
    location.setGlobalRefPoint(3500000, 5540000, 0);
    location.addModelRangePoint(geometry2D::Point(0, 0));
    location.addModelRangePoint(geometry2D::Point(10, 0));
    location.addModelRangePoint(geometry2D::Point(10, 10));

    QSignalSpy changed(&location, &LocationData::locationdataChanged);
    const LocationData copy(location);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(copy, location);
    QCOMPARE(copy.modelRange().points.size(), 3);
    QVERIFY(copy.hasGlobalRefPoint());

    // Two locations that differ only in the model range are not equal.
    LocationData other(location);
    other.addModelRangePoint(geometry2D::Point(0, 10));
    QVERIFY(other != location);
}

void TestLocationData::assignmentEmitsOnlyForAChange()
{
    LocationData location;
    location.setLatLon(48, 11);
    LocationData target;
    target.setLatLon(48, 11);
    QSignalSpy changed(&target, &LocationData::locationdataChanged);
    target = location;
    QCOMPARE(changed.count(), 0);

    // Only the flag differs: it follows the arguments of the last call, the point moves only
    // beyond 1e-6.
    LocationData flagged;
    flagged.setGlobalRefPoint(1.5e-6, 1.5e-6, 0);
    QVERIFY(flagged.hasGlobalRefPoint());
    LocationData plain;
    plain.setGlobalRefPoint(1.5e-6, 1.5e-6, 0);
    plain.setGlobalRefPoint(1.5e-6, 0.9e-6, 0);
    QVERIFY(!plain.hasGlobalRefPoint());
    QCOMPARE(plain.globalRefPoint(), flagged.globalRefPoint());
    QSignalSpy plainChanged(&plain, &LocationData::locationdataChanged);
    plain = flagged;
    QCOMPARE(plainChanged.count(), 1);
    QVERIFY(plain.hasGlobalRefPoint());

    target = target;
    QCOMPARE(changed.count(), 0);
}

void TestLocationData::assignmentOfAReadCopyKeepsThePolygon()
{
    LocationData project;
    LocationData copy(project);
    copy.addModelRangePoint(geometry2D::Point(1, 1));
    copy.addModelRangePoint(geometry2D::Point(2, 1));
    QSignalSpy changed(&project, &LocationData::locationdataChanged);
    project = copy;
    QCOMPARE(changed.count(), 1);
    QCOMPARE(project.modelRange().points, copy.modelRange().points);
}

void TestLocationData::mapForm()
{
    LocationData location;
    location.setLatLon(50.5, 9.25);
    location.setRotation(12.5);
    location.setModelRefPoint(1, 2, 3);
    location.setGlobalRefPoint(3500001, 5540002, 3);
    QVariantMap map = location.write();
    QCOMPARE(map.keys(),
        QStringList(
            { "globalRefPoint", "lat", "lon", "modelRefPoint", "projectRefPoint", "rotation" }));
    QCOMPARE(map.value("lat").toDouble(), 50.5);
    QCOMPARE(map.value("rotation").toDouble(), 12.5);
    QCOMPARE(map.value("modelRefPoint").toList(), (QVariantList { 1.0, 2.0, 3.0 }));
    QCOMPARE(location.write({ "lat", "rotation" }).keys(),
        QStringList({ "globalRefPoint", "lon", "modelRefPoint", "projectRefPoint" }));

    LocationData other;
    QSignalSpy changed(&other, &LocationData::locationdataChanged);
    QVERIFY(other.read(map));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(other.write(), map);
    QVERIFY(other.hasGlobalRefPoint());
}

void TestLocationData::mapReadNeedsBothCoordinatesAndThreeItems()
{
    LocationData location;
    QVERIFY(!location.read(QVariantMap()));
    QVERIFY(!location.read({ { "lat", 50.0 } }));
    QCOMPARE(location.lat(), 0.0);
    QVERIFY(!location.read({ { "modelRefPoint", QVariantList { 1.0, 2.0 } },
        { "globalRefPoint", QVariantList { 1.0, 2.0, 3.0, 4.0 } } }));
    QCOMPARE(location.modelRefPoint(), geometry3D::Point(0, 0, 0));
    // A call that stores nothing still counts as read.
    QVERIFY(location.read({ { "projectRefPoint", QVariantList { 0.0, 0.0, 0.0 } } }));
}

void TestLocationData::projectReferencePositionOnlyForPositiveCoordinates_data()
{
    QTest::addColumn<double>("easting");
    QTest::addColumn<double>("northing");
    QTest::addColumn<bool>("written");
    QTest::newRow("positive") << 3500000.0 << 5500000.0 << true;
    QTest::newRow("negative easting") << -3500000.0 << 5500000.0 << false;
    QTest::newRow("zero easting") << 0.0 << 5500000.0 << false;
    QTest::newRow("zero northing") << 3500000.0 << 0.0 << false;
}

void TestLocationData::projectReferencePositionOnlyForPositiveCoordinates()
{
    QFETCH(double, easting);
    QFETCH(double, northing);
    QFETCH(bool, written);
    LocationData location;
    location.setProjectRefPoint(easting, northing, 0);
    const QVariantMap map = location.write();
    QCOMPARE(map.contains("projectRefPointLat"), written);
    QCOMPARE(map.contains("projectRefPointLon"), written);
    if (written) {
        QVERIFY(std::fabs(map.value("projectRefPointLat").toDouble() - 49.6367132) < 1e-7);
        QVERIFY(std::fabs(map.value("projectRefPointLon").toDouble() - 8.9989635) < 1e-7);
    }
    // Read ignores the written-only keys.
    LocationData other;
    other.read({ { "projectRefPointLat", 1.0 }, { "projectRefPointLon", 2.0 } });
    QCOMPARE(other.lat(), 0.0);
}

void TestLocationData::offsetConversions()
{
    LocationData location;
    location.setModelRefPoint(10, 20, 5);
    location.setGlobalRefPoint(3500010, 5540020, 105);
    QCOMPARE(location.modelToGlobal(1, 2, 3), geometry3D::Point(3500001, 5540002, 103));
    QCOMPARE(location.globalToModel(3500001, 5540002, 103), geometry3D::Point(1, 2, 3));
}

void TestLocationData::geographicConversionsGoThroughTheDatum()
{
    LocationData location;
    location.setModelRefPoint(0, 0, 0);
    location.setGlobalRefPoint(3500000, 5540000, 0);
    const geometry3D::Point global = domainGeometry::wgs84ToGaussKrueger(50, 9, 0, 2);
    const geometry2D::Point model = location.geoToModel(50, 9);
    QCOMPARE(model.x, global.x - 3500000);
    QCOMPARE(model.y, global.y - 5540000);
    const geometry2D::Point onGlobal = location.geoToGlobal(50, 9);
    QCOMPARE(onGlobal.x, global.x);
    QCOMPARE(onGlobal.y, global.y);
    const basic::GeoLocation back = location.modelToGeo(model.x, model.y);
    QVERIFY(std::fabs(back.latitude - 50.0000025) < 1e-7);
    QVERIFY(std::fabs(back.longitude - 8.9999999) < 1e-7);
}

QTEST_MAIN(TestLocationData)
#include "tst_locationData.moc"
