// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "xqtgl/handlers/xQGLWidgetNavigationHandler.h"

#include <QPixmap>

#include <memory>
#include <optional>

namespace xqtgl {

class ZoomPostPainter;

/// The "zoom" mode. A vertical drag in the zone at the left edge (shown by the zoom indicator) or
/// with the right button zooms in and out; a left drag elsewhere draws a lens and zooms to the
/// rectangle it spans about the press point; a left click makes the hit point the point of
/// interest; the middle button pans, the wheel zooms. The zoom indicator is a post-painter of the
/// view for as long as the handler lives.
class xQGLWidget_ZoomHandler : public xQGLWidgetNavigationHandler
{
    Q_OBJECT

public:
    explicit xQGLWidget_ZoomHandler(xQGLWidget* view);
    ~xQGLWidget_ZoomHandler() override;

    QString name() const override;
    QCursor cursor() const override;

    bool isZoomDrag() const { return m_zoomDrag; }
    bool isDragged() const { return m_dragged; }
    const ZoomPostPainter* zoomIndicator() const { return m_indicator.get(); }

    /// The point a zoom rectangle about the centre pixel aims at: the hit under the centre; else
    /// the mean of the sample hits around it projected onto the centre's ray; else the mean of
    /// the hits along the rectangle's middle row and column; none when nothing is hit. X and Y
    /// are the offsets of the rectangle's corner from the centre.
    std::optional<geometry3D::Point> zoomTarget(const QPoint& centre, int X, int Y);

public slots:
    void mouse_pressed(QMouseEvent* event) override;
    void mouse_moved(QMouseEvent* event) override;
    void mouse_released(QMouseEvent* event) override;
    void wheel_event(QWheelEvent* event) override;
    void onKeyPressed(QKeyEvent* event) override;
    void onKeyReleased(QKeyEvent* event) override;

private:
    void zoomToRectangle(const QPoint& release);

    bool m_dragged = false;
    bool m_zoomDrag = false;
    double m_viewAspect = 1.0;
    std::unique_ptr<QPixmap> m_frozenFrame;
    std::unique_ptr<ZoomPostPainter> m_indicator;
};

} // namespace xqtgl
