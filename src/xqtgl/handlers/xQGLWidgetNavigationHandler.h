// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/handlers/xQGLWidgetHandler.h"

namespace xqtgl {

/// Common state of the handlers that move the camera by dragging: the camera at the press, from
/// which every drag is computed anew so that no error accumulates, and the pan depth. Every
/// position comes from the cursor mapped into the view, never from the event.
class xQGLWidgetNavigationHandler : public xQGLWidgetHandler
{
    Q_OBJECT

public:
    explicit xQGLWidgetNavigationHandler(xQGLWidget* view);

    const xQGLCamera& pressCamera() const { return m_pressCamera; }
    double panDepth() const { return m_panDistance; }

protected:
    /// Stores button, modifiers and cursor position of the press and copies the view's camera.
    void storePress(QMouseEvent* event);
    /// Button and modifiers become 0, as after every release.
    void clearPress();
    /// The distance from the press camera's eye to the point a pan at the press works at.
    void computePanDepth();
    /// The cursor's offset from the press as fractions of the view's width (g) and height (h).
    void pressOffset(double& g, double& h) const;
    /// Squared pixel distance of the cursor from the press position.
    int squaredPressDistance() const;
    /// Assigns the camera to the view's camera, which announces any change itself.
    void assignToView(const xQGLCamera& camera);
    /// The arrow keys: six equal steps of moveForward by 0.5 (Up, Down backwards) or strafe by
    /// 0.3 (Right, Left to the left), each assigned to the view's camera. False for other keys.
    bool stepArrowKey(int key);

    xQGLCamera m_pressCamera;
};

} // namespace xqtgl
