// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/handlers/xQGLWidgetNavigationHandler.h"

#include <QPixmap>

#include <memory>

namespace xqtgl {

/// The "select" mode. A left click selects what is drawn under the cursor (Control toggles it); a
/// left drag right and down selects what lies wholly inside the rectangle, left or up everything
/// the rectangle touches (Control adds to the selection); the modifiers count as they were at the
/// press. The middle button pans, orbits with Shift and looks around with Control; a right click
/// offers the point to the post-painters and otherwise makes the hit point the point of interest.
class xQGLWidget_SelectHandler : public xQGLWidgetNavigationHandler
{
    Q_OBJECT

public:
    explicit xQGLWidget_SelectHandler(xQGLWidget* view);
    ~xQGLWidget_SelectHandler() override;

    QString name() const override;
    QCursor cursor() const override;
    /// While dragged, the rubber band from the press to the end position: green over a
    /// light green fill dragging right and down, yellow over a light yellow one otherwise.
    void drawInView(RenderCommands& frame) override;

    bool isDragged() const { return m_dragged; }
    QPoint endPosition() const { return m_endPosition; }
    /// The frame grabbed at a left press, null outside a press.
    const QPixmap* frozenFrame() const { return m_frozenFrame.get(); }

public slots:
    void mouse_pressed(QMouseEvent* event) override;
    void mouse_moved(QMouseEvent* event) override;
    void mouse_released(QMouseEvent* event) override;
    void mouse_dblclicked(QMouseEvent* event) override;
    void wheel_event(QWheelEvent* event) override;
    void onKeyPressed(QKeyEvent* event) override;
    void onKeyReleased(QKeyEvent* event) override;

private:
    void selectAfterRelease();

    QPoint m_endPosition;
    bool m_dragged = false;
    std::unique_ptr<QPixmap> m_frozenFrame;
};

} // namespace xqtgl
