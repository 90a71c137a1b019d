// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidget_ZoomHandler.h"

#include "geometry/geometry3D/Plane.h"
#include "xqtgl/handlers/navigation.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/painters/ZoomPostPainter.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWheelEvent>

#include <cmath>
#include <vector>

namespace xqtgl {

namespace {

using geometry3D::Point;

constexpr int clickDistanceSquared = 25;
/// Half the height and the width of the zoom zone at the left edge.
constexpr int zoneSize = 64;
constexpr double lookAroundFactor = 10.0;
constexpr int cornerInset = 10;
constexpr double projectionTolerance = 1e-4;

/// The lens of a zoom drag: a shaded disc of the radius about the centre.
void drawZoomLens(QPainter& painter, const QPoint& centre, int radius)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPoint focal = centre - QPoint(3 * radius / 5, 3 * radius / 5);
    QRadialGradient gradient(centre, radius, focal);
    gradient.setColorAt(0.0, QColor(255, 255, 255, 191));
    gradient.setColorAt(0.2, QColor(255, 255, 127, 191));
    gradient.setColorAt(0.9, QColor(150, 150, 200, 63));
    gradient.setColorAt(0.95, QColor(0, 0, 0, 127));
    gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

xQGLWidget_ZoomHandler::xQGLWidget_ZoomHandler(xQGLWidget* view)
    : xQGLWidgetNavigationHandler(view)
    , m_indicator(std::make_unique<ZoomPostPainter>())
{
    if (view) {
        view->addPostPainter(m_indicator.get());
        view->repaint();
    }
}

xQGLWidget_ZoomHandler::~xQGLWidget_ZoomHandler()
{
    if (view()) {
        view()->removePostPainter(m_indicator.get());
        view()->repaint();
    }
}

QString xQGLWidget_ZoomHandler::name() const { return navigationModes::zoom; }

QCursor xQGLWidget_ZoomHandler::cursor() const { return zoomModeCursor(); }

void xQGLWidget_ZoomHandler::mouse_pressed(QMouseEvent* event)
{
    if (!view())
        return;
    storePress(event);
    m_dragged = false;
    const int w = view()->width();
    const int h = view()->height();
    m_viewAspect = w > 0 ? double(h) / double(w) : 1.0;
    const bool inZone
        = std::abs(h / 2 - m_pressPosition.y()) < zoneSize && m_pressPosition.x() < zoneSize;
    if (inZone || event->button() == Qt::RightButton) {
        m_zoomDrag = true;
        view()->setCursor(zoomDragCursor());
        return;
    }
    m_zoomDrag = false;
    const QImage frame = view()->grabFrontBuffer();
    if (!frame.isNull())
        m_frozenFrame = std::make_unique<QPixmap>(QPixmap::fromImage(frame));
    if (event->button() == Qt::MiddleButton) {
        view()->setCursor(Qt::SizeAllCursor);
        computePanDepth();
    }
}

void xQGLWidget_ZoomHandler::mouse_moved(QMouseEvent* event)
{
    if (!view() || m_pressedButton <= 0)
        return;
    double g = 0.0;
    double h = 0.0;
    pressOffset(g, h);
    xQGLCamera camera(m_pressCamera);
    if (m_zoomDrag) {
        zoomDrag(camera, h);
        assignToView(camera);
        return;
    }
    if (m_pressedButton == Qt::LeftButton) {
        if (event->modifiers() & Qt::ControlModifier) {
            view()->setCursor(lookAroundCursor());
            lookAroundDrag(camera, g, h, lookAroundFactor);
            assignToView(camera);
            return;
        }
        const int q = squaredPressDistance();
        if (q <= clickDistanceSquared)
            return;
        m_dragged = true;
        if (!m_frozenFrame)
            return;
        const int r = int(std::sqrt(double(q)));
        QPixmap lens(*m_frozenFrame);
        QPainter painter(&lens);
        drawZoomLens(painter, m_pressPosition, r);
        painter.setPen(QPen(QColor(255, 255, 0, 100), 2));
        painter.setBrush(QColor(180, 180, 180, 60));
        const double a = std::atan(m_viewAspect);
        const int bx = int(std::cos(a) * r);
        const int by = int(std::sin(a) * r);
        painter.drawRect(m_pressPosition.x() - bx, m_pressPosition.y() - by, 2 * bx, 2 * by);
        painter.end();
        view()->blitPixmap(lens);
    } else if (m_pressedButton == Qt::MiddleButton) {
        view()->setFastPaint(true);
        panMove(camera, g, h, m_panDistance, true);
        assignToView(camera);
    }
}

void xQGLWidget_ZoomHandler::mouse_released(QMouseEvent* event)
{
    if (!view())
        return;
    m_frozenFrame.reset();
    if (event->modifiers() & Qt::ControlModifier) {
        clearPress();
        m_dragged = false;
        view()->setCursor(cursor());
        return;
    }
    view()->setFastPaint(false);
    const QPoint position = cursorPosition(view());
    if (!m_zoomDrag && m_pressedButton == Qt::LeftButton) {
        if (m_dragged) {
            zoomToRectangle(position);
        } else {
            bool hit = false;
            const Point point = view()->pointAtPixel(position.x(), position.y(), &hit);
            if (hit)
                view()->camera()->movePoi(point);
        }
    }
    clearPress();
    m_dragged = false;
    view()->setCursor(cursor());
    m_zoomDrag = false;
    view()->repaint();
}

void xQGLWidget_ZoomHandler::zoomToRectangle(const QPoint& release)
{
    const QPoint centre = m_pressPosition;
    const QPoint offset = release - centre;
    const int r = int(std::sqrt(double(offset.x() * offset.x() + offset.y() * offset.y())));
    const double a = std::atan(m_viewAspect);
    const QPoint corner(centre.x() + int(std::cos(a) * r) - cornerInset,
        centre.y() + int(std::sin(a) * r) - cornerInset);
    const std::optional<Point> target
        = zoomTarget(centre, corner.x() - centre.x(), corner.y() - centre.y());
    if (!target) {
        zoomTowardsPixel(view(), centre);
        return;
    }
    const xQGLCamera& camera = *view()->camera();
    const geometry3D::BoundingBox box = zoomRectangleBox(
        centre, corner, view()->height(), camera.angle(), camera.eye().distance(*target), *target);
    view()->zoomBoundingBox(box);
}

std::optional<geometry3D::Point> xQGLWidget_ZoomHandler::zoomTarget(
    const QPoint& centre, int X, int Y)
{
    xQGLWidget* const view = this->view();
    const xQGLCamera camera(*view->camera());
    bool hit = false;
    const Point centreHit = view->pointAtPixel(centre.x(), centre.y(), &hit);
    if (hit)
        return centreHit;

    const Point eye = camera.eye();
    const Point direction
        = pixelRayDirection(camera, centre.x(), centre.y(), view->width(), view->height());
    std::vector<Point> points;
    // Each hit counts by where its plane facing the ray meets the centre's ray.
    const auto sample = [&](int x, int y) {
        bool sampleHit = false;
        const Point p = view->pointAtPixel(x, y, &sampleHit);
        Point projected;
        if (sampleHit
            && geometry3D::intersectLinePlane(
                p, direction, eye, eye + direction, projected, projectionTolerance))
            points.push_back(projected);
    };
    const int B = int(0.5 * X + 0.5);
    const int C = int(0.25 * Y);
    const QPoint offsets[] = { { -X, Y }, { 0, Y }, { X, Y }, { X, 0 }, { X, -Y }, { 0, -Y },
        { -X, -Y }, { -X, 0 }, { -B, -C }, { B, -C }, { B, C }, { -B, C }, { -10, -10 },
        { 10, -10 }, { 10, 10 }, { -10, 10 } };
    for (const QPoint& o : offsets)
        sample(centre.x() + o.x(), centre.y() + o.y());
    if (points.empty()) {
        for (int x = centre.x() - X; x < centre.x() + X; ++x)
            sample(x, centre.y());
        for (int y = centre.y() - Y; y < centre.y() + Y; ++y)
            sample(centre.x(), y);
    }
    if (points.empty())
        return std::nullopt;
    Point sum(0.0, 0.0, 0.0);
    for (const Point& p : points)
        sum = sum + p;
    return sum * (1.0 / double(points.size()));
}

void xQGLWidget_ZoomHandler::wheel_event(QWheelEvent* event)
{
    wheelZoom(view(), event->angleDelta().y(), cursorPosition(view()));
}

void xQGLWidget_ZoomHandler::onKeyPressed(QKeyEvent* event)
{
    if (view() && event->key() == Qt::Key_Control && m_pressedButton == Qt::LeftButton)
        view()->setCursor(lookAroundCursor());
}

void xQGLWidget_ZoomHandler::onKeyReleased(QKeyEvent* event)
{
    if (view() && event->key() == Qt::Key_Control && m_pressedButton == Qt::LeftButton)
        view()->setCursor(cursor());
}

} // namespace xqtgl
