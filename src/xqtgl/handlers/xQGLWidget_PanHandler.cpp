// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidget_PanHandler.h"

#include "xqtgl/handlers/navigation.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace xqtgl {

namespace {

constexpr double lookAroundFactor = 10.0;

} // namespace

xQGLWidget_PanHandler::xQGLWidget_PanHandler(xQGLWidget* view)
    : xQGLWidgetNavigationHandler(view)
{
    if (view)
        m_pressCamera.assign(*view->camera());
}

QString xQGLWidget_PanHandler::name() const { return navigationModes::pan; }

QCursor xQGLWidget_PanHandler::cursor() const { return QCursor(Qt::OpenHandCursor); }

void xQGLWidget_PanHandler::mouse_pressed(QMouseEvent* event)
{
    if (!view())
        return;
    storePress(event);
    computePanDepth();
    if (event->button() != Qt::RightButton)
        view()->setCursor(Qt::SizeAllCursor);
}

void xQGLWidget_PanHandler::mouse_moved(QMouseEvent* event)
{
    if (!view() || m_pressedButton <= 0)
        return;
    if (m_pressedButton != Qt::RightButton)
        view()->setFastPaint(true);
    double g = 0.0;
    double h = 0.0;
    pressOffset(g, h);
    xQGLCamera camera(m_pressCamera);
    if (event->modifiers() & Qt::ControlModifier) {
        view()->setCursor(lookAroundCursor());
        lookAroundDrag(camera, g, h, lookAroundFactor);
    } else {
        panMove(camera, g, h, m_panDistance, true);
    }
    assignToView(camera);
}

void xQGLWidget_PanHandler::mouse_released(QMouseEvent*)
{
    if (!view())
        return;
    view()->setFastPaint(false);
    clearPress();
    view()->repaint();
    view()->setCursor(cursor());
}

void xQGLWidget_PanHandler::wheel_event(QWheelEvent* event)
{
    wheelZoom(view(), event->angleDelta().y(), cursorPosition(view()));
}

void xQGLWidget_PanHandler::onKeyPressed(QKeyEvent* event)
{
    if (view() && event->key() == Qt::Key_Control && m_pressedButton == Qt::LeftButton)
        view()->setCursor(lookAroundCursor());
}

void xQGLWidget_PanHandler::onKeyReleased(QKeyEvent* event)
{
    if (view() && event->key() == Qt::Key_Control && m_pressedButton == Qt::LeftButton)
        view()->setCursor(Qt::SizeAllCursor);
}

} // namespace xqtgl
