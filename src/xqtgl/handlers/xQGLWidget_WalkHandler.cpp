// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidget_WalkHandler.h"

#include "geometry/geometry3D/Point.h"
#include "xqtgl/handlers/navigation.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace xqtgl {

namespace {

constexpr double lookAroundFactor = 5.0;
/// One wheel notch of 120 tilts the view by 1/14 rad.
constexpr double wheelTiltDivisor = 1680.0;
constexpr double verticalKeyStep = 0.5;
constexpr double strafeKeyStep = 1.0;

} // namespace

xQGLWidget_WalkHandler::xQGLWidget_WalkHandler(xQGLWidget* view)
    : xQGLWidgetNavigationHandler(view)
{ }

QString xQGLWidget_WalkHandler::name() const { return navigationModes::walk; }

QCursor xQGLWidget_WalkHandler::cursor() const { return walkCursor(); }

void xQGLWidget_WalkHandler::mouse_pressed(QMouseEvent* event)
{
    if (!view())
        return;
    storePress(event);
    m_moving = false;
    m_startPosition = m_pressPosition;
    m_currentPosition = m_pressPosition;
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier) {
        view()->setCursor(lookAroundCursor());
    } else if (event->button() == Qt::MiddleButton) {
        view()->setCursor(Qt::SizeAllCursor);
        computePanDepth();
    }
}

void xQGLWidget_WalkHandler::mouse_moved(QMouseEvent* event)
{
    if (!view() || m_pressedButton <= 0)
        return;
    const QPoint position = cursorPosition(view());
    if (m_pressedButton == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        view()->setCursor(lookAroundCursor());
        xQGLCamera camera(m_pressCamera);
        const double w = std::max(view()->width(), 1);
        const double h = std::max(view()->height(), 1);
        camera.turnHorizontal(-lookAroundFactor * (position.x() - m_startPosition.x()) / w);
        camera.turnVertical(lookAroundFactor * (position.y() - m_startPosition.y()) / h);
        assignToView(camera);
    } else if (m_pressedButton == Qt::MiddleButton) {
        view()->setFastPaint(true);
        double g = 0.0;
        double h = 0.0;
        pressOffset(g, h);
        xQGLCamera camera(m_pressCamera);
        panMove(camera, g, h, m_panDistance, false);
        assignToView(camera);
    }
    m_currentPosition = position;
    m_moving = true;
}

void xQGLWidget_WalkHandler::timerStep(double elapsed)
{
    if (!view() || !m_moving || m_pressedButton != Qt::LeftButton
        || (m_pressedModifiers & Qt::ControlModifier))
        return;
    const QPoint offset = m_currentPosition - m_startPosition;
    xQGLCamera camera(*view()->camera());
    walkStep(camera, offset.x(), offset.y(), elapsed, view()->options()->walkSpeed());
    assignToView(camera);
}

void xQGLWidget_WalkHandler::mouse_released(QMouseEvent*)
{
    if (!view())
        return;
    clearPress();
    m_moving = false;
    view()->setFastPaint(false);
    view()->repaint();
    view()->setCursor(cursor());
}

void xQGLWidget_WalkHandler::wheel_event(QWheelEvent* event)
{
    if (!view())
        return;
    xQGLCamera camera(*view()->camera());
    camera.turnVertical(event->angleDelta().y() / wheelTiltDivisor);
    assignToView(camera);
}

void xQGLWidget_WalkHandler::onKeyPressed(QKeyEvent* event)
{
    if (!view())
        return;
    qDebug("<%s>", Q_FUNC_INFO);
    if (event->key() == Qt::Key_Control && m_pressedButton == Qt::LeftButton) {
        view()->setCursor(lookAroundCursor());
        return;
    }
    xQGLCamera camera(*view()->camera());
    const geometry3D::Point lift(0.0, 0.0, verticalKeyStep);
    switch (event->key()) {
    case Qt::Key_Up:
        camera.setEye(camera.eye() + lift);
        camera.setPoi(camera.poi() + lift);
        break;
    case Qt::Key_Down:
        camera.setEye(camera.eye() - lift);
        camera.setPoi(camera.poi() - lift);
        break;
    case Qt::Key_Right:
        camera.strafe(strafeKeyStep);
        break;
    case Qt::Key_Left:
        camera.strafe(-strafeKeyStep);
        break;
    default:
        return;
    }
    assignToView(camera);
}

void xQGLWidget_WalkHandler::onKeyReleased(QKeyEvent* event)
{
    if (view() && event->key() == Qt::Key_Control && m_pressedButton == Qt::LeftButton)
        view()->setCursor(cursor());
}

} // namespace xqtgl
