// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidget_OrbitHandler.h"

#include "xqtgl/handlers/navigation.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace xqtgl {

namespace {

constexpr double lookAroundFactor = 5.0;
int s_lastStepIndex = 0;

} // namespace

xQGLWidget_OrbitHandler::xQGLWidget_OrbitHandler(xQGLWidget* view, double orbitStep)
    : xQGLWidgetNavigationHandler(view)
    , m_orbitStep(orbitStep)
{ }

int xQGLWidget_OrbitHandler::lastStepIndex() { return s_lastStepIndex; }

void xQGLWidget_OrbitHandler::setLastStepIndex(int index) { s_lastStepIndex = index; }

QString xQGLWidget_OrbitHandler::name() const { return navigationModes::orbit; }

QCursor xQGLWidget_OrbitHandler::cursor() const { return orbitCursor(); }

void xQGLWidget_OrbitHandler::mouse_pressed(QMouseEvent* event)
{
    if (!view())
        return;
    view()->setFastPaint(false);
    storePress(event);
    m_moved = false;
    if (event->button() == Qt::RightButton) {
        view()->setCursor(zoomDragCursor());
    } else if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier) {
        view()->setCursor(lookAroundCursor());
    } else if (event->button() == Qt::MiddleButton) {
        view()->setCursor(Qt::SizeAllCursor);
        computePanDepth();
    }
}

void xQGLWidget_OrbitHandler::mouse_moved(QMouseEvent* event)
{
    if (!view() || m_pressedButton <= 0 || m_orbitStep <= 0.0)
        return;
    const int stepIndex = int(std::sqrt(double(squaredPressDistance())) / m_orbitStep);
    if (stepIndex == s_lastStepIndex)
        return;
    s_lastStepIndex = stepIndex;
    m_moved = true;
    double g = 0.0;
    double h = 0.0;
    pressOffset(g, h);
    xQGLCamera camera(m_pressCamera);
    switch (m_pressedButton) {
    case Qt::LeftButton:
        view()->setFastPaint(true);
        if (event->modifiers() & Qt::ControlModifier) {
            view()->setCursor(lookAroundCursor());
            lookAroundDrag(camera, g, h, lookAroundFactor);
        } else {
            orbitDrag(camera, g, h);
        }
        break;
    case Qt::MiddleButton:
        view()->setFastPaint(true);
        panMove(camera, g, h, m_panDistance, true);
        break;
    case Qt::RightButton:
        zoomDrag(camera, h);
        break;
    default:
        return;
    }
    assignToView(camera);
}

void xQGLWidget_OrbitHandler::mouse_released(QMouseEvent* event)
{
    if (!view())
        return;
    view()->setFastPaint(false);
    clearPress();
    if (m_moved || event->button() != Qt::LeftButton) {
        m_moved = false;
        view()->setCursor(cursor());
        view()->repaint();
        return;
    }
    // A click without movement: the clicked point becomes the centre of orbiting.
    const QPoint position = cursorPosition(view());
    bool hit = false;
    const geometry3D::Point point = view()->pointAtPixel(position.x(), position.y(), &hit);
    if (hit)
        view()->camera()->movePoi(point);
}

void xQGLWidget_OrbitHandler::wheel_event(QWheelEvent* event)
{
    wheelZoom(view(), event->angleDelta().y(), cursorPosition(view()));
}

void xQGLWidget_OrbitHandler::onKeyPressed(QKeyEvent* event)
{
    if (!view())
        return;
    qDebug("<%s>", Q_FUNC_INFO);
    if (event->key() == Qt::Key_Control && m_pressedButton == Qt::LeftButton) {
        view()->setCursor(lookAroundCursor());
        return;
    }
    stepArrowKey(event->key());
}

void xQGLWidget_OrbitHandler::onKeyReleased(QKeyEvent* event)
{
    if (view() && event->key() == Qt::Key_Control && m_pressedButton == Qt::LeftButton)
        view()->setCursor(cursor());
}

} // namespace xqtgl
