// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Point.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/handlers/xQGLWidgetOverlayHandler.h"
#include "xqtgl/painters/ClippingPlanePainter.h"

#include <QMap>
#include <QPair>

#include <memory>

namespace xqtgl {

class ClippingOptions;
class xQGLWidgetOptions;

/// The interaction handler of the "clipping" mode, with which the user works on the six clipping
/// planes of the view's options. It shows every enabled plane as a quad where the plane crosses
/// the scene's box grown by 2, lets the user grab a quad by a corner handle, by its centre or by
/// a marker and drag the plane along its normal, places a plane on a surface with a left click,
/// and navigates with the middle button as the select handler does. A marker stands in for the
/// centre of the quad on the line of sight while that centre lies outside the view. The handler
/// owns the painter that draws the quads and registers it with the view for its lifetime; the
/// clipping tool with cut faces derives from it. GUI thread only.
class xQGLWidgetHandlerClipping : public xQGLWidgetOverlayHandler
{
    Q_OBJECT

public:
    /// Parts of a quad that can be grabbed: 0 to 3 the corner handles in the order A, B, C, D.
    static constexpr int centrePart = 4;
    static constexpr int markerPart = 5;

    explicit xQGLWidgetHandlerClipping(xQGLWidget* view);
    ~xQGLWidgetHandlerClipping() override;

    QString name() const override;
    QCursor cursor() const override;
    /// Hovering shows which quad the pointer is over.
    bool needsMouseTracking() const override;
    /// Drops the grab and empties the painter's quads until the next change of options or
    /// visibility builds them again.
    void reset() override;

    /// Copies of the enabled planes, by index.
    const QMap<int, geometry3D::Plane>& planes() const { return m_planes; }
    /// The quads shown, by plane index.
    const QMap<int, ClippingPlaneQuad>& frames() const { return m_frames; }
    /// The view's scene box grown by 2 on every side.
    const geometry3D::BoundingBox& sceneBox() const { return m_sceneBox; }
    int grabbedPlane() const { return m_grabbedPlane; }
    int grabbedPart() const { return m_grabbedPart; }
    /// The marker's point, null when there is none.
    const geometry3D::Point* marker() const { return m_marker.get(); }
    /// The plane of the marker, -1 when there is none.
    int markerPlane() const { return m_markerPlane; }
    const ClippingPlanePainter* painter() const { return m_painter.get(); }

    /// Rebuilds the quads of the listed planes that still cross the scene box (the others keep
    /// their last quad), hands them to the painter and repaints.
    void updateFrames(const QList<int>& indices);
    /// The quad that the line of sight (eye towards point of interest) meets first, with the
    /// point where it does; -1 when it meets none.
    int frameOnViewAxis(geometry3D::Point& hit) const;
    /// The plane and part under the pixel, (-1, -1) for none. Sets, moves or drops the marker as
    /// the quad on the line of sight requires; a marker that appears or changes plane is hit
    /// wherever the pixel is.
    QPair<int, int> hitTest(const QPoint& position);
    /// Keeps a dragged plane on its side of its shown partner, or near the scene box.
    void constrainPlane(geometry3D::Plane& plane, int index) const;
    /// Places the plane facing the selected surface under the point; nothing when no surface
    /// answers.
    void placePlaneAtPoint(const geometry3D::Point& point);

signals:
    /// Emitted by the clipping tool's handler, which draws the cut faces.
    void needsRepaint();
    void clearCutFacePainter();

public slots:
    void onVisibilityChanged();
    void onWidgetOptionsChanged(xqtgl::xQGLWidgetOptions* options);
    /// Drops the overlay snapshot.
    void onClippingOptionsChanged(xqtgl::ClippingOptions* options);

    void mouse_pressed(QMouseEvent* event) override;
    void mouse_released(QMouseEvent* event) override;
    void mouse_moved(QMouseEvent* event) override;
    void wheel_event(QWheelEvent* event) override;
    void onKeyPressed(QKeyEvent* event) override;
    void onKeyReleased(QKeyEvent* event) override;

private:
    /// The view's scene box grown by 2.
    geometry3D::BoundingBox grownSceneBox() const;
    /// The ray from the eye (orthographic: from the pixel on the near plane) through the point
    /// under the pixel: origin and direction.
    void cursorRay(const QPoint& position, geometry3D::Point& origin, geometry3D::Point& direction);
    /// One step of dragging the grabbed plane towards the cursor ray.
    void dragStep(const QPoint& position);
    void setMarker(const geometry3D::Point& point, int plane);
    void dropMarker();
    /// The hover state: the open hand and the painter's highlight on a hit, else the handler's
    /// cursor without highlight; repaints when the highlight changes.
    void showHover(const QPoint& position);
    void setPainterHighlight(int plane);

    QMap<int, geometry3D::Plane> m_planes;
    QMap<int, ClippingPlaneQuad> m_frames;
    geometry3D::BoundingBox m_sceneBox;
    xQGLCamera m_pressCamera;
    int m_grabbedPlane = -1;
    int m_grabbedPart = -1;
    bool m_busy = false;
    std::unique_ptr<geometry3D::Point> m_marker;
    int m_markerPlane = -1;
    std::unique_ptr<ClippingPlanePainter> m_painter;
};

} // namespace xqtgl
