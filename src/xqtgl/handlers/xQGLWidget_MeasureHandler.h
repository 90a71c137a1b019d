// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/handlers/xQGLWidgetOverlayHandler.h"

#include <QPoint>

class QPainter;
class QPixmap;

namespace xqtgl {

class xQGLView;

/// Base of the measuring tools ("measure"). A left press close to where the pointer last rested
/// arms a measurement; dragging from a surface to a surface then shows the distance line with its
/// label and information boxes over a snapshot of the view, and the release takes it away again.
/// The middle button navigates as in the other handlers: a drag pans (orbits with Shift) from the
/// camera at the press, a click re-centres the view on the surface under the pointer. Subclasses
/// hold the measurements and copy them into a viewpoint when one is stored; they record the
/// pointer position at every move.
class xQGLWidget_MeasureHandler : public xQGLWidgetOverlayHandler
{
    Q_OBJECT

public:
    explicit xQGLWidget_MeasureHandler(xQGLWidget* view);
    ~xQGLWidget_MeasureHandler() override;

    /// "measure".
    QString name() const override;
    /// A cross.
    QCursor cursor() const override;

    /// Whether the handler holds measurements.
    virtual bool hasMeasureItems() const = 0;
    /// Copies the handler's measurements into the viewpoint's measure items.
    virtual void saveMeasureItems(xQGLView* viewpoint) = 0;

    void mouse_pressed(QMouseEvent* event) override;
    void mouse_released(QMouseEvent* event) override;
    void mouse_moved(QMouseEvent* event) override;
    /// The common wheel zoom.
    void wheel_event(QWheelEvent* event) override;
    /// Shift while the middle button is held switches the drag to orbiting.
    void onKeyPressed(QKeyEvent* event) override;
    void onKeyReleased(QKeyEvent* event) override;

protected:
    /// The distance line from a (firstPoint) to b (secondPoint) with its label, the information
    /// boxes of both points and a small blue square around each end.
    void paintDistanceLine(QPainter* painter, const QPoint& a, const QPoint& b);
    /// Puts the overlay picture on the view.
    virtual void showOverlay(const QPixmap& overlay);

    /// The pointer moved with the pressed button held since the press.
    bool m_dragged = false;
    /// The current left press may start a distance line.
    bool m_measureArmed = false;
    /// The view's camera at the last press.
    xQGLCamera m_pressCamera;
    /// The first point of the distance line lies on a surface.
    bool m_firstHit = false;
    geometry3D::Point m_firstPoint;
    geometry3D::Point m_secondPoint;
    /// The position of the last press; subclasses also record every move here.
    QPoint m_lastMousePosition;
};

} // namespace xqtgl
