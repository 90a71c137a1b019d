// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace xqtgl {

/// Sends mouse events to a widget with the cursor placed at the event's position first, as the
/// view's handlers read the cursor rather than the event.
class CursorMouse
{
public:
    explicit CursorMouse(QWidget* widget)
        : m_widget(widget)
    { }

    void press(const QPoint& p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, p, button, button);
    }
    void move(const QPoint& p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, button);
    }
    void release(const QPoint& p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    /// Press, one move to the end (unless it is the start) and release there.
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton)
    {
        press(from, button);
        if (to != from)
            move(to, button);
        release(to, button);
    }

private:
    void send(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QCursor::setPos(m_widget->mapToGlobal(p));
        QMouseEvent event(type, p, m_widget->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_widget, &event);
    }

    QWidget* m_widget;
};

} // namespace xqtgl
