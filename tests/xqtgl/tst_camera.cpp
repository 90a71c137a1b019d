// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/hashes.h"
#include "xqtgl/camera/xQGLCamera.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using geometry3D::Point;
using xqtgl::xQGLCamera;

namespace {

const double pi = std::acos(-1.0);

/// Angle of the eye above (positive) or below the point of interest.
double elevation(const xQGLCamera& camera)
{
    const Point v = camera.eye() - camera.poi();
    return std::atan2(v.z, std::hypot(v.x, v.y));
}

/// Angle between the up vector and the view direction.
double angleFromUp(const xQGLCamera& camera)
{
    return std::acos(camera.up().cosAngle(camera.viewDirection()));
}

bool fuzzyEqual(const Point& a, const Point& b, double tolerance = 1e-9)
{
    return a.distance(b) < tolerance;
}

/// Places the camera without going through the eye rules of the setters.
void place(xQGLCamera& camera, const Point& eye, const Point& poi)
{
    QVariantMap map;
    map.insert(QStringLiteral("eye"), QVariantList { eye.x, eye.y, eye.z });
    map.insert(QStringLiteral("poi"), QVariantList { poi.x, poi.y, poi.z });
    camera.readProjection(map);
}

} // namespace

/// Camera state, its change protocol, navigation, history and key/value forms.
class TestCamera : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const xQGLCamera camera;
        QCOMPARE(camera.eye(), Point(15, 10, 5));
        QCOMPARE(camera.poi(), Point(0, 0, 0));
        QCOMPARE(camera.up(), Point(0, 0, 1));
        QCOMPARE(camera.angle(), 50.0);
        QCOMPARE(camera.aspectRatio(), 1.5);
        QCOMPARE(camera.near(), 0.3);
        QCOMPARE(camera.far(), 30000.0);
        QCOMPARE(camera.projection(), 0);
        QCOMPARE(camera.orthoHeight(), 10.0);
        QVERIFY(!camera.isHistoryEnabled());
        QCOMPARE(camera.historyIndex(), -1);
        QVERIFY(camera.history().empty());
        QCOMPARE(camera.viewDirection(), Point(-15, -10, -5));
    }

    void settersSignalOnlyChanges()
    {
        xQGLCamera camera;
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        camera.setAngle(50.0);
        camera.setProjection(0);
        QCOMPARE(spy.count(), 0);
        camera.setAngle(60.0);
        camera.setFar(100.0);
        camera.setProjection(1);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).value<xQGLCamera*>(), &camera);
        // NaN counts as different from everything, itself included.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        camera.setNear(nan);
        camera.setNear(nan);
        QCOMPARE(spy.count(), 5);
    }

    void eyeTooCloseOrUnchangedIsIgnored()
    {
        xQGLCamera camera;
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        camera.setEye(Point(15, 10, 5));
        camera.setEye(Point(0.005, 0, 0));
        camera.setPoi(Point(15, 10, 5.005));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(camera.eye(), Point(15, 10, 5));
        QCOMPARE(camera.poi(), Point(0, 0, 0));
    }

    void verticalNudge_data()
    {
        QTest::addColumn<Point>("poi");
        QTest::addColumn<Point>("eye");
        QTest::addColumn<double>("nudgedY");
        QTest::newRow("near the origin") << Point(3, 4, 0) << Point(3, 4, 20) << 4 + 5e-7;
        QTest::newRow("at the origin") << Point(0, 0, 0) << Point(0, 0, 10) << 5e-7;
        QTest::newRow("hundreds") << Point(300, 400, 0) << Point(300, 400, 50) << 400 + 5e-5;
        QTest::newRow("thousands") << Point(1234.5, 0, 0) << Point(1234.5, 0, -8) << 5e-4;
        QTest::newRow("within 1e-4 counts as above")
            << Point(3, 4, 0) << Point(3.00005, 4.00005, 20) << 4 + 5e-7;
    }

    void verticalNudge()
    {
        QFETCH(Point, poi);
        QFETCH(Point, eye);
        QFETCH(double, nudgedY);
        xQGLCamera camera;
        camera.setPoi(poi);
        QCOMPARE(camera.poi(), poi);
        camera.setEye(eye);
        QCOMPARE(camera.eye(), eye);
        QCOMPARE(camera.poi().x, poi.x);
        QCOMPARE(camera.poi().y, nudgedY);
        QCOMPARE(camera.poi().z, poi.z);
    }

    void movePoiShiftsWhenLookingDown()
    {
        xQGLCamera camera;
        camera.setEye(Point(0, 0, 10));
        const Point before = camera.poi();
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        camera.movePoi(Point(5, 5, 0));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(camera.poi(), Point(5, 5, 0));
        QVERIFY(fuzzyEqual(camera.eye(), Point(0, 0, 10) + (Point(5, 5, 0) - before)));
    }

    void movePoiTurnsWhenLookingLevel()
    {
        xQGLCamera camera;
        place(camera, Point(10, 0, 0), Point(0, 0, 0));
        camera.movePoi(Point(0, 5, 0));
        QCOMPARE(camera.poi(), Point(0, 5, 0));
        QCOMPARE(camera.eye(), Point(10, 0, 0));
    }

    void orbitVerticalStopsShortOfThePole_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("expected");
        QTest::newRow("up by pi") << pi << pi / 2 - 1e-4;
        QTest::newRow("down by pi") << -pi << -(pi / 2 - 1e-4);
    }

    void orbitVerticalStopsShortOfThePole()
    {
        QFETCH(double, angle);
        QFETCH(double, expected);
        xQGLCamera camera;
        const double distance = camera.eye().distance(camera.poi());
        camera.orbitVertical(angle);
        QVERIFY(std::abs(elevation(camera) - expected) < 1e-9);
        QVERIFY(std::abs(camera.eye().distance(camera.poi()) - distance) < 1e-9);
    }

    void orbitVerticalRaisesTheEyeThroughSetEye()
    {
        xQGLCamera camera;
        const double before = elevation(camera);
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        camera.orbitVertical(0.2);
        QVERIFY(std::abs(elevation(camera) - (before + 0.2)) < 1e-9);
        QCOMPARE(spy.count(), 1);
    }

    void turnVerticalStopsShortOfUpAndDown_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("expected");
        QTest::newRow("past straight down") << 3.0 << pi - 0.01;
        QTest::newRow("past straight up") << -3.0 << 0.01;
    }

    void turnVerticalStopsShortOfUpAndDown()
    {
        QFETCH(double, angle);
        QFETCH(double, expected);
        xQGLCamera camera;
        const Point eye = camera.eye();
        const double distance = camera.viewDirection().length();
        camera.turnVertical(angle);
        QVERIFY(std::abs(angleFromUp(camera) - expected) < 1e-9);
        QCOMPARE(camera.eye(), eye);
        QVERIFY(std::abs(camera.viewDirection().length() - distance) < 1e-9);
    }

    void horizontalNavigation()
    {
        xQGLCamera camera;
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        camera.orbitHorizontal(pi / 2);
        QVERIFY(fuzzyEqual(camera.eye(), Point(-10, 15, 5)));

        place(camera, Point(0, 0, 0), Point(10, 0, 0));
        camera.strafe(2);
        QVERIFY(fuzzyEqual(camera.eye(), Point(0, -2, 0)));
        QVERIFY(fuzzyEqual(camera.poi(), Point(10, -2, 0)));
        camera.moveForward(3);
        QVERIFY(fuzzyEqual(camera.eye(), Point(3, -2, 0)));
        QVERIFY(fuzzyEqual(camera.poi(), Point(13, -2, 0)));
        camera.moveVertical(2);
        QVERIFY(fuzzyEqual(camera.eye(), Point(3, -2, 2)));
        QVERIFY(fuzzyEqual(camera.poi(), Point(13, -2, 2)));
        camera.turnHorizontal(pi / 2);
        QVERIFY(fuzzyEqual(camera.poi(), Point(3, 8, 2)));
        // Ordinary amounts change the camera silently; only readProjection signalled.
        QCOMPARE(spy.count(), 1);

        camera.moveForward(200000);
        QCOMPARE(spy.count(), 2);
    }

    void degenerateMovesAreIgnored()
    {
        xQGLCamera camera;
        place(camera, Point(0, 0, 10), Point(0, 0.0001, 0));
        camera.moveForward(5);
        QCOMPARE(camera.eye(), Point(0, 0, 10));
    }

    void zoom()
    {
        xQGLCamera camera;
        camera.setHistoryEnabled(true);
        QSignalSpy spy(&camera, &xQGLCamera::changed);

        camera.zoom(1.0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(camera.eye(), Point(15, 10, 5));

        camera.zoom(0.0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(camera.eye(), Point(15, 10, 5));
        QCOMPARE(camera.historyIndex(), 1);

        camera.zoom(0.5);
        QCOMPARE(spy.count(), 3);
        QVERIFY(fuzzyEqual(camera.eye(), Point(7.5, 5, 2.5)));

        spy.clear();
        camera.setProjection(1);
        camera.zoom(2.0);
        QCOMPARE(camera.orthoHeight(), 20.0);
        QCOMPARE(spy.count(), 2);
    }

    void historyKeepsTheLastHundredStates()
    {
        xQGLCamera camera;
        camera.setHistoryEnabled(true);
        QCOMPARE(camera.historyIndex(), 0);
        QCOMPARE(camera.history().size(), size_t(1));
        QSignalSpy spy(&camera, &xQGLCamera::currentCameraHistoryIndexChanged);
        for (int i = 1; i <= 150; ++i)
            camera.setAngle(50.0 + i);
        QCOMPARE(camera.history().size(), size_t(100));
        QCOMPARE(camera.historyIndex(), 99);
        QCOMPARE(spy.count(), 99);
        QCOMPARE(spy.last().at(0).toInt(), 99);
        QCOMPARE(camera.history().front().angle, 101.0);
        QCOMPARE(camera.history().back().angle, 200.0);

        camera.setHistoryEnabled(false);
        QCOMPARE(camera.historyIndex(), -1);
        QVERIFY(camera.history().empty());
    }

    void resetRestoresDefaultsSilently()
    {
        xQGLCamera camera;
        camera.setHistoryEnabled(true);
        camera.setProjection(1);
        camera.setOrthoHeight(3);
        camera.setEye(Point(1, 2, 3));
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        camera.reset();
        QCOMPARE(spy.count(), 0);
        QVERIFY(camera == xQGLCamera());
        QVERIFY(!camera.isHistoryEnabled());
        QCOMPARE(camera.historyIndex(), -1);
    }

    void copyHasNoHistory()
    {
        xQGLCamera camera;
        camera.setHistoryEnabled(true);
        camera.setAngle(30);
        const xQGLCamera copy(camera);
        QVERIFY(copy == camera);
        QVERIFY(!copy.isHistoryEnabled());
    }

    void assignSignalsOnceForAnyChange()
    {
        xQGLCamera camera;
        camera.setHistoryEnabled(true);
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        QSignalSpy historySpy(&camera, &xQGLCamera::currentCameraHistoryIndexChanged);

        camera.assign(xQGLCamera());
        camera.assign(camera);
        QCOMPARE(spy.count(), 0);

        xQGLCamera other;
        other.setOrthoHeight(4);
        camera.assign(other);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(historySpy.count(), 1);
        QCOMPARE(camera.orthoHeight(), 4.0);

        other.setEye(Point(1, 2, 3));
        other.setAngle(20);
        other.setProjection(1);
        camera.assign(other);
        QCOMPARE(spy.count(), 2);
        QVERIFY(camera == other);
    }

    void equalityWithNaN()
    {
        xQGLCamera camera;
        camera.setFar(std::numeric_limits<double>::quiet_NaN());
        QVERIFY(camera == camera);
        const xQGLCamera copy(camera);
        QVERIFY(copy != camera);
    }

    void fingerprintOfTheDefaultCamera()
    {
        QCOMPARE(xQGLCamera().fingerprint(),
            basic::guidFromText(QStringLiteral("015.010.05.00.00.01.0")));
        xQGLCamera moved;
        moved.setPoi(Point(1, 1, 1));
        QCOMPARE(moved.fingerprint(), xQGLCamera().fingerprint());
        moved.setEye(Point(15, 10, 6));
        QVERIFY(moved.fingerprint() != xQGLCamera().fingerprint());
    }

    void writeAndReadRoundTrip()
    {
        xQGLCamera source;
        source.setEye(Point(101.25, -3.5, 12));
        source.setPoi(Point(1, 2, 0.5));
        source.setAngle(35);
        source.setNear(0.1);
        source.setFar(5000);
        source.setProjection(1);
        source.setOrthoHeight(7.5);
        source.setAspectRatio(2.0);
        source.read(
            { { QStringLiteral("up"), QVariantMap { { "x", 0.0 }, { "y", 1.0 }, { "z", 0.0 } } } });
        const QVariantMap map = source.write();
        QCOMPARE(QStringList(map.keys()),
            QStringList({ "angle", "eye", "far", "near", "orthoH", "poi", "pro", "up" }));

        xQGLCamera target;
        QSignalSpy spy(&target, &xQGLCamera::changed);
        QVERIFY(target.read(map));
        QVERIFY(spy.count() > 0);
        QCOMPARE(target.aspectRatio(), 1.5);
        target.setAspectRatio(2.0);
        QVERIFY(target == source);
    }

    void writeLeavesOutExcludedKeys()
    {
        const QVariantMap map = xQGLCamera().write({ "x", "far" });
        QVERIFY(!map.contains("far"));
        QVERIFY(!map.value("eye").toMap().contains("x"));
        QCOMPARE(map.value("eye").toMap().value("y").toDouble(), 10.0);
    }

    void readRestoresEyeNearTheOldPointOfInterest()
    {
        // The restored eye lies within 0.01 of the current point of interest, but the restored
        // point of interest is far away: both apply as one pair.
        xQGLCamera camera;
        QVariantMap map;
        map.insert("eye", QVariantMap { { "x", 0.005 }, { "y", 0.0 }, { "z", 0.0 } });
        map.insert("poi", QVariantMap { { "x", 10.0 }, { "y", 10.0 }, { "z", 10.0 } });
        QVERIFY(camera.read(map));
        QCOMPARE(camera.eye(), Point(0.005, 0, 0));
        QCOMPARE(camera.poi(), Point(10, 10, 10));
    }

    void readRefusesAPairTooClose()
    {
        xQGLCamera camera;
        QVariantMap map;
        map.insert("eye", QVariantMap { { "x", 1.0 }, { "y", 1.0 }, { "z", 1.0 } });
        map.insert("poi", QVariantMap { { "x", 1.0 }, { "y", 1.0 }, { "z", 1.005 } });
        QVERIFY(camera.read(map));
        QCOMPARE(camera.eye(), Point(15, 10, 5));
        QCOMPARE(camera.poi(), Point(0, 0, 0));
    }

    void readSignalsOnceMoreAtTheEnd()
    {
        xQGLCamera camera;
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        QVERIFY(camera.read({ { "far", 100.0 } }));
        QCOMPARE(spy.count(), 2);
        QVERIFY(camera.read({ { "far", 100.0 } }));
        QCOMPARE(spy.count(), 3);
        QVERIFY(!camera.read({ { "unknown", 1 } }));
        QCOMPARE(spy.count(), 3);
    }

    void readUpNeedsAllThreeCoordinates()
    {
        xQGLCamera camera;
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        QVERIFY(!camera.read({ { "up", QVariantMap { { "x", 1.0 }, { "y", 0.0 } } } }));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(camera.up(), Point(0, 0, 1));

        QVERIFY(
            camera.read({ { "up", QVariantMap { { "x", 1.0 }, { "y", 0.0 }, { "z", 0.0 } } } }));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(camera.up(), Point(1, 0, 0));
    }

    void projectionFormRoundTrip()
    {
        xQGLCamera source;
        place(source, Point(1, 2, 3), Point(4, 5, 6));
        source.setAspectRatio(1.25);
        source.setProjection(1);
        source.setOrthoHeight(3.5);
        source.setAngle(40);
        const QVariantMap map = source.writeProjection();
        QCOMPARE(map.value("eye").toList(), QVariantList({ 1.0, 2.0, 3.0 }));
        QCOMPARE(map.value("projection").toInt(), 1);

        xQGLCamera target;
        QSignalSpy spy(&target, &xQGLCamera::changed);
        QVERIFY(target.readProjection(map));
        QCOMPARE(spy.count(), 2); // setAngle, then the one at the end
        QVERIFY(target == source);
    }

    void projectionFormTakesPointsWithoutTheEyeRules()
    {
        xQGLCamera camera;
        QVERIFY(camera.readProjection({ { "eye", QVariantList { 0.0, 0.0, 0.001 } } }));
        QCOMPARE(camera.eye(), Point(0, 0, 0.001));
    }

    void projectionFormShortListCountsAsAbsent()
    {
        xQGLCamera camera;
        QSignalSpy spy(&camera, &xQGLCamera::changed);
        QVERIFY(!camera.readProjection(
            { { "eye", QVariantList { 1.0, 2.0 } }, { "poi", QVariantList() } }));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(camera.eye(), Point(15, 10, 5));
        QCOMPARE(camera.poi(), Point(0, 0, 0));
    }
};

QTEST_APPLESS_MAIN(TestCamera)
#include "tst_camera.moc"
