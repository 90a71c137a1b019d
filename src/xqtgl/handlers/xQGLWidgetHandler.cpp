// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidgetHandler.h"

#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace xqtgl {

xQGLWidgetHandler::xQGLWidgetHandler(xQGLWidget* view)
    : QObject(nullptr)
    , m_view(view)
{
    if (view) {
        view->installEventFilter(this);
        m_savedCursor = view->cursor();
    }
}

xQGLWidgetHandler::~xQGLWidgetHandler()
{
    if (m_view) {
        m_view->removeEventFilter(this);
        m_view->setCursor(m_savedCursor);
    }
}

bool xQGLWidgetHandler::isHandledKey(QKeyEvent*) const { return false; }

bool xQGLWidgetHandler::needsMouseTracking() const { return false; }

void xQGLWidgetHandler::drawInView(RenderCommands&) { }

void xQGLWidgetHandler::timerStep(double) { }

bool xQGLWidgetHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && m_view) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mouse_pressed(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            mouse_moved(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            mouse_released(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonDblClick:
            mouse_dblclicked(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Wheel:
            wheel_event(static_cast<QWheelEvent*>(event));
            break;
        case QEvent::KeyPress:
            onKeyPressed(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::KeyRelease:
            onKeyReleased(static_cast<QKeyEvent*>(event));
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void xQGLWidgetHandler::mouse_pressed(QMouseEvent*) { }
void xQGLWidgetHandler::mouse_released(QMouseEvent*) { }
void xQGLWidgetHandler::mouse_moved(QMouseEvent*) { }
void xQGLWidgetHandler::mouse_dblclicked(QMouseEvent*) { }
void xQGLWidgetHandler::wheel_event(QWheelEvent*) { }
void xQGLWidgetHandler::onKeyPressed(QKeyEvent*) { }
void xQGLWidgetHandler::onKeyReleased(QKeyEvent*) { }

} // namespace xqtgl
