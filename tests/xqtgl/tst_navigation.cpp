// SPDX-License-Identifier: GPL-3.0-or-later
// The camera maths of the navigation handlers, without a view.
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/handlers/navigation.h"
#include "xqtgl/view/versionTag.h"

#include <QtTest>

#include <cmath>

using namespace xqtgl;
using geometry3D::Point;

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void versionTagHashesLatin1Bytes_data();
    void versionTagHashesLatin1Bytes();
    void zoomDragKeepsOrthoHeightPositive_data();
    void zoomDragKeepsOrthoHeightPositive();
    void zoomDragNeverCarriesTheEyePastThePoint();
    void walkMovesAThirtiethPerTickAtSpeedTen();
    void walkTurnsWithTheSquareOfTheSideOffset();
    void panFollowsTheCursor();
    void orthographicPanUsesTheOrthoHeight();
    void orbitAcrossTheWidthIsAFullTurn();
    void lookAroundKeepsTheEye();
    void pixelRayThroughTheCentreIsTheViewDirection();
    void zoomRectangleBoxIsCentredOnTheTarget();
};

void TestNavigation::versionTagHashesLatin1Bytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("tag");
    QTest::newRow("empty is the ordinary tag") << QString() << 0u;
    QTest::newRow("A") << QStringLiteral("A") << 65u;
    QTest::newRow("AB") << QStringLiteral("AB") << 6631u;
    QTest::newRow("a byte above 127 counts negative")
        << QString(QChar(0xE4)) << static_cast<quint32>(-28);
    QTest::newRow("A then 0xE4") << QStringLiteral("A") + QChar(0xE4) << 65u * 101u - 28u;
    QTest::newRow("stops at a zero byte") << QStringLiteral("A") + QChar(0) + "B" << 65u;
    // Long names wrap modulo 2^32 instead of overflowing.
    QTest::newRow("wraps") << QStringLiteral("ABCDEFGH") << [] {
        quint32 t = 0;
        for (const char c : QByteArray("ABCDEFGH"))
            t = t * 101u + quint32(c);
        return t;
    }();
}

void TestNavigation::versionTagHashesLatin1Bytes()
{
    QFETCH(QString, name);
    QFETCH(quint32, tag);
    QCOMPARE(versionTag(name), tag);
}

void TestNavigation::zoomDragKeepsOrthoHeightPositive_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("factor");
    QTest::newRow("down a tenth zooms out") << 0.1 << 1.125;
    QTest::newRow("up a tenth zooms in") << -0.1 << 0.875;
    QTest::newRow("up 80 % would reach 0") << -0.8 << 0.05;
    QTest::newRow("up the whole height would turn negative") << -1.0 << 0.05;
}

void TestNavigation::zoomDragKeepsOrthoHeightPositive()
{
    QFETCH(double, h);
    QFETCH(double, factor);
    QVERIFY(qAbs(zoomDragFactor(h, true) - factor) < 1e-12);
    xQGLCamera camera;
    camera.setProjection(1);
    camera.setOrthoHeight(10.0);
    zoomDrag(camera, h);
    QVERIFY(camera.orthoHeight() > 0.0);
    QVERIFY(qAbs(camera.orthoHeight() - 10.0 * factor) < 1e-9);
}

void TestNavigation::zoomDragNeverCarriesTheEyePastThePoint()
{
    // Down zooms out: the eye moves away by 1.25 times the share of the height.
    QVERIFY(qAbs(zoomDragFactor(0.4, false) + 0.5) < 1e-12);
    QVERIFY(qAbs(zoomDragFactor(-0.4, false) - 0.5) < 1e-12);
    for (const double h : { -0.8, -1.0, -2.0 }) {
        xQGLCamera camera;
        camera.setPoi(Point(0, 0, 0));
        camera.setEye(Point(10, 0, 0));
        zoomDrag(camera, h);
        QVERIFY2(zoomDragFactor(h, false) < 1.0, qPrintable(QString::number(h)));
        // Still in front of the point of interest, on the same side.
        QVERIFY(camera.eye().x > 0.0);
        QVERIFY(camera.eye().x < 10.0);
    }
}

void TestNavigation::walkMovesAThirtiethPerTickAtSpeedTen()
{
    xQGLCamera camera;
    camera.setPoi(Point(0, 10, 0));
    camera.setEye(Point(0, 0, 0));
    // 100 pixels above the start, one tick of 1/60 s.
    walkStep(camera, 0, -100, 1.0 / 60.0, 10.0);
    QVERIFY(qAbs(camera.eye().y - 1.0 / 30.0) < 1e-9);
    QVERIFY(qAbs(camera.eye().x) < 1e-12);
    // Below the start walks backwards; two ticks' time moves twice as far.
    walkStep(camera, 0, 100, 2.0 / 60.0, 10.0);
    QVERIFY(qAbs(camera.eye().y + 1.0 / 30.0) < 1e-9);
    // No offset, no move.
    const Point eye = camera.eye();
    walkStep(camera, 0, 0, 1.0 / 60.0, 10.0);
    QCOMPARE(camera.eye(), eye);
}

void TestNavigation::walkTurnsWithTheSquareOfTheSideOffset()
{
    xQGLCamera reference;
    reference.setPoi(Point(0, 10, 0));
    reference.setEye(Point(0, 0, 0));
    xQGLCamera walked(reference);
    walkStep(walked, 200, 0, 1.0 / 60.0, 10.0);
    xQGLCamera turned(reference);
    turned.turnHorizontal(-40000.0 / 3000000.0);
    QVERIFY(walked.poi().distance(turned.poi()) < 1e-9);
    QCOMPARE(walked.eye(), reference.eye());
}

void TestNavigation::panFollowsTheCursor()
{
    xQGLCamera camera;
    camera.setPoi(Point(0, 0, 0));
    camera.setEye(Point(0, -10, 0));
    // A drag to the right by a tenth of the width moves the camera left by a tenth of the depth.
    panMove(camera, 0.1, 0.0, 20.0, true);
    QVERIFY(qAbs(camera.eye().x + 2.0) < 1e-9);
    QVERIFY(qAbs(camera.poi().x + 2.0) < 1e-9);
    panMove(camera, 0.0, 0.25, 20.0, false);
    QVERIFY(qAbs(camera.eye().z - 5.0) < 1e-9);
}

void TestNavigation::orthographicPanUsesTheOrthoHeight()
{
    xQGLCamera camera;
    camera.setPoi(Point(0, 0, 0));
    camera.setEye(Point(0, -10, 0));
    camera.setProjection(1);
    camera.setOrthoHeight(4.0);
    camera.setAspectRatio(1.5);
    xQGLCamera withoutCase(camera);
    panMove(camera, 0.1, 0.0, 100.0, true);
    QVERIFY(qAbs(camera.eye().x + 1.5 * 4.0 * 2.0 * 0.1) < 1e-9);
    // Handlers without the orthographic case pan by the depth in every projection.
    panMove(withoutCase, 0.1, 0.0, 100.0, false);
    QVERIFY(qAbs(withoutCase.eye().x + 10.0) < 1e-9);
}

void TestNavigation::orbitAcrossTheWidthIsAFullTurn()
{
    xQGLCamera camera;
    camera.setPoi(Point(0, 0, 0));
    camera.setEye(Point(10, 0, 0));
    orbitDrag(camera, 1.0, 0.0);
    QVERIFY(camera.eye().distance(Point(10, 0, 0)) < 1e-9);
    orbitDrag(camera, 0.5, 0.0);
    QVERIFY(camera.eye().distance(Point(-10, 0, 0)) < 1e-9);
    QCOMPARE(camera.poi(), Point(0, 0, 0));
}

void TestNavigation::lookAroundKeepsTheEye()
{
    xQGLCamera camera;
    camera.setPoi(Point(0, 10, 0));
    camera.setEye(Point(0, 0, 0));
    xQGLCamera expected(camera);
    expected.turnHorizontal(0.2 * -5.0);
    expected.turnVertical(0.1 * 5.0);
    lookAroundDrag(camera, 0.2, 0.1, 5.0);
    QCOMPARE(camera.eye(), Point(0, 0, 0));
    QVERIFY(camera.poi().distance(expected.poi()) < 1e-12);
    QVERIFY(camera.poi().distance(Point(0, 10, 0)) > 1.0);
}

void TestNavigation::pixelRayThroughTheCentreIsTheViewDirection()
{
    xQGLCamera camera;
    camera.setPoi(Point(0, 10, 0));
    camera.setEye(Point(0, 0, 0));
    const Point centre = pixelRayDirection(camera, 200, 150, 400, 300);
    QVERIFY(centre.distance(Point(0, 1, 0)) < 1e-12);
    // Above the centre the ray rises, to the right it goes to +x (screen right looking along +y).
    const Point corner = pixelRayDirection(camera, 400, 0, 400, 300);
    QVERIFY(corner.z > 0.0);
    QVERIFY(corner.x > 0.0);
    QVERIFY(qAbs(corner.length() - 1.0) < 1e-12);
}

void TestNavigation::zoomRectangleBoxIsCentredOnTheTarget()
{
    const Point target(1, 2, 3);
    const geometry3D::BoundingBox box
        = zoomRectangleBox(QPoint(200, 150), QPoint(230, 170), 300, 50.0, 10.0, target);
    QVERIFY(box.isValid());
    QVERIFY(box.center().distance(target) < 1e-12);
    // The rectangle's half height of 20 pixels seen from 10 units away.
    const double focal = 150.0 / std::tan(25.0 * M_PI / 180.0);
    const double half = std::atan(20.0 / focal);
    const double e = std::tan(half) * 10.0;
    QVERIFY(qAbs((box.maxY - box.minY) / 2.0 - e * std::cos(half)) < 1e-9);
    QVERIFY(qAbs((box.maxX - box.minX) / 2.0 - e * std::sin(half)) < 1e-9);
}

QTEST_APPLESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
