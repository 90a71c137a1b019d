// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"
#include "xqtgl/handlers/xQGLWidget_MeasureHandler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

using namespace xqtgl;
using geometry3D::Point;

namespace {

const Rgba orange { 1.0f, 0.5f, 0.0f, 1.0f };
const Rgba purple { 0.5f, 0.0f, 1.0f, 1.0f };

/// The smallest measuring tool: it follows the pointer without a button and records it at every
/// move, as the real one does, and keeps every overlay it shows.
class ProbeMeasureHandler : public xQGLWidget_MeasureHandler
{
public:
    using xQGLWidget_MeasureHandler::xQGLWidget_MeasureHandler;

    bool hasMeasureItems() const override { return saved > 0; }
    void saveMeasureItems(xQGLView*) override { ++saved; }
    bool needsMouseTracking() const override { return true; }
    void mouse_moved(QMouseEvent* event) override
    {
        xQGLWidget_MeasureHandler::mouse_moved(event);
        m_lastMousePosition = event->pos();
    }

    bool firstHit() const { return m_firstHit; }
    const Point& firstPoint() const { return m_firstPoint; }
    double panDistance() const { return m_panDistance; }

    QList<QImage> overlays;
    int saved = 0;

protected:
    void showOverlay(const QPixmap& overlay) override
    {
        overlays.append(overlay.toImage());
        xQGLWidget_MeasureHandler::showOverlay(overlay);
    }
};

bool isDark(const QColor& color) { return color.red() + color.green() + color.blue() < 150; }

} // namespace

/// The measuring handler base on a real view of two cubes: the armed left drag with its distance
/// line, the presses that do not arm it, middle-button re-centring and panning from the press
/// camera, cursors, keys and the wheel.
class TestMeasureHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void nameAndCursor();
    void leftDragFromCubeToCubePaintsTheDistanceLine();
    void pressFarFromTheRestingPointPaintsNothing();
    void pressAfterADragPaintsNothing();
    void dragOverBackgroundPaintsNothingUntilGeometryAgain();
    void dragFromBackgroundPaintsNothing();
    void middleClickRecentresOnlyOnAHit();
    void middleDragAssignsOncePerMoveFromThePress();
    void middleDragOverBackgroundPansAboutTheMissedPoint();
    void shiftMiddleDragOrbits();
    void cursorsFollowButtonsAndShift();
    void wheelZooms();

private:
    void send(QEvent::Type type, const QPoint& position, Qt::MouseButton button,
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(
            type, position, view()->mapToGlobal(position), button, buttons, modifiers);
        QApplication::sendEvent(view(), &event);
    }
    void hover(const QPoint& p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void press(
        const QPoint& p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, p, button, button, modifiers);
    }
    void drag(
        const QPoint& p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, button, modifiers);
    }
    void release(const QPoint& p, Qt::MouseButton button)
    {
        send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    xQGLWidget* view() { return m_fixture.view.get(); }
    QPoint centreOf(int cube)
    {
        const Vector3f& c = m_fixture.scene.cubes[std::size_t(cube)].centre;
        return view()->projectToScreen(Point(c[0], c[1], c[2]));
    }

    ViewFixture m_fixture;
    ProbeMeasureHandler* m_handler = nullptr;
    QPoint m_a;
    QPoint m_b;
    const QPoint m_background { 200, 20 };
};

void TestMeasureHandler::initTestCase()
{
    m_fixture.scene.addCube({ -6, 0, 1 }, 2, orange);
    // Higher up, so that the line to it leaves its label.
    m_fixture.scene.addCube({ 6, 0, 7 }, 2, purple);
    QVERIFY(m_fixture.show());
}

void TestMeasureHandler::init()
{
    m_fixture.lookAt(Point(0, -16, 3), Point(0, 0, 1));
    m_handler = new ProbeMeasureHandler(view());
    view()->setWidgetHandler(m_handler);
    m_a = centreOf(0);
    m_b = centreOf(1);
}

void TestMeasureHandler::nameAndCursor()
{
    QCOMPARE(m_handler->name(), QString("measure"));
    QCOMPARE(view()->navigationMode(), QString("measure"));
    QCOMPARE(m_handler->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);
    QVERIFY(!m_handler->xQGLWidget_MeasureHandler::needsMouseTracking());
}

void TestMeasureHandler::leftDragFromCubeToCubePaintsTheDistanceLine()
{
    const QImage picture = view()->grabPicture();
    const QPoint probe = m_a + (m_b - m_a) / 8;
    QVERIFY(!isDark(picture.pixel(probe)));

    hover(m_a);
    press(m_a, Qt::LeftButton);
    QVERIFY(m_handler->firstHit());
    QVERIFY(m_handler->firstPoint().distance(Point(-6, 0, 1)) < 1.8);
    QCOMPARE(view()->cursor().shape(), Qt::UpArrowCursor);
    drag(m_b, Qt::LeftButton);
    QCOMPARE(m_handler->overlays.size(), 1);
    const QImage& overlay = m_handler->overlays[0];
    QCOMPARE(overlay.size(), picture.size());
    bool onTheLine = false;
    for (const QPoint& offset : { QPoint(0, 0), QPoint(0, -1), QPoint(0, 1) })
        onTheLine = onTheLine || isDark(overlay.pixel(probe + offset));
    QVERIFY(onTheLine);
    // Away from the line the snapshot shows through.
    QCOMPARE(overlay.pixel(m_a + QPoint(0, 40)), picture.pixel(m_a + QPoint(0, 40)));

    release(m_b, Qt::LeftButton);
    QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(m_handler->pressedButton(), -1);
    QCOMPARE(m_handler->pressedModifiers(), -1);
    QVERIFY(!m_handler->firstHit());
}

void TestMeasureHandler::pressFarFromTheRestingPointPaintsNothing()
{
    hover(m_a + QPoint(4, 0));
    press(m_a, Qt::LeftButton);
    QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);
    drag(m_b, Qt::LeftButton);
    release(m_b, Qt::LeftButton);
    QVERIFY(m_handler->overlays.isEmpty());

    // Within three pixels it arms.
    hover(m_a + QPoint(3, 0));
    press(m_a, Qt::LeftButton);
    drag(m_b, Qt::LeftButton);
    release(m_b, Qt::LeftButton);
    QCOMPARE(m_handler->overlays.size(), 1);
}

void TestMeasureHandler::pressAfterADragPaintsNothing()
{
    hover(m_a);
    press(m_a, Qt::LeftButton);
    drag(m_b, Qt::LeftButton);
    QCOMPARE(m_handler->overlays.size(), 1);
    // A second press before any release follows the drag.
    press(m_b, Qt::LeftButton);
    drag(m_a, Qt::LeftButton);
    release(m_a, Qt::LeftButton);
    QCOMPARE(m_handler->overlays.size(), 1);
}

void TestMeasureHandler::dragOverBackgroundPaintsNothingUntilGeometryAgain()
{
    hover(m_a);
    press(m_a, Qt::LeftButton);
    drag(m_background, Qt::LeftButton);
    QVERIFY(m_handler->overlays.isEmpty());
    drag(m_b, Qt::LeftButton);
    QCOMPARE(m_handler->overlays.size(), 1);
    release(m_b, Qt::LeftButton);
}

void TestMeasureHandler::dragFromBackgroundPaintsNothing()
{
    hover(m_background);
    press(m_background, Qt::LeftButton);
    QVERIFY(!m_handler->firstHit());
    drag(m_b, Qt::LeftButton);
    release(m_b, Qt::LeftButton);
    QVERIFY(m_handler->overlays.isEmpty());
}

void TestMeasureHandler::middleClickRecentresOnlyOnAHit()
{
    const Point poi = view()->camera()->poi();
    press(m_background, Qt::MiddleButton);
    release(m_background, Qt::MiddleButton);
    QCOMPARE(view()->camera()->poi(), poi);

    bool hit = false;
    const Point onCube = view()->pointAtPixel(m_b.x(), m_b.y(), &hit);
    QVERIFY(hit);
    press(m_b, Qt::MiddleButton);
    release(m_b, Qt::MiddleButton);
    QVERIFY(view()->camera()->poi().distance(onCube) < 1e-3);
}

void TestMeasureHandler::middleDragAssignsOncePerMoveFromThePress()
{
    const xQGLCamera before(*view()->camera());
    QSignalSpy changed(view()->camera(), &xQGLCamera::changed);
    press(m_a, Qt::MiddleButton);
    QCOMPARE(view()->cursor().shape(), Qt::SizeAllCursor);
    // The pan works at the depth of the cube under the press.
    QVERIFY(qAbs(m_handler->panDistance() - Point(-6, -1, 1).distance(before.eye())) < 1.5);
    drag(m_a + QPoint(20, 0), Qt::MiddleButton);
    QCOMPARE(changed.count(), 1);
    drag(m_a + QPoint(40, 10), Qt::MiddleButton);
    QCOMPARE(changed.count(), 2);
    QVERIFY(view()->camera()->eye() != before.eye());
    // Back at the press position the camera is the press camera again.
    drag(m_a, Qt::MiddleButton);
    QCOMPARE(changed.count(), 3);
    QVERIFY(view()->camera()->parameters() == before.parameters());
    // A drag is no click: the release does not re-centre.
    release(m_a, Qt::MiddleButton);
    QCOMPARE(view()->camera()->poi(), before.poi());
    QCOMPARE(changed.count(), 3);
}

void TestMeasureHandler::middleDragOverBackgroundPansAboutTheMissedPoint()
{
    // A horizontal line of sight never meets z = 0: the pan works at the missed point's depth.
    m_fixture.lookAt(Point(0, -16, 1), Point(0, 0, 1));
    const xQGLCamera before(*view()->camera());
    const Point missed = view()->unproject(m_background.x(), m_background.y(), 0.995);
    press(m_background, Qt::MiddleButton);
    const double depth = missed.distance(before.eye());
    QVERIFY(qAbs(m_handler->panDistance() - depth) < 1e-6 * depth);
    drag(m_background + QPoint(40, 0), Qt::MiddleButton);
    const double expected = 40.0 / ViewFixture::width * depth;
    QVERIFY(qAbs(view()->camera()->eye().x - (before.eye().x - expected)) < 1e-6 * depth);
    QCOMPARE(view()->camera()->eye().y, before.eye().y);
    release(m_background + QPoint(40, 0), Qt::MiddleButton);
}

void TestMeasureHandler::shiftMiddleDragOrbits()
{
    const xQGLCamera before(*view()->camera());
    press(m_a, Qt::MiddleButton, Qt::ShiftModifier);
    QCOMPARE(view()->cursor().shape(), Qt::BitmapCursor);
    drag(m_a + QPoint(100, 0), Qt::MiddleButton, Qt::ShiftModifier);
    const xQGLCamera* camera = view()->camera();
    // The eye circles the point of interest at its height.
    QCOMPARE(camera->poi(), before.poi());
    QVERIFY(
        qAbs(camera->eye().distance(camera->poi()) - before.eye().distance(before.poi())) < 1e-9);
    QVERIFY(qAbs(camera->eye().z - before.eye().z) < 1e-9);
    QVERIFY(camera->eye().distance(before.eye()) > 1.0);
    release(m_a + QPoint(100, 0), Qt::MiddleButton);
}

void TestMeasureHandler::cursorsFollowButtonsAndShift()
{
    press(m_a, Qt::MiddleButton);
    QCOMPARE(view()->cursor().shape(), Qt::SizeAllCursor);
    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(view(), &shiftDown);
    QCOMPARE(view()->cursor().shape(), Qt::BitmapCursor);
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(view(), &shiftUp);
    QCOMPARE(view()->cursor().shape(), Qt::SizeAllCursor);
    release(m_a, Qt::MiddleButton);
    QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);

    // Shift without the middle button changes nothing; a right press shows the handler's cursor.
    QApplication::sendEvent(view(), &shiftDown);
    QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);
    press(m_a, Qt::RightButton);
    QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);
    release(m_a, Qt::RightButton);
}

void TestMeasureHandler::wheelZooms()
{
    const double distance = view()->camera()->eye().distance(view()->camera()->poi());
    const QPoint centre(ViewFixture::width / 2, ViewFixture::height / 2);
    QWheelEvent forward(centre, view()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &forward);
    QVERIFY(
        qAbs(view()->camera()->eye().distance(view()->camera()->poi()) - 0.75 * distance) < 1e-6);

    view()->camera()->setProjection(1);
    const double height = view()->camera()->orthoHeight();
    QWheelEvent backward(centre, view()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &backward);
    QCOMPARE(view()->camera()->orthoHeight(), height * 1.2);
    view()->camera()->setProjection(0);
}

QTEST_MAIN(TestMeasureHandler)
#include "tst_measureHandler.moc"
