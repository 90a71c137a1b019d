// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPaintDevice.h"
#include "ViewFixture.h"
#include "support/geometryTestSupport.h"
#include "xqtgl/measure/MeasureDimension.h"

#include <QtTest>

using namespace xqtgl;
using geometry3D::Point;

namespace { } // namespace

/// Dimensions: their planes and end squares, offsets, the key/value form, copies with extension
/// points, and what they paint over a real view.
class TestMeasureDimension : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void constructionComputesTheGeometry();
    void endSquareStandsAcrossTheDimension_data();
    void endSquareStandsAcrossTheDimension();
    void readAppliesThePresentCoordinates();
    void readOfNothingChangesNothing();
    void writeLeavesOutExcludedKeys();
    void offsetAlongTheDimensionKeepsItOnItsPlanes();
    void offsetAcrossMovesThePoints();
    void offsetWithoutPlanesMovesThePlanes();
    void dimensionWithoutLengthStaysFinite();
    void firstExtensionPointStays();
    void copiesOwnTheirExtensionPoints();
    void verticalDimensionHasTheExtendedLabel();
    void horizontalDimensionHasTheSimpleLabel();
    void extensionLinesAreDashedInTheColour();
    void dimensionBehindTheCameraDrawsNothing();

private:
    ViewFixture m_fixture;
};

void TestMeasureDimension::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QVERIFY(m_fixture.show());
    // Looking along +y from above, so that end squares in any plane show as quadrilaterals.
    m_fixture.lookAt(Point(8, -30, 12), Point(0, 0, 2));
}

void TestMeasureDimension::constructionComputesTheGeometry()
{
    const MeasureDimension dimension(Point(1, 2, 3), Point(4, 6, 3));
    QCOMPARE(dimension.length(), 5.0);
    QCOMPARE(dimension.anchor1(), Point(1, 2, 3));
    QCOMPARE(dimension.anchor2(), Point(4, 6, 3));
    QVERIFY(!dimension.extension1());
    QVERIFY(!dimension.extension2());
    QCOMPARE(dimension.color(), QColor(Qt::yellow));
    // Each plane passes through its point and faces the other point.
    COMPARE_POINTS(dimension.plane1().normal(), Point(0.6, 0.8, 0));
    COMPARE_POINTS(dimension.plane2().normal(), Point(-0.6, -0.8, 0));
    QVERIFY(qAbs(dimension.plane1().signedDistance(Point(1, 2, 3))) < 1e-12);
    QVERIFY(qAbs(dimension.plane2().signedDistance(Point(4, 6, 3))) < 1e-12);
    QVERIFY(dimension.plane1().signedDistance(Point(4, 6, 3)) > 0);
}

void TestMeasureDimension::endSquareStandsAcrossTheDimension_data()
{
    QTest::addColumn<Point>("to");
    QTest::addColumn<double>("halfSide");
    QTest::addColumn<Point>("e");
    QTest::addColumn<Point>("f");

    QTest::newRow("vertical: x and y axes")
        << Point(0, 0, 5) << 0.25 << Point(1, 0, 0) << Point(0, 1, 0);
    QTest::newRow("nearly vertical")
        << Point(0.001, 0, 5) << 0.25 << Point(1, 0, 0) << Point(0, 1, 0);
    QTest::newRow("along x: y and z axes")
        << Point(6, 0, 0) << 0.3 << Point(0, 1, 0) << Point(0, 0, 1);
    QTest::newRow("short: half side 0.2")
        << Point(2, 0, 0) << 0.2 << Point(0, 1, 0) << Point(0, 0, 1);
    QTest::newRow("long: half side 0.4")
        << Point(10, 0, 0) << 0.4 << Point(0, 1, 0) << Point(0, 0, 1);
    QTest::newRow("along y: x axis first")
        << Point(0, 5, 0) << 0.25 << Point(1, 0, 0) << Point(0, 0, -1);
    QTest::newRow("horizontal diagonal: z axis")
        << Point(3, 4, 0) << 0.25 << Point(0, 0, 1) << Point(0.8, -0.6, 0);
}

void TestMeasureDimension::endSquareStandsAcrossTheDimension()
{
    QFETCH(Point, to);
    QFETCH(double, halfSide);
    QFETCH(Point, e);
    QFETCH(Point, f);
    const MeasureDimension dimension(Point(0, 0, 0), to);
    const Point c(7, 8, 9);
    const std::array<Point, 4> corners = dimension.endSquare(c);
    const Point expected[4] = { c + (e + f) * halfSide, c + (f - e) * halfSide,
        c - (e + f) * halfSide, c + (e - f) * halfSide };
    for (int k = 0; k < 4; ++k)
        QVERIFY2(nearlyEqual(corners[k], expected[k], 1e-6), QTest::toString(corners[k]));
}

void TestMeasureDimension::readAppliesThePresentCoordinates()
{
    MeasureDimension dimension(Point(0, 0, 0), Point(3, 4, 0));
    QVariantMap point2;
    point2.insert("z", 12.0);
    QVERIFY(dimension.read({ { "dimensionPoint2", point2 } }));
    QCOMPARE(dimension.point1(), Point(0, 0, 0));
    QCOMPARE(dimension.point2(), Point(3, 4, 12));
    QCOMPARE(dimension.length(), 13.0);
    QCOMPARE(dimension.anchor2(), Point(3, 4, 12));
    QVERIFY(qAbs(dimension.plane2().signedDistance(Point(3, 4, 12))) < 1e-12);
    COMPARE_POINTS(dimension.plane1().normal(), Point(3, 4, 12) / 13.0);
}

void TestMeasureDimension::readOfNothingChangesNothing()
{
    MeasureDimension dimension(Point(0, 0, 0), Point(3, 4, 0));
    dimension.offset(Point(0, 0, 1), false);
    QVERIFY(!dimension.read(QVariantMap()));
    // The offset stays: nothing was recomputed.
    QCOMPARE(dimension.point1(), Point(0, 0, 1));
    QCOMPARE(dimension.anchor1(), Point(0, 0, 0));
    QVERIFY(!dimension.read({ { "other", 1 } }));
    QCOMPARE(dimension.point1(), Point(0, 0, 1));
}

void TestMeasureDimension::writeLeavesOutExcludedKeys()
{
    const MeasureDimension dimension(Point(1, 2, 3), Point(4, 5, 6));
    const QVariantMap all = dimension.write();
    QCOMPARE(all.keys(), QStringList({ "dimensionPoint1", "dimensionPoint2" }));
    QCOMPARE(all.value("dimensionPoint2").toMap().value("y").toDouble(), 5.0);
    const QVariantMap some = dimension.write({ "dimensionPoint2" });
    QCOMPARE(some.keys(), QStringList({ "dimensionPoint1" }));

    MeasureDimension back { Point(), Point() };
    QVERIFY(back.read(all));
    QCOMPARE(back.point1(), Point(1, 2, 3));
    QCOMPARE(back.point2(), Point(4, 5, 6));
}

void TestMeasureDimension::offsetAlongTheDimensionKeepsItOnItsPlanes()
{
    MeasureDimension dimension(Point(0, 0, 0), Point(4, 0, 0));
    dimension.offset(Point(1.5, 0, 0), true);
    COMPARE_POINTS(dimension.point1(), Point(0, 0, 0));
    COMPARE_POINTS(dimension.point2(), Point(4, 0, 0));
    QCOMPARE(dimension.length(), 4.0);
}

void TestMeasureDimension::offsetAcrossMovesThePoints()
{
    MeasureDimension dimension(Point(0, 0, 0), Point(4, 0, 0));
    dimension.offset(Point(1, 2, 3), true);
    COMPARE_POINTS(dimension.point1(), Point(0, 2, 3));
    COMPARE_POINTS(dimension.point2(), Point(4, 2, 3));
    QCOMPARE(dimension.anchor1(), Point(0, 0, 0));
    QCOMPARE(dimension.anchor2(), Point(4, 0, 0));
    QCOMPARE(dimension.length(), 4.0);
}

void TestMeasureDimension::offsetWithoutPlanesMovesThePlanes()
{
    MeasureDimension dimension(Point(0, 0, 0), Point(4, 0, 0));
    dimension.offset(Point(1, 2, 0), false);
    QCOMPARE(dimension.point1(), Point(1, 2, 0));
    QCOMPARE(dimension.point2(), Point(5, 2, 0));
    QCOMPARE(dimension.anchor1(), Point(0, 0, 0));
    QCOMPARE(dimension.length(), 4.0);
    QVERIFY(qAbs(dimension.plane1().signedDistance(Point(1, 2, 0))) < 1e-12);
    QVERIFY(qAbs(dimension.plane2().signedDistance(Point(5, 2, 0))) < 1e-12);
    // A further offset along the dimension now keeps to the moved planes.
    dimension.offset(Point(3, 0, 0), true);
    COMPARE_POINTS(dimension.point1(), Point(1, 2, 0));
}

void TestMeasureDimension::dimensionWithoutLengthStaysFinite()
{
    MeasureDimension dimension(Point(1, 1, 1), Point(1, 1, 1));
    dimension.offset(Point(0, 0, 2), true);
    QCOMPARE(dimension.point1(), Point(1, 1, 3));
    QCOMPARE(dimension.point2(), Point(1, 1, 3));
    for (const Point& corner : dimension.endSquare(Point(0, 0, 0)))
        QVERIFY(std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.z));
}

void TestMeasureDimension::firstExtensionPointStays()
{
    MeasureDimension dimension(Point(0, 0, 0), Point(4, 0, 0));
    dimension.setExtension1(Point(0, -1, 0));
    dimension.setExtension1(Point(0, -2, 0));
    QVERIFY(dimension.extension1());
    QCOMPARE(*dimension.extension1(), Point(0, -1, 0));
    QVERIFY(!dimension.extension2());
    dimension.setExtension2(Point(4, -1, 0));
    QCOMPARE(*dimension.extension2(), Point(4, -1, 0));
}

void TestMeasureDimension::copiesOwnTheirExtensionPoints()
{
    MeasureDimension source(Point(0, 0, 0), Point(4, 0, 0));
    source.setExtension1(Point(0, -1, 0));
    source.setColor(Qt::cyan);

    const MeasureDimension copy(source);
    QVERIFY(copy.extension1() && copy.extension1() != source.extension1());
    QCOMPARE(*copy.extension1(), Point(0, -1, 0));
    QVERIFY(!copy.extension2());
    QCOMPARE(copy.color(), QColor(Qt::cyan));

    MeasureDimension target(Point(1, 1, 1), Point(2, 2, 2));
    target.setExtension2(Point(9, 9, 9));
    target = source;
    QCOMPARE(target.point2(), Point(4, 0, 0));
    QVERIFY(target.extension1() && target.extension1() != source.extension1());
    QVERIFY(!target.extension2());

    // Assigning a dimension without extension points removes them.
    target = MeasureDimension(Point(0, 0, 0), Point(1, 0, 0));
    QVERIFY(!target.extension1());

    MeasureDimension& self = source;
    source = self;
    QCOMPARE(*source.extension1(), Point(0, -1, 0));
}

void TestMeasureDimension::verticalDimensionHasTheExtendedLabel()
{
    const MeasureDimension dimension(Point(0, 0, 0), Point(0, 0, 4));
    RecordingPaintDevice device;
    QPainter painter(&device);
    dimension.paint(m_fixture.view.get(), &painter);
    painter.end();
    QVERIFY(device.hasText("[ 4.00 ]"));
    QVERIFY(device.hasText("dz 4.00"));
    // Two end squares, the line in yellow and its two blue markers.
    QCOMPARE(device.polygons.size(), 2);
    for (const RecordingPaintDevice::Shape& square : device.polygons) {
        QCOMPARE(square.color, QColor(Qt::blue));
        QVERIFY(!square.filled);
    }
    QCOMPARE(device.linesOf(Qt::yellow), 1);
    QCOMPARE(device.ellipses.size(), 2);
}

void TestMeasureDimension::horizontalDimensionHasTheSimpleLabel()
{
    const MeasureDimension dimension(Point(-2, 0, 1), Point(2, 0, 1.000001));
    RecordingPaintDevice device;
    QPainter painter(&device);
    dimension.paint(m_fixture.view.get(), &painter);
    painter.end();
    QVERIFY(device.hasText("[ 4.00 ]"));
    QVERIFY(!device.hasText("dz"));
}

void TestMeasureDimension::extensionLinesAreDashedInTheColour()
{
    MeasureDimension dimension(Point(-2, 0, 2), Point(2, 0, 2));
    dimension.setExtension1(Point(-2, 0, 0));
    dimension.setExtension2(Point(2, 0, 0));
    dimension.setColor(Qt::darkGreen);
    RecordingPaintDevice device;
    QPainter painter(&device);
    dimension.paint(m_fixture.view.get(), &painter);
    painter.end();
    int dashed = 0;
    for (const RecordingPaintDevice::Line& line : device.lines) {
        if (line.style == Qt::DashLine) {
            ++dashed;
            QCOMPARE(line.color, QColor(Qt::darkGreen));
            QCOMPARE(line.width, 2.0);
        }
    }
    QCOMPARE(dashed, 2);
    // Two markers at the extension points, two at the dimension's ends.
    QCOMPARE(device.ellipses.size(), 4);
}

void TestMeasureDimension::dimensionBehindTheCameraDrawsNothing()
{
    const MeasureDimension dimension(Point(-2, -40, 2), Point(2, -40, 2));
    RecordingPaintDevice device;
    QPainter painter(&device);
    dimension.paint(m_fixture.view.get(), &painter);
    painter.end();
    QVERIFY(device.isEmpty());
}

QTEST_MAIN(TestMeasureDimension)
#include "tst_measureDimension.moc"
