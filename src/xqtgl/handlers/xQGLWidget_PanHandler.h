// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/handlers/xQGLWidgetNavigationHandler.h"

namespace xqtgl {

/// The "pan" mode: any button drags the scene along with the cursor; with Control the view turns
/// about the eye instead. The wheel zooms.
class xQGLWidget_PanHandler : public xQGLWidgetNavigationHandler
{
    Q_OBJECT

public:
    explicit xQGLWidget_PanHandler(xQGLWidget* view);

    QString name() const override;
    QCursor cursor() const override;

public slots:
    void mouse_pressed(QMouseEvent* event) override;
    void mouse_moved(QMouseEvent* event) override;
    void mouse_released(QMouseEvent* event) override;
    void wheel_event(QWheelEvent* event) override;
    void onKeyPressed(QKeyEvent* event) override;
    void onKeyReleased(QKeyEvent* event) override;
};

} // namespace xqtgl
