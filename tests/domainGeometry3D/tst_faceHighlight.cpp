// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/measure/faceHighlight.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "xqtgl/RecordingPaintDevice.h"
#include "xqtgl/ViewFixture.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QtTest>

#include <memory>

using domainGeometry3D::Surface;
using geometry3D::Point;
using xqtgl::RecordingPaintDevice;

namespace {

/// A surface of rectangles in the plane y = 0 facing the camera (x from x0 to x1, z from 0 to
/// the height), one face each, plus the extra points as one loose triangle when given.
std::unique_ptr<Surface> rectangles(
    const QVector<QPair<double, double>>& spans, double height, const QVector<Point>& extra = {})
{
    QVector<Point> points;
    QVector<int> indices;
    for (const auto& span : spans) {
        const int first = points.size();
        points << Point(span.first, 0, 0) << Point(span.second, 0, 0)
               << Point(span.second, 0, height) << Point(span.first, 0, height);
        indices << first << first + 1 << first + 2 << first << first + 2 << first + 3;
    }
    if (extra.size() == 3) {
        const int first = points.size();
        points += extra;
        indices << first << first + 1 << first + 2;
    }
    auto surface = std::make_unique<Surface>(nullptr, "s", "S");
    surface->setMesh(points, indices, {}, {}, {}, 1e-5);
    for (int f = 0; f < spans.size(); ++f)
        surface->addFace({ 2 * f, 2 * f + 1 });
    return surface;
}

} // namespace

/// The highlight of a snapped face over the 3D view: its fill, its outline, and its label with
/// length and area, where the label sits and when it is left out.
class TestFaceHighlight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.show()); }

    void init()
    {
        // Looking along +y: model x goes right, z up on the screen.
        m_fixture.lookAt(Point(0, -10, 0), Point(0, 0, 0));
    }

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void labelDecimalsFollowTheArea_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.005 m², four decimals")
            << 0.1 << 0.05 << QLocale::c() << QString::fromUtf8("L = 0.3000 m / A = 0.0050 m²");
        QTest::newRow("0.05 m², three decimals")
            << 0.25 << 0.2 << QLocale::c() << QString::fromUtf8("L = 0.900 m / A = 0.050 m²");
        QTest::newRow("2 m², two decimals")
            << 2.0 << 1.0 << QLocale::c() << QString::fromUtf8("L = 6.00 m / A = 2.00 m²");
        QTest::newRow("German decimal comma") << 2.0 << 1.0 << QLocale(QLocale::German)
                                              << QString::fromUtf8("L = 6,00 m / A = 2,00 m²");
    }

    void labelDecimalsFollowTheArea()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        auto surface = rectangles({ { 0.0, width } }, height);
        RecordingPaintDevice device;
        QPainter painter(&device);
        domainGeometry3D::paintFaceHighlight(
            view(), &painter, surface.get(), 0, Qt::red, false, Qt::magenta, 2, true);
        painter.end();
        QCOMPARE(device.texts.size(), 1);
        QCOMPARE(device.texts[0].text, text);
        QCOMPARE(device.rects.size(), 1);
        QCOMPARE(device.rects[0].color, QColor(Qt::blue));
    }

    void labelIsCentredOnAllTheSurfacesVertices()
    {
        // Face 0 left of the centre, face 1 right of it: the label of face 0 sits in the middle.
        auto surface = rectangles({ { -3.0, -2.0 }, { 2.0, 3.0 } }, 1.0);
        RecordingPaintDevice device;
        QPainter painter(&device);
        domainGeometry3D::paintFaceHighlight(
            view(), &painter, surface.get(), 0, Qt::red, false, Qt::magenta, 2, true);
        painter.end();
        QCOMPARE(device.rects.size(), 1);
        const QPointF box = device.rects[0].points.boundingRect().center();
        const QPoint middle = view()->projectToScreen(Point(0, 0, 0.5));
        const QPoint faceMiddle = view()->projectToScreen(Point(-2.5, 0, 0.5));
        QVERIFY(faceMiddle.x() < middle.x() - 20);
        QVERIFY(qAbs(box.x() - middle.x()) <= 3);
        QVERIFY(qAbs(box.y() - middle.y()) <= 3);
    }

    void labelBehindTheCameraIsLeftOutWhileTheFaceIsFilled()
    {
        // A triangle far behind the eye pulls the mean of the vertices behind the camera.
        auto surface = rectangles(
            { { 0.0, 1.0 } }, 1.0, { Point(0, -40, 0), Point(1, -40, 0), Point(0, -40, 1) });
        RecordingPaintDevice device;
        QPainter painter(&device);
        domainGeometry3D::paintFaceHighlight(
            view(), &painter, surface.get(), 0, Qt::red, true, Qt::magenta, 2, true);
        painter.end();
        QVERIFY(device.texts.isEmpty());
        QCOMPARE(device.polygons.size(), 2);
        for (const RecordingPaintDevice::Shape& polygon : device.polygons)
            QCOMPARE(polygon.fill, QColor(Qt::red));
        QCOMPARE(device.linesOf(Qt::magenta), 4);
    }

    void faceIsFilledAndOutlinedOnTheImage_data()
    {
        QTest::addColumn<bool>("outline");
        QTest::newRow("with outline") << true;
        QTest::newRow("fill only") << false;
    }

    void faceIsFilledAndOutlinedOnTheImage()
    {
        QFETCH(bool, outline);
        auto surface = rectangles({ { -1.0, 1.0 } }, 1.0);
        QImage image(xqtgl::ViewFixture::width, xqtgl::ViewFixture::height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        domainGeometry3D::paintFaceHighlight(
            view(), &painter, surface.get(), 0, Qt::red, outline, Qt::blue, 3, false);
        painter.end();
        const QPoint inside = view()->projectToScreen(Point(0, 0, 0.5));
        QCOMPARE(image.pixelColor(inside), QColor(Qt::red));
        // The bottom edge runs along z = 0.
        const QPoint onEdge = view()->projectToScreen(Point(0, 0, 0));
        QCOMPARE(image.pixelColor(onEdge) == QColor(Qt::blue), outline);
        const QPoint outside = view()->projectToScreen(Point(0, 0, 2));
        QCOMPARE(image.pixelColor(outside), QColor(Qt::white));
    }

    void faceOutsideTheListDrawsNothing_data()
    {
        QTest::addColumn<int>("face");
        QTest::newRow("at the count") << 1;
        QTest::newRow("negative") << -1;
    }

    void faceOutsideTheListDrawsNothing()
    {
        QFETCH(int, face);
        auto surface = rectangles({ { 0.0, 1.0 } }, 1.0);
        RecordingPaintDevice device;
        QPainter painter(&device);
        domainGeometry3D::paintFaceHighlight(
            view(), &painter, surface.get(), face, Qt::red, true, Qt::magenta, 2, true);
        domainGeometry3D::paintFaceHighlight(
            view(), &painter, nullptr, 0, Qt::red, true, Qt::magenta, 2, true);
        painter.end();
        QVERIFY(device.isEmpty());
    }

private:
    xqtgl::ViewFixture m_fixture;
    xqtgl::xQGLWidget* view() { return m_fixture.view.get(); }
};

QTEST_MAIN(TestFaceHighlight)
#include "tst_faceHighlight.moc"
