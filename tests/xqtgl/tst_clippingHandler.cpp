// SPDX-License-Identifier: GPL-3.0-or-later
// The clipping mode on a drawn scene of two boxes: the quads of the enabled planes, grabbing and
// dragging them, the marker on the line of sight and placing a plane with a click.
#include "ViewFixture.h"
#include "support/geometryTestSupport.h"
#include "xqtgl/handlers/xQGLWidgetHandlerClipping.h"

#include <QtTest>

using namespace xqtgl;
using geometry3D::Plane;
using geometry3D::Point;


namespace {

constexpr Rgba blue { 0.2f, 0.3f, 0.9f, 1.0f };
constexpr Rgba red { 0.9f, 0.2f, 0.2f, 1.0f };
constexpr int unselectEverything = 6;
constexpr int unselectAllOfTag = 5;

/// The cube scene, answering a chosen normal for the selected surface under any point.
class SurfaceSceneGraph : public CubeSceneGraph
{
public:
    vmp::Vector selectedSurfaceNormal(const Point&, const Point&) override
    {
        vmp::Vector normal(3);
        normal[0] = surfaceNormal.x;
        normal[1] = surfaceNormal.y;
        normal[2] = surfaceNormal.z;
        return normal;
    }
    Point surfaceNormal;
};

} // namespace

class TestClippingHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutEnabledPlanesNothingIsShownOrHit();
    void enabledPlaneShowsItsCutThroughTheGrownBox();
    void handlerShowsItsPainterWhileItLives();
    void resetDropsTheGrabAndTheQuads();
    void largerSceneRebuildsTheQuads();
    void hoverShowsTheOpenHand();
    void dragStopsOnTheEnabledPartner();
    void dragWithoutPartnerKeepsTouchingTheBox();
    void flatPlaneStopsAboveTheBoxAndKeepsItsQuad();
    void smallDragStepsLeaveTheOptions_data();
    void smallDragStepsLeaveTheOptions();
    void markerStandsInForACentreOutOfView();
    void clickPlacesAPlaneOnTheSurface_data();
    void clickPlacesAPlaneOnTheSurface();
    void clickOnNothingPlacesNothing();
    void rightClickMovesThePointOfInterest();

private:
    xQGLWidget* view() { return m_fixture.view.get(); }
    xQGLWidgetHandlerClipping* install()
    {
        auto* handler = new xQGLWidgetHandlerClipping(view());
        view()->setWidgetHandler(handler);
        view()->grabPicture();
        return handler;
    }
    void enable(int index, const Point& normal, double d)
    {
        view()->options()->setClippingPlane(Plane(normal, d), index);
        view()->options()->setClippingPlaneEnabled(true, index);
    }
    /// Places the cursor, then sends the event there, as the handlers read the cursor.
    void send(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QCursor::setPos(view()->mapToGlobal(p));
        QMouseEvent event(type, p, view()->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
    }
    void press(const QPoint& p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, p, button, button);
    }
    void move(const QPoint& p, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, buttons);
    }
    void release(const QPoint& p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        press(from);
        move(to);
        release(to);
    }
    QPoint pixel(const Point& p) { return view()->projectToScreen(p); }

    ViewFixture m_fixture;
    SurfaceSceneGraph m_scene;
    std::uint32_t m_right = 0;
};

void TestClippingHandler::initTestCase()
{
    m_scene.addCube({ -3, 0, 1 }, 2, blue);
    m_right = m_scene.addCube({ 3, 0, 1 }, 2, red);
    QVERIFY(m_fixture.show(false));
    view()->setSceneGraph(&m_scene);
    view()->options()->setDrawGrid(false);
    view()->options()->setDrawOrigin(false);
    QCursor::setPos(view()->mapToGlobal(QPoint(10, 20)));
    QCOMPARE(view()->mapFromGlobal(QCursor::pos()), QPoint(10, 20));
}

void TestClippingHandler::init()
{
    view()->options()->disableAllClippingPlanes();
    m_fixture.lookAt(Point(0, -14, 3), Point(0, 0, 1));
    m_scene.clearCalls();
    m_scene.surfaceNormal = Point();
}

void TestClippingHandler::cleanup() { view()->set_mode_orbit(); }

void TestClippingHandler::withoutEnabledPlanesNothingIsShownOrHit()
{
    xQGLWidgetHandlerClipping* handler = install();
    QCOMPARE(handler->name(), QStringLiteral("clipping"));
    QVERIFY(view()->hasMouseTracking());
    QVERIFY(handler->frames().isEmpty());
    QVERIFY(handler->painter()->quads().isEmpty());
    for (const QPoint& p : { QPoint(200, 150), QPoint(5, 5), pixel(Point(3, -1, 1)) })
        QCOMPARE(handler->hitTest(p), qMakePair(-1, -1));
    QVERIFY(!handler->marker());
    move(QPoint(200, 150), Qt::NoButton);
    QCOMPARE(view()->cursor().shape(), Qt::BitmapCursor);
}

void TestClippingHandler::enabledPlaneShowsItsCutThroughTheGrownBox()
{
    xQGLWidgetHandlerClipping* handler = install();
    // The boxes span (-4, -1, 0) to (4, 1, 2); the handler's box is grown by 2.
    QCOMPARE(handler->sceneBox(), geometry3D::BoundingBox(-6, 6, -3, 3, -2, 4));
    view()->options()->setClippingPlaneEnabled(true, 0);
    QCOMPARE(handler->frames().keys(), QList<int>({ 0 }));
    const ClippingPlaneQuad quad = handler->frames().value(0);
    COMPARE_POINTS(quad.cornerA, Point(0, -3, 4));
    COMPARE_POINTS(quad.cornerB, Point(0, 3, 4));
    COMPARE_POINTS(quad.cornerC, Point(0, 3, -2));
    COMPARE_POINTS(quad.cornerD, Point(0, -3, -2));
    QCOMPARE(handler->painter()->quads().keys(), QList<int>({ 0 }));
    QVERIFY(!handler->painter()->isUpdating());

    view()->options()->setClippingPlaneEnabled(false, 0);
    QVERIFY(handler->frames().isEmpty());
    QVERIFY(handler->planes().isEmpty());
    QVERIFY(handler->painter()->quads().isEmpty());
}

void TestClippingHandler::handlerShowsItsPainterWhileItLives()
{
    xQGLWidgetHandlerClipping* handler = install();
    const xQGLPainter* painter = handler->painter();
    QVERIFY(view()->painterObjects().contains(const_cast<xQGLPainter*>(painter)));
    QCOMPARE(handler->painter()->fillColor(), QColor(85, 170, 255, 25));
    view()->set_mode_select();
    QVERIFY(view()->painterObjects().isEmpty());
}

void TestClippingHandler::resetDropsTheGrabAndTheQuads()
{
    enable(0, Point(1, 0, 0), -5.0);
    xQGLWidgetHandlerClipping* handler = install();
    press(pixel(handler->frames().value(0).centre));
    QCOMPARE(handler->grabbedPlane(), 0);
    QCOMPARE(handler->grabbedPart(), xQGLWidgetHandlerClipping::centrePart);
    handler->reset();
    QCOMPARE(handler->grabbedPlane(), -1);
    QCOMPARE(handler->grabbedPart(), -1);
    QVERIFY(handler->painter()->quads().isEmpty());
    QCOMPARE(view()->cursor().shape(), Qt::BitmapCursor);
    release(QPoint(5, 5));
}

void TestClippingHandler::largerSceneRebuildsTheQuads()
{
    enable(4, Point(0, 0, 1), 1.0);
    xQGLWidgetHandlerClipping* handler = install();
    QCOMPARE(handler->frames().value(4).cornerC.x, 6.0);
    m_scene.addCube({ 9, 0, 1 }, 2, blue);
    emit view()->visibilityChangeFinished();
    m_scene.cubes.pop_back();
    QCOMPARE(handler->sceneBox().maxX, 12.0);
    QCOMPARE(handler->frames().value(4).cornerC.x, 12.0);
    emit view()->visibilityChangeFinished();
    QCOMPARE(handler->frames().value(4).cornerC.x, 6.0);
}

void TestClippingHandler::hoverShowsTheOpenHand()
{
    enable(0, Point(1, 0, 0), -5.0);
    xQGLWidgetHandlerClipping* handler = install();
    const ClippingPlaneQuad quad = handler->frames().value(0);
    move(pixel(quad.centre), Qt::NoButton);
    QCOMPARE(view()->cursor().shape(), Qt::OpenHandCursor);
    QCOMPARE(handler->painter()->hoveredPlane(), 0);
    move(QPoint(200, 20), Qt::NoButton);
    QCOMPARE(view()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(handler->painter()->hoveredPlane(), -1);
    // A corner handle is hit along the cursor's ray.
    const auto& handle = quad.markers.at(3);
    const Point inside = (handle[0] + handle[1] + handle[2]) / 3.0;
    QCOMPARE(handler->hitTest(pixel(inside)), qMakePair(0, 3));
}

void TestClippingHandler::dragStopsOnTheEnabledPartner()
{
    // Plane 0 keeps x >= -5, plane 1 keeps x <= 3.
    enable(0, Point(1, 0, 0), -5.0);
    enable(1, Point(-1, 0, 0), -3.0);
    xQGLWidgetHandlerClipping* handler = install();
    press(pixel(handler->frames().value(0).centre));
    QCOMPARE(view()->cursor().shape(), Qt::ClosedHandCursor);
    QCOMPARE(handler->painter()->hoveredPlane(), 0);
    move(pixel(Point(8, 0, 1)));
    QCOMPARE(view()->options()->clippingPlane(0).d(), 3.0);
    QCOMPARE(view()->options()->clippingPlane(1).d(), -3.0);
    // The quad follows the plane.
    QCOMPARE(handler->frames().value(0).centre.x, 3.0);
    release(pixel(Point(8, 0, 1)));
    QCOMPARE(handler->grabbedPlane(), -1);
}

void TestClippingHandler::dragWithoutPartnerKeepsTouchingTheBox()
{
    enable(0, Point(1, 0, 0), -5.0);
    xQGLWidgetHandlerClipping* handler = install();
    const Point centre = handler->frames().value(0).centre;
    drag(pixel(centre), pixel(Point(8, 0, 1)));
    // The grown box reaches x = 6; the plane may go another 0.5. Beyond the box it makes no
    // quad, so the last one stays.
    QCOMPARE(view()->options()->clippingPlane(0).d(), 6.5);
    COMPARE_POINTS(handler->frames().value(0).centre, centre);
}

void TestClippingHandler::flatPlaneStopsAboveTheBoxAndKeepsItsQuad()
{
    enable(4, Point(0, 0, 1), 1.0);
    xQGLWidgetHandlerClipping* handler = install();
    const ClippingPlaneQuad quad = handler->frames().value(4);
    drag(pixel(quad.centre), pixel(Point(0, 0, 6)));
    QCOMPARE(view()->options()->clippingPlane(4).d(), 4.5);
    COMPARE_POINTS(handler->frames().value(4).centre, quad.centre);
}

void TestClippingHandler::smallDragStepsLeaveTheOptions_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<bool>("moves");
    // The drag runs straight up the column of the eye's plane x = 0, which puts the plane at 0.
    QTest::newRow("half the least step") << 5e-5 << false;
    QTest::newRow("twice the least step") << 2e-4 << true;
}

void TestClippingHandler::smallDragStepsLeaveTheOptions()
{
    QFETCH(double, d);
    QFETCH(bool, moves);
    enable(0, Point(1, 0, 0), d);
    xQGLWidgetHandlerClipping* handler = install();
    const QPoint centre = pixel(handler->frames().value(0).centre);
    QCOMPARE(centre.x(), 200);
    QSignalSpy changes(view()->options(), &xQGLWidgetOptions::changed);
    drag(centre, centre - QPoint(0, 60));
    QCOMPARE(changes.isEmpty(), !moves);
    QCOMPARE(view()->options()->clippingPlane(0).d() == d, !moves);
}

void TestClippingHandler::markerStandsInForACentreOutOfView()
{
    enable(0, Point(1, 0, 0), 0.0);
    xQGLWidgetHandlerClipping* handler = install();
    // Close to the plane, looking at it at 45 degrees: the line of sight meets the quad at
    // (0, -1.5, 3), while its centre (0, 0, 1) lies below the view.
    m_fixture.lookAt(Point(-1, -2.5, 3), Point(0, -1.5, 3));
    QCOMPARE(handler->hitTest(QPoint(10, 10)), qMakePair(0, xQGLWidgetHandlerClipping::markerPart));
    QVERIFY(handler->marker());
    COMPARE_POINTS(*handler->marker(), Point(0, -1.5, 3));
    QCOMPARE(handler->markerPlane(), 0);
    QCOMPARE(handler->painter()->dragPoint(), handler->marker());
    QCOMPARE(handler->painter()->draggedPlane(), 0);
    // Once there, the marker is hit only near its pixel.
    QCOMPARE(handler->hitTest(QPoint(10, 10)), qMakePair(-1, -1));
    const QPoint markerPixel = pixel(*handler->marker());
    QCOMPARE(handler->hitTest(markerPixel + QPoint(4, 4)),
        qMakePair(0, xQGLWidgetHandlerClipping::markerPart));

    // Dragging the marker to the right moves the plane along x, and the marker with it.
    drag(markerPixel, markerPixel + QPoint(100, 0));
    const double moved = view()->options()->clippingPlane(0).d();
    QVERIFY(moved > 0.5);
    QVERIFY(handler->marker());
    QVERIFY(std::abs(handler->marker()->x - moved) < 1e-9);

    // With the centre in view the marker goes.
    m_fixture.lookAt(Point(-14, 0, 1), Point(moved, 0, 1));
    QCOMPARE(handler->hitTest(pixel(handler->frames().value(0).centre)),
        qMakePair(0, xQGLWidgetHandlerClipping::centrePart));
    QVERIFY(!handler->marker());
    QCOMPARE(handler->markerPlane(), -1);
    QVERIFY(!handler->painter()->dragPoint());
}

void TestClippingHandler::clickPlacesAPlaneOnTheSurface_data()
{
    QTest::addColumn<Point>("surfaceNormal");
    QTest::addColumn<int>("index");
    QTest::addColumn<Point>("planeNormal");
    QTest::newRow("wall facing +x") << Point(1, 0, 0) << 1 << Point(-1, 0, 0);
    QTest::newRow("roof") << Point(0.6, 0, 0.8) << 5 << Point(-0.6, 0, -0.8);
    QTest::newRow("overhang") << Point(0.6, 0, -0.8) << 4 << Point(-0.6, 0, 0.8);
}

void TestClippingHandler::clickPlacesAPlaneOnTheSurface()
{
    QFETCH(Point, surfaceNormal);
    QFETCH(int, index);
    QFETCH(Point, planeNormal);
    xQGLWidgetHandlerClipping* handler = install();
    m_scene.surfaceNormal = surfaceNormal;
    const QPoint onBox = pixel(Point(3, -1, 1));
    bool hit = false;
    const Point surfacePoint = view()->pointAtPixel(onBox.x(), onBox.y(), &hit);
    QVERIFY(hit);
    QSignalSpy changes(view()->options(), &xQGLWidgetOptions::changed);
    press(onBox);
    release(onBox);

    QCOMPARE(changes.count(), 1);
    QVERIFY(view()->options()->isClippingPlaneEnabled(index));
    const Plane placed = view()->options()->clippingPlane(index);
    COMPARE_POINTS(placed.normal(), planeNormal);
    QVERIFY(std::abs(placed.signedDistance(surfacePoint) - 0.05) < 1e-6);
    QVERIFY(handler->frames().contains(index));
    // The surface under a 4 x 4 square was selected to ask for its normal, then unselected.
    QCOMPARE(m_scene.selectEntriesCalls.size(), std::size_t(1));
    QCOMPARE(m_scene.selectEntriesCalls[0].entries, std::vector<std::uint32_t>({ m_right }));
    QVERIFY(!m_scene.selectEntriesCalls[0].compositeAware);
    QCOMPARE(m_scene.selectionActions, std::vector<int>({ unselectEverything, unselectAllOfTag }));
}

void TestClippingHandler::clickOnNothingPlacesNothing()
{
    install();
    m_scene.surfaceNormal = Point(1, 0, 0);
    QSignalSpy changes(view()->options(), &xQGLWidgetOptions::changed);
    press(QPoint(200, 20));
    release(QPoint(200, 20));
    // A hit whose surface gives no normal places nothing either.
    m_scene.surfaceNormal = Point();
    const QPoint onBox = pixel(Point(3, -1, 1));
    press(onBox);
    release(onBox);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!view()->options()->isAnyClippingPlaneEnabled());
}

void TestClippingHandler::rightClickMovesThePointOfInterest()
{
    install();
    const QPoint onBox = pixel(Point(-3, -1, 1.5));
    bool hit = false;
    const Point surfacePoint = view()->pointAtPixel(onBox.x(), onBox.y(), &hit);
    QVERIFY(hit);
    press(onBox, Qt::RightButton);
    release(onBox, Qt::RightButton);
    QVERIFY(nearlyEqual(view()->camera()->poi(), surfacePoint, 1e-6));
}

QTEST_MAIN(TestClippingHandler)
#include "tst_clippingHandler.moc"
