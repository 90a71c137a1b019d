// SPDX-License-Identifier: GPL-3.0-or-later
#include "CubeSceneGraph.h"
#include "xqtgl/painters/IPainter.h"
#include "xqtgl/painters/xQGLPainter.h"
#include "xqtgl/render/RenderBackendGLCompatibility.h"
#include "xqtgl/view/viewProjection.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QApplication>
#include <QGLPixelBuffer>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <GL/gl.h>

#include <algorithm>
#include <memory>

using namespace xqtgl;

namespace {

const int viewWidth = 400;
const int viewHeight = 300;
const Rgba orange { 1.0f, 0.5f, 0.0f, 1.0f };
const Rgba purple { 0.5f, 0.0f, 1.0f, 1.0f };

/// The OpenGL backend, counting the frames it begins and draws.
class CountingBackend : public RenderBackendGLCompatibility
{
public:
    void beginFrame(RenderCommands& frame, std::uint32_t width, std::uint32_t height,
        const Matrix4f& modelview, const Matrix4f& projection) override
    {
        ++begun;
        RenderBackendGLCompatibility::beginFrame(frame, width, height, modelview, projection);
    }
    void draw(RenderCommands& frame, const Rgba& clearColor) override
    {
        ++drawn;
        RenderBackendGLCompatibility::draw(frame, clearColor);
    }

    int begun = 0;
    int drawn = 0;
};

/// The view with its GL overrides reachable, and a QPainter it can hold open through paintGL so
/// that the labels find the view busy.
class ProbeView : public xQGLWidget
{
public:
    using xQGLWidget::resizeGL;
    using xQGLWidget::xQGLWidget;

    bool holdPainter = false;

protected:
    void paintGL() override
    {
        xQGLWidget::paintGL();
        if (holdPainter)
            m_held = std::make_unique<QPainter>(this);
    }
    void paintEvent(QPaintEvent* event) override
    {
        xQGLWidget::paintEvent(event);
        m_held.reset();
    }

private:
    std::unique_ptr<QPainter> m_held;
};

/// A post-painter that fills a square and may take every click.
class SquarePainter : public IPainter
{
public:
    void paint(xQGLWidget*, QPainter* painter) override
    {
        ++painted;
        painter->fillRect(QRect(10, 10, 10, 10), QColor(0, 200, 0));
    }
    int mouseMoved(
        int& result, int x, int y, int width, int height, int mode, bool flagA, bool flagB) override
    {
        IPainter::mouseMoved(result, x, y, width, height, mode, flagA, flagB);
        if (takesClicks)
            result = -1;
        return 0;
    }

    bool takesClicks = false;
    int painted = 0;
};

/// A painter object recording a red line list, or a reduced blue one.
class LinePainter : public xQGLPainter
{
public:
    void render(RenderCommands& frame, const xQGLWidgetOptions&) override
    {
        ++full;
        RenderBackend::instance()->beginLineList(frame, { 1, 0, 0, 1 }, 1);
        RenderBackend::instance()->endDrawList(frame);
    }
    void renderFast(RenderCommands&, const xQGLWidgetOptions&) override { ++fast; }

    int full = 0;
    int fast = 0;
};

QStringList s_warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
}

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor toColor(const Rgba& rgba) { return QColor::fromRgbF(rgba[0], rgba[1], rgba[2]); }

geometry3D::Point centreOf(const CubeSceneGraph::Cube& cube)
{
    return geometry3D::Point(cube.centre[0], cube.centre[1], cube.centre[2]);
}

double distanceToRay(const geometry3D::Point& point, const geometry3D::Point& origin,
    const geometry3D::Point& direction)
{
    const geometry3D::Point w = point - origin;
    return (w - direction * w.dot(direction)).length();
}

} // namespace

Q_DECLARE_METATYPE(geometry3D::BoundingBox)

/// The 3D view drawing for real with Mesa: the frame with its aids, projections both ways,
/// depth picking, selection by codes and by frustum, suspended painting, painter objects and
/// post-painters, and the faults of painting inside painting and of a frame that cannot grow.
class TestGlView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void frameShowsBackgroundCubesAndAxes();
    void resizeSetsTheAspectRatio();
    void pointOfInterestProjectsToTheCentre();
    void unprojectAtTheReadDepthGivesThePointBack();
    void pointAtPixelHitsTheFaceAndMissesTheBackground();
    void pointsInViewAndClipped();
    void orthographicViewKeepsThePointOfInterestInside();
    void selectByCodesHandsEachCodeOnce();
    void backgroundPickWithModeZeroClearsTheSelection();
    void postPainterTakingTheClickCancelsTheSelection();
    void resizeReplacesThePixelBuffer();
    void hiddenWidgetGivesTheSameCodes();
    void selectByFrustumContainsExactlyTheCubeInside();
    void pickAtPixelCastsFromTheEye();
    void suspendedPaintingTouchesNothing();
    void painterObjectsRecordOncePerFrame();
    void postPaintersPaintOverTheFrame();
    void aidsArePaintedOverThePicture();
    void busyViewLogsAndGoesOn();
    void frameThatCannotGrowLogsOnce();
    void sceneBoundingBoxFallsBackForAnEmptyScene();
    void blitPixmapDrawsEveryTile();
    void slotsOfTheQtInterface();

private:
    QColor pixel(const QImage& image, const QPoint& point) const
    {
        return QColor(image.pixel(point));
    }

    std::unique_ptr<CountingBackend> m_backend;
    RenderStore m_store;
    MaterialTable m_table;
    CubeSceneGraph m_scene;
    std::unique_ptr<ProbeView> m_view;
};

void TestGlView::initTestCase()
{
    qRegisterMetaType<geometry3D::BoundingBox>();
    m_backend = std::make_unique<CountingBackend>();
    RenderBackend::setInstance(m_backend.get());
    RenderStore::setInstance(&m_store);
    MaterialTable::setInstance(&m_table);
    m_store.clear();
    m_table.resetDefaults();
    m_scene.addCube({ -3, 0, 1 }, 2, orange);
    m_scene.addCube({ 3, 0, 1 }, 2, purple);

    m_view = std::make_unique<ProbeView>();
    m_view->setFixedSize(viewWidth, viewHeight);
    m_view->setSceneGraph(&m_scene);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(m_view->isValid());
}

void TestGlView::init()
{
    xQGLWidget::setPixelBuffersAllowed(true);
    m_view->setFixedSize(viewWidth, viewHeight);
    QCoreApplication::processEvents();
    xQGLCamera camera;
    camera.setEye({ 6, -12, 6 });
    camera.setPoi({ 0, 0, 1 });
    camera.setAspectRatio(double(viewWidth) / viewHeight);
    m_view->camera()->assign(camera);
    for (int i = 0; i < xQGLWidgetOptions::clippingPlaneCount; ++i)
        m_view->options()->setClippingPlaneEnabled(false, i);
    m_view->setPaintingSuspended(false);
    m_view->grabPicture();
    m_scene.clearCalls();
}

void TestGlView::cleanup()
{
    m_view->makeCurrent();
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void TestGlView::cleanupTestCase()
{
    m_view.reset();
    RenderBackend::setInstance(nullptr);
}

void TestGlView::frameShowsBackgroundCubesAndAxes()
{
    const QImage image = m_view->grabPicture();
    QCOMPARE(image.size(), QSize(viewWidth, viewHeight));
    QCOMPARE(pixel(image, QPoint(2, 2)), QColor(255, 255, 255));
    for (const CubeSceneGraph::Cube& cube : m_scene.cubes) {
        const QPoint centre = m_view->projectToScreen(centreOf(cube));
        const QColor expected = toColor(m_table.get(m_store.effectiveMaterial(cube.chunk))->color);
        QVERIFY2(near(pixel(image, centre), expected),
            qPrintable(pixel(image, centre).name() + " at the cube centre"));
    }
    const QPoint zAxis = m_view->projectToScreen({ 0, 0, 0.5 });
    QVERIFY2(near(pixel(image, zAxis), QColor(255, 0, 0)), qPrintable(pixel(image, zAxis).name()));
}

void TestGlView::resizeSetsTheAspectRatio()
{
    QSignalSpy resized(m_view.get(), &xQGLWidget::widgetResized);
    m_view->resizeGL(800, 600);
    QVERIFY(qAbs(m_view->camera()->aspectRatio() - 1.3333) < 1e-4);
    QCOMPARE(resized.count(), 1);
    // A collapsed view keeps its ratio.
    m_view->resizeGL(800, 0);
    QVERIFY(qAbs(m_view->camera()->aspectRatio() - 1.3333) < 1e-4);
}

void TestGlView::pointOfInterestProjectsToTheCentre()
{
    const QPoint centre = m_view->projectToScreen(m_view->camera()->poi());
    QVERIFY(qAbs(centre.x() - viewWidth / 2) <= 1);
    QVERIFY(qAbs(centre.y() - viewHeight / 2) <= 1);
}

void TestGlView::unprojectAtTheReadDepthGivesThePointBack()
{
    const CubeSceneGraph::Cube& cube = m_scene.cubes[1];
    const QPoint centre = m_view->projectToScreen(centreOf(cube));
    bool hit = false;
    const geometry3D::Point picked = m_view->pointAtPixel(centre.x(), centre.y(), &hit);
    QVERIFY(hit);
    // The picked point lies on the ray of the pixel, so it projects back onto the pixel.
    const QPoint back = m_view->projectToScreen(picked);
    QVERIFY((back - centre).manhattanLength() <= 1);

    // A model point projected with its depth comes back from unproject.
    const geometry3D::Point point(2.5, -1.0, 1.5);
    const Matrix4f& m = m_view->getRenderCommands()->viewProjection;
    double clip[4];
    for (int row = 0; row < 4; ++row)
        clip[row] = m[row] * point.x + m[4 + row] * point.y + m[8 + row] * point.z + m[12 + row];
    const double x = viewWidth * (clip[0] / clip[3] + 1.0) / 2.0;
    const double y = viewHeight * (1.0 - (clip[1] / clip[3] + 1.0) / 2.0);
    const double depth = (clip[2] / clip[3] + 1.0) / 2.0;
    QVERIFY(m_view->unproject(x, y, depth).distance(point) < 1e-3);
}

void TestGlView::pointAtPixelHitsTheFaceAndMissesTheBackground()
{
    const CubeSceneGraph::Cube& cube = m_scene.cubes[0];
    const QPoint centre = m_view->projectToScreen(centreOf(cube));
    bool hit = false;
    const geometry3D::Point picked = m_view->pointAtPixel(centre.x(), centre.y(), &hit);
    QVERIFY(hit);
    // On the surface: one coordinate at a face, the others within it.
    const geometry3D::Point offset = picked - centreOf(cube);
    const double largest = std::max({ qAbs(offset.x), qAbs(offset.y), qAbs(offset.z) });
    QVERIFY2(qAbs(largest - cube.edge / 2) < 2e-2, qPrintable(QString::number(largest)));

    const geometry3D::Point missed = m_view->pointAtPixel(3, 3, &hit);
    QVERIFY(!hit);
    QVERIFY(missed.distance(m_view->unproject(3, 3, 0.995)) < 1e-6);
}

void TestGlView::pointsInViewAndClipped()
{
    const xQGLCamera& camera = *m_view->camera();
    QVERIFY(m_view->isPointInView(camera.poi(), false));
    QVERIFY(m_view->isPointInView(centreOf(m_scene.cubes[0]), true));
    const geometry3D::Point behindEye = camera.eye() - camera.viewDirection();
    QVERIFY(!m_view->isPointInView(behindEye, false));
    // Far to the side of the view.
    QVERIFY(!m_view->isPointInView({ 500, 0, 1 }, false));

    QVERIFY(!m_view->isPointClipped({ -1, 0, 0 }));
    m_view->options()->setClippingPlaneEnabled(true, 0); // keeps x >= 0
    QVERIFY(m_view->isPointClipped({ -1, 0, 0 }));
    QVERIFY(!m_view->isPointClipped({ 1, 0, 0 }));
    QVERIFY(!m_view->isPointClipped({ -1e-6, 0, 0 }));
    // The clipped cube is out of the view with clipping, in it without.
    const geometry3D::Point left = centreOf(m_scene.cubes[0]);
    QVERIFY(m_view->isPointInView(left, false));
    QVERIFY(!m_view->isPointInView(left, true));
    QVERIFY(m_view->isPointInView(centreOf(m_scene.cubes[1]), true));
}

void TestGlView::orthographicViewKeepsThePointOfInterestInside()
{
    m_view->camera()->setProjection(1);
    m_view->grabPicture();
    const xQGLCamera& camera = *m_view->camera();
    QVERIFY(m_view->isPointInView(camera.poi(), false));
    QVERIFY(!m_view->isPointInView(camera.eye() - camera.viewDirection(), false));
    const QPoint centre = m_view->projectToScreen(camera.poi());
    QVERIFY(qAbs(centre.x() - viewWidth / 2) <= 1 && qAbs(centre.y() - viewHeight / 2) <= 1);
    m_view->camera()->setProjection(0);
}

void TestGlView::selectByCodesHandsEachCodeOnce()
{
    m_view->selectByCodes(0, 0, viewWidth, viewHeight, 0, false, true, false);
    QCOMPARE(m_scene.selectionActions, std::vector<int>({ 6 }));
    QCOMPARE(m_scene.selectEntriesCalls.size(), std::size_t(1));
    const CubeSceneGraph::SelectEntriesCall& call = m_scene.selectEntriesCalls[0];
    std::vector<std::uint32_t> entries = call.entries;
    std::sort(entries.begin(), entries.end());
    QCOMPARE(entries, std::vector<std::uint32_t>({ 1, 2 }));
    QCOMPARE(call.mode, 0);
    QVERIFY(call.compositeAware); // flagA off
    QVERIFY(call.outermost);

    // A toggling pick of one pixel of one cube keeps the selection and hands that cube.
    m_scene.clearCalls();
    const QPoint centre = m_view->projectToScreen(centreOf(m_scene.cubes[1]));
    m_view->selectByCodes(centre.x(), centre.y(), 1, 1, 1, true, false, false);
    QVERIFY(m_scene.selectionActions.empty());
    QCOMPARE(m_scene.selectEntriesCalls.size(), std::size_t(1));
    QCOMPARE(m_scene.selectEntriesCalls[0].entries, std::vector<std::uint32_t>({ 2 }));
    QVERIFY(!m_scene.selectEntriesCalls[0].compositeAware);
}

void TestGlView::backgroundPickWithModeZeroClearsTheSelection()
{
    m_view->selectByCodes(2, 2, 1, 1, 0, false, false, false);
    QCOMPARE(m_scene.selectionActions, std::vector<int>({ 6 }));
    QCOMPARE(m_scene.selectEntriesCalls.size(), std::size_t(1));
    QVERIFY(m_scene.selectEntriesCalls[0].entries.empty());
}

void TestGlView::postPainterTakingTheClickCancelsTheSelection()
{
    SquarePainter keeper;
    m_view->addPostPainter(&keeper);
    m_view->selectByCodes(0, 0, viewWidth, viewHeight, 0, false, false, false);
    QCOMPARE(m_scene.selectEntriesCalls.size(), std::size_t(1));

    m_scene.clearCalls();
    SquarePainter taker;
    taker.takesClicks = true;
    m_view->addPostPainter(&taker);
    m_view->selectByCodes(0, 0, viewWidth, viewHeight, 0, false, false, false);
    QVERIFY(m_scene.selectionActions.empty());
    QVERIFY(m_scene.selectEntriesCalls.empty());
    QCOMPARE(m_scene.drawPickIdsCount, 0);
    m_view->removePostPainter(&taker);
    m_view->removePostPainter(&keeper);
    QVERIFY(m_view->getPostPainterList().isEmpty());
}

void TestGlView::resizeReplacesThePixelBuffer()
{
    if (!QGLPixelBuffer::hasOpenGLPbuffers())
        QSKIP("No pixel buffers on this display");
    m_view->selectByCodes(0, 0, 1, 1, 1, false, false, false);
    const QGLPixelBuffer* first = m_view->pixelBuffer();
    QVERIFY(first);
    m_view->selectByCodes(0, 0, 1, 1, 1, false, false, false);
    QCOMPARE(m_view->pixelBuffer(), first);

    m_view->setFixedSize(viewWidth - 40, viewHeight - 20);
    QCoreApplication::processEvents();
    m_view->grabPicture();
    m_view->selectByCodes(0, 0, 1, 1, 1, false, false, false);
    QVERIFY(m_view->pixelBuffer());
    QCOMPARE(m_view->pixelBuffer()->size(), QSize(viewWidth - 40, viewHeight - 20));
}

void TestGlView::hiddenWidgetGivesTheSameCodes()
{
    auto codesOf = [this](int x, int y, int width, int height) {
        m_scene.clearCalls();
        m_view->selectByCodes(x, y, width, height, 1, false, false, false);
        std::vector<std::uint32_t> entries = m_scene.selectEntriesCalls.at(0).entries;
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const QPoint left = m_view->projectToScreen(centreOf(m_scene.cubes[0]));
    const std::vector<std::uint32_t> whole = codesOf(0, 0, viewWidth, viewHeight);
    const std::vector<std::uint32_t> one = codesOf(left.x() - 2, left.y() - 2, 4, 4);
    const std::vector<std::uint32_t> none = codesOf(0, 0, 3, 3);

    xQGLWidget::setPixelBuffersAllowed(false);
    QCOMPARE(codesOf(0, 0, viewWidth, viewHeight), whole);
    QCOMPARE(codesOf(left.x() - 2, left.y() - 2, 4, 4), one);
    QCOMPARE(codesOf(0, 0, 3, 3), none);
    QCOMPARE(whole, std::vector<std::uint32_t>({ 1, 2 }));
    QCOMPARE(one, std::vector<std::uint32_t>({ 1 }));
    QVERIFY(none.empty());
}

void TestGlView::selectByFrustumContainsExactlyTheCubeInside()
{
    // A rectangle around the projection of the right cube.
    QRect around;
    for (const Vector3f& corner : m_scene.corners(2)) {
        const QPoint p = m_view->projectToScreen(toPoint(corner));
        around = around.isNull() ? QRect(p, QSize(1, 1)) : around.united(QRect(p, QSize(1, 1)));
    }
    around.adjust(-5, -5, 5, 5);
    m_view->selectByFrustum(
        around.x(), around.y(), around.width(), around.height(), 0, true, false);
    QCOMPARE(m_scene.selectionActions, std::vector<int>({ 6 }));
    QCOMPARE(m_scene.frustumCalls.size(), std::size_t(1));
    const CubeSceneGraph::FrustumCall& call = m_scene.frustumCalls[0];
    QVERIFY(!call.compositeAware);
    QVERIFY(call.clipPlanes.empty());
    auto inside = [&call](const Vector3f& p) {
        for (const Vector4f& plane : call.frustum.planes) {
            if (plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2] + plane[3] < 0)
                return false;
        }
        return true;
    };
    for (const Vector3f& corner : m_scene.corners(2))
        QVERIFY(inside(corner));
    for (const Vector3f& corner : m_scene.corners(1))
        QVERIFY(!inside(corner));

    // Enabled clipping planes travel along as (n, -d).
    m_scene.clearCalls();
    m_view->options()->setClippingPlane(geometry3D::Plane(geometry3D::Point(0, 0, 1), 0.5), 4);
    m_view->options()->setClippingPlaneEnabled(true, 4);
    m_view->selectByFrustum(
        around.x(), around.y(), around.width(), around.height(), 1, false, false);
    QVERIFY(m_scene.selectionActions.empty());
    QCOMPARE(m_scene.frustumCalls.at(0).clipPlanes.size(), std::size_t(1));
    QCOMPARE(m_scene.frustumCalls.at(0).clipPlanes[0], Vector4f({ 0, 0, 1, -0.5f }));
    QVERIFY(m_scene.frustumCalls.at(0).compositeAware);
    m_view->options()->setClippingPlane(geometry3D::Plane(geometry3D::Point(0, 0, 1), 0.0), 4);
}

void TestGlView::pickAtPixelCastsFromTheEye()
{
    const geometry3D::Point cube = centreOf(m_scene.cubes[1]);
    const QPoint centre = m_view->projectToScreen(cube);
    m_view->pickAtPixel(centre.x(), centre.y(), 0, false);
    QCOMPARE(m_scene.selectionActions, std::vector<int>({ 6 }));
    QCOMPARE(m_scene.rayCalls.size(), std::size_t(1));
    const CubeSceneGraph::RayCall& ray = m_scene.rayCalls[0];
    QVERIFY(ray.compositeAware);
    const geometry3D::Point origin = toPoint(ray.origin);
    const geometry3D::Point direction = toPoint(ray.direction);
    QVERIFY(origin.distance(m_view->camera()->eye()) < 1e-5);
    QVERIFY(qAbs(direction.length() - 1.0) < 1e-5);
    // The ray passes through the cube it was picked on.
    QVERIFY(distanceToRay(cube, origin, direction) < 1.0);

    // Nothing is cast from the background; mode 1 keeps the selection.
    m_scene.clearCalls();
    m_view->pickAtPixel(2, 2, 1, true);
    QVERIFY(m_scene.selectionActions.empty());
    QVERIFY(m_scene.rayCalls.empty());
}

void TestGlView::suspendedPaintingTouchesNothing()
{
    QSignalSpy eye(m_view.get(), &xQGLWidget::eyePositionChanged);
    const int begun = m_backend->begun;
    const int drawn = m_backend->drawn;
    m_view->setPaintingSuspended(true);
    m_view->repaint();
    m_view->updateGL();
    QCOMPARE(m_backend->begun, begun);
    QCOMPARE(m_backend->drawn, drawn);
    QCOMPARE(m_scene.drawSceneCount, 0);
    QCOMPARE(eye.count(), 0);

    m_view->setPaintingSuspended(false);
    m_view->repaint();
    QCOMPARE(m_scene.drawSceneCount, 1);
    QCOMPARE(eye.count(), 1);
    QCOMPARE(eye.at(0).at(0).value<geometry3D::Point>(), m_view->camera()->eye());
}

void TestGlView::painterObjectsRecordOncePerFrame()
{
    LinePainter painter;
    QCOMPARE(painter.name(), QStringLiteral("xQGLPainter"));
    m_view->addPainterObject(&painter);
    m_view->addPainterObject(&painter);
    QCOMPARE(m_view->painterObjects().size(), 1);
    m_view->repaint();
    QCOMPARE(painter.full, 1);

    QSignalSpy fastChanged(m_view.get(), &xQGLWidget::fastPaintChanged);
    m_view->setFastPaint(true);
    m_view->setFastPaint(true);
    QCOMPARE(fastChanged.count(), 1);
    m_view->repaint();
    QCOMPARE(painter.fast, 1);
    m_view->options()->setEnableFastPaint(false);
    m_view->repaint();
    QCOMPARE(painter.full, 2);
    m_view->options()->setEnableFastPaint(true);
    m_view->setFastPaint(false);

    m_view->removePainterObject(&painter);
    QVERIFY(m_view->painterObjects().isEmpty());
    m_view->repaint();
    QCOMPARE(painter.full, 2);
}

void TestGlView::postPaintersPaintOverTheFrame()
{
    SquarePainter square;
    m_view->addPostPainter(&square);
    const QImage first = m_view->grabPicture();
    const QImage second = m_view->grabPicture();
    m_view->removePostPainter(&square);
    QCOMPARE(square.painted, 2);
    for (const QImage& image : { first, second }) {
        QCOMPARE(pixel(image, QPoint(15, 15)), QColor(0, 200, 0));
        // The scene is still drawn under the overlay, frame after frame.
        const QPoint centre = m_view->projectToScreen(centreOf(m_scene.cubes[0]));
        QVERIFY(near(pixel(image, centre), toColor(orange)));
    }
}

void TestGlView::aidsArePaintedOverThePicture()
{
    const QImage plain = m_view->grabPicture();
    xQGLWidgetOptions& options = *m_view->options();
    options.setDrawOverlayOrigin(true);
    options.setShowFramerate(true);
    options.setClippingPlane(geometry3D::Plane(geometry3D::Point(0, 0, -1), -100.0), 5);
    options.setClippingPlaneEnabled(true, 5); // keeps everything below z = 100
    m_view->clippingMarkers().append({ true, QStringLiteral("section") });
    const QImage image = m_view->grabPicture();
    m_view->clippingMarkers().clear();
    options.setClippingPlaneEnabled(false, 5);
    options.setShowFramerate(false);
    options.setDrawOverlayOrigin(false);

    // The axis indicator starts 100 pixels from the left and the bottom.
    const QPoint base(100, viewHeight - 100);
    QVERIFY(image.pixel(base) != plain.pixel(base));
    // The clipping label in the top left corner, the frame-rate label in the bottom left one.
    QVERIFY(near(pixel(image, QPoint(14, 14)), QColor(QStringLiteral("#a0be3c")), 8));
    QVERIFY(pixel(image, QPoint(14, viewHeight - 46)).lightness()
        < pixel(plain, QPoint(14, viewHeight - 46)).lightness());
    // The dotted frame of an active clipping marker along the edges.
    int framed = 0;
    for (int y = 20; y < viewHeight - 60; ++y) {
        if (near(pixel(image, QPoint(0, y)), QColor(QStringLiteral("#8bb34f")), 8))
            ++framed;
    }
    QVERIFY2(framed > 20, qPrintable(QString::number(framed)));
    // The plane keeps the whole scene.
    const QPoint cube = m_view->projectToScreen(centreOf(m_scene.cubes[0]));
    QVERIFY(near(pixel(image, cube), toColor(orange)));
}

void TestGlView::busyViewLogsAndGoesOn()
{
    s_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    m_view->options()->setShowFramerate(true);
    m_view->holdPainter = true;
    m_view->repaint();
    m_view->repaint();
    m_view->holdPainter = false;
    m_view->options()->setShowFramerate(false);
    qInstallMessageHandler(previous);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(s_warnings.filter("Null Painter").size(), 1);
    QCOMPARE(m_scene.drawSceneCount, 2);
}

void TestGlView::frameThatCannotGrowLogsOnce()
{
    s_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    {
        ProbeView small(nullptr, 4);
        small.setFixedSize(200, 150);
        small.setSceneGraph(&m_scene);
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        small.grabPicture();
        small.grabPicture();
        QCOMPARE(small.getRenderCommands()->recordCount(0), 4u);
    }
    qInstallMessageHandler(previous);
    QCOMPARE(s_warnings.filter("Render frame:").size(), 1);
}

void TestGlView::sceneBoundingBoxFallsBackForAnEmptyScene()
{
    const geometry3D::BoundingBox box = m_view->sceneBoundingBox();
    QCOMPARE(box, geometry3D::BoundingBox(-4, 4, -1, 1, 0, 2));
    CubeSceneGraph empty;
    m_view->setSceneGraph(&empty);
    QCOMPARE(m_view->sceneBoundingBox(), geometry3D::BoundingBox(-2, 2, -2, 2, 0, 2));
    m_view->setSceneGraph(nullptr);
    QCOMPARE(m_view->sceneBoundingBox(), geometry3D::BoundingBox(-2, 2, -2, 2, 0, 2));
    empty.removeCallbacks(m_view.get());
    m_view->setSceneGraph(&m_scene);
}

void TestGlView::blitPixmapDrawsEveryTile()
{
    // Wider than one tile of 1000 pixels: the second tile column comes from the same place of
    // the pixmap.
    xQGLWidget wide;
    wide.setFixedSize(1100, 120);
    wide.move(0, 0);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    wide.grabPicture();
    QPixmap pixmap(1100, 120);
    pixmap.fill(Qt::red);
    {
        QPainter painter(&pixmap);
        painter.fillRect(QRect(1000, 0, 100, 120), Qt::blue);
    }
    QVERIFY(wide.blitPixmap(pixmap));
    const QImage shown = wide.screen()->grabWindow(wide.winId()).toImage();
    QCOMPARE(QColor(shown.pixel(500, 60)), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(1050, 60)), QColor(Qt::blue));
}

void TestGlView::slotsOfTheQtInterface()
{
    m_view->setScreenshotLastPath("/tmp/shots");
    QCOMPARE(m_view->getScreenshotLastPath(), QStringLiteral("/tmp/shots"));
    m_view->setScreenshotLastPath("");
    QVERIFY(m_view->getScreenshotLastPath().isEmpty());
    QCOMPARE(m_view->getSceneGraph(), &m_scene);
    QVERIFY(m_view->getRenderCommands());

    QSignalSpy progress(m_view.get(), &xQGLWidget::clippingProgressValue);
    m_view->onClippingDataCalculationStarted();
    QVERIFY(m_view->isClippingCalculationRunning());
    m_view->onClippingProgressValueChanged(0.25);
    QCOMPARE(m_view->clippingProgress(), 0.25);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toDouble(), 0.25);
    m_view->onClippingDataCalculationFinished();
    QVERIFY(!m_view->isClippingCalculationRunning());
    QCOMPARE(m_view->clippingProgress(), 0.0);

    SquarePainter a, b;
    m_view->addPrePainter(&a);
    m_view->addPostPainter(&a);
    m_view->addPostPainter(&b);
    m_view->addPostPainter(&a);
    QCOMPARE(m_view->getPrePainterList(), QList<IPainter*>({ &a }));
    QCOMPARE(m_view->getPostPainterList(), QList<IPainter*>({ &a, &b, &a }));
    m_view->removePostPainter(&a);
    m_view->removePrePainter(&a);
    QCOMPARE(m_view->getPostPainterList(), QList<IPainter*>({ &b }));
    QVERIFY(m_view->getPrePainterList().isEmpty());
    m_view->removePostPainter(&b);

    // Registering the same view twice leaves one registration per list.
    m_view->setSceneGraph(&m_scene);
    QCOMPARE(m_scene.sceneChangedCallbacks.size(), 1);
    QCOMPARE(m_scene.boundingBoxChangedCallbacks.size(), 1);
    QSignalSpy box(m_view.get(), &xQGLWidget::boundingBoxChanged);
    QSignalSpy selection(m_view.get(), &xQGLWidget::selectionFinished);
    QSignalSpy visibility(m_view.get(), &xQGLWidget::visibilityChangeFinished);
    m_scene.boundingBoxChangedCallbacks.call({}, {});
    m_scene.selectionFinishedCallbacks.call();
    m_scene.visibilityFinishedCallbacks.call();
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.at(0).at(0).value<geometry3D::BoundingBox>(), m_view->sceneBoundingBox());
    QCOMPARE(selection.count(), 1);
    QCOMPARE(visibility.count(), 1);
    QVERIFY(m_view->sceneChanged());
    m_view->autoSwap(false);
    QVERIFY(!m_view->autoSwap());
    m_view->autoSwap(true);
}

QTEST_MAIN(TestGlView)
#include "tst_glView.moc"
