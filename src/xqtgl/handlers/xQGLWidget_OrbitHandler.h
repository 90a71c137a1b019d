// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/handlers/xQGLWidgetNavigationHandler.h"

namespace xqtgl {

/// The "orbit" mode, the view's first: the left button circles the eye about the point of interest
/// (with Control it turns the view about the eye), the middle button pans, the right one zooms; a
/// left click without movement makes the clicked point the centre of orbiting. Moves are applied
/// only when the drag crosses another multiple of the orbit step; the last step index is shared
/// by all orbit handlers of the process.
class xQGLWidget_OrbitHandler : public xQGLWidgetNavigationHandler
{
    Q_OBJECT

public:
    explicit xQGLWidget_OrbitHandler(xQGLWidget* view, double orbitStep);
    double orbitStep() const { return m_orbitStep; }
    /// The step index of the last applied move, kept from drag to drag.
    static int lastStepIndex();
    static void setLastStepIndex(int index);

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
    double m_orbitStep;
    bool m_moved = false;
};

} // namespace xqtgl
