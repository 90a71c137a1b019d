// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/handlers/xQGLWidget_SelectHandler.h"

#include "xqtgl/handlers/navigation.h"
#include "xqtgl/handlers/navigationModes.h"
#include "xqtgl/painters/IPainter.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/view/visualisationMode.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

namespace xqtgl {

namespace {

constexpr int clickDistanceSquared = 25;
/// Views this large or larger get no frozen frame.
constexpr int largestFrozenSize = 32000;
constexpr float bandOutlineWidth = 2.0f;

} // namespace

xQGLWidget_SelectHandler::xQGLWidget_SelectHandler(xQGLWidget* view)
    : xQGLWidgetNavigationHandler(view)
{ }

xQGLWidget_SelectHandler::~xQGLWidget_SelectHandler() = default;

QString xQGLWidget_SelectHandler::name() const { return navigationModes::select; }

QCursor xQGLWidget_SelectHandler::cursor() const { return QCursor(Qt::PointingHandCursor); }

void xQGLWidget_SelectHandler::drawInView(RenderCommands& frame)
{
    RenderBackend* backend = RenderBackend::instance();
    if (!m_dragged || !backend)
        return;
    const QPoint size = m_endPosition - m_pressPosition;
    const bool touching = size.x() < 0 || size.y() < 0;
    const Rgba fill = touching ? Rgba { 0.7f, 0.7f, 0.5f, 0.5f } : Rgba { 0.5f, 0.7f, 0.5f, 0.5f };
    const Rgba outline
        = touching ? Rgba { 1.0f, 1.0f, 0.0f, 1.0f } : Rgba { 0.0f, 1.0f, 0.0f, 1.0f };
    const Vector2f corner { float(m_pressPosition.x()), float(m_pressPosition.y()) };
    const Vector2f extent { float(size.x()), float(size.y()) };
    backend->fillScreenRect(frame, corner, extent, fill);
    backend->outlineScreenRect(frame, corner, extent, outline, bandOutlineWidth);
}

void xQGLWidget_SelectHandler::mouse_pressed(QMouseEvent* event)
{
    if (!view())
        return;
    storePress(event);
    m_dragged = false;
    m_endPosition = m_pressPosition;
    if (event->button() == Qt::MiddleButton) {
        pressMiddleButton(view(), event->modifiers(), m_pressCamera, m_pressPosition, m_panDistance);
    } else if (event->button() == Qt::LeftButton) {
        if (view()->width() < largestFrozenSize && view()->height() < largestFrozenSize) {
            const QImage frame = view()->grabFrontBuffer();
            if (!frame.isNull())
                m_frozenFrame = std::make_unique<QPixmap>(QPixmap::fromImage(frame));
        }
    }
}

void xQGLWidget_SelectHandler::mouse_moved(QMouseEvent* event)
{
    if (!view() || m_pressedButton <= 0)
        return;
    const QPoint position = cursorPosition(view());
    const QPoint offset = position - m_pressPosition;
    if (m_pressedButton == Qt::LeftButton) {
        if (squaredPressDistance() <= clickDistanceSquared)
            return;
        m_endPosition = position;
        m_dragged = true;
        if (m_frozenFrame) {
            QPixmap band(*m_frozenFrame);
            QPainter painter(&band);
            const bool touching = offset.x() < 0 || offset.y() < 0;
            painter.setPen(QPen(touching ? Qt::yellow : Qt::green, 2));
            painter.setBrush(touching ? QColor(180, 180, 127, 127) : QColor(127, 180, 127, 127));
            painter.drawRect(m_pressPosition.x(), m_pressPosition.y(), offset.x(), offset.y());
            painter.end();
            view()->blitPixmap(band);
        }
    } else if (m_pressedButton == Qt::MiddleButton) {
        double g = 0.0;
        double h = 0.0;
        pressOffset(g, h);
        dragMiddleButton(view(), event->modifiers(), m_pressCamera, g, h, m_panDistance, true);
    }
}

void xQGLWidget_SelectHandler::mouse_released(QMouseEvent* event)
{
    if (!view())
        return;
    view()->setFastPaint(false);
    m_frozenFrame.reset();
    view()->setCursor(cursor());
    if (event->button() == Qt::LeftButton && m_pressedButton == Qt::LeftButton) {
        selectAfterRelease();
    } else if (event->button() == Qt::RightButton && !m_dragged) {
        const QPoint position = cursorPosition(view());
        bool consumed = false;
        for (IPainter* painter : view()->getPostPainterList()) {
            int result = 0;
            painter->mouseClicked(result, position.x(), position.y(), 1, 1, 0, false, false);
            if (result < 0) {
                consumed = true;
                break;
            }
        }
        if (!consumed) {
            bool hit = false;
            const geometry3D::Point point = view()->pointAtPixel(position.x(), position.y(), &hit);
            if (hit)
                view()->camera()->movePoi(point);
        }
    }
    clearPress();
    m_dragged = false;
    view()->repaint();
}

void xQGLWidget_SelectHandler::selectAfterRelease()
{
    const QPoint position = cursorPosition(view());
    const int modifiers = m_pressedModifiers;
    const int dx = position.x() - m_pressPosition.x();
    const int dy = position.y() - m_pressPosition.y();
    int x = position.x();
    int y = position.y();
    int width = 1;
    int height = 1;
    int mode = 0;
    if (m_dragged) {
        x = std::min(position.x(), m_pressPosition.x());
        y = std::min(position.y(), m_pressPosition.y());
        width = std::abs(dx);
        height = std::abs(dy);
        mode = (modifiers & Qt::ControlModifier) ? 2 : 0;
    } else {
        mode = (modifiers & Qt::ControlModifier) ? 1 : 0;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool noAlt = !(modifiers & Qt::AltModifier);

    // Selecting ends a visualisation that shows only the selection: what it showed stays shown.
    if (visualisationMode() > 0) {
        view()->showOnlySelected();
        view()->unselectAll();
        setVisualisationMode(0);
    }
    if (dx < 0 || dy < 0 || (width == 1 && height == 1))
        view()->selectByCodes(x, y, width, height, mode, shift, noAlt, !m_dragged);
    else
        view()->selectByFrustum(x, y, width, height, mode, shift, false);
}

void xQGLWidget_SelectHandler::mouse_dblclicked(QMouseEvent*)
{
    if (!view())
        return;
    const QPoint position = cursorPosition(view());
    for (IPainter* painter : view()->getPostPainterList()) {
        int result = 0;
        painter->mouseClicked(result, position.x(), position.y(), 1, 1, 0, false, false);
    }
}

void xQGLWidget_SelectHandler::wheel_event(QWheelEvent* event)
{
    wheelZoom(view(), event->angleDelta().y(), cursorPosition(view()));
}

void xQGLWidget_SelectHandler::onKeyPressed(QKeyEvent* event)
{
    if (view() && m_pressedButton == Qt::MiddleButton)
        middleButtonKeyPressed(view(), event->key());
}

void xQGLWidget_SelectHandler::onKeyReleased(QKeyEvent* event)
{
    if (view() && m_pressedButton == Qt::MiddleButton)
        middleButtonKeyReleased(view(), event->key());
}

} // namespace xqtgl
