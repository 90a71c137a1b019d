// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/handlers/xQGLWidgetNavigationHandler.h"

namespace xqtgl {

/// The "walk" mode: the mouse works as a joystick while the left button is held, walking forward
/// or back and turning with speed growing with the square of the offset from the press, on every
/// tick of the view; Control at the press looks around instead, the middle button pans, the wheel
/// tilts the view and the arrow keys step.
class xQGLWidget_WalkHandler : public xQGLWidgetNavigationHandler
{
    Q_OBJECT

public:
    explicit xQGLWidget_WalkHandler(xQGLWidget* view);
    void timerStep(double elapsed) override;
    bool isMoving() const { return m_moving; }

    QString name() const override;
    QCursor cursor() const override;

public slots:
    void mouse_pressed(QMouseEvent* event) override;
    void mouse_moved(QMouseEvent* event) override;
    void mouse_released(QMouseEvent* event) override;
    void wheel_event(QWheelEvent* event) override;
    void onKeyPressed(QKeyEvent* event) override;
    void onKeyReleased(QKeyEvent* event) override;

private:
    bool m_moving = false;
    QPoint m_startPosition;
    QPoint m_currentPosition;
};

} // namespace xqtgl
