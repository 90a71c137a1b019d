// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/handlers/xQGLWidgetNavigationHandler.h"

namespace xqtgl {

/// The "lookaround" mode: the left button turns the view about the fixed eye, the middle button
/// pans, the right button does nothing; the wheel zooms and the arrow keys step.
class xQGLWidget_LookAroundHandler : public xQGLWidgetNavigationHandler
{
    Q_OBJECT

public:
    explicit xQGLWidget_LookAroundHandler(xQGLWidget* view);

    QString name() const override;
    QCursor cursor() const override;

public slots:
    void mouse_pressed(QMouseEvent* event) override;
    void mouse_moved(QMouseEvent* event) override;
    void mouse_released(QMouseEvent* event) override;
    void wheel_event(QWheelEvent* event) override;
    void onKeyPressed(QKeyEvent* event) override;
};

} // namespace xqtgl
