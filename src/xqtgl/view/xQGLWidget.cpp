// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/xQGLWidget.h"

#include "basic/strings.h"
#include "xqtgl/camera/AnimationTable.h"
#include "xqtgl/camera/standardViews.h"
#include "xqtgl/camera/xQGLAnimation.h"
#include "xqtgl/camera/xQGLLight.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/handlers/xQGLWidgetHandler.h"
#include "xqtgl/handlers/xQGLWidgetHandlerRedlining.h"
#include "xqtgl/handlers/xQGLWidget_LookAroundHandler.h"
#include "xqtgl/handlers/xQGLWidget_OrbitHandler.h"
#include "xqtgl/handlers/xQGLWidget_PanHandler.h"
#include "xqtgl/handlers/xQGLWidget_SelectHandler.h"
#include "xqtgl/handlers/xQGLWidget_WalkHandler.h"
#include "xqtgl/handlers/xQGLWidget_ZoomHandler.h"
#include "xqtgl/overlays/labels.h"
#include "xqtgl/overlays/sceneOverlays.h"
#include "xqtgl/painters/IPainter.h"
#include "xqtgl/painters/MeasureItemsPainter.h"
#include "xqtgl/painters/xQGLPainter.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/render/frameMath.h"
#include "xqtgl/scene/ISceneGraph.h"
#include "xqtgl/view/PickCodeCollector.h"
#include "xqtgl/view/versionTag.h"
#include "xqtgl/view/viewImages.h"
#include "xqtgl/view/viewProjection.h"
#include "xqtgl/view/xQGLDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGLPixelBuffer>
#include <QInputDialog>
#include <QPainter>
#include <QImageWriter>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace xqtgl {

namespace {

/// Lights of the options the view hands to the backend.
constexpr int viewLightCount = 6;
/// Selection action that unselects every entry of every tag.
constexpr int unselectEverything = 6;
/// Window depth of a point picked on the background.
constexpr double missedPixelDepth = 0.995;
constexpr int blitTileSize = 1000;
constexpr int invalidateInterval = 16;
constexpr int axisIndicatorMargin = 100;
constexpr double axisIndicatorLength = 100.0;

bool s_pixelBuffersAllowed = true;

// Numbers of the scene graph's selection and visibility actions.
constexpr int selectAllAction = 0;
constexpr int selectVisibleAction = 1;
constexpr int selectVisibleGeometricAction = 2;
constexpr int toggleSelectionAllAction = 3;
constexpr int toggleSelectionVisibleAction = 4;
constexpr int unselectAllAction = 5;
constexpr int showAllAction = 0;
constexpr int showSelectedAction = 1;
constexpr int showOnlySelectedAction = 2;
constexpr int toggleVisibilityAction = 3;
constexpr int hideAllAction = 4;
constexpr int hideSelectedAction = 5;
/// The selection counter of the scene graph's statistics that tells whether anything is selected.
constexpr int selectedStatistic = 1;

constexpr double zoomInFactor = 0.3;
constexpr double orthographicZoomOutFactor = 1.0 / 0.3;
constexpr double perspectiveZoomOutFactor = -0.42857;
/// The size of the screenshots saved through the file dialog.
constexpr int screenshotWidth = 1920;
constexpr int screenshotHeight = 1080;
/// How far zoomTopView puts the point of interest below or above the eye.
constexpr double topViewDistance = 10.0;

/// Whether the next showHideSelected hides; one for all views.
bool s_showHideHides = true;

/// The hidden widget that draws coded frames where pixel buffers are not available: one for the
/// process, created on first use.
QPointer<QGLWidget> s_auxiliaryWidget;

Rgba toRgba(const QColor& color)
{
    return { static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
        static_cast<float>(color.blueF()), static_cast<float>(color.alphaF()) };
}

/// Makes the plane face away from the inside point.
geometry3D::Plane facingAwayFrom(const geometry3D::Plane& plane, const geometry3D::Point& inside)
{
    if (plane.signedDistance(inside) > 0.0)
        return geometry3D::Plane(plane.normal() * -1.0, -plane.d());
    return plane;
}

/// A rectangle with a negative width or height turned into the same area with positive ones.
void normalizeRectangle(int& x, int& y, int& width, int& height)
{
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
}

} // namespace

xQGLWidget::xQGLWidget(QWidget* parent, std::uint32_t frameRecordCapacity)
    : QGLWidget(QGLFormat(QGL::SampleBuffers), parent)
    , m_animations(std::make_unique<AnimationTable>())
    , m_frame(std::make_unique<RenderCommands>(frameRecordCapacity))
{
    if (isValid())
        makeCurrent();
    m_camera.setHistoryEnabled(true);
    // Stored directly: the first mode is announced to nobody and leaves the cursor alone.
    m_currentHandler = std::make_unique<xQGLWidget_OrbitHandler>(this, m_orbitPixelStep);
    m_delegate = std::make_unique<xQGLDelegate>(this, &m_camera);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

xQGLWidget::~xQGLWidget()
{
    m_currentHandler.reset();
    if (m_sceneGraph)
        m_sceneGraph->removeCallbacks(this);
    m_pixelBuffer.reset();
    m_frame.reset();
    m_delegate.reset();
}

void xQGLWidget::setPixelBuffersAllowed(bool allowed) { s_pixelBuffersAllowed = allowed; }

bool xQGLWidget::pixelBuffersAllowed() { return s_pixelBuffersAllowed; }

RenderBackend* xQGLWidget::backend()
{
    // Read every time rather than kept: a backend that goes away uninstalls itself.
    RenderBackend* backend = RenderBackend::instance();
    if (!backend && !m_loggedNoBackend) {
        m_loggedNoBackend = true;
        qWarning("3D view: no render backend is installed; the view draws nothing.");
    }
    return backend;
}

void xQGLWidget::setFastPaint(bool on)
{
    if (m_fastPaint == on)
        return;
    m_fastPaint = on;
    emit fastPaintChanged(on);
}

void xQGLWidget::addPainterObject(xQGLPainter* painter)
{
    if (painter && !m_painterObjects.contains(painter))
        m_painterObjects.append(painter);
}

void xQGLWidget::removePainterObject(xQGLPainter* painter)
{
    if (!painter)
        return;
    m_painterObjects.removeAll(painter);
    disconnect(painter, nullptr, this, nullptr);
}

geometry3D::BoundingBox xQGLWidget::sceneBoundingBox() const
{
    if (m_sceneGraph) {
        const geometry3D::BoundingBox box = m_sceneGraph->boundingBox();
        if (box.isValid())
            return box;
    }
    return geometry3D::BoundingBox(-2.0, 2.0, -2.0, 2.0, 0.0, 2.0);
}

bool xQGLWidget::blitPixmap(const QPixmap& pixmap)
{
    QPainter painter(this);
    if (!painter.isActive())
        return false;
    for (int x = 0; x < pixmap.width(); x += blitTileSize) {
        for (int y = 0; y < pixmap.height(); y += blitTileSize) {
            const QRect tile(x, y, std::min(blitTileSize, pixmap.width() - x),
                std::min(blitTileSize, pixmap.height() - y));
            painter.drawPixmap(tile, pixmap, tile);
        }
    }
    return true;
}

QImage xQGLWidget::grabFrontBuffer()
{
    if (!isValid())
        return QImage();
    makeCurrent();
    glReadBuffer(GL_FRONT);
    const QImage image = grabFrameBuffer(false);
    glReadBuffer(GL_BACK);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage xQGLWidget::grabPicture()
{
    // The finished picture is read from the back buffer before it is shown: front buffers of
    // windows cannot be read back on every driver (Mesa's software rasteriser gives zeros).
    m_holdSwap = true;
    repaint();
    m_holdSwap = false;
    if (!isValid())
        return QImage();
    makeCurrent();
    glReadBuffer(GL_BACK);
    const QImage image = grabFrameBuffer(false);
    if (m_swapHeld)
        swapBuffers();
    m_swapHeld = false;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Slots

void xQGLWidget::setWidgetHandler(xQGLWidgetHandler* wHandler)
{
    if (wHandler == m_currentHandler.get())
        return;
    // The old handler gives the view back the cursor it found.
    m_currentHandler.reset(wHandler);
    if (!wHandler) {
        setMouseTracking(false);
        emit navigationModeChanged(QString());
        return;
    }
    setCursor(wHandler->cursor());
    setMouseTracking(wHandler->needsMouseTracking());
    emit navigationModeChanged(wHandler->name());
}

QString xQGLWidget::navigationMode() const
{
    return m_currentHandler ? m_currentHandler->name() : QString();
}

void xQGLWidget::emitSelectionChanged() { emit selectionFinished(); }

void xQGLWidget::emitVisibilityChanged() { emit visibilityChangeFinished(); }

void xQGLWidget::autoSwap(bool v) { setAutoBufferSwap(v); }

bool xQGLWidget::autoSwap() const { return autoBufferSwap(); }

void xQGLWidget::addPrePainter(IPainter* painter)
{
    if (painter)
        m_prePainters.append(painter);
}

void xQGLWidget::removePrePainter(IPainter* painter) { m_prePainters.removeAll(painter); }

void xQGLWidget::addPostPainter(IPainter* painter)
{
    if (painter)
        m_postPainters.append(painter);
}

void xQGLWidget::removePostPainter(IPainter* painter) { m_postPainters.removeAll(painter); }

void xQGLWidget::setSceneGraph(ISceneGraph* sceneGraph)
{
    m_sceneGraph = sceneGraph;
    if (!sceneGraph)
        return;
    sceneGraph->visibilityFinishedCallbacks.add(this, &xQGLWidget::onSceneVisibilityFinished);
    sceneGraph->selectionFinishedCallbacks.add(this, &xQGLWidget::onSceneSelectionFinished);
    sceneGraph->boundingBoxChangedCallbacks.add(this, &xQGLWidget::onSceneBoundingBoxChanged);
    sceneGraph->sceneChangedCallbacks.add(this, &xQGLWidget::onSceneChanged);
}

void xQGLWidget::onSceneVisibilityFinished(void* receiver)
{
    emit static_cast<xQGLWidget*>(receiver)->visibilityChangeFinished();
}

void xQGLWidget::onSceneSelectionFinished(void* receiver)
{
    emit static_cast<xQGLWidget*>(receiver)->selectionFinished();
}

void xQGLWidget::onSceneBoundingBoxChanged(void* receiver, const Vector3f&, const Vector3f&)
{
    xQGLWidget* view = static_cast<xQGLWidget*>(receiver);
    emit view->boundingBoxChanged(view->sceneBoundingBox());
    view->m_sceneChanged = true;
}

void xQGLWidget::onSceneChanged(void* receiver)
{
    static_cast<xQGLWidget*>(receiver)->m_sceneChanged = true;
}

void xQGLWidget::onClippingProgressValueChanged(double value)
{
    m_clippingProgress = value;
    emit clippingProgressValue(value);
}

void xQGLWidget::onClippingDataCalculationStarted() { m_clippingCalculationRunning = true; }

void xQGLWidget::onClippingDataCalculationFinished()
{
    m_clippingCalculationRunning = false;
    m_clippingProgress = 0.0;
}

void xQGLWidget::updateTick(double dt)
{
    if (m_currentHandler)
        m_currentHandler->timerStep(dt);
    if (m_sceneChanged)
        repaint();
}

void xQGLWidget::invalidateWidget()
{
    repaint();
    // One chain per view: a second call must not double the repaints for good.
    if (m_repaintTimer)
        return;
    m_repaintTimer = new QTimer(this);
    m_repaintTimer->setInterval(invalidateInterval);
    connect(m_repaintTimer, &QTimer::timeout, this, [this] { repaint(); });
    m_repaintTimer->start();
}

template <typename MakeHandler>
void xQGLWidget::setMode(const QString& mode, MakeHandler makeHandler)
{
    if (m_currentHandler && m_currentHandler->name() == mode)
        return;
    setWidgetHandler(makeHandler());
}

void xQGLWidget::set_mode_zoom()
{
    setMode(navigationModes::zoom, [this] { return new xQGLWidget_ZoomHandler(this); });
}

void xQGLWidget::set_mode_select()
{
    setMode(navigationModes::select, [this] { return new xQGLWidget_SelectHandler(this); });
}

void xQGLWidget::set_mode_orbit()
{
    setMode(navigationModes::orbit,
        [this] { return new xQGLWidget_OrbitHandler(this, m_orbitPixelStep); });
}

void xQGLWidget::set_mode_walk()
{
    setMode(navigationModes::walk, [this] { return new xQGLWidget_WalkHandler(this); });
}

void xQGLWidget::set_mode_pan()
{
    setMode(navigationModes::pan, [this] { return new xQGLWidget_PanHandler(this); });
}

void xQGLWidget::set_mode_lookaround()
{
    setMode(navigationModes::lookAround, [this] { return new xQGLWidget_LookAroundHandler(this); });
}

void xQGLWidget::setModeRedlining()
{
    setMode(navigationModes::redline, [this] { return new xQGLWidgetHandlerRedlining(this); });
}

void xQGLWidget::resetCameraPlanesAndAngle()
{
    const bool blocked = m_camera.blockSignals(true);
    m_camera.reset();
    m_camera.setHistoryEnabled(true);
    m_camera.blockSignals(blocked);
}

// Selection and visibility commands. Without a scene graph they do nothing.

void xQGLWidget::selectAll() { selectAll(QString()); }

void xQGLWidget::selectAll(const QString& versionID)
{
    if (m_sceneGraph)
        m_sceneGraph->selectionAction(selectAllAction, versionTag(versionID));
}

void xQGLWidget::selectVisible() { selectVisible(QString()); }

void xQGLWidget::selectVisible(const QString& versionID)
{
    if (m_sceneGraph)
        m_sceneGraph->selectionAction(selectVisibleAction, versionTag(versionID));
}

void xQGLWidget::selectVisibleGeometric() { selectVisibleGeometric(QString()); }

void xQGLWidget::selectVisibleGeometric(const QString& versionID)
{
    if (m_sceneGraph)
        m_sceneGraph->selectionAction(selectVisibleGeometricAction, versionTag(versionID));
}

void xQGLWidget::toggleSelectionAll()
{
    if (m_sceneGraph)
        m_sceneGraph->selectionAction(toggleSelectionAllAction, 0);
}

void xQGLWidget::toggleSelectionVisible()
{
    if (m_sceneGraph)
        m_sceneGraph->selectionAction(toggleSelectionVisibleAction, 0);
}

void xQGLWidget::unselectAll() { unselectAll(QString()); }

void xQGLWidget::unselectAll(const QString& versionID)
{
    if (m_sceneGraph)
        m_sceneGraph->selectionAction(unselectAllAction, versionTag(versionID));
}

void xQGLWidget::showAll() { showAll(QString()); }

void xQGLWidget::showAll(const QString& versionID)
{
    if (m_sceneGraph)
        m_sceneGraph->visibilityAction(showAllAction, versionTag(versionID));
}

void xQGLWidget::showSelected() { showSelected(QString()); }

void xQGLWidget::showSelected(const QString& versionID)
{
    if (m_sceneGraph)
        m_sceneGraph->visibilityAction(showSelectedAction, versionTag(versionID));
}

void xQGLWidget::showOnlySelected()
{
    if (m_sceneGraph)
        m_sceneGraph->visibilityAction(showOnlySelectedAction, 0);
}

void xQGLWidget::toggleVisibility()
{
    if (m_sceneGraph)
        m_sceneGraph->visibilityAction(toggleVisibilityAction, 0);
}

void xQGLWidget::hideAll() { hideAll(QString()); }

void xQGLWidget::hideAll(const QString& versionID)
{
    if (m_sceneGraph)
        m_sceneGraph->visibilityAction(hideAllAction, versionTag(versionID));
}

void xQGLWidget::hideSelected() { hideSelected(QString()); }

void xQGLWidget::hideSelected(const QString& versionID)
{
    if (m_sceneGraph)
        m_sceneGraph->visibilityAction(hideSelectedAction, versionTag(versionID));
}

void xQGLWidget::showHideSelected()
{
    if (!m_sceneGraph)
        return;
    m_sceneGraph->visibilityAction(s_showHideHides ? hideSelectedAction : showSelectedAction, 0);
    s_showHideHides = !s_showHideHides;
}

geometry3D::BoundingBox xQGLWidget::selectedBoundingBox() const
{
    return m_sceneGraph ? m_sceneGraph->boundingBoxOfSelected(0) : geometry3D::BoundingBox();
}

geometry3D::BoundingBox xQGLWidget::visibleBoundingBox() const
{
    return m_sceneGraph ? m_sceneGraph->boundingBoxOfVisible(0) : geometry3D::BoundingBox();
}

bool xQGLWidget::hasSelection() const
{
    return m_sceneGraph && m_sceneGraph->selectionStatistics(0)[selectedStatistic] > 0;
}

// Zoom commands

void xQGLWidget::zoomIn() { m_camera.zoom(zoomInFactor); }

void xQGLWidget::zoomOut()
{
    m_camera.zoom(
        m_camera.projection() == 1 ? orthographicZoomOutFactor : perspectiveZoomOutFactor);
}

void xQGLWidget::zoomHome()
{
    const geometry3D::BoundingBox box = sceneBoundingBox();
    const double dx = box.maxX - box.minX;
    const double dy = box.maxY - box.minY;
    const double dz = box.maxZ - box.minZ;
    xQGLCamera camera(m_camera);
    camera.setEye(geometry3D::Point(box.minX - dx, box.minY - dy, box.maxZ + dz));
    camera.setPoi(box.center());
    m_camera.assign(camera);
    repaint();
}

void xQGLWidget::zoomToSelected()
{
    const geometry3D::BoundingBox box = selectedBoundingBox();
    if (box.isValid())
        zoomBoundingBox(box);
}

void xQGLWidget::zoomToSelected(const QString& versionID)
{
    if (!m_sceneGraph)
        return;
    const geometry3D::BoundingBox box = m_sceneGraph->boundingBoxOfSelected(versionTag(versionID));
    if (box.isValid())
        zoomBoundingBox(box);
}

void xQGLWidget::zoomToVisible()
{
    const geometry3D::BoundingBox box = visibleBoundingBox();
    if (box.isValid())
        zoomBoundingBox(box);
}

void xQGLWidget::zoomToVisible(const QString& versionID)
{
    if (!m_sceneGraph)
        return;
    const geometry3D::BoundingBox box = m_sceneGraph->boundingBoxOfVisible(versionTag(versionID));
    if (box.isValid())
        zoomBoundingBox(box);
}

void xQGLWidget::zoomTopView()
{
    const bool blocked = m_camera.blockSignals(true);
    const geometry3D::Point eye = m_camera.eye();
    const double offset = m_camera.viewDirection().z <= 0.0 ? -topViewDistance : topViewDistance;
    m_camera.setPoi(geometry3D::Point(eye.x, eye.y, eye.z + offset));
    m_camera.blockSignals(blocked);
    const geometry3D::BoundingBox box
        = hasSelection() ? selectedBoundingBox() : visibleBoundingBox();
    if (box.isValid())
        zoomBoundingBox(box);
}

// Painting

void xQGLWidget::initializeGL()
{
    initializeGLFunctions(context());
    m_measureItemsPainter = std::make_unique<MeasureItemsPainter>();
    if (RenderBackend* renderBackend = backend())
        renderBackend->initialize();
}

void xQGLWidget::resizeGL(int width, int height)
{
    // A collapsed view keeps its last aspect ratio rather than an infinite one.
    if (height > 0)
        m_camera.setAspectRatio(double(width) / double(height));
    emit widgetResized();
}

void xQGLWidget::paintGL()
{
    renderScene();
    m_sceneChanged = false;
}

void xQGLWidget::beginCameraFrame(RenderBackend& backend)
{
    backend.beginFrame(*m_frame, static_cast<std::uint32_t>(std::max(width(), 0)),
        static_cast<std::uint32_t>(std::max(height(), 0)), cameraViewMatrix(m_camera),
        cameraProjectionMatrix(m_camera));
    Vector4f planes[xQGLWidgetOptions::clippingPlaneCount];
    const std::uint32_t count = enabledClipPlanes(planes);
    for (std::uint32_t i = 0; i < count; ++i)
        backend.addClipPlane(*m_frame, planes[i]);
}

std::uint32_t xQGLWidget::enabledClipPlanes(Vector4f* planes) const
{
    std::uint32_t count = 0;
    for (int i = 0; i < xQGLWidgetOptions::clippingPlaneCount; ++i) {
        if (!m_options.isClippingPlaneEnabled(i))
            continue;
        // The planes keep their front side: n . p - d >= 0.
        const geometry3D::Plane& plane = m_options.clippingPlane(i);
        planes[count++]
            = { static_cast<float>(plane.normal().x), static_cast<float>(plane.normal().y),
                  static_cast<float>(plane.normal().z), static_cast<float>(-plane.d()) };
    }
    return count;
}

void xQGLWidget::renderScene()
{
    if (m_paintingSuspended)
        return;
    RenderBackend* renderBackend = backend();
    if (!renderBackend)
        return;
    makeCurrent();
    renderBackend->setMultisample(m_options.displayFlags() != 0);
    emit eyePositionChanged(m_camera.eye());

    beginCameraFrame(*renderBackend);
    for (int i = 0; i < viewLightCount; ++i) {
        const xQGLLight& light = m_options.light(i);
        if (light.isEnabled()) {
            renderBackend->addLight(*m_frame, toRgba(light.ambient()), toRgba(light.diffuse()),
                toRgba(light.specular()), toVector3f(light.position()));
        }
    }
    if (m_options.drawOrigin())
        drawAxesCross();
    if (m_options.drawBoundingBox())
        drawSceneBox();
    if (m_options.drawGrid() && !m_fastPaint)
        drawGroundGrid();
    if (m_sceneGraph)
        m_sceneGraph->drawScene(*m_frame);
    const bool fast = m_options.enableFastPaint() && m_fastPaint;
    // A painter object may leave the list while it records.
    const QList<xQGLPainter*> painterObjects = m_painterObjects;
    for (xQGLPainter* painter : painterObjects) {
        if (fast)
            painter->renderFast(*m_frame, m_options);
        else
            painter->render(*m_frame, m_options);
    }
    // The handler's marks in window pixels, such as the rubber band of a selection drag.
    if (m_currentHandler)
        m_currentHandler->drawInView(*m_frame);
    renderBackend->sortDrawLists(*m_frame);
    const basic::Color3& background = m_options.bgColor();
    renderBackend->draw(*m_frame, { background.red, background.green, background.blue, 0.0f });

    // A QPainter ending on the view swaps the buffers while automatic swapping is on; the
    // picture must only be shown once it is complete.
    const bool swapping = autoBufferSwap();
    setAutoBufferSwap(false);
    if (m_options.drawOverlayOrigin())
        drawAxisIndicator();
    const bool measurements = m_measureItemsPainter && !m_measureItemsPainter->items().isEmpty();
    if (!m_postPainters.isEmpty() || measurements) {
        QPainter painter(this);
        if (painter.isActive()) {
            // A painter may leave the list while it paints.
            const QList<IPainter*> painters = m_postPainters;
            for (IPainter* postPainter : painters)
                postPainter->paint(this, &painter);
            if (measurements)
                m_measureItemsPainter->paint(this, &painter);
        }
    }
    setAutoBufferSwap(swapping);
}

void xQGLWidget::paintEvent(QPaintEvent* event)
{
    if (m_paintingSuspended)
        return;
    m_frameTimer.start();
    const bool swapping = autoBufferSwap();
    setAutoBufferSwap(false);
    QGLWidget::paintEvent(event);
    m_frameMilliseconds = m_frameTimer.elapsed();
    paintLabels();
    if (m_holdSwap)
        m_swapHeld = true;
    else if (isValid())
        swapBuffers();
    setAutoBufferSwap(swapping);
}

void xQGLWidget::paintLabels()
{
    const bool clipping = m_options.isAnyClippingPlaneEnabled();
    if (m_options.showFramerate() || clipping) {
        QPainter painter(this);
        if (!painter.isActive()) {
            // Nothing may block inside painting: the labels are left out.
            if (!m_loggedNullPainter) {
                m_loggedNullPainter = true;
                qWarning("3D view: Null Painter! The view's labels cannot be drawn.");
            }
        } else {
            if (m_options.showFramerate()) {
                const double rate = m_frameMilliseconds > 0 ? 1000.0 / m_frameMilliseconds : 0.0;
                const QColor shade(0, 0, 0, 100);
                drawLabelBox(this, &painter, QRect(10, height() - 50, 120, 40), 10,
                    QString::asprintf("%.1f f/sec", rate), shade, shade);
            }
            if (clipping) {
                const QColor green(QStringLiteral("#a0be3c"));
                drawLabelBox(
                    this, &painter, QRect(10, 10, 70, 22), 8, tr("Clipping"), green, green);
            }
        }
    }

    const bool framed = std::any_of(m_clippingMarkers.begin(), m_clippingMarkers.end(),
        [](const QPair<bool, QString>& marker) { return marker.first; });
    if (framed) {
        QPainter painter(this);
        if (painter.isActive()) {
            painter.setPen(QPen(
                QColor(QStringLiteral("#8bb34f")), 4, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(0, 0, width(), height());
        }
    }
}

void xQGLWidget::drawGroundGrid()
{
    if (RenderBackend* renderBackend = backend()) {
        recordGroundGrid(*renderBackend, *m_frame, sceneBoundingBox(), m_camera.eye().z,
            m_options.gridDistanceFine(), m_options.gridDistanceBold());
    }
}

void xQGLWidget::drawGridLines(double spacing)
{
    RenderBackend* renderBackend = backend();
    GridArea area;
    if (renderBackend && groundGridArea(sceneBoundingBox(), area))
        recordGridLines(*renderBackend, *m_frame, area, spacing);
}

void xQGLWidget::drawSceneBox()
{
    if (RenderBackend* renderBackend = backend())
        recordSceneBox(*renderBackend, *m_frame, sceneBoundingBox());
}

void xQGLWidget::drawAxesCross()
{
    if (RenderBackend* renderBackend = backend())
        recordAxesCross(*renderBackend, *m_frame);
}

void xQGLWidget::drawAxisIndicator()
{
    QPainter painter(this);
    if (!painter.isActive())
        return;
    const bool orthographic = m_camera.projection() == 1;
    const double a = orthographic ? std::max(m_camera.orthoHeight(), 0.1) : 5.0;
    const geometry3D::Point q = orthographic
        ? m_camera.poi()
        : m_camera.eye() + m_camera.viewDirection().normalized() * 50.0;

    bool inFront = false;
    const QPointF origin = projectToScreenChecked(q, inFront);
    auto offset = [&](double dx, double dy, double dz) {
        return QPointF(projectToScreenChecked(q + geometry3D::Point(dx, dy, dz), inFront)) - origin;
    };
    QPointF axes[3] = { offset(a, 0, 0), offset(0, a, 0), offset(0, 0, a) };
    QPointF square[4] = { offset(a / 2, a / 2, 0), offset(-a / 2, a / 2, 0),
        offset(-a / 2, -a / 2, 0), offset(a / 2, -a / 2, 0) };
    if (orthographic) {
        double longest = 0.0;
        for (const QPointF& axis : axes)
            longest = std::max(longest, std::hypot(axis.x(), axis.y()));
        if (longest > 0.0) {
            const double scale = axisIndicatorLength / longest;
            for (QPointF& axis : axes)
                axis *= scale;
            for (QPointF& corner : square)
                corner *= scale;
        }
    }

    const QPointF base(axisIndicatorMargin, height() - axisIndicatorMargin);
    QPolygonF quad;
    for (const QPointF& corner : square)
        quad << base + corner;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(70, 70, 70, 255), 1));
    painter.setBrush(QColor(100, 100, 100, 75));
    painter.drawPolygon(quad);

    const char* const colors[3] = { "#0F0", "#00F", "#F00" };
    const char* const letters[3] = { "X", "Y", "Z" };
    for (int i = 0; i < 3; ++i) {
        const QPointF end = base + axes[i];
        painter.setPen(QPen(QColor(QLatin1String(colors[i])), 5));
        painter.drawLine(base, end);
        painter.drawText(QRectF(end, end + QPointF(20, -20)).normalized(), Qt::AlignCenter,
            QLatin1String(letters[i]));
    }
}

void xQGLWidget::drawInfoBox(QPainter* painter, const QPoint& screenPoint,
    const geometry3D::Point& modelPoint, const QString& text)
{
    paintInfoBox(painter, screenPoint, infoBoxLines(text, modelPoint, m_options, m_location));
}

// Standard views and animations

void xQGLWidget::zoomBoundingBox(const geometry3D::BoundingBox& box)
{
    xQGLCamera camera(m_camera);
    fitCameraToBox(camera, box);
    m_camera.assign(camera);
}

void xQGLWidget::zoomAll()
{
    // The scene's own box: an empty scene has nothing to fit.
    if (!m_sceneGraph)
        return;
    const geometry3D::BoundingBox box = m_sceneGraph->boundingBox();
    if (box.isValid())
        zoomBoundingBox(box);
}

void xQGLWidget::placeObliqueView(bool fromMaxX, bool fromMaxY)
{
    const geometry3D::BoundingBox box = sceneBoundingBox();
    m_camera.setEye(obliqueViewEye(box, fromMaxX, fromMaxY));
    m_camera.setPoi(box.center());
}

void xQGLWidget::viewXY()
{
    // One change for listeners: the fitted view.
    const bool blocked = m_camera.blockSignals(true);
    placeObliqueView(false, false);
    if (height() > 0)
        m_camera.setAspectRatio(double(width()) / double(height()));
    m_camera.blockSignals(blocked);
    zoomAll();
}

void xQGLWidget::view_XY()
{
    placeObliqueView(true, false);
    repaint();
}

void xQGLWidget::view_X_Y()
{
    placeObliqueView(true, true);
    repaint();
}

void xQGLWidget::viewX_Y()
{
    placeObliqueView(false, true);
    repaint();
}

void xQGLWidget::lookAlongAxis(const geometry3D::Point& direction)
{
    const geometry3D::Point centre = sceneBoundingBox().center();
    const double distance = m_camera.eye().distance(m_camera.poi());
    xQGLCamera camera(m_camera);
    camera.setPoi(centre);
    camera.setEye(centre - direction * distance);
    m_camera.assign(camera);
}

void xQGLWidget::view_X() { lookAlongAxis(geometry3D::Point(1.0, 0.0, 0.0)); }

void xQGLWidget::view_negX() { lookAlongAxis(geometry3D::Point(-1.0, 0.0, 0.0)); }

void xQGLWidget::view_Y() { lookAlongAxis(geometry3D::Point(0.0, 1.0, 0.0)); }

void xQGLWidget::view_negY() { lookAlongAxis(geometry3D::Point(0.0, -1.0, 0.0)); }

void xQGLWidget::createAnimation()
{
    bool accepted = false;
    QString name = QInputDialog::getText(this, tr("New Animation"), tr("Enter name of animation:"),
        QLineEdit::Normal, QString(), &accepted, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (!accepted)
        return;
    if (name.isEmpty())
        name = tr("newAnimation");
    auto animation = std::make_unique<xQGLAnimation>();
    animation->setName(basic::uniqueName(name, m_animations->names(), QLatin1Char('~')));
    xQGLAnimation* created = animation.get();
    m_animations->insertNew(std::move(animation));
    emit animationCreated(created);
}

int xQGLWidget::insertAnimationCopy(int key, const xQGLAnimation& animation)
{
    auto copy = std::make_unique<xQGLAnimation>(animation);
    xQGLAnimation* inserted = copy.get();
    const int used = m_animations->insertAt(key, std::move(copy));
    emit animationCreated(inserted);
    return used;
}

void xQGLWidget::deleteAllAnimations()
{
    // Every listener hears of every removal before the first animation goes.
    const QList<xQGLAnimation*> animations = m_animations->animations().values();
    for (xQGLAnimation* animation : animations)
        emit animationRemoved(animation);
    m_animations->takeAll();
}

// Selection

geometry3D::Point xQGLWidget::snapToSelected(const geometry3D::Point& point)
{
    if (!m_sceneGraph)
        return geometry3D::Point();
    return geometry3D::Point(m_sceneGraph->selectedSurfaceNormal(point, m_camera.eye()));
}

void xQGLWidget::selectByCodes(
    int x, int y, int width, int height, int mode, bool flagA, bool flagB, bool flagC)
{
    const QList<IPainter*> painters = m_postPainters;
    for (IPainter* painter : painters) {
        int result = 1;
        painter->mouseMoved(result, x, y, width, height, mode, flagA, flagC);
        if (result < 0)
            return;
    }
    if (!m_sceneGraph)
        return;
    normalizeRectangle(x, y, width, height);
    const QRect area = QRect(x, y, width, height).intersected(rect());
    std::vector<std::uint32_t> codes;
    if (!area.isEmpty())
        codes = readCodes(area.x(), area.y(), area.width(), area.height());
    if (isValid())
        makeCurrent();
    if (mode == 0)
        m_sceneGraph->selectionAction(unselectEverything, 0);
    m_sceneGraph->selectEntries(
        codes.data(), static_cast<std::uint32_t>(codes.size()), mode, !flagA, flagB);
}

std::vector<std::uint32_t> xQGLWidget::readCodes(int x, int y, int width, int height)
{
    if (!backend() || !isValid())
        return {};
    if (s_pixelBuffersAllowed && QGLPixelBuffer::hasOpenGLPbuffers()) {
        std::vector<std::uint32_t> codes;
        if (readCodesFromPixelBuffer(x, y, width, height, codes))
            return codes;
    }
    return readCodesFromHiddenWidget(x, y, width, height);
}

bool xQGLWidget::readCodesFromPixelBuffer(
    int x, int y, int width, int height, std::vector<std::uint32_t>& codes)
{
    doneCurrent();
    if (!m_pixelBuffer || m_pixelBuffer->size() != size()) {
        m_pixelBuffer.reset();
        QGLFormat format = QGLFormat::defaultFormat();
        format.setDoubleBuffer(false);
        m_pixelBuffer = std::make_unique<QGLPixelBuffer>(size(), format, this);
    }
    if (!m_pixelBuffer->isValid() || !m_pixelBuffer->makeCurrent()) {
        m_pixelBuffer.reset();
        return false;
    }
    RenderBackend& renderBackend = *RenderBackend::instance();
    // The pixel buffer has no front and back buffers to choose from.
    const int drawBuffer = renderBackend.drawBuffer();
    renderBackend.setDrawBuffer(2);
    drawCodedFrame(renderBackend);
    renderBackend.setDrawBuffer(drawBuffer);
    std::vector<std::uint8_t> pixels(4 * std::size_t(width) * std::size_t(height));
    renderBackend.readColor(
        x, m_pixelBuffer->size().height() - y - height, width, height, pixels.data());
    m_pixelBuffer->doneCurrent();

    PickCodeCollector collector;
    collector.addRgbaPixels(pixels.data(), std::size_t(width) * std::size_t(height));
    codes = collector.codes();
    return true;
}

std::vector<std::uint32_t> xQGLWidget::readCodesFromHiddenWidget(
    int x, int y, int width, int height)
{
    if (!s_auxiliaryWidget) {
        QGLFormat auxiliaryFormat = format();
        auxiliaryFormat.setDoubleBuffer(true);
        s_auxiliaryWidget = new QGLWidget(auxiliaryFormat, nullptr, this);
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QObject::connect(application, &QCoreApplication::aboutToQuit, s_auxiliaryWidget,
                &QObject::deleteLater);
        }
    }
    QGLWidget* auxiliary = s_auxiliaryWidget;
    if (auxiliary->size() != size())
        auxiliary->resize(size());
    auxiliary->show();
    PickCodeCollector collector;
    if (auxiliary->isValid()) {
        auxiliary->makeCurrent();
        drawCodedFrame(*RenderBackend::instance());
        const QImage image = auxiliary->grabFrameBuffer();
        for (int row = y; row < y + height && row < image.height(); ++row) {
            for (int column = x; column < x + width && column < image.width(); ++column) {
                const QRgb pixel = image.pixel(column, row);
                collector.addPixel(static_cast<std::uint8_t>(qRed(pixel)),
                    static_cast<std::uint8_t>(qGreen(pixel)),
                    static_cast<std::uint8_t>(qBlue(pixel)));
            }
        }
    }
    auxiliary->hide();
    return collector.codes();
}

void xQGLWidget::drawCodedFrame(RenderBackend& renderBackend)
{
    beginCameraFrame(renderBackend);
    if (m_sceneGraph)
        m_sceneGraph->drawPickIds(*m_frame);
    renderBackend.sortDrawLists(*m_frame);
    renderBackend.draw(*m_frame, { 0.0f, 0.0f, 0.0f, 0.0f });
}

void xQGLWidget::selectByFrustum(
    int x, int y, int width, int height, int mode, bool flagA, bool /*flagB*/)
{
    if (!m_sceneGraph)
        return;
    normalizeRectangle(x, y, width, height);
    if (width == 0 || height == 0 || this->width() <= 0 || this->height() <= 0)
        return;
    Vector4f clipPlanes[xQGLWidgetOptions::clippingPlaneCount];
    const std::uint32_t clipPlaneCount = enabledClipPlanes(clipPlanes);
    if (mode == 0)
        m_sceneGraph->selectionAction(unselectEverything, 0);
    const Matrix4f pick = pickMatrix(x, y, width, height, this->width(), this->height());
    const Matrix4f viewProjection
        = multiplyMatrices(multiplyMatrices(m_frame->modelview, m_frame->projection), pick);
    m_sceneGraph->selectInFrustum(
        frustumPlanes(viewProjection), clipPlanes, clipPlaneCount, !flagA);
}

void xQGLWidget::pickAtPixel(int x, int y, int mode, bool toggle)
{
    if (!m_sceneGraph)
        return;
    if (mode == 0)
        m_sceneGraph->selectionAction(unselectEverything, 0);
    bool hit = false;
    const geometry3D::Point picked = pointAtPixel(x, y, &hit);
    if (!hit)
        return;
    // The ray runs from the eye through the picked point.
    geometry3D::Point direction = picked - m_camera.eye();
    if (direction.normalize() <= 0.0)
        return;
    m_sceneGraph->selectByRay(toVector3f(m_camera.eye()), toVector3f(direction), !toggle);
}

// Projections

QPoint xQGLWidget::projectToScreen(const geometry3D::Point& point) const
{
    return projectToPixel(m_frame->viewProjection, width(), height(), point);
}

QPoint xQGLWidget::projectToScreenChecked(const geometry3D::Point& point, bool& inFront) const
{
    inFront = isInFrontOfNearPlane(m_camera, point);
    return projectToScreen(point);
}

bool xQGLWidget::projectSegmentToScreen(
    const geometry3D::Point& a, const geometry3D::Point& b, QPoint& pa, QPoint& pb) const
{
    if (!isInFrontOfNearPlane(m_camera, a) && !isInFrontOfNearPlane(m_camera, b))
        return false;
    pa = projectToScreen(a);
    pb = projectToScreen(b);
    return true;
}

geometry3D::Point xQGLWidget::unproject(double x, double y, double depth) const
{
    return unprojectPixel(m_frame->inverseViewProjection, width(), height(), x, y, depth);
}

geometry3D::Point xQGLWidget::pointAtPixel(int x, int y, bool* hit)
{
    float depth = 1.0f;
    RenderBackend* renderBackend = backend();
    if (renderBackend && isValid() && width() > 0 && height() > 0) {
        makeCurrent();
        // Window rows count from the bottom: pixel row y is row height - 1 - y.
        const int column = std::clamp(x, 0, width() - 1);
        const int row = std::clamp(height() - 1 - y, 0, height() - 1);
        renderBackend->readDepth(column, row, 1, 1, &depth);
        doneCurrent();
    }
    double windowDepth = depth;
    if (hit) {
        *hit = windowDepth > 1e-12 && windowDepth < 1.0;
        if (!*hit)
            windowDepth = missedPixelDepth;
    }
    return unproject(x, y, windowDepth);
}

bool xQGLWidget::isPointClipped(const geometry3D::Point& point) const
{
    for (int i = 0; i < xQGLWidgetOptions::clippingPlaneCount; ++i) {
        if (m_options.isClippingPlaneEnabled(i)
            && m_options.clippingPlane(i).signedDistance(point) < -viewSideTolerance)
            return true;
    }
    return false;
}

void xQGLWidget::pickingPlanes(
    QList<geometry3D::Plane>& planes, int x, int y, int width, int height, bool withClipping) const
{
    const QPointF corners[4] = { QPointF(x, y), QPointF(x + width, y),
        QPointF(x + width, y + height), QPointF(x, y + height) };
    geometry3D::Point far[4];
    geometry3D::Point near[4];
    for (int j = 0; j < 4; ++j) {
        far[j] = unproject(corners[j].x(), corners[j].y(), 1.0);
        near[j] = unproject(corners[j].x(), corners[j].y(), -1.0);
    }
    // A point surely inside orients every side plane.
    const geometry3D::Point inside = unproject(x + width / 2.0, y + height / 2.0, 0.5);
    const bool orthographic = m_camera.projection() == 1;
    for (int j = 0; j < 4; ++j) {
        const int next = (j + 1) % 4;
        const geometry3D::Plane side = orthographic
            ? geometry3D::Plane(far[j], far[next], near[j])
            : geometry3D::Plane(m_camera.eye(), far[j], far[next]);
        planes.append(facingAwayFrom(side, inside));
    }
    if (orthographic) {
        const geometry3D::Point behind = m_camera.viewDirection() * -1.0;
        planes.append(geometry3D::Plane(m_camera.eye(), behind));
    }
    if (withClipping) {
        for (int i = 0; i < xQGLWidgetOptions::clippingPlaneCount; ++i) {
            if (!m_options.isClippingPlaneEnabled(i))
                continue;
            const geometry3D::Plane& plane = m_options.clippingPlane(i);
            planes.append(geometry3D::Plane(plane.normal() * -1.0, -plane.d()));
        }
    }
}

bool xQGLWidget::isPointInRect(
    const geometry3D::Point& point, int x, int y, int width, int height, bool withClipping) const
{
    QList<geometry3D::Plane> planes;
    pickingPlanes(planes, x, y, width, height, withClipping);
    return std::all_of(planes.begin(), planes.end(), [&point](const geometry3D::Plane& plane) {
        return plane.signedDistance(point) <= viewSideTolerance;
    });
}

bool xQGLWidget::isPointInView(const geometry3D::Point& point, bool withClipping) const
{
    return isPointInRect(point, 0, 0, width(), height(), withClipping);
}

// Images of the frame. The frame is painted anew before it is read: what the window system
// keeps of a shown frame cannot be read back everywhere.

void xQGLWidget::copyToClippboard()
{
    QApplication::clipboard()->setImage(grabPicture(), QClipboard::Clipboard);
}

bool xQGLWidget::savePixmap(const QString& name)
{
    return saveImageSafely(grabPicture(), name, imageFormatOfName(name));
}

void xQGLWidget::savePixmap()
{
    const QString filter = screenshotFileFilter(QImageWriter::supportedImageFormats());
    if (m_screenshotLastPath.isEmpty())
        m_screenshotLastPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = askScreenshotFile(this, tr("Choose a filename to save screenshot"),
        m_screenshotLastPath, filter, QStringLiteral("PNG (*.png)"));
    if (name.isEmpty())
        return;
    m_screenshotLastPath = QFileInfo(name).absolutePath();

    const QSize oldSize = size();
    resize(screenshotWidth, screenshotHeight);
    const QImage image = grabPicture();
    resize(oldSize);
    repaint();

    if (saveImageSafely(image, name, imageFormatOfName(name)))
        return;
    const QString png = name + QStringLiteral(".png");
    if (!saveImageSafely(image, png, "PNG"))
        qCritical("3D view: the screenshot could not be saved as %s.", qUtf8Printable(png));
}

QString xQGLWidget::getViewAsBase64()
{
    m_delegate->repaintWidget();
    QCoreApplication::processEvents();
    return pngAsBase64(grabPicture());
}

void xQGLWidget::saveScreenshotAsPdf(const QString& filename)
{
    writeImagePdf(grabPicture(), filename);
}

} // namespace xqtgl
