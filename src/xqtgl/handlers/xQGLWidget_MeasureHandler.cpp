// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidget_MeasureHandler.h"

#include "xqtgl/handlers/navigation.h"
#include "xqtgl/overlays/measureDrawing.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace xqtgl {

namespace {

/// A press this close (squared pixels) to the pointer's resting place arms a measurement.
constexpr int armingDistance = 9;

} // namespace

xQGLWidget_MeasureHandler::xQGLWidget_MeasureHandler(xQGLWidget* view)
    : xQGLWidgetOverlayHandler(view)
{ }

xQGLWidget_MeasureHandler::~xQGLWidget_MeasureHandler() = default;

QString xQGLWidget_MeasureHandler::name() const { return QStringLiteral("measure"); }

QCursor xQGLWidget_MeasureHandler::cursor() const
{
    static const QCursor cross(Qt::CrossCursor);
    return cross;
}

void xQGLWidget_MeasureHandler::mouse_pressed(QMouseEvent* event)
{
    xQGLWidget* const view = this->view();
    if (!view || !event)
        return;
    m_pressedButton = int(event->button());
    m_pressedModifiers = int(event->modifiers());
    m_pressCamera.assign(*view->camera());

    const QPoint p = event->pos();
    m_measureArmed = !m_dragged && squaredPixelDistance(p, m_lastMousePosition) <= armingDistance;
    m_pressPosition = p;
    m_lastMousePosition = p;

    if (event->button() == Qt::LeftButton && m_measureArmed) {
        m_firstPoint = view->pointAtPixel(p.x(), p.y(), &m_firstHit);
        if (m_firstHit)
            view->setCursor(Qt::UpArrowCursor);
    } else if (event->button() == Qt::MiddleButton) {
        view->setCursor(
            event->modifiers() == Qt::ShiftModifier ? orbitCursor() : QCursor(Qt::SizeAllCursor));
        m_panDistance = panPivot(view, m_pressCamera, p).distance(m_pressCamera.eye());
    } else {
        view->setCursor(cursor());
    }
    m_dragged = false;
}

void xQGLWidget_MeasureHandler::mouse_moved(QMouseEvent* event)
{
    xQGLWidget* const view = this->view();
    if (!view || !event)
        return;
    const QPoint p = event->pos();
    if ((event->buttons() & Qt::LeftButton) && m_measureArmed) {
        m_dragged = true;
        bool hit = false;
        m_secondPoint = view->pointAtPixel(p.x(), p.y(), &hit);
        if (!m_firstHit || !hit)
            return;
        QPixmap overlay = snapshot();
        QPainter painter(&overlay);
        paintDistanceLine(&painter, m_pressPosition, p);
        painter.end();
        showOverlay(overlay);
    } else if (event->buttons() & Qt::MiddleButton) {
        m_dragged = true;
        // Every move starts again from the camera at the press.
        xQGLCamera camera(m_pressCamera);
        const double dx = p.x() - m_pressPosition.x();
        const double dy = p.y() - m_pressPosition.y();
        const double w = std::max(view->width(), 1);
        const double h = std::max(view->height(), 1);
        if (event->modifiers() == Qt::ShiftModifier) {
            view->setCursor(orbitCursor());
            camera.orbitHorizontal(-2.0 * M_PI * dx / w);
            camera.orbitVertical(M_PI * dy / h);
        } else {
            const double g = dx / w;
            const double k = dy / h;
            double vertical = 0.0;
            if (camera.projection() == 1) {
                camera.strafe(-2.0 * g * camera.aspectRatio() * camera.orthoHeight());
                vertical = 2.0 * k * camera.orthoHeight();
            } else {
                camera.strafe(-g * m_panDistance);
                vertical = k * m_panDistance;
            }
            camera.moveVertical(vertical);
        }
        view->camera()->assign(camera);
    } else if (event->buttons() == Qt::NoButton) {
        m_dragged = false;
    }
}

void xQGLWidget_MeasureHandler::mouse_released(QMouseEvent* event)
{
    xQGLWidget* const view = this->view();
    if (!view || !event)
        return;
    const QPoint p = event->pos();
    view->setCursor(cursor());
    if (event->button() == Qt::LeftButton) {
        if (m_dragged)
            view->repaint();
    } else if (event->button() == Qt::MiddleButton && !m_dragged) {
        bool hit = false;
        const geometry3D::Point picked = view->pointAtPixel(p.x(), p.y(), &hit);
        if (hit)
            view->camera()->movePoi(picked);
    }
    m_pressedButton = -1;
    m_pressedModifiers = -1;
    m_firstHit = false;
    m_dragged = false;
    m_measureArmed = false;
}

void xQGLWidget_MeasureHandler::wheel_event(QWheelEvent* event) { wheelZoom(event, view()); }

void xQGLWidget_MeasureHandler::onKeyPressed(QKeyEvent* event)
{
    if (view() && event && event->key() == Qt::Key_Shift && m_pressedButton == Qt::MiddleButton)
        view()->setCursor(orbitCursor());
}

void xQGLWidget_MeasureHandler::onKeyReleased(QKeyEvent* event)
{
    if (view() && event && event->key() == Qt::Key_Shift && m_pressedButton == Qt::MiddleButton)
        view()->setCursor(Qt::SizeAllCursor);
}

void xQGLWidget_MeasureHandler::paintDistanceLine(
    QPainter* painter, const QPoint& a, const QPoint& b)
{
    xQGLWidget* const view = this->view();
    if (!view || !painter)
        return;
    drawDistanceLine(painter, Qt::black, a, m_firstPoint, b, m_secondPoint, true,
        distanceLabelOptions(*view->options()));
    view->drawInfoBox(painter, a, m_firstPoint, QString());
    view->drawInfoBox(painter, b, m_secondPoint, QString());
    painter->setPen(Qt::blue);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(b.x() - 3, b.y() - 3, 6, 6);
    painter->drawRect(a.x() - 3, a.y() - 3, 6, 6);
}

void xQGLWidget_MeasureHandler::showOverlay(const QPixmap& overlay)
{
    if (view())
        view()->blitPixmap(overlay);
}

} // namespace xqtgl
