// SPDX-License-Identifier: GPL-3.0-or-later
// The view's navigation modes and its handlers on a drawn scene of boxes.
#include "ViewFixture.h"
#include "basic/MessageService.h"
#include "xqtgl/handlers/xQGLWidget_LookAroundHandler.h"
#include "xqtgl/handlers/xQGLWidget_OrbitHandler.h"
#include "xqtgl/handlers/xQGLWidget_PanHandler.h"
#include "xqtgl/handlers/xQGLWidget_SelectHandler.h"
#include "xqtgl/handlers/xQGLWidget_WalkHandler.h"
#include "xqtgl/handlers/xQGLWidget_ZoomHandler.h"
#include "xqtgl/painters/IPainter.h"
#include "xqtgl/painters/ZoomPostPainter.h"
#include "xqtgl/view/visualisationMode.h"
#include "xqtgl/view/xQGLDelegate.h"

#include <QtTest>

using namespace xqtgl;
using geometry3D::Point;

namespace {

constexpr Rgba blue { 0.2f, 0.3f, 0.9f, 1.0f };
constexpr Rgba red { 0.9f, 0.2f, 0.2f, 1.0f };
constexpr int unselectEverything = 6;

/// Takes every click for itself.
class GreedyPainter : public IPainter
{
public:
    void paint(xQGLWidget*, QPainter*) override { }
    int mouseClicked(int& result, int, int, int, int, int, bool, bool) override
    {
        ++clicks;
        result = -1;
        return 0;
    }
    int clicks = 0;
};

} // namespace

class TestNavigationHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsInOrbitModeWithoutAnnouncing();
    void modeSlotKeepsTheRunningHandler();
    void modeSlotsInstallTheirHandler_data();
    void modeSlotsInstallTheirHandler();
    void oneRepaintChainPerView();
    void cameraChangeRepaintsOnce();

    void selectClickPicksTheBox_data();
    void selectClickPicksTheBox();
    void selectDragRightDownTakesWhatLiesInside();
    void selectDragLeftUpTakesWhatItTouches();
    void selectDragDrawsTheRubberBandIntoTheFrame_data();
    void selectDragDrawsTheRubberBandIntoTheFrame();
    void selectModifiersCountAtThePress();
    void selectEndsTheVisualisationModeFirst();
    void selectRightClickMovesThePointOfInterest();
    void selectRightClickTakenByAPostPainter();

    void zoomZoneStartsADrag_data();
    void zoomZoneStartsADrag();
    void zoomIndicatorLivesWithTheHandler();
    void zoomTargetFallsBackToSampleHits();
    void zoomRectangleOnNothingStepsTowardsTheCentre();
    void zoomRectangleFramesTheHitUnderThePress();
    void zoomClickMovesThePointOfInterest();
    void wheelStepsAQuarterTowardsTheCursor();
    void wheelWithoutTurnDoesNothing();
    void orthographicWheelScalesTheHeight();

    void orbitSkipsMovesOnTheLastStep();
    void orbitClickRecentresOnAHit();
    void orbitArrowKeysStepSixTimes_data();
    void orbitArrowKeysStepSixTimes();
    void walkMovesAThirtiethPerTick();
    void walkWithControlAtThePressNeverWalks();
    void walkKeysRaiseAndLower();
    void lookAroundIgnoresTheRightButton();
    void panWithControlLooksAround();

private:
    xQGLWidget* view() { return m_fixture.view.get(); }
    /// Places the cursor, then sends the event there, as the handlers read the cursor.
    void send(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QCursor::setPos(view()->mapToGlobal(p));
        QMouseEvent event(type, p, view()->mapToGlobal(p), button, buttons, modifiers);
        QApplication::sendEvent(view(), &event);
    }
    void press(const QPoint& p, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, p, button, button, modifiers);
    }
    void move(const QPoint& p, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, button, modifiers);
    }
    void release(const QPoint& p, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, p, button, Qt::NoButton, modifiers);
    }
    void wheel(const QPoint& p, int delta)
    {
        QCursor::setPos(view()->mapToGlobal(p));
        QWheelEvent event(p, view()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &event);
    }
    void key(int k)
    {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
    }
    QPoint centreOf(std::uint32_t entry)
    {
        const Vector3f& c = m_fixture.scene.cubes[entry - 1].centre;
        return view()->projectToScreen(Point(c[0], c[1], c[2]));
    }
    /// Where the line of sight through the box's centre meets its front face (y = -1); picks
    /// land within a pixel of it.
    Point frontHit(std::uint32_t entry) const
    {
        const Vector3f& c = m_fixture.scene.cubes[entry - 1].centre;
        const Point eye = m_fixture.view->camera()->eye();
        const Point centre(c[0], c[1], c[2]);
        return eye + (centre - eye) * ((-1.0 - eye.y) / (centre.y - eye.y));
    }
    double eyeDistance() const
    {
        const xQGLCamera* camera = m_fixture.view->camera();
        return camera->eye().distance(camera->poi());
    }

    ViewFixture m_fixture;
    std::uint32_t m_left = 0;
    std::uint32_t m_right = 0;
    const QPoint m_background { 200, 20 };
};

void TestNavigationHandlers::initTestCase()
{
    m_left = m_fixture.scene.addCube({ -3, 0, 1 }, 2, blue);
    m_right = m_fixture.scene.addCube({ 3, 0, 1 }, 2, red);
    QVERIFY(m_fixture.show());
    // Only the boxes are drawn, so that background pixels miss.
    view()->options()->setDrawGrid(false);
    view()->options()->setDrawOrigin(false);
    // The handlers read the cursor; the display must let tests place it.
    QCursor::setPos(view()->mapToGlobal(QPoint(10, 20)));
    QCOMPARE(view()->mapFromGlobal(QCursor::pos()), QPoint(10, 20));
}

void TestNavigationHandlers::init()
{
    m_fixture.lookAt(Point(0, -14, 3), Point(0, 0, 1));
    m_fixture.scene.clearCalls();
    setVisualisationMode(0);
}

void TestNavigationHandlers::cleanup() { view()->set_mode_orbit(); }

void TestNavigationHandlers::startsInOrbitModeWithoutAnnouncing()
{
    xQGLWidget fresh;
    QCOMPARE(fresh.navigationMode(), QStringLiteral("orbit"));
    QVERIFY(fresh.currentHandler());
    // Stored directly: no mode switch took place, so cursor and tracking are untouched.
    QCOMPARE(fresh.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!fresh.hasMouseTracking());
    QCOMPARE(fresh.orbitPixelStep(), 2.0);
    auto* orbit = qobject_cast<xQGLWidget_OrbitHandler*>(fresh.currentHandler());
    QVERIFY(orbit);
    QCOMPARE(orbit->orbitStep(), 2.0);
}

void TestNavigationHandlers::modeSlotKeepsTheRunningHandler()
{
    QSignalSpy modes(view(), &xQGLWidget::navigationModeChanged);
    QPointer<xQGLWidgetHandler> orbit = view()->currentHandler();
    view()->set_mode_orbit();
    QCOMPARE(view()->currentHandler(), orbit.data());
    QCOMPARE(modes.count(), 0);

    view()->set_mode_select();
    QVERIFY(!orbit);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.at(0).at(0).toString(), QStringLiteral("select"));

    view()->set_mode_orbit();
    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.at(1).at(0).toString(), QStringLiteral("orbit"));
    auto* newOrbit = qobject_cast<xQGLWidget_OrbitHandler*>(view()->currentHandler());
    QVERIFY(newOrbit);
    QCOMPARE(newOrbit->orbitStep(), 2.0);
}

void TestNavigationHandlers::modeSlotsInstallTheirHandler_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("className");
    QTest::newRow("zoom") << "set_mode_zoom"
                          << "zoom"
                          << "xqtgl::xQGLWidget_ZoomHandler";
    QTest::newRow("select") << "set_mode_select"
                            << "select"
                            << "xqtgl::xQGLWidget_SelectHandler";
    QTest::newRow("walk") << "set_mode_walk"
                          << "walk"
                          << "xqtgl::xQGLWidget_WalkHandler";
    QTest::newRow("pan") << "set_mode_pan"
                         << "pan"
                         << "xqtgl::xQGLWidget_PanHandler";
    QTest::newRow("lookaround") << "set_mode_lookaround"
                                << "lookaround"
                                << "xqtgl::xQGLWidget_LookAroundHandler";
}

void TestNavigationHandlers::modeSlotsInstallTheirHandler()
{
    QFETCH(QString, slot);
    QFETCH(QString, mode);
    QFETCH(QString, className);
    QSignalSpy modes(view(), &xQGLWidget::navigationModeChanged);
    QVERIFY(QMetaObject::invokeMethod(view(), slot.toLatin1().constData()));
    QCOMPARE(view()->navigationMode(), mode);
    QCOMPARE(QString(view()->currentHandler()->metaObject()->className()), className);
    QCOMPARE(modes.count(), 1);
    xQGLWidgetHandler* installed = view()->currentHandler();
    QVERIFY(QMetaObject::invokeMethod(view(), slot.toLatin1().constData()));
    QCOMPARE(view()->currentHandler(), installed);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(view()->cursor().shape(), installed->cursor().shape());
}

void TestNavigationHandlers::oneRepaintChainPerView()
{
    xQGLWidget other;
    QVERIFY(!other.repaintTimer());
    other.invalidateWidget();
    const QTimer* timer = other.repaintTimer();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 16);
    other.invalidateWidget();
    QCOMPARE(other.repaintTimer(), timer);
    int running = 0;
    for (const QTimer* child : other.findChildren<QTimer*>())
        running += child->isActive() ? 1 : 0;
    QCOMPARE(running, 1);
}

void TestNavigationHandlers::cameraChangeRepaintsOnce()
{
    QVERIFY(view()->delegate());
    m_fixture.scene.clearCalls();
    view()->camera()->setEye(Point(1, -14, 3));
    QCOMPARE(m_fixture.scene.drawSceneCount, 1);
    // While the relay is busy a change is dropped.
    view()->delegate()->setBusy(true);
    view()->camera()->setEye(Point(2, -14, 3));
    QCOMPARE(m_fixture.scene.drawSceneCount, 1);
    view()->delegate()->setBusy(false);
    view()->delegate()->repaintWidget();
    QCOMPARE(m_fixture.scene.drawSceneCount, 2);
}

void TestNavigationHandlers::selectClickPicksTheBox_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("mode");
    QTest::newRow("plain click replaces") << int(Qt::NoModifier) << 0;
    QTest::newRow("Control toggles") << int(Qt::ControlModifier) << 1;
}

void TestNavigationHandlers::selectClickPicksTheBox()
{
    QFETCH(int, modifiers);
    QFETCH(int, mode);
    view()->set_mode_select();
    const QPoint p = centreOf(m_right);
    press(p, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    // Within 5 pixels it is still a click.
    move(p + QPoint(3, 4), Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    release(p + QPoint(3, 4), Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    const auto& calls = m_fixture.scene.selectEntriesCalls;
    QCOMPARE(calls.size(), std::size_t(1));
    QCOMPARE(calls[0].entries, std::vector<std::uint32_t>({ m_right }));
    QCOMPARE(calls[0].mode, mode);
    QVERIFY(m_fixture.scene.frustumCalls.empty());
    const auto& actions = m_fixture.scene.selectionActions;
    QCOMPARE(actions.size(), std::size_t(mode == 0 ? 1 : 0));
}

void TestNavigationHandlers::selectDragRightDownTakesWhatLiesInside()
{
    view()->set_mode_select();
    const QPoint a = centreOf(m_left);
    press(a - QPoint(60, 60));
    move(a + QPoint(60, 60));
    auto* handler = qobject_cast<xQGLWidget_SelectHandler*>(view()->currentHandler());
    QVERIFY(handler->isDragged());
    QCOMPARE(handler->endPosition(), a + QPoint(60, 60));
    release(a + QPoint(60, 60));
    QVERIFY(!handler->isDragged());
    QCOMPARE(m_fixture.scene.frustumCalls.size(), std::size_t(1));
    QVERIFY(m_fixture.scene.selectEntriesCalls.empty());
    // Replacing: the selection was cleared first.
    QCOMPARE(m_fixture.scene.selectionActions, std::vector<int>({ unselectEverything }));

    // Control adds: nothing is cleared.
    m_fixture.scene.clearCalls();
    press(a - QPoint(60, 60), Qt::LeftButton, Qt::ControlModifier);
    move(a + QPoint(60, 60), Qt::LeftButton, Qt::ControlModifier);
    release(a + QPoint(60, 60), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(m_fixture.scene.frustumCalls.size(), std::size_t(1));
    QVERIFY(m_fixture.scene.selectionActions.empty());
}

void TestNavigationHandlers::selectDragLeftUpTakesWhatItTouches()
{
    view()->set_mode_select();
    // From right of the left box's centre to its left half: the rectangle only touches it.
    const QPoint a = centreOf(m_left);
    press(a + QPoint(5, 10));
    move(a - QPoint(30, 10));
    release(a - QPoint(30, 10));
    const auto& calls = m_fixture.scene.selectEntriesCalls;
    QCOMPARE(calls.size(), std::size_t(1));
    QCOMPARE(calls[0].entries, std::vector<std::uint32_t>({ m_left }));
    QCOMPARE(calls[0].mode, 0);
    QVERIFY(m_fixture.scene.frustumCalls.empty());
}

void TestNavigationHandlers::selectDragDrawsTheRubberBandIntoTheFrame_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("cullBackFaces");

    // Both drags span x 150..250 and y 10..50.
    const QColor green(0, 255, 0);
    const QColor yellow(255, 255, 0);
    const QColor lightGreen = QColor::fromRgbF(0.5, 0.7, 0.5);
    const QColor lightYellow = QColor::fromRgbF(0.7, 0.7, 0.5);
    QTest::newRow("right and down")
        << QPoint(150, 10) << QPoint(250, 50) << green << lightGreen << 0;
    QTest::newRow("left and up") << QPoint(250, 50) << QPoint(150, 10) << yellow << lightYellow
                                 << 0;
    QTest::newRow("back faces culled")
        << QPoint(150, 10) << QPoint(250, 50) << green << lightGreen << 1;
}

void TestNavigationHandlers::selectDragDrawsTheRubberBandIntoTheFrame()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QColor, outline);
    QFETCH(QColor, fill);
    QFETCH(int, cullBackFaces);

    view()->set_mode_select();
    m_fixture.backend.setCullBackFaces(cullBackFaces);
    const QPoint inside(200, 30);
    const QColor before = view()->grabPicture().pixelColor(inside);
    press(from);
    move(to);
    // A frame drawn during the drag holds the band, whatever the frozen frame showed.
    const QImage during = view()->grabPicture();
    release(to);
    const QImage after = view()->grabPicture();
    m_fixture.backend.setCullBackFaces(0);

    // The outline is two pixels wide, inside the rectangle.
    for (const QPoint& border :
        { QPoint(150, 30), QPoint(151, 30), QPoint(249, 30), QPoint(200, 10), QPoint(200, 49) })
        QCOMPARE(during.pixelColor(border), outline);
    QCOMPARE(during.pixelColor(152, 30), during.pixelColor(inside));
    QCOMPARE(during.pixelColor(250, 30), before);
    QCOMPARE(during.pixelColor(200, 50), before);
    // Half of the fill over what was there.
    const QColor shown = during.pixelColor(inside);
    const auto blended = [](double a, double b) { return qRound(255 * (a + b) / 2); };
    QVERIFY(qAbs(shown.red() - blended(fill.redF(), before.redF())) <= 2);
    QVERIFY(qAbs(shown.green() - blended(fill.greenF(), before.greenF())) <= 2);
    QVERIFY(qAbs(shown.blue() - blended(fill.blueF(), before.blueF())) <= 2);
    QCOMPARE(after.pixelColor(inside), before);
    QCOMPARE(after.pixelColor(150, 30), before);
}

void TestNavigationHandlers::selectModifiersCountAtThePress()
{
    view()->set_mode_select();
    const QPoint p = centreOf(m_left);
    press(p);
    release(p, Qt::LeftButton, Qt::ControlModifier);
    const auto& calls = m_fixture.scene.selectEntriesCalls;
    QCOMPARE(calls.size(), std::size_t(1));
    QCOMPARE(calls[0].mode, 0);
    // Shift at the press selects parts, not their composites.
    m_fixture.scene.clearCalls();
    press(p, Qt::LeftButton, Qt::ShiftModifier);
    release(p);
    QCOMPARE(calls.size(), std::size_t(1));
    QVERIFY(!calls[0].compositeAware);
    m_fixture.scene.clearCalls();
    press(p);
    release(p, Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(calls[0].compositeAware);
}

void TestNavigationHandlers::selectEndsTheVisualisationModeFirst()
{
    view()->set_mode_select();
    setVisualisationMode(2);
    QSignalSpy messages(&basic::visualizationMessageService(), &basic::MessageService::message);
    const QPoint p = centreOf(m_left);
    press(p);
    release(p);
    QCOMPARE(visualisationMode(), 0);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("visModeChanged"));
    // unselectAll (5) before the click's own clearing (6), then the pick.
    QCOMPARE(m_fixture.scene.selectionActions, std::vector<int>({ 5, unselectEverything }));
    QCOMPARE(m_fixture.scene.selectEntriesCalls.size(), std::size_t(1));
}

void TestNavigationHandlers::selectRightClickMovesThePointOfInterest()
{
    view()->set_mode_select();
    const Point poi = view()->camera()->poi();
    press(m_background, Qt::RightButton);
    release(m_background, Qt::RightButton);
    QCOMPARE(view()->camera()->poi(), poi);

    const QPoint p = centreOf(m_right);
    press(p, Qt::RightButton);
    release(p, Qt::RightButton);
    // The front face of the right box, at y = -1.
    QVERIFY(view()->camera()->poi().distance(frontHit(m_right)) < 0.1);
    QVERIFY(m_fixture.scene.selectEntriesCalls.empty());
}

void TestNavigationHandlers::selectRightClickTakenByAPostPainter()
{
    view()->set_mode_select();
    GreedyPainter painter;
    view()->addPostPainter(&painter);
    const Point poi = view()->camera()->poi();
    const QPoint p = centreOf(m_right);
    press(p, Qt::RightButton);
    release(p, Qt::RightButton);
    view()->removePostPainter(&painter);
    QCOMPARE(painter.clicks, 1);
    QCOMPARE(view()->camera()->poi(), poi);
}

void TestNavigationHandlers::zoomZoneStartsADrag_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("zoomDrag");
    QTest::newRow("inside at 63") << 63 << true;
    QTest::newRow("outside at 64") << 64 << false;
}

void TestNavigationHandlers::zoomZoneStartsADrag()
{
    QFETCH(int, x);
    QFETCH(bool, zoomDrag);
    view()->set_mode_zoom();
    auto* handler = qobject_cast<xQGLWidget_ZoomHandler*>(view()->currentHandler());
    const QPoint p(x, ViewFixture::height / 2 + 63);
    const double distance = eyeDistance();
    press(p);
    QCOMPARE(handler->isZoomDrag(), zoomDrag);
    // Upwards by a fifth of the height zooms in by a quarter of the distance.
    move(p - QPoint(0, ViewFixture::height / 5));
    if (zoomDrag)
        QVERIFY(qAbs(eyeDistance() - 0.75 * distance) < 1e-6);
    else
        QVERIFY(handler->isDragged());
    move(p);
    release(p);
    QVERIFY(!handler->isZoomDrag());
}

void TestNavigationHandlers::zoomIndicatorLivesWithTheHandler()
{
    view()->set_mode_zoom();
    auto* handler = qobject_cast<xQGLWidget_ZoomHandler*>(view()->currentHandler());
    IPainter* indicator = const_cast<ZoomPostPainter*>(handler->zoomIndicator());
    QVERIFY(view()->getPostPainterList().contains(indicator));
    view()->set_mode_orbit();
    QVERIFY(!view()->getPostPainterList().contains(indicator));
}

void TestNavigationHandlers::zoomTargetFallsBackToSampleHits()
{
    view()->set_mode_zoom();
    auto* handler = qobject_cast<xQGLWidget_ZoomHandler*>(view()->currentHandler());
    // Between the boxes nothing is drawn; the samples to both sides reach the boxes.
    const QPoint between = (centreOf(m_left) + centreOf(m_right)) / 2;
    bool hit = true;
    view()->pointAtPixel(between.x(), between.y(), &hit);
    QVERIFY(!hit);
    const int X = (centreOf(m_right).x() - between.x());
    const std::optional<Point> target = handler->zoomTarget(between, X, 10);
    QVERIFY(target.has_value());
    // Both boxes are hit alike, so their mean lies on the centre ray near x = 0.
    QVERIFY2(qAbs(target->x) < 0.3, qPrintable(QString::number(target->x)));
    QVERIFY(target->y > -3.0 && target->y < 1.0);

    // Far from everything: no target.
    QVERIFY(!handler->zoomTarget(m_background, 10, 5).has_value());
}

void TestNavigationHandlers::zoomRectangleOnNothingStepsTowardsTheCentre()
{
    view()->set_mode_zoom();
    const double distance = eyeDistance();
    const QPoint a(200, 12);
    press(a);
    move(a + QPoint(8, 6));
    release(a + QPoint(8, 6));
    // zoomTowardsPixel: a quarter of the way towards the point under the press pixel.
    const Point eye = view()->camera()->eye();
    QVERIFY(eye.distance(Point(0, -14, 3)) > 0.2 * distance);
    QVERIFY(eye.y > -14.0);
}

void TestNavigationHandlers::zoomRectangleFramesTheHitUnderThePress()
{
    view()->set_mode_zoom();
    const QPoint p = centreOf(m_right);
    const Point target = frontHit(m_right);
    const double distance = view()->camera()->eye().distance(target);
    press(p);
    move(p + QPoint(30, 20));
    release(p + QPoint(30, 20));
    // The small rectangle about the hit is framed: the hit becomes the point of interest and the
    // eye comes much closer to it.
    QVERIFY(view()->camera()->poi().distance(target) < 0.1);
    QVERIFY(view()->camera()->eye().distance(target) < 0.5 * distance);
}

void TestNavigationHandlers::zoomClickMovesThePointOfInterest()
{
    view()->set_mode_zoom();
    const Point eye = view()->camera()->eye();
    press(centreOf(m_left));
    release(centreOf(m_left));
    QVERIFY(view()->camera()->poi().distance(frontHit(m_left)) < 0.1);
    QCOMPARE(view()->camera()->eye(), eye);
}

void TestNavigationHandlers::wheelStepsAQuarterTowardsTheCursor()
{
    view()->set_mode_select();
    const double distance = eyeDistance();
    const QPoint centre(ViewFixture::width / 2, ViewFixture::height / 2);
    // The event's own position is ignored: the cursor counts.
    QCursor::setPos(view()->mapToGlobal(centre));
    QWheelEvent event(QPointF(5, 5), QPointF(view()->mapToGlobal(QPoint(5, 5))), QPoint(),
        QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &event);
    QVERIFY(qAbs(eyeDistance() - 0.75 * distance) < 1e-6);
    QVERIFY(view()->camera()->poi().distance(Point(0, 0, 1)) < 1e-6);
    // Only the sign counts: a quarter back out.
    wheel(centre, -1);
    QVERIFY(qAbs(eyeDistance() - 1.25 * 0.75 * distance) < 1e-6);
}

void TestNavigationHandlers::wheelWithoutTurnDoesNothing()
{
    const xQGLCamera before(*view()->camera());
    QSignalSpy changes(view()->camera(), &xQGLCamera::changed);
    wheel(QPoint(50, 50), 0);
    QCOMPARE(changes.count(), 0);
    QVERIFY(*view()->camera() == before);
}

void TestNavigationHandlers::orthographicWheelScalesTheHeight()
{
    view()->set_mode_pan();
    view()->camera()->setProjection(1);
    view()->camera()->setOrthoHeight(10.0);
    wheel(QPoint(50, 50), -120);
    QVERIFY(qAbs(view()->camera()->orthoHeight() - 12.0) < 1e-9);
    wheel(QPoint(50, 50), 120);
    wheel(QPoint(50, 50), 120);
    QVERIFY(qAbs(view()->camera()->orthoHeight() - 10.0 / 1.2) < 1e-9);
    view()->camera()->setProjection(0);
}

void TestNavigationHandlers::orbitSkipsMovesOnTheLastStep()
{
    const QPoint p(200, 150);
    // An earlier drag that ended on step index 0.
    xQGLWidget_OrbitHandler::setLastStepIndex(0);
    const xQGLCamera before(*view()->camera());
    press(p);
    move(p + QPoint(1, 0));
    QVERIFY(*view()->camera() == before);
    // Crossing to the next 2-pixel step orbits.
    move(p + QPoint(4, 0));
    QCOMPARE(xQGLWidget_OrbitHandler::lastStepIndex(), 2);
    QVERIFY(view()->camera()->eye().distance(before.eye()) > 1e-3);
    QCOMPARE(view()->camera()->poi(), before.poi());
    QVERIFY(view()->fastPaint());
    release(p + QPoint(4, 0));
    QVERIFY(!view()->fastPaint());
    // The next drag starts on the same step index: its first move is skipped.
    const xQGLCamera afterFirst(*view()->camera());
    press(p);
    move(p + QPoint(5, 0));
    QVERIFY(*view()->camera() == afterFirst);
    release(p + QPoint(5, 0));
}

void TestNavigationHandlers::orbitClickRecentresOnAHit()
{
    const Point poi = view()->camera()->poi();
    press(m_background);
    release(m_background);
    QCOMPARE(view()->camera()->poi(), poi);
    const QPoint p = centreOf(m_left);
    press(p);
    release(p);
    const Point moved = view()->camera()->poi();
    const Point expected = frontHit(m_left);
    QVERIFY2(moved.distance(expected) < 0.1,
        qPrintable(QStringLiteral("%1 %2 %3").arg(moved.x).arg(moved.y).arg(moved.z)));
}

void TestNavigationHandlers::orbitArrowKeysStepSixTimes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<Point>("shift");
    QTest::newRow("orbit up") << "orbit" << int(Qt::Key_Up) << Point(0, 3, 0);
    QTest::newRow("orbit down") << "orbit" << int(Qt::Key_Down) << Point(0, -3, 0);
    QTest::newRow("orbit right") << "orbit" << int(Qt::Key_Right) << Point(1.8, 0, 0);
    QTest::newRow("look around left") << "lookaround" << int(Qt::Key_Left) << Point(-1.8, 0, 0);
}

void TestNavigationHandlers::orbitArrowKeysStepSixTimes()
{
    QFETCH(QString, mode);
    QFETCH(int, key);
    QFETCH(Point, shift);
    if (mode == "lookaround")
        view()->set_mode_lookaround();
    m_fixture.lookAt(Point(0, -14, 1), Point(0, 0, 1));
    QSignalSpy changes(view()->camera(), &xQGLCamera::changed);
    const Point eye = view()->camera()->eye();
    this->key(key);
    QCOMPARE(changes.count(), 6);
    QVERIFY(view()->camera()->eye().distance(eye + shift) < 1e-9);
    this->key(Qt::Key_A);
    QCOMPARE(changes.count(), 6);
}

void TestNavigationHandlers::walkMovesAThirtiethPerTick()
{
    view()->set_mode_walk();
    m_fixture.lookAt(Point(0, -14, 1), Point(0, 0, 1));
    auto* handler = qobject_cast<xQGLWidget_WalkHandler*>(view()->currentHandler());
    const QPoint p(200, 150);
    press(p);
    // Pressed but not moved: no walking.
    view()->updateTick(1.0 / 60.0);
    QCOMPARE(view()->camera()->eye(), Point(0, -14, 1));
    move(p - QPoint(0, 100));
    QVERIFY(handler->isMoving());
    view()->updateTick(1.0 / 60.0);
    QVERIFY(view()->camera()->eye().distance(Point(0, -14 + 1.0 / 30.0, 1)) < 1e-9);
    // The mouse resting keeps walking.
    view()->updateTick(1.0 / 60.0);
    QVERIFY(view()->camera()->eye().distance(Point(0, -14 + 2.0 / 30.0, 1)) < 1e-9);
    release(p - QPoint(0, 100));
    const Point stopped = view()->camera()->eye();
    view()->updateTick(1.0 / 60.0);
    QCOMPARE(view()->camera()->eye(), stopped);
}

void TestNavigationHandlers::walkWithControlAtThePressNeverWalks()
{
    view()->set_mode_walk();
    m_fixture.lookAt(Point(0, -14, 1), Point(0, 0, 1));
    const QPoint p(200, 150);
    press(p, Qt::LeftButton, Qt::ControlModifier);
    // Control let go during the drag: still no walking.
    move(p - QPoint(0, 100));
    view()->updateTick(1.0 / 60.0);
    QCOMPARE(view()->camera()->eye(), Point(0, -14, 1));
    release(p - QPoint(0, 100));
}

void TestNavigationHandlers::walkKeysRaiseAndLower()
{
    view()->set_mode_walk();
    m_fixture.lookAt(Point(0, -14, 1), Point(0, 0, 1));
    QSignalSpy changes(view()->camera(), &xQGLCamera::changed);
    key(Qt::Key_Up);
    QCOMPARE(view()->camera()->eye(), Point(0, -14, 1.5));
    QCOMPARE(view()->camera()->poi(), Point(0, 0, 1.5));
    QCOMPARE(changes.count(), 1);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(view()->camera()->eye(), Point(0, -14, 0.5));
    QCOMPARE(view()->camera()->poi(), Point(0, 0, 0.5));
    key(Qt::Key_Right);
    QVERIFY(view()->camera()->eye().distance(Point(1, -14, 0.5)) < 1e-9);
}

void TestNavigationHandlers::lookAroundIgnoresTheRightButton()
{
    view()->set_mode_lookaround();
    view()->setCursor(Qt::IBeamCursor);
    auto* handler = view()->currentHandler();
    const xQGLCamera before(*view()->camera());
    press(QPoint(200, 150), Qt::RightButton);
    QCOMPARE(handler->pressedButton(), -1);
    move(QPoint(260, 150), Qt::RightButton);
    release(QPoint(260, 150), Qt::RightButton);
    QCOMPARE(view()->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(*view()->camera() == before);
}

void TestNavigationHandlers::panWithControlLooksAround()
{
    view()->set_mode_pan();
    const xQGLCamera before(*view()->camera());
    const QPoint p(200, 150);
    press(p);
    move(p + QPoint(40, 0), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(view()->camera()->eye(), before.eye());
    QVERIFY(view()->camera()->poi().distance(before.poi()) > 0.1);
    // Without Control the same drag pans: the eye moves left.
    move(p + QPoint(40, 0));
    QVERIFY(view()->camera()->eye().x < before.eye().x - 0.1);
    release(p + QPoint(40, 0));
    QVERIFY(!view()->fastPaint());
}

QTEST_MAIN(TestNavigationHandlers)
#include "tst_navigationHandlers.moc"
