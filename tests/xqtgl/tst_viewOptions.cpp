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
    void disableAllClippingPlanesSignalsOnlyAChange();
    void copiesAreIndependentValues();
    void assignEmitsOnceForAnyNumberOfChanges();
    void assignOfEqualOptionsEmitsNothing();
    void defaultMap();
    void emptyMapEmitsOnceAndChangesNothing();
    void mapTakesTheKeyedFields();
    void northArrowPositionPassesThroughFloat();
    void shortColourAndPositionListsAreIgnored_data();
    void shortColourAndPositionListsAreIgnored();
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
    QVERIFY(!options.shadows());
    QVERIFY(options.drawNorthArrow());
    QCOMPARE(options.northArrowPos(), geometry3D::Point(2, 2, 0));
    QCOMPARE(options.walkSpeed(), 10.0);
    QCOMPARE(options.lineStep(), 10);
    QCOMPARE(options.lineStepFastPaint(), 1);
    QVERIFY(options.angles());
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
    options.setShadows(true);
    options.setDrawNorthArrow(false);
    options.setNorthArrowPos(geometry3D::Point(2, 2, 1));
    options.setWalkSpeed(3.5);
    options.setLineStep(4);
    options.setLineStepFastPaint(6);
    options.setAngles(false);
    QCOMPARE(changed.count(), 22);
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

void TestViewOptions::disableAllClippingPlanesSignalsOnlyAChange()
{
    xQGLWidgetOptions options;
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.disableAllClippingPlanes();
    QCOMPARE(changed.count(), 0);
    options.setClippingPlaneEnabled(true, 1);
    options.setClippingPlaneEnabled(true, 4);
    changed.clear();
    options.disableAllClippingPlanes();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!options.isAnyClippingPlaneEnabled());
}

void TestViewOptions::copiesAreIndependentValues()
{
    xQGLWidgetOptions options;
    options.setWalkSpeed(4.0);
    options.setClippingPlane(geometry3D::Plane(geometry3D::Point(0, 0, 1), 3.0), 5);
    options.setClippingPlaneEnabled(true, 5);
    xQGLLight red(0x4003);
    red.setDiffuse(Qt::red);
    options.setLight(3, red);

    xQGLWidgetOptions copy(options);
    QVERIFY(copy.parent() == nullptr);
    QCOMPARE(copy.walkSpeed(), 4.0);
    QCOMPARE(copy.clippingPlane(5).d(), 3.0);
    QVERIFY(copy.isClippingPlaneEnabled(5));
    QCOMPARE(copy.light(3).diffuse(), QColor(Qt::red));
    QVERIFY(&copy.light(3) != &options.light(3));

    QSignalSpy originalChanged(&options, &xQGLWidgetOptions::changed);
    copy.setWalkSpeed(1.0);
    QCOMPARE(options.walkSpeed(), 4.0);
    QCOMPARE(originalChanged.count(), 0);
}

void TestViewOptions::assignEmitsOnceForAnyNumberOfChanges()
{
    xQGLWidgetOptions options;
    xQGLWidgetOptions other;
    other.setHorizontal(true);
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.assign(other);
    QCOMPARE(changed.count(), 1);
    QVERIFY(options.horizontal());

    other.setDrawGrid(false);
    other.setBgColor(basic::Color3(0.2f, 0.3f, 0.4f));
    other.setNorthArrowPos(geometry3D::Point(5, 6, 7));
    other.setLineStep(3);
    other.setAngles(false);
    other.setShadows(true);
    other.setClippingPlane(geometry3D::Plane(geometry3D::Point(0, 1, 0), 2.0), 2);
    other.setClippingPlaneEnabled(true, 2);
    xQGLLight blue(0x4006);
    blue.setEnabled(true);
    blue.setAmbient(Qt::blue);
    other.setLight(6, blue);
    const xQGLLight* lightObject = &options.light(6);
    changed.clear();
    options.assign(other);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!options.drawGrid());
    QCOMPARE(options.bgColor(), basic::Color3(0.2f, 0.3f, 0.4f));
    QCOMPARE(options.northArrowPos(), geometry3D::Point(5, 6, 7));
    QCOMPARE(options.lineStep(), 3);
    QVERIFY(!options.angles());
    QVERIFY(options.shadows());
    QCOMPARE(options.clippingPlane(2).d(), 2.0);
    QVERIFY(options.isClippingPlaneEnabled(2));
    QVERIFY(options.light(6).isEnabled());
    QCOMPARE(options.light(6).ambient(), QColor(Qt::blue));
    QCOMPARE(&options.light(6), lightObject);

    // A plane facing the other way is another plane.
    other.setClippingPlane(geometry3D::Plane(geometry3D::Point(0, -1, 0), -2.0), 2);
    changed.clear();
    options.assign(other);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(options.clippingPlane(2).normal(), geometry3D::Point(0, -1, 0));
}

void TestViewOptions::assignOfEqualOptionsEmitsNothing()
{
    xQGLWidgetOptions options;
    options.setWalkSpeed(7.0);
    const xQGLWidgetOptions copy(options);
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.assign(copy);
    options.assign(options);
    QCOMPARE(changed.count(), 0);
}

void TestViewOptions::defaultMap()
{
    const QVariantMap map = xQGLWidgetOptions().toVariantMap();
    QVariantMap expected;
    expected.insert(QStringLiteral("drawOrigin"), true);
    expected.insert(QStringLiteral("drawOverlayOrigin"), false);
    expected.insert(QStringLiteral("drawGrid"), true);
    expected.insert(QStringLiteral("gridDistanceFine"), 1.0);
    expected.insert(QStringLiteral("gridDistanceBold"), 10.0);
    expected.insert(QStringLiteral("drawBoundingBox"), false);
    expected.insert(QStringLiteral("showFramerate"), false);
    expected.insert(QStringLiteral("enableFastPaint"), true);
    expected.insert(QStringLiteral("lineStepFastPaint"), 1);
    expected.insert(QStringLiteral("walkSpeed"), 10.0);
    expected.insert(QStringLiteral("decimalPlaces"), 2);
    expected.insert(QStringLiteral("bgColor"), QVariantList { 1.0, 1.0, 1.0 });
    expected.insert(QStringLiteral("lineStep"), 10);
    expected.insert(QStringLiteral("drawNorthArrow"), true);
    expected.insert(QStringLiteral("northArrowPos"), QVariantList { 2.0, 2.0, 0.0 });
    QCOMPARE(map.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(map.value(it.key()), it.value());
}

void TestViewOptions::emptyMapEmitsOnceAndChangesNothing()
{
    xQGLWidgetOptions options;
    const QVariantMap before = options.toVariantMap();
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.fromVariantMap(QVariantMap());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(options.toVariantMap(), before);
}

void TestViewOptions::mapTakesTheKeyedFields()
{
    xQGLWidgetOptions options;
    QVariantMap map;
    map.insert(QStringLiteral("drawGrid"), false);
    map.insert(QStringLiteral("gridDistanceBold"), QStringLiteral("2.5"));
    map.insert(QStringLiteral("lineStepFastPaint"), 4);
    map.insert(QStringLiteral("decimalPlaces"), 5.0);
    map.insert(QStringLiteral("bgColor"), QVariantList { 0.0, 0.5, 1.0 });
    map.insert(QStringLiteral("horizontal"), true); // not a keyed field
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.fromVariantMap(map);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!options.drawGrid());
    QCOMPARE(options.gridDistanceBold(), 2.5);
    QCOMPARE(options.lineStepFastPaint(), 4);
    QCOMPARE(options.decimalPlaces(), 5);
    QCOMPARE(options.bgColor(), basic::Color3(0.0f, 0.5f, 1.0f));
    QVERIFY(!options.horizontal());
    QVERIFY(options.drawOrigin());

    // The map form round-trips.
    xQGLWidgetOptions other;
    other.fromVariantMap(options.toVariantMap());
    QCOMPARE(other.toVariantMap(), options.toVariantMap());
}

void TestViewOptions::northArrowPositionPassesThroughFloat()
{
    xQGLWidgetOptions options;
    options.fromVariantMap({ { QStringLiteral("northArrowPos"), QVariantList { 1.1, 2.2, 3.3 } } });
    QCOMPARE(options.northArrowPos(), geometry3D::Point(double(1.1f), double(2.2f), double(3.3f)));
    QVERIFY(options.northArrowPos().x != 1.1);
}

void TestViewOptions::shortColourAndPositionListsAreIgnored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("colour of two")
        << QStringLiteral("bgColor") << QVariant(QVariantList { 0.0, 0.0 });
    QTest::newRow("colour of none") << QStringLiteral("bgColor") << QVariant(QVariantList());
    QTest::newRow("colour as number") << QStringLiteral("bgColor") << QVariant(0.5);
    QTest::newRow("position of one")
        << QStringLiteral("northArrowPos") << QVariant(QVariantList { 9.0 });
    QTest::newRow("position as text")
        << QStringLiteral("northArrowPos") << QVariant(QStringLiteral("north"));
}

void TestViewOptions::shortColourAndPositionListsAreIgnored()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    xQGLWidgetOptions options;
    const QVariantMap before = options.toVariantMap();
    QSignalSpy changed(&options, &xQGLWidgetOptions::changed);
    options.fromVariantMap({ { key, value }, { QStringLiteral("walkSpeed"), 2.0 } });
    QCOMPARE(changed.count(), 1);
    QCOMPARE(options.walkSpeed(), 2.0);
    QCOMPARE(options.bgColor(), basic::Color3(1.0f, 1.0f, 1.0f));
    QCOMPARE(options.northArrowPos(), geometry3D::Point(2, 2, 0));
}

QTEST_MAIN(TestViewOptions)
#include "tst_viewOptions.moc"
