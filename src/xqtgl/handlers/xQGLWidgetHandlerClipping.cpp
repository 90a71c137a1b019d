// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidgetHandlerClipping.h"

#include "geometry/geometry3D/Ray.h"
#include "xqtgl/handlers/clippingFrames.h"
#include "xqtgl/handlers/navigation.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include <cmath>
#include <limits>

// Resources compiled into a static library must be registered by name, outside any namespace.
static void initClippingResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(clipping);
        return true;
    }();
    Q_UNUSED(done)
}

namespace xqtgl {

namespace {

using geometry3D::Point;

/// The scene box of the handler is the view's grown by this on every side.
constexpr double sceneBoxMargin = 2.0;
constexpr double hitTolerance = 1e-5;
/// A pixel this close (squared) to a projected centre grabs it; to the marker, the marker.
constexpr int centreGrabDistance = 37;
constexpr int markerGrabDistance = 36;
/// Half the length of the line along the normal that a drag moves the plane on.
constexpr double dragReach = 1000.0;
/// Drag steps that move a plane less than this leave the options alone.
constexpr double smallestDragStep = 1e-4;
/// The square under the click that selects the surface a plane is placed on.
constexpr int placementPickOffset = 2;
constexpr int placementPickSize = 4;
const QColor quadFillColor(85, 170, 255, 25);

int squaredDistance(const QPoint& a, const QPoint& b)
{
    const QPoint d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

/// Where the ray meets the quad's area (two triangles), as the ray parameter; false for a miss.
bool hitQuad(const Point& origin, const Point& direction, const ClippingPlaneQuad& quad, double& t)
{
    const geometry3D::Ray ray(origin, direction);
    double u = 0.0;
    double v = 0.0;
    double first = std::numeric_limits<double>::max();
    bool hit = false;
    double s = 0.0;
    if (ray.intersectTriangle(quad.cornerA, quad.cornerB, quad.cornerC, s, u, v, hitTolerance)) {
        first = s;
        hit = true;
    }
    if (ray.intersectTriangle(quad.cornerC, quad.cornerD, quad.cornerA, s, u, v, hitTolerance)
        && s < first) {
        first = s;
        hit = true;
    }
    t = first;
    return hit;
}

} // namespace

xQGLWidgetHandlerClipping::xQGLWidgetHandlerClipping(xQGLWidget* view)
    : xQGLWidgetOverlayHandler(view)
{
    if (!view)
        return;
    connect(view, &xQGLWidget::visibilityChangeFinished, this,
        &xQGLWidgetHandlerClipping::onVisibilityChanged);
    connect(view, &xQGLWidget::boundingBoxChanged, this,
        &xQGLWidgetHandlerClipping::onVisibilityChanged);
    connect(view->options(), &xQGLWidgetOptions::changed, this,
        &xQGLWidgetHandlerClipping::onWidgetOptionsChanged);
    connect(view->clippingOptions(), &ClippingOptions::changed, this,
        &xQGLWidgetHandlerClipping::onClippingOptionsChanged);
    m_painter = std::make_unique<ClippingPlanePainter>(view);
    m_painter->setFillColor(quadFillColor);
    view->addPainterObject(m_painter.get());
    m_sceneBox = grownSceneBox();
    QList<int> enabled;
    const xQGLWidgetOptions* options = view->options();
    for (int i = 0; i < xQGLWidgetOptions::clippingPlaneCount; ++i) {
        if (options->isClippingPlaneEnabled(i)) {
            m_planes.insert(i, options->clippingPlane(i));
            enabled.append(i);
        }
    }
    updateFrames(enabled);
}

xQGLWidgetHandlerClipping::~xQGLWidgetHandlerClipping()
{
    m_painter->setDragPoint(nullptr);
    m_marker.reset();
    if (view()) {
        view()->removePainterObject(m_painter.get());
        m_painter.reset();
        view()->repaint();
    }
}

QString xQGLWidgetHandlerClipping::name() const { return navigationModes::clipping; }

QCursor xQGLWidgetHandlerClipping::cursor() const
{
    static const QCursor cutCursor = [] {
        initClippingResources();
        return QCursor(
            QPixmap(QStringLiteral(":/clipping/Resources/clipping/cut_cursor_32x32.png")), 0, 0);
    }();
    return cutCursor;
}

bool xQGLWidgetHandlerClipping::needsMouseTracking() const { return true; }

void xQGLWidgetHandlerClipping::reset()
{
    m_grabbedPlane = -1;
    m_grabbedPart = -1;
    m_painter->clearQuads();
    if (view())
        view()->setCursor(cursor());
}

geometry3D::BoundingBox xQGLWidgetHandlerClipping::grownSceneBox() const
{
    geometry3D::BoundingBox box = view()->sceneBoundingBox();
    box.enlarge(sceneBoxMargin);
    return box;
}

void xQGLWidgetHandlerClipping::updateFrames(const QList<int>& indices)
{
    for (int index : indices) {
        const auto plane = m_planes.constFind(index);
        if (plane == m_planes.constEnd())
            continue;
        ClippingPlaneQuad quad;
        // A plane outside the box keeps the quad it had, so the user still sees where it was.
        if (makeClippingPlaneQuad(*plane, index, m_sceneBox, quad))
            m_frames.insert(index, quad);
    }
    m_painter->setUpdating(true);
    m_painter->setQuads(m_frames);
    m_painter->setUpdating(false);
    if (view())
        view()->repaint();
}

void xQGLWidgetHandlerClipping::onWidgetOptionsChanged(xQGLWidgetOptions* options)
{
    if (!options)
        return;
    QList<int> changed;
    for (int i = 0; i < xQGLWidgetOptions::clippingPlaneCount; ++i) {
        if (!options->isClippingPlaneEnabled(i)) {
            m_planes.remove(i);
            m_frames.remove(i);
            continue;
        }
        const geometry3D::Plane& plane = options->clippingPlane(i);
        const auto known = m_planes.find(i);
        if (known == m_planes.end()) {
            m_planes.insert(i, plane);
            changed.append(i);
        } else if (!known->equals(plane)) {
            *known = plane;
            changed.append(i);
        }
    }
    if (!m_planes.isEmpty()) {
        updateFrames(changed);
        return;
    }
    m_frames.clear();
    m_painter->clearQuads();
    if (view())
        view()->repaint();
}

void xQGLWidgetHandlerClipping::onVisibilityChanged()
{
    if (!view())
        return;
    const geometry3D::BoundingBox box = grownSceneBox();
    if (box == m_sceneBox)
        return;
    m_sceneBox = box;
    updateFrames(m_planes.keys());
    view()->repaint();
}

void xQGLWidgetHandlerClipping::onClippingOptionsChanged(ClippingOptions*) { clearSnapshot(); }

int xQGLWidgetHandlerClipping::frameOnViewAxis(Point& hit) const
{
    const xQGLCamera* camera = view()->camera();
    const Point eye = camera->eye();
    const Point direction = camera->viewDirection();
    int nearest = -1;
    double nearestT = std::numeric_limits<double>::max();
    for (const ClippingPlaneQuad& quad : m_frames) {
        double t = 0.0;
        if (hitQuad(eye, direction, quad, t) && t < nearestT) {
            nearestT = t;
            nearest = quad.plane;
        }
    }
    if (nearest >= 0)
        hit = eye + direction * nearestT;
    return nearest;
}

void xQGLWidgetHandlerClipping::cursorRay(const QPoint& position, Point& origin, Point& direction)
{
    const xQGLCamera* camera = view()->camera();
    origin = camera->projection() == 0 ? camera->eye()
                                       : view()->unproject(position.x(), position.y(), 0.0);
    bool hit = false;
    direction = view()->pointAtPixel(position.x(), position.y(), &hit) - origin;
}

QPair<int, int> xQGLWidgetHandlerClipping::hitTest(const QPoint& position)
{
    if (!view())
        return { -1, -1 };
    Point origin, direction;
    cursorRay(position, origin, direction);

    Point axisHit;
    const int axisFrame = frameOnViewAxis(axisHit);
    if (axisFrame >= 0 && !view()->isPointInView(m_frames.value(axisFrame).centre, false)) {
        if (!m_marker || m_markerPlane != axisFrame) {
            setMarker(axisHit, axisFrame);
            return { axisFrame, markerPart };
        }
        if (squaredDistance(view()->projectToScreen(*m_marker), position) <= markerGrabDistance)
            return { axisFrame, markerPart };
    } else {
        dropMarker();
    }

    for (const ClippingPlaneQuad& quad : m_frames) {
        if (squaredDistance(view()->projectToScreen(quad.centre), position) < centreGrabDistance)
            return { quad.plane, centrePart };
        const geometry3D::Ray ray(origin, direction);
        for (int j = 0; j < quad.markers.size(); ++j) {
            const auto& handle = quad.markers.at(j);
            double t = 0.0, u = 0.0, v = 0.0;
            if (ray.intersectTriangle(handle[0], handle[1], handle[2], t, u, v, hitTolerance))
                return { quad.plane, j };
        }
    }
    return { -1, -1 };
}

void xQGLWidgetHandlerClipping::setMarker(const Point& point, int plane)
{
    m_marker = std::make_unique<Point>(point);
    m_markerPlane = plane;
    m_painter->setDragPoint(m_marker.get());
    m_painter->setDraggedPlane(plane);
}

void xQGLWidgetHandlerClipping::dropMarker()
{
    m_painter->setDragPoint(nullptr);
    m_painter->setDraggedPlane(-1);
    m_marker.reset();
    m_markerPlane = -1;
}

void xQGLWidgetHandlerClipping::constrainPlane(geometry3D::Plane& plane, int index) const
{
    const int partner = partnerClippingPlane(index);
    const auto partnerPlane = m_planes.constFind(partner);
    const bool partnerShown = m_frames.contains(partner) && partnerPlane != m_planes.constEnd();
    constrainClippingPlane(plane, index, partnerShown ? &*partnerPlane : nullptr, m_sceneBox);
    if (view())
        view()->repaint();
}

void xQGLWidgetHandlerClipping::placePlaneAtPoint(const Point& point)
{
    int index = -1;
    geometry3D::Plane plane;
    if (!clippingPlaneOnSurface(point, view()->snapToSelected(point), index, plane)) {
        qDebug("no object picked");
        return;
    }
    xQGLWidgetOptions options(*view()->options());
    options.setClippingPlane(plane, index);
    options.setClippingPlaneEnabled(true, index);
    view()->options()->assign(options);
}

void xQGLWidgetHandlerClipping::mouse_pressed(QMouseEvent* event)
{
    if (!view())
        return;
    m_pressCamera.assign(*view()->camera());
    m_pressedButton = int(event->button());
    m_pressedModifiers = int(event->modifiers());
    m_pressPosition = cursorPosition(view());
    if (event->button() == Qt::LeftButton) {
        const QPair<int, int> hit = hitTest(m_pressPosition);
        m_grabbedPlane = hit.first;
        m_grabbedPart = hit.second;
        if (m_grabbedPart >= 0) {
            view()->setCursor(Qt::ClosedHandCursor);
            m_painter->setHoveredPlane(m_grabbedPlane);
            qDebug("<%s> : _view->repaint()", Q_FUNC_INFO);
            view()->repaint();
        } else {
            view()->setCursor(cursor());
        }
    } else if (event->button() == Qt::MiddleButton) {
        pressMiddleButton(
            view(), event->modifiers(), m_pressCamera, m_pressPosition, m_panDistance);
    }
}

void xQGLWidgetHandlerClipping::mouse_moved(QMouseEvent* event)
{
    if (!view() || m_busy)
        return;
    const QPoint position = cursorPosition(view());
    if (m_pressedButton == Qt::MiddleButton) {
        const QPoint offset = position - m_pressPosition;
        const double g = double(offset.x()) / std::max(view()->width(), 1);
        const double h = double(offset.y()) / std::max(view()->height(), 1);
        dragMiddleButton(view(), event->modifiers(), m_pressCamera, g, h, m_panDistance, false);
    } else if (m_pressedButton == Qt::LeftButton) {
        m_busy = true;
        dragStep(position);
        m_busy = false;
    } else if (event->buttons() == Qt::NoButton) {
        showHover(position);
    }
}

void xQGLWidgetHandlerClipping::dragStep(const QPoint& position)
{
    if (m_grabbedPlane < 0 || m_grabbedPart < 0 || !m_frames.contains(m_grabbedPlane))
        return;
    const ClippingPlaneQuad quad = m_frames.value(m_grabbedPlane);
    Point origin, direction;
    cursorRay(position, origin, direction);

    Point grab;
    if (m_grabbedPart == centrePart) {
        grab = quad.centre;
    } else if (m_grabbedPart == markerPart) {
        if (m_marker) {
            grab = *m_marker;
        } else {
            double t = 0.0;
            const Point towardsPoi = view()->camera()->poi() - origin;
            if (!hitQuad(origin, towardsPoi, quad, t))
                return;
            grab = origin + towardsPoi * t;
        }
    } else {
        grab = quad.markers.value(m_grabbedPart)[0];
    }

    const geometry3D::Plane current = view()->options()->clippingPlane(m_grabbedPlane);
    const Point& n = current.normal();
    const geometry3D::Ray ray(origin, direction);
    double t = 0.0;
    Point onRay, onNormal;
    ray.closestPointsToSegment(grab - n * dragReach, grab + n * dragReach, t, onRay, onNormal);

    geometry3D::Plane moved(n, n.dot(onNormal));
    constrainPlane(moved, m_grabbedPlane);
    if (m_grabbedPart == markerPart && m_marker) {
        *m_marker = onNormal;
    }
    if (std::abs(moved.d() - current.d()) > smallestDragStep) {
        view()->options()->setClippingPlane(moved, m_grabbedPlane);
        // The view shows the moved plane while the drag goes on.
        QCoreApplication::processEvents();
    }
}

void xQGLWidgetHandlerClipping::showHover(const QPoint& position)
{
    const QPair<int, int> hit = hitTest(position);
    if (hit.second >= 0) {
        view()->setCursor(Qt::OpenHandCursor);
        setPainterHighlight(hit.first);
    } else {
        view()->setCursor(cursor());
        setPainterHighlight(-1);
    }
}

void xQGLWidgetHandlerClipping::setPainterHighlight(int plane)
{
    if (m_painter->hoveredPlane() == plane)
        return;
    m_painter->setHoveredPlane(plane);
    view()->repaint();
}

void xQGLWidgetHandlerClipping::mouse_released(QMouseEvent* event)
{
    if (!view())
        return;
    view()->setCursor(cursor());
    const QPoint position = cursorPosition(view());
    if (event->button() == Qt::LeftButton) {
        if (m_grabbedPlane < 0) {
            bool hit = false;
            const Point point = view()->pointAtPixel(position.x(), position.y(), &hit);
            if (hit) {
                qDebug("picked object at (%f/%f/%f)", point.x, point.y, point.z);
                view()->selectByCodes(position.x() - placementPickOffset,
                    position.y() - placementPickOffset, placementPickSize, placementPickSize, 0,
                    true, true, false);
                placePlaneAtPoint(point);
                view()->setFastPaint(false);
                view()->unselectAll();
                view()->repaint();
            }
        } else {
            m_grabbedPlane = -1;
            m_grabbedPart = -1;
            m_painter->setHoveredPlane(-1);
            const QPair<int, int> hover = hitTest(position);
            if (hover.second >= 0) {
                view()->setCursor(Qt::OpenHandCursor);
                m_painter->setHoveredPlane(hover.first);
            } else {
                view()->setCursor(cursor());
            }
            qDebug("<%s> : _view->repaint()", Q_FUNC_INFO);
            view()->repaint();
        }
    } else if (event->button() == Qt::RightButton) {
        bool hit = false;
        const Point point = view()->pointAtPixel(position.x(), position.y(), &hit);
        if (hit)
            view()->camera()->movePoi(point);
    }
    view()->setFastPaint(false);
    view()->repaint();
    m_pressedButton = 0;
    m_pressedModifiers = 0;
}

void xQGLWidgetHandlerClipping::wheel_event(QWheelEvent* event)
{
    wheelZoom(view(), event->angleDelta().y(), cursorPosition(view()));
}

void xQGLWidgetHandlerClipping::onKeyPressed(QKeyEvent* event)
{
    if (view() && m_pressedButton == Qt::MiddleButton)
        middleButtonKeyPressed(view(), event->key());
}

void xQGLWidgetHandlerClipping::onKeyReleased(QKeyEvent* event)
{
    if (view() && m_pressedButton == Qt::MiddleButton)
        middleButtonKeyReleased(view(), event->key());
}

} // namespace xqtgl
