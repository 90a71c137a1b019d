// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPaintDevice.h"
#include "ViewFixture.h"
#include "xqtgl/painters/MeasureItemsPainter.h"

#include <QtTest>

using namespace xqtgl;
using geometry3D::Point;

namespace {

geometry3D::TessellatedPolygon polygon(const QVector<Point>& points,
    const QVector<geometry3D::TriangleIndex>& triangles = QVector<geometry3D::TriangleIndex>())
{
    geometry3D::TessellatedPolygon result;
    result.points = points;
    result.triangles = triangles;
    return result;
}

/// A blue point marker draws four blue strokes and a circle.
int markers(const RecordingPaintDevice& device) { return device.ellipses.size(); }

QStringList angleTexts(const RecordingPaintDevice& device)
{
    QStringList result;
    for (const RecordingPaintDevice::Text& text : device.texts) {
        if (text.text.startsWith('<'))
            result << text.text;
    }
    return result;
}

} // namespace

/// The painter of the view's measurements, recorded on a paint device with a real view's
/// projection: polylines and polygons with their edges, angles and labels, distances, points and
/// the items hidden behind the camera; and its place in the view's paint cycle.
class TestMeasureItemsPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void openPolylineOfTwoPoints();
    void openPolylineOfThreePoints();
    void closedPolygonOfSmallAreaShowsItsOpenLength();
    void closedPolygonWithAreaShowsItsArea();
    void polygonCornerBehindTheCameraDropsItsOwnMarks();
    void lineWithOneEndBehindTheCameraDrawsNothing();
    void lineShowsItsExtendedLabelAndBothPoints();
    void pointsAndFacesArePainted();
    void viewpointItemsReachTheViewsPainter();
    void viewPaintsTheMeasurementsOverItsPicture();

private:
    void paint(const ViewpointMeasureItems& items, RecordingPaintDevice& device)
    {
        MeasureItemsPainter painter;
        items.copyTo(painter.items());
        QPainter qPainter(&device);
        painter.paint(m_fixture.view.get(), &qPainter);
    }

    ViewFixture m_fixture;
};

void TestMeasureItemsPainter::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QVERIFY(m_fixture.show(false));
}

void TestMeasureItemsPainter::init()
{
    m_fixture.view->options()->setModelXYZ(true);
    m_fixture.view->measureItemsPainter()->clear();
    // Looking along +y: model x goes right, z up on the screen.
    m_fixture.lookAt(Point(0, -10, 0), Point(0, 0, 0));
}

void TestMeasureItemsPainter::openPolylineOfTwoPoints()
{
    ViewpointMeasureItems items;
    items.polygons = { polygon({ { -2, 0, 0 }, { 2, 0, 0 } }) };
    RecordingPaintDevice device;
    paint(items, device);
    QCOMPARE(device.linesOf(Qt::magenta), 1);
    QCOMPARE(markers(device), 2);
    QVERIFY(angleTexts(device).isEmpty());
    QVERIFY(!device.hasText("L ="));
    QVERIFY(device.hasText("[ 4.00 ]"));
}

void TestMeasureItemsPainter::openPolylineOfThreePoints()
{
    ViewpointMeasureItems items;
    items.polygons = { polygon({ { -2, 0, 0 }, { 0, 0, 0 }, { 0, 0, 3 } }) };
    RecordingPaintDevice device;
    paint(items, device);
    QCOMPARE(device.linesOf(Qt::magenta), 2);
    QCOMPARE(markers(device), 3);
    QCOMPARE(angleTexts(device), QStringList({ "< 90.00°" }));
    QVERIFY(device.hasText("L = 5.00 m"));
    QVERIFY(!device.hasText("A ="));
}

void TestMeasureItemsPainter::closedPolygonOfSmallAreaShowsItsOpenLength()
{
    // A triangle of area 0.005: closed (above 1e-5) but labelled with its open length.
    ViewpointMeasureItems items;
    items.polygons = { polygon({ { 0, 0, 0 }, { 0.1, 0, 0 }, { 0, 0, 0.1 } }, { { 0, 1, 2 } }) };
    QVERIFY(qAbs(items.polygons[0].area() - 0.005) < 1e-12);
    RecordingPaintDevice device;
    paint(items, device);
    QCOMPARE(device.linesOf(Qt::magenta), 3);
    QCOMPARE(markers(device), 3);
    QCOMPARE(angleTexts(device).size(), 3);
    QVERIFY(device.hasText("L = 0.24 m"));
    QVERIFY(!device.hasText("A ="));
    // The triangle is filled.
    QCOMPARE(device.polygons.size(), 1);
    QCOMPARE(device.polygons[0].fill, QColor(200, 100, 100, 100));
}

void TestMeasureItemsPainter::closedPolygonWithAreaShowsItsArea()
{
    ViewpointMeasureItems items;
    items.polygons = { polygon({ { 0, 0, 0 }, { 3, 0, 0 }, { 3, 0, 4 } }, { { 0, 1, 2 } }) };
    RecordingPaintDevice device;
    paint(items, device);
    QCOMPARE(device.linesOf(Qt::magenta), 3);
    QVERIFY(device.hasText("L = 12.00 m, A = 6.00 m²"));
}

void TestMeasureItemsPainter::polygonCornerBehindTheCameraDropsItsOwnMarks()
{
    // The third corner lies behind the eye: the edge into it and its own marks go.
    ViewpointMeasureItems items;
    items.polygons = { polygon({ { -2, 0, 0 }, { 2, 0, 0 }, { 0, -20, 0 } }, { { 0, 1, 2 } }) };
    RecordingPaintDevice device;
    paint(items, device);
    QCOMPARE(device.linesOf(Qt::magenta), 1);
    QCOMPARE(markers(device), 2);
    QCOMPARE(angleTexts(device).size(), 2);
}

void TestMeasureItemsPainter::lineWithOneEndBehindTheCameraDrawsNothing()
{
    ViewpointMeasureItems items;
    items.lines
        = { MeasureLine({ 0, 0, 0 }, { 0, -20, 1 }), MeasureLine({ 0, -20, 1 }, { 0, 0, 0 }) };
    RecordingPaintDevice device;
    paint(items, device);
    QVERIFY(device.isEmpty());
}

void TestMeasureItemsPainter::lineShowsItsExtendedLabelAndBothPoints()
{
    ViewpointMeasureItems items;
    items.lines = { MeasureLine({ -3, 0, 0 }, { 0, 0, 4 }) };
    RecordingPaintDevice device;
    paint(items, device);
    QCOMPARE(device.linesOf(Qt::yellow), 1);
    QVERIFY(device.hasText("dz 4.00"));
    QCOMPARE(markers(device), 2);
    // The information boxes give the model coordinates of both ends.
    QVERIFY(device.hasText("( -3.00 / 0.00 / 0.00 )"));
    QVERIFY(device.hasText("( 0.00 / 0.00 / 4.00 )"));
}

void TestMeasureItemsPainter::pointsAndFacesArePainted()
{
    ViewpointMeasureItems items;
    items.points = { { 1, 0, 1 }, { 0, -20, 0 } };
    auto face = std::make_unique<geometry3D::Face>();
    face->setGeometry({ { 0, 0, 0 }, { 1, 0, 0 }, { 1, 0, 1 } }, { { 0, 1, 2 } });
    items.faces.push_back(std::move(face));
    RecordingPaintDevice device;
    paint(items, device);
    // The point behind the camera is left out.
    QCOMPARE(markers(device), 1);
    QVERIFY(device.hasText("( 1.00 / 0.00 / 1.00 )"));
    QVERIFY(device.hasText("A = 0.50 m²"));
    QCOMPARE(device.linesOf(Qt::magenta), 3);
}

void TestMeasureItemsPainter::viewpointItemsReachTheViewsPainter()
{
    MeasureItemsPainter* painter = m_fixture.view->measureItemsPainter();
    QVERIFY(painter);
    painter->items().points = { { 5, 5, 5 } };
    ViewpointMeasureItems items;
    items.lines = { MeasureLine({ 0, 0, 0 }, { 1, 0, 0 }) };
    items.applyToView(m_fixture.view.get());
    QVERIFY(painter->items().points.isEmpty());
    QCOMPARE(painter->items().lines, items.lines);
    items.applyToView(nullptr);
}

void TestMeasureItemsPainter::viewPaintsTheMeasurementsOverItsPicture()
{
    // Far enough from the middle to lie beside the label.
    const Point start(-6, 0, 0);
    const Point end(6, 0, 0);
    const QPoint quarter = m_fixture.view->projectToScreen(Point(-4.5, 0, 0));
    const QColor before = m_fixture.view->grabPicture().pixel(quarter);
    QVERIFY(before != QColor(Qt::yellow));

    m_fixture.view->measureItemsPainter()->items().lines = { MeasureLine(start, end) };
    const QImage image = m_fixture.view->grabPicture();
    bool yellow = false;
    for (int dy = -1; dy <= 1; ++dy) {
        const QColor color = image.pixel(quarter + QPoint(0, dy));
        yellow = yellow || (color.red() > 200 && color.green() > 200 && color.blue() < 80);
    }
    QVERIFY(yellow);
}

QTEST_MAIN(TestMeasureItemsPainter)
#include "tst_measureItemsPainter.moc"
