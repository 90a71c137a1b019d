// SPDX-License-Identifier: GPL-3.0-or-later
#include "CubeSceneGraph.h"
#include "xqtgl/handlers/xQGLWidgetHandler.h"
#include "xqtgl/handlers/xQGLWidgetOverlayHandler.h"
#include "xqtgl/painters/ZoomPostPainter.h"
#include "xqtgl/render/RenderBackendGLCompatibility.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace xqtgl;

namespace {

/// A handler that records the input operations that reach it.
class ProbeHandler : public xQGLWidgetHandler
{
public:
    explicit ProbeHandler(xQGLWidget* view, bool tracking = false)
        : xQGLWidgetHandler(view)
        , m_tracking(tracking)
    { }

    QString name() const override { return QStringLiteral("probe"); }
    QCursor cursor() const override { return QCursor(Qt::CrossCursor); }
    bool needsMouseTracking() const override { return m_tracking; }
    void timerStep(double elapsed) override { steps.append(elapsed); }

    void mouse_pressed(QMouseEvent*) override { calls << "pressed"; }
    void mouse_released(QMouseEvent*) override { calls << "released"; }
    void mouse_moved(QMouseEvent*) override { calls << "moved"; }
    void mouse_dblclicked(QMouseEvent*) override { calls << "dblclicked"; }
    void wheel_event(QWheelEvent*) override { calls << "wheel"; }
    void onKeyPressed(QKeyEvent*) override { calls << "keyPressed"; }
    void onKeyReleased(QKeyEvent*) override { calls << "keyReleased"; }

    QStringList calls;
    QVector<double> steps;

private:
    bool m_tracking;
};

/// An overlay handler with nothing of its own.
class ProbeOverlayHandler : public xQGLWidgetOverlayHandler
{
public:
    using xQGLWidgetOverlayHandler::xQGLWidgetOverlayHandler;
    QString name() const override { return QStringLiteral("overlay"); }
    QCursor cursor() const override { return QCursor(Qt::PointingHandCursor); }
};

/// Counts the input events that reach it after the handler has seen them.
class Counter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            ++count;
            break;
        default:
            break;
        }
        return false;
    }

    int count = 0;
};

/// The seven input events, in the order of the handler's input operations.
std::vector<std::unique_ptr<QEvent>> inputEvents()
{
    std::vector<std::unique_ptr<QEvent>> events;
    const QPointF at(10, 10);
    events.push_back(std::make_unique<QMouseEvent>(
        QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    events.push_back(std::make_unique<QMouseEvent>(
        QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    events.push_back(std::make_unique<QMouseEvent>(
        QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
    events.push_back(std::make_unique<QMouseEvent>(
        QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    events.push_back(std::make_unique<QWheelEvent>(
        at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    events.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    events.push_back(std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier));
    return events;
}

const QStringList allCalls
    = { "pressed", "released", "moved", "dblclicked", "wheel", "keyPressed", "keyReleased" };

} // namespace

/// The handler bases on a real view: event dispatch through the filter, the view's ownership of
/// its handler and the cursor, and the overlay handler's cached picture.
class TestViewHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void handlerSeesTheSevenInputKindsWithoutConsumingThem();
    void eventsOfOtherObjectsCallNothing();
    void metaObjectCallsReachTheOverride();
    void pressRecordStartsEmpty();
    void viewOwnsItsHandlerAndRestoresTheCursor();
    void tickStepsTheHandler();
    void snapshotIsTakenOnceUntilTheViewChanges();
    void changeDuringTheGrabKeepsThePicture();
    void otherViewChangesDropThePicture();
    void zoomIndicatorPaintsAtTheLeftEdge();

private:
    std::unique_ptr<RenderBackendGLCompatibility> m_backend;
    RenderStore m_store;
    MaterialTable m_table;
    CubeSceneGraph m_scene;
    std::unique_ptr<xQGLWidget> m_view;
};

void TestViewHandlers::initTestCase()
{
    m_backend = std::make_unique<RenderBackendGLCompatibility>();
    RenderBackend::setInstance(m_backend.get());
    RenderStore::setInstance(&m_store);
    MaterialTable::setInstance(&m_table);
    m_store.clear();
    m_table.resetDefaults();
    m_scene.addCube({ 0, 0, 1 }, 2, { 0.2f, 0.3f, 0.9f, 1.0f });
    m_view = std::make_unique<xQGLWidget>();
    m_view->setFixedSize(320, 240);
    m_view->setSceneGraph(&m_scene);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestViewHandlers::init()
{
    m_view->setWidgetHandler(nullptr);
    m_view->setCursor(Qt::ArrowCursor);
}

void TestViewHandlers::cleanupTestCase()
{
    m_view.reset();
    RenderBackend::setInstance(nullptr);
}

void TestViewHandlers::handlerSeesTheSevenInputKindsWithoutConsumingThem()
{
    // Filters installed later run first: the counter sees what the handler let through.
    Counter counter;
    m_view->installEventFilter(&counter);
    ProbeHandler* handler = new ProbeHandler(m_view.get());
    m_view->setWidgetHandler(handler);
    for (const std::unique_ptr<QEvent>& event : inputEvents()) {
        QVERIFY(!handler->eventFilter(m_view.get(), event.get()));
        QCoreApplication::sendEvent(m_view.get(), event.get());
    }
    m_view->removeEventFilter(&counter);
    // Each event reached the handler twice: once directly, once through the view.
    QStringList twice;
    for (const QString& call : allCalls)
        twice << call << call;
    QCOMPARE(handler->calls, twice);
    QCOMPARE(counter.count, 7);

    // Other event types call nothing and pass too.
    handler->calls.clear();
    QEvent enter(QEvent::Enter);
    QVERIFY(!handler->eventFilter(m_view.get(), &enter));
    QVERIFY(handler->calls.isEmpty());
}

void TestViewHandlers::eventsOfOtherObjectsCallNothing()
{
    ProbeHandler* handler = new ProbeHandler(m_view.get());
    m_view->setWidgetHandler(handler);
    QWidget other;
    for (const std::unique_ptr<QEvent>& event : inputEvents())
        QVERIFY(!handler->eventFilter(&other, event.get()));
    QVERIFY(handler->calls.isEmpty());
}

void TestViewHandlers::metaObjectCallsReachTheOverride()
{
    ProbeHandler handler(m_view.get());
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(QMetaObject::invokeMethod(&handler, "mouse_pressed", Q_ARG(QMouseEvent*, &press)));
    QKeyEvent key(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
    QVERIFY(QMetaObject::invokeMethod(&handler, "onKeyReleased", Q_ARG(QKeyEvent*, &key)));
    QCOMPARE(handler.calls, QStringList({ "pressed", "keyReleased" }));
    // The seven input operations are the first methods the class declares.
    const QMetaObject* meta = &xQGLWidgetHandler::staticMetaObject;
    const int offset = meta->methodOffset();
    QCOMPARE(meta->method(offset).name(), QByteArray("mouse_pressed"));
    QCOMPARE(meta->method(offset + 6).name(), QByteArray("onKeyReleased"));
}

void TestViewHandlers::pressRecordStartsEmpty()
{
    const ProbeHandler handler(m_view.get());
    QCOMPARE(handler.pressedButton(), -1);
    QCOMPARE(handler.pressedModifiers(), -1);
    QCOMPARE(handler.pressPosition(), QPoint(0, 0));
    QCOMPARE(handler.view(), m_view.get());
    QVERIFY(!handler.parent());
    QVERIFY(!handler.isHandledKey(nullptr));
    QVERIFY(!handler.needsMouseTracking());
}

void TestViewHandlers::viewOwnsItsHandlerAndRestoresTheCursor()
{
    QCOMPARE(m_view->navigationMode(), QString());
    QSignalSpy modes(m_view.get(), &xQGLWidget::navigationModeChanged);
    m_view->setCursor(Qt::IBeamCursor);

    QPointer<ProbeHandler> first = new ProbeHandler(m_view.get(), true);
    QCOMPARE(first->savedCursor().shape(), Qt::IBeamCursor);
    m_view->setWidgetHandler(first);
    QCOMPARE(m_view->cursor().shape(), Qt::CrossCursor);
    QVERIFY(m_view->hasMouseTracking());
    QCOMPARE(m_view->navigationMode(), QStringLiteral("probe"));
    QCOMPARE(m_view->currentHandler(), first.data());
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.at(0).at(0).toString(), QStringLiteral("probe"));

    // The current handler again: nothing happens.
    m_view->setWidgetHandler(first);
    QCOMPARE(modes.count(), 1);
    QVERIFY(first);

    // Whatever cursor was set meanwhile, the destroyed handler puts back the one it found.
    m_view->setCursor(Qt::WaitCursor);
    m_view->setWidgetHandler(nullptr);
    QVERIFY(!first);
    QCOMPARE(m_view->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(!m_view->hasMouseTracking());
    QCOMPARE(m_view->navigationMode(), QString());
    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.at(1).at(0).toString(), QString());

    // A successor is created while its predecessor's cursor shows, and replaces it.
    QPointer<ProbeOverlayHandler> second = new ProbeOverlayHandler(m_view.get());
    m_view->setWidgetHandler(second);
    QPointer<ProbeHandler> third = new ProbeHandler(m_view.get());
    m_view->setWidgetHandler(third);
    QVERIFY(!second);
    QCOMPARE(m_view->cursor().shape(), Qt::CrossCursor);
    m_view->setWidgetHandler(nullptr);
    QCOMPARE(m_view->cursor().shape(), Qt::PointingHandCursor);
}

void TestViewHandlers::tickStepsTheHandler()
{
    m_view->updateTick(0.5);
    ProbeHandler* handler = new ProbeHandler(m_view.get());
    m_view->setWidgetHandler(handler);
    m_view->updateTick(0.016);
    m_view->updateTick(0.017);
    QCOMPARE(handler->steps, QVector<double>({ 0.016, 0.017 }));

    // A scene change repaints at the next tick, once.
    QSignalSpy painted(m_view.get(), &xQGLWidget::eyePositionChanged);
    m_view->updateTick(0.016);
    QCOMPARE(painted.count(), 0);
    m_scene.sceneChangedCallbacks.call();
    QVERIFY(m_view->sceneChanged());
    m_view->updateTick(0.016);
    QCOMPARE(painted.count(), 1);
    QVERIFY(!m_view->sceneChanged());
    m_view->updateTick(0.016);
    QCOMPARE(painted.count(), 1);
}

void TestViewHandlers::snapshotIsTakenOnceUntilTheViewChanges()
{
    ProbeOverlayHandler* handler = new ProbeOverlayHandler(m_view.get());
    m_view->setWidgetHandler(handler);
    QSignalSpy painted(m_view.get(), &xQGLWidget::eyePositionChanged);
    QVERIFY(!handler->hasSnapshot());
    const QPixmap first = handler->snapshot();
    const QPixmap second = handler->snapshot();
    QCOMPARE(painted.count(), 1);
    QCOMPARE(first.size(), m_view->size());
    QCOMPARE(first.toImage(), second.toImage());
    // The picture shows the scene: the cube's colour at the centre of its projection.
    const QPoint cube = m_view->projectToScreen({ 0, 0, 1 });
    const QColor shown(first.toImage().pixel(cube));
    QVERIFY2(qAbs(shown.red() - 51) <= 1 && qAbs(shown.green() - 77) <= 1
            && qAbs(shown.blue() - 230) <= 1,
        qPrintable(shown.name()));

    m_view->camera()->orbitHorizontal(0.3);
    m_view->camera()->recordHistory();
    QSignalSpy cameraChanged(m_view->camera(), &xQGLCamera::changed);
    xQGLCamera moved(*m_view->camera());
    moved.setEye(moved.eye() + geometry3D::Point(1, 0, 0));
    m_view->camera()->assign(moved);
    QCOMPARE(cameraChanged.count(), 1);
    // The camera relay repaints the view once for the change.
    QCOMPARE(painted.count(), 2);
    QVERIFY(!handler->hasSnapshot());
    handler->snapshot();
    QCOMPARE(painted.count(), 3);
    QVERIFY(handler->hasSnapshot());
    handler->reset();
    handler->paintOverlay();
    QVERIFY(handler->hasSnapshot());
    handler->clearSnapshot();
    QVERIFY(!handler->hasSnapshot());
}

void TestViewHandlers::changeDuringTheGrabKeepsThePicture()
{
    ProbeOverlayHandler* handler = new ProbeOverlayHandler(m_view.get());
    m_view->setWidgetHandler(handler);
    // The repaint of the grab changes the camera once.
    bool changeOnce = true;
    bool wasGrabbing = false;
    const QMetaObject::Connection connection
        = connect(m_view.get(), &xQGLWidget::eyePositionChanged, this, [&] {
              if (!changeOnce)
                  return;
              changeOnce = false;
              wasGrabbing = handler->isGrabbing();
              xQGLCamera moved(*m_view->camera());
              moved.setEye(moved.eye() + geometry3D::Point(0, 0, 1));
              m_view->camera()->assign(moved);
          });
    handler->snapshot();
    disconnect(connection);
    QVERIFY(wasGrabbing);
    QVERIFY(!handler->isGrabbing());
    QVERIFY(handler->hasSnapshot());

    // The same change a moment later drops it; the next snapshot grabs afresh.
    QSignalSpy painted(m_view.get(), &xQGLWidget::eyePositionChanged);
    xQGLCamera moved(*m_view->camera());
    moved.setEye(moved.eye() + geometry3D::Point(0, 0, 1));
    m_view->camera()->assign(moved);
    // The camera relay repaints once for the change, the grab once more.
    QCOMPARE(painted.count(), 1);
    QVERIFY(!handler->hasSnapshot());
    handler->snapshot();
    QCOMPARE(painted.count(), 2);
}

void TestViewHandlers::otherViewChangesDropThePicture()
{
    ProbeOverlayHandler* handler = new ProbeOverlayHandler(m_view.get());
    m_view->setWidgetHandler(handler);
    const std::function<void()> changes[] = {
        [this] { m_view->emitSelectionChanged(); },
        [this] { m_view->emitVisibilityChanged(); },
        [this] { m_scene.selectionFinishedCallbacks.call(); },
        [this] { m_scene.visibilityFinishedCallbacks.call(); },
        [this] { m_scene.boundingBoxChangedCallbacks.call({}, {}); },
        [this] { m_view->options()->setShowFramerate(!m_view->options()->showFramerate()); },
    };
    for (const std::function<void()>& change : changes) {
        handler->snapshot();
        QVERIFY(handler->hasSnapshot());
        change();
        QVERIFY(!handler->hasSnapshot());
    }
    m_view->options()->setShowFramerate(false);
}

void TestViewHandlers::zoomIndicatorPaintsAtTheLeftEdge()
{
    ZoomPostPainter zoom;
    m_view->addPostPainter(&zoom);
    const QImage image = m_view->grabPicture();
    m_view->removePostPainter(&zoom);
    const QImage plain = m_view->grabPicture();
    const int middle = m_view->height() / 2;
    // The bar darkens the picture at the left edge, centred vertically; right of the indicator
    // and above it nothing changes.
    QVERIFY(
        QColor(image.pixel(24, middle)).lightness() < QColor(plain.pixel(24, middle)).lightness());
    QCOMPARE(image.pixel(70, middle), plain.pixel(70, middle));
    QCOMPARE(image.pixel(24, middle - 70), plain.pixel(24, middle - 70));
}

QTEST_MAIN(TestViewHandlers)
#include "tst_viewHandlers.moc"
