// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/camera/xQGLLight.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QtTest>

#include <cmath>

using namespace xqtgl;

/// The view options the paint cycle reads: defaults, signals of real changes only, lights and
/// clipping planes.
class TestViewOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void defaultLights();
    void settersSignalRealChangesWithThemselves();
    void notANumberCountsAsAChange();
    void clippingPlanes();
    void lights();
};

void TestViewOptions::defaults()
{
    const xQGLWidgetOptions options;
    QVERIFY(options.drawOrigin());
    QVERIFY(!options.drawOverlayOrigin());
    QVERIFY(options.drawGrid());
    QCOMPARE(options.gridDistanceFine(), 1.0);
    QCOMPARE(options.gridDistanceBold(), 10.0);
    QVERIFY(!options.drawBoundingBox());
    QVERIFY(!options.showFramerate());
    QVERIFY(options.enableFastPaint());
    QCOMPARE(options.decimalPlaces(), 2);
    QCOMPARE(options.bgColor(), basic::Color3(1.0f, 1.0f, 1.0f));
    QCOMPARE(int(options.displayFlags()), 1);
    QVERIFY(!options.modelXYZ());
    QVERIFY(options.globalXYZ());
    QVERIFY(!options.gpsXY());
    QVERIFY(!options.horizontal());
    const geometry3D::Point normals[6]
        = { { 1, 0, 0 }, { -1, 0, 0 }, { 0, 1, 0 }, { 0, -1, 0 }, { 0, 0, 1 }, { 0, 0, -1 } };
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(options.clippingPlane(i).normal(), normals[i]);
        QCOMPARE(options.clippingPlane(i).d(), 0.0);
        QVERIFY(!options.isClippingPlaneEnabled(i));
    }
    QVERIFY(!options.isAnyClippingPlaneEnabled());
}

void TestViewOptions::defaultLights()
{
    const xQGLWidgetOptions options;
    for (int i = 0; i < 8; ++i)
        QCOMPARE(options.light(i).glID(), 0x4000 + i);
    const xQGLLight& key = options.light(0);
    QVERIFY(key.isEnabled());
    QVERIFY(key.followsCamera());
    QCOMPARE(key.ambient(), QColor(75, 75, 75));
    QCOMPARE(key.diffuse(), QColor(125, 125, 125));
    QCOMPARE(key.specular(), QColor(40, 40, 40));
    const xQGLLight& fill = options.light(1);
    QVERIFY(fill.isEnabled());
    QVERIFY(!fill.followsCamera());
    QCOMPARE(fill.ambient(), QColor(10, 10, 10));
    QCOMPARE(fill.diffuse(), QColor(60, 60, 60));
    QCOMPARE(fill.specular(), QColor(3, 3, 3));
    for (int i = 2; i < 8; ++i)
        QVERIFY(!options.light(i).isEnabled());
}

void TestViewOptions::settersSignalRealChangesWithThemselves()
{
    xQGLWidgetOptions options;
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.setDrawOrigin(true);
    options.setDrawGrid(true);
    options.setGridDistanceFine(1.0);
    options.setDecimalPlaces(2);
    options.setBgColor(basic::Color3(1.0f, 1.0f, 1.0f));
    options.setDisplayFlags(1);
    options.setHorizontal(false);
    QCOMPARE(changed.count(), 0);

    options.setDrawOrigin(false);
    options.setDrawOverlayOrigin(true);
    options.setDrawGrid(false);
    options.setGridDistanceFine(0.5);
    options.setGridDistanceBold(5);
    options.setDrawBoundingBox(true);
    options.setShowFramerate(true);
    options.setEnableFastPaint(false);
    options.setDecimalPlaces(3);
    options.setBgColor(basic::Color3(0.0f, 0.0f, 0.0f));
    options.setDisplayFlags(0);
    options.setModelXYZ(true);
    options.setGlobalXYZ(false);
    options.setGpsXY(true);
    options.setHorizontal(true);
    QCOMPARE(changed.count(), 15);
    for (const QList<QVariant>& arguments : changed)
        QCOMPARE(arguments.at(0).value<xQGLWidgetOptions*>(), &options);
    QVERIFY(!options.drawOrigin());
    QCOMPARE(options.gridDistanceBold(), 5.0);
    QCOMPARE(options.decimalPlaces(), 3);
    QVERIFY(options.gpsXY());
    QVERIFY(options.horizontal());
}

void TestViewOptions::notANumberCountsAsAChange()
{
    xQGLWidgetOptions options;
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.setGridDistanceFine(std::nan(""));
    options.setGridDistanceFine(std::nan(""));
    QCOMPARE(changed.count(), 2);
}

void TestViewOptions::clippingPlanes()
{
    xQGLWidgetOptions options;
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.setClippingPlane(geometry3D::Plane(geometry3D::Point(1, 0, 0), 0.0), 0);
    QCOMPARE(changed.count(), 0);
    // The opposite normal is another plane.
    options.setClippingPlane(geometry3D::Plane(geometry3D::Point(-1, 0, 0), 0.0), 0);
    QCOMPARE(changed.count(), 1);
    options.setClippingPlane(geometry3D::Plane(geometry3D::Point(-1, 0, 0), 2.0), 0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(options.clippingPlane(0).d(), 2.0);

    options.setClippingPlaneEnabled(true, 3);
    options.setClippingPlaneEnabled(true, 3);
    QCOMPARE(changed.count(), 3);
    QVERIFY(options.isClippingPlaneEnabled(3));
    QVERIFY(options.isAnyClippingPlaneEnabled());

    // Indices outside 0 to 5 are ignored.
    options.setClippingPlaneEnabled(true, 6);
    options.setClippingPlaneEnabled(true, -1);
    options.setClippingPlane(geometry3D::Plane(geometry3D::Point(0, 0, 1), 1.0), 6);
    QCOMPARE(changed.count(), 3);
    options.setClippingPlaneEnabled(false, 3);
    QVERIFY(!options.isAnyClippingPlaneEnabled());
}

void TestViewOptions::lights()
{
    xQGLWidgetOptions options;
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    const xQGLLight same(options.light(2));
    options.setLight(2, same);
    QCOMPARE(changed.count(), 0);

    xQGLLight red(0x4002);
    red.setEnabled(true);
    red.setDiffuse(Qt::red);
    options.setLight(2, red);
    QCOMPARE(changed.count(), 1);
    QVERIFY(options.light(2).isEnabled());
    QCOMPARE(options.light(2).diffuse(), QColor(Qt::red));
    options.setLight(8, red);
    options.setLight(-1, red);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestViewOptions)
#include "tst_viewOptions.moc"
