// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidget_LookAroundHandler.h"

#include "xqtgl/handlers/navigation.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace xqtgl {

namespace {

constexpr double lookAroundFactor = 5.0;

} // namespace

xQGLWidget_LookAroundHandler::xQGLWidget_LookAroundHandler(xQGLWidget* view)
    : xQGLWidgetNavigationHandler(view)
{ }

QString xQGLWidget_LookAroundHandler::name() const { return navigationModes::lookAround; }

QCursor xQGLWidget_LookAroundHandler::cursor() const { return lookAroundCursor(); }

void xQGLWidget_LookAroundHandler::mouse_pressed(QMouseEvent* event)
{
    // The right button is not part of this mode at all.
    if (!view() || event->button() == Qt::RightButton)
        return;
    storePress(event);
    if (event->button() == Qt::MiddleButton) {
        view()->setCursor(Qt::SizeAllCursor);
        computePanDepth();
    }
}

void xQGLWidget_LookAroundHandler::mouse_moved(QMouseEvent*)
{
    if (!view() || m_pressedButton <= 0)
        return;
    double g = 0.0;
    double h = 0.0;
    pressOffset(g, h);
    xQGLCamera camera(m_pressCamera);
    if (m_pressedButton == Qt::LeftButton) {
        lookAroundDrag(camera, g, h, lookAroundFactor);
    } else if (m_pressedButton == Qt::MiddleButton) {
        view()->setFastPaint(true);
        panMove(camera, g, h, m_panDistance, false);
    } else {
        return;
    }
    assignToView(camera);
}

void xQGLWidget_LookAroundHandler::mouse_released(QMouseEvent* event)
{
    if (!view() || (event->button() == Qt::RightButton && m_pressedButton != Qt::RightButton))
        return;
    view()->setFastPaint(false);
    clearPress();
    view()->repaint();
    view()->setCursor(cursor());
}

void xQGLWidget_LookAroundHandler::wheel_event(QWheelEvent* event)
{
    wheelZoom(view(), event->angleDelta().y(), cursorPosition(view()));
}

void xQGLWidget_LookAroundHandler::onKeyPressed(QKeyEvent* event)
{
    if (!view())
        return;
    qDebug("<%s>", Q_FUNC_INFO);
    stepArrowKey(event->key());
}

} // namespace xqtgl
