// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace xqtgl {

class RenderCommands;
class xQGLWidget;

/// Base of the 3D view's interaction handlers. A handler installs itself as event filter of its
/// view and turns the view's mouse, wheel and key events into calls of its virtual input
/// operations, which are also Qt slots; it never consumes an event, so the view still receives
/// each one afterwards. The view owns its current handler (xQGLWidget::setWidgetHandler); a
/// destroyed handler stops filtering and gives the view back the cursor it had when the handler
/// was created. GUI thread only.
class xQGLWidgetHandler : public QObject
{
    Q_OBJECT

public:
    /// Filters the view's events from now on and remembers its cursor.
    explicit xQGLWidgetHandler(xQGLWidget* view);
    ~xQGLWidgetHandler() override;

    /// The mode name that identifies the handler to the rest of the program ("select", "orbit",
    /// ...).
    virtual QString name() const = 0;
    /// The cursor the view shows while the handler is current.
    virtual QCursor cursor() const = 0;
    /// Whether the handler acts on the key itself.
    virtual bool isHandledKey(QKeyEvent* event) const;
    /// Whether the view must report mouse moves without a button held.
    virtual bool needsMouseTracking() const;
    /// Records the handler's marks into each frame the view draws, after the painter objects;
    /// window rectangles of the backend land in pixels over everything. Nothing here.
    virtual void drawInView(RenderCommands& frame);
    /// Called by the view's tick with the elapsed time.
    virtual void timerStep(double elapsed);

    xQGLWidget* view() const { return m_view; }
    /// Qt button of the press being handled, -1 when none.
    int pressedButton() const { return m_pressedButton; }
    /// Qt keyboard modifiers held at that press, -1 when none.
    int pressedModifiers() const { return m_pressedModifiers; }
    /// View position of the last press.
    QPoint pressPosition() const { return m_pressPosition; }
    /// The view's cursor when the handler was created.
    const QCursor& savedCursor() const { return m_savedCursor; }

    /// Dispatches the view's seven input kinds; always false, so nothing is consumed.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    virtual void mouse_pressed(QMouseEvent* event);
    virtual void mouse_released(QMouseEvent* event);
    virtual void mouse_moved(QMouseEvent* event);
    virtual void mouse_dblclicked(QMouseEvent* event);
    virtual void wheel_event(QWheelEvent* event);
    virtual void onKeyPressed(QKeyEvent* event);
    virtual void onKeyReleased(QKeyEvent* event);

protected:
    // Subclasses record a press here and set the two integers back to -1 on release.
    int m_pressedButton = -1;
    int m_pressedModifiers = -1;
    QPoint m_pressPosition;
    /// Distance from the eye to the point under the press; panning handlers set it at every
    /// press.
    double m_panDistance = 0.0;

private:
    // Weak, so a handler that outlives its view does not touch it.
    QPointer<xQGLWidget> m_view;
    QCursor m_savedCursor;
};

} // namespace xqtgl
