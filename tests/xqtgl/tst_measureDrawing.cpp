// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPaintDevice.h"
#include "ViewFixture.h"
#include "geometry/geometry3D/Face.h"
#include "xqtgl/overlays/measureDrawing.h"

#include <QtTest>

#include <memory>

using namespace xqtgl;
using geometry3D::Point;

/// The overlay drawing functions of the measuring tools, recorded on a paint device while a real
/// view supplies the projection: labels and their texts, markers, polygons with lengths and
/// angles, faces with length and area, triangles cut at the near plane.
class TestMeasureDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void distanceLabelTexts_data();
    void distanceLabelTexts();
    void labelOptionsFollowTheViewOptions();
    void distanceLineIsCentredOnALongLine();
    void distanceLabelOfCloseEndsGoesLeftOfTheLine();
    void markerIsACrossAndAWhiteCircle();
    void textLabelSitsOnItsAnchor();
    void polygonLabels_data();
    void polygonLabels();
    void areaOfAFaceUsesItsDecimals_data();
    void areaOfAFaceUsesItsDecimals();
    void faceWithoutEdgesIsOutlinedFromItsTriangles();
    void triangleBehindTheCameraIsNotFilled();
    void crossingTriangleIsFilledInFrontOnly();
    void projectedLinesSkipBadPairsAndHiddenSegments();
    void squaredPixelDistance();
    void pointInsidePlanes();

private:
    ViewFixture m_fixture;
    xQGLWidget* view() { return m_fixture.view.get(); }
};

void TestMeasureDrawing::initTestCase() { QVERIFY(m_fixture.show()); }

void TestMeasureDrawing::init()
{
    // Looking along +y: model x goes right, z up on the screen.
    m_fixture.lookAt(Point(0, -10, 0), Point(0, 0, 0));
}

void TestMeasureDrawing::distanceLabelTexts_data()
{
    QTest::addColumn<Point>("a");
    QTest::addColumn<Point>("b");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("heightMode");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");

    QTest::newRow("simple") << Point(0, 0, 0) << Point(3, 4, 0) << false << false << 2
                            << " [ 5.00 ] ";
    QTest::newRow("precision") << Point(0, 0, 0) << Point(3, 4, 0) << false << false << 3
                               << " [ 5.000 ] ";
    QTest::newRow("slope") << Point(0, 0, 0) << Point(3, 0, 4) << true << false << 2
                           << QString(" [ 5.00 ] \n [ dx 3.00 / dy 0.00 / dz 4.00 / ")
            + QChar(0x2222) + " 53.13°] ";
    QTest::newRow("downward slope is positive")
        << Point(3, 0, 4) << Point(0, 0, 0) << true << false << 2
        << QString(" [ 5.00 ] \n [ dx -3.00 / dy 0.00 / dz -4.00 / ") + QChar(0x2222) + " 53.13°] ";
    QTest::newRow("short distance has no angle")
        << Point(1, 1, 1) << Point(1.04, 1, 1) << true << false << 2
        << " [ 0.04 ] \n [ dx 0.04 / dy 0.00 / dz 0.00 ] ";
    QTest::newRow("height mode") << Point(0, 0, 0) << Point(3, 0, 4) << true << true << 2
                                 << " [ 5.00 ] \n [ dh 3.00 / dz 4.00 ] ";
}

void TestMeasureDrawing::distanceLabelTexts()
{
    QFETCH(Point, a);
    QFETCH(Point, b);
    QFETCH(bool, extended);
    QFETCH(bool, heightMode);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(distanceLabelText(a, b, extended, { precision, heightMode }), text);
}

void TestMeasureDrawing::labelOptionsFollowTheViewOptions()
{
    xQGLWidgetOptions options;
    DistanceLabelOptions labels = distanceLabelOptions(options);
    QCOMPARE(labels.precision, 2);
    QVERIFY(!labels.heightMode);
    options.setDecimalPlaces(4);
    options.setHorizontal(true);
    labels = distanceLabelOptions(options);
    QCOMPARE(labels.precision, 4);
    QVERIFY(labels.heightMode);
}

void TestMeasureDrawing::distanceLineIsCentredOnALongLine()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    drawDistanceLine(&painter, Qt::red, QPoint(50, 100), Point(0, 0, 0), QPoint(350, 100),
        Point(10, 0, 0), false, {});
    painter.end();
    QCOMPARE(device.lines.size(), 1);
    QCOMPARE(device.lines[0].color, QColor(Qt::red));
    QCOMPARE(device.lines[0].width, 2.0);
    QCOMPARE(device.rects.size(), 1);
    const QRectF box = device.rects[0].points.boundingRect();
    QVERIFY2(qAbs(box.center().x() - 200) <= 4, qPrintable(QString::number(box.center().x())));
    QVERIFY(device.hasText("10.00"));
}

void TestMeasureDrawing::distanceLabelOfCloseEndsGoesLeftOfTheLine()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    drawDistanceLine(&painter, Qt::red, QPoint(200, 100), Point(0, 0, 0), QPoint(203, 102),
        Point(0.01, 0, 0), true, {});
    painter.end();
    QCOMPARE(device.rects.size(), 1);
    const QRectF box = device.rects[0].points.boundingRect();
    QVERIFY2(box.center().x() < 200 - box.width() / 4, qPrintable(QString::number(box.left())));
}

void TestMeasureDrawing::markerIsACrossAndAWhiteCircle()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    drawPointMarker(&painter, QPoint(100, 80), Qt::blue);
    QCOMPARE(painter.pen().color(), QColor(Qt::white));
    QCOMPARE(painter.pen().widthF(), 0.0);
    painter.end();
    QCOMPARE(device.linesOf(Qt::blue), 4);
    for (const RecordingPaintDevice::Line& line : device.lines) {
        QCOMPARE(line.line.p1(), QPointF(100, 80));
        QCOMPARE(qAbs(line.line.dx()), 5.0);
        QCOMPARE(qAbs(line.line.dy()), 5.0);
    }
    QCOMPARE(device.ellipses.size(), 1);
    QCOMPARE(device.ellipses[0].color, QColor(Qt::white));
    QCOMPARE(device.ellipses[0].points.boundingRect().center(), QPointF(100, 80));
}

void TestMeasureDrawing::textLabelSitsOnItsAnchor()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    drawTextLabel(&painter, QPoint(100, 80), QPoint(-5, -5), "label", 8, Qt::blue);
    painter.end();
    QCOMPARE(device.rects.size(), 1);
    const QRectF box = device.rects[0].points.boundingRect();
    QVERIFY(qAbs(box.left() - 95) <= 1);
    QVERIFY(qAbs(box.bottom() - 75) <= 1);
    QCOMPARE(device.rects[0].color, QColor(Qt::blue));
    QCOMPARE(device.rects[0].fill, QColor(250, 250, 250));
    QVERIFY(device.hasText("label"));
}

void TestMeasureDrawing::polygonLabels_data()
{
    QTest::addColumn<QVector<Point>>("points");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("lengths");
    QTest::addColumn<QStringList>("angles");

    QTest::newRow("open polyline with a right angle") << QVector<Point> { { -2, 0, 0 }, { 0, 0, 0 },
        { 0, 0, 2 } } << false << 2 << QStringList { "< 90.00°" };
    QTest::newRow("closed triangle") << QVector<Point> { { 0, 0, 0 }, { 2, 0, 0 },
        { 0, 0, 2 } } << true << 3 << QStringList { "< 90.00°", "< 45.00°", "< 45.00°" };
    QTest::newRow("straight continuation") << QVector<Point> { { -2, 0, 0 }, { 0, 0, 0 },
        { 2, 0, 0 } } << false << 2 << QStringList {};
}

void TestMeasureDrawing::polygonLabels()
{
    QFETCH(QVector<Point>, points);
    QFETCH(bool, closed);
    QFETCH(int, lengths);
    QFETCH(QStringList, angles);
    QLocale::setDefault(QLocale::c());

    RecordingPaintDevice device;
    QPainter painter(&device);
    drawMeasurePolygon(view(), &painter, points, true, closed, Qt::magenta, 2);
    painter.end();
    QCOMPARE(device.textsWith(" m"), lengths);
    QStringList drawnAngles;
    for (const RecordingPaintDevice::Text& text : device.texts) {
        if (text.text.startsWith('<'))
            drawnAngles << text.text;
    }
    drawnAngles.sort();
    angles.sort();
    QCOMPARE(drawnAngles, angles);
    QCOMPARE(device.ellipses.size(), points.size());
    QCOMPARE(device.polygons.size(), 1);
    QCOMPARE(device.polygons[0].open, !closed);

    // Without labels only the outline and the markers.
    device.clear();
    painter.begin(&device);
    drawMeasurePolygon(view(), &painter, points, false, closed, Qt::magenta, 2);
    painter.end();
    QVERIFY(device.texts.isEmpty());
    QCOMPARE(device.ellipses.size(), points.size());
}

void TestMeasureDrawing::areaOfAFaceUsesItsDecimals_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("text");
    // Right triangles with legs 0.5 and the height, in the plane y = 0.
    QTest::newRow("area 0.05, three decimals") << 0.2 << "L = 1.239 m / A = 0.050 m²";
    QTest::newRow("area 0.005, four decimals") << 0.02 << "L = 1.0204 m / A = 0.0050 m²";
    QTest::newRow("area 0.5, two decimals") << 2.0 << "L = 4.56 m / A = 0.50 m²";
}

void TestMeasureDrawing::areaOfAFaceUsesItsDecimals()
{
    QFETCH(double, height);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale::c());
    geometry3D::Face face;
    face.setGeometry({ { 0, 0, 0 }, { 0.5, 0, 0 }, { 0, 0, height } }, { { 0, 1, 2 } });
    face.computeBoundaryEdges();

    RecordingPaintDevice device;
    QPainter painter(&device);
    drawMeasureArea(view(), &painter, &face, QColor(255, 0, 0, 100), true, Qt::magenta, 2, true);
    painter.end();
    QCOMPARE(device.texts.size(), 1);
    QCOMPARE(device.texts[0].text, text);
    QCOMPARE(device.polygons.size(), 1);
    QCOMPARE(device.linesOf(Qt::magenta), 3);
}

void TestMeasureDrawing::faceWithoutEdgesIsOutlinedFromItsTriangles()
{
    // Two triangles of a square: the diagonal is inner, four edges remain.
    geometry3D::Face face;
    face.setGeometry(
        { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 0, 1 }, { 0, 0, 1 } }, { { 0, 1, 2 }, { 0, 2, 3 } });
    QVERIFY(face.edges.isEmpty());
    RecordingPaintDevice device;
    QPainter painter(&device);
    drawMeasureArea(view(), &painter, &face, QColor(255, 0, 0, 100), true, Qt::magenta, 2, false);
    painter.end();
    QCOMPARE(device.linesOf(Qt::magenta), 4);
    QVERIFY(device.texts.isEmpty());
    QCOMPARE(device.polygons.size(), 2);

    device.clear();
    painter.begin(&device);
    drawMeasureArea(view(), &painter, nullptr, Qt::red, true, Qt::magenta, 2, true);
    painter.end();
    QVERIFY(device.isEmpty());
}

void TestMeasureDrawing::triangleBehindTheCameraIsNotFilled()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    fillProjectedTriangles(view(), &painter, { { -1, -20, 0 }, { 1, -20, 0 }, { 0, -20, 1 } },
        { { 0, 1, 2 } }, Qt::red);
    painter.end();
    QVERIFY(device.polygons.isEmpty());
}

void TestMeasureDrawing::crossingTriangleIsFilledInFrontOnly()
{
    const QVector<Point> points { { 0, -20, 0 }, { 1, 0, 0 }, { -1, 0, 0 } };
    RecordingPaintDevice device;
    QPainter painter(&device);
    fillProjectedTriangles(view(), &painter, points, { { 0, 1, 2 } }, Qt::red);
    painter.end();
    QVERIFY(!device.polygons.isEmpty());
    const QPointF behind = view()->projectToScreen(points[0]);
    const QPointF front = view()->projectToScreen(points[1]);
    bool reachesFront = false;
    for (const RecordingPaintDevice::Shape& polygon : device.polygons) {
        QCOMPARE(polygon.fill, QColor(Qt::red));
        for (const QPointF& corner : polygon.points) {
            QVERIFY(corner != behind);
            reachesFront = reachesFront || corner == front;
        }
    }
    QVERIFY(reachesFront);
}

void TestMeasureDrawing::projectedLinesSkipBadPairsAndHiddenSegments()
{
    const QVector<Point> points { { 0, 0, 0 }, { 1, 0, 0 }, { 0, -20, 0 }, { 1, -20, 0 } };
    RecordingPaintDevice device;
    QPainter painter(&device);
    drawProjectedLines(
        view(), &painter, points, { { 0, 1 }, { 2, 3 }, { 1, 4 }, { -1, 0 } }, Qt::green, 3);
    painter.end();
    QCOMPARE(device.lines.size(), 1);
    QCOMPARE(device.lines[0].width, 3.0);
    QCOMPARE(device.lines[0].line.p1(), QPointF(view()->projectToScreen(points[0])));
}

void TestMeasureDrawing::squaredPixelDistance()
{
    QCOMPARE(xqtgl::squaredPixelDistance(QPoint(1, 2), QPoint(4, 6)), 25);
    QCOMPARE(xqtgl::squaredPixelDistance(QPoint(4, 6), QPoint(4, 6)), 0);
}

void TestMeasureDrawing::pointInsidePlanes()
{
    QVERIFY(!isPointInsidePlanes({}, Point(0, 0, 0), 1e-5));
    // Inside is behind every plane: below z = 1 and left of x = 2.
    const QList<geometry3D::Plane> planes { geometry3D::Plane(Point(0, 0, 1), 1.0),
        geometry3D::Plane(Point(1, 0, 0), 2.0) };
    QVERIFY(isPointInsidePlanes(planes, Point(0, 0, 0), 1e-5));
    QVERIFY(isPointInsidePlanes(planes, Point(2, 0, 1), 1e-5));
    QVERIFY(!isPointInsidePlanes(planes, Point(0, 0, 1.1), 1e-5));
    QVERIFY(!isPointInsidePlanes(planes, Point(2.1, 0, 0), 1e-5));
}

QTEST_MAIN(TestMeasureDrawing)
#include "tst_measureDrawing.moc"
