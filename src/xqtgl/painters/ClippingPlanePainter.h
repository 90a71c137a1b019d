// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "xqtgl/painters/xQGLPainter.h"

#include <QColor>
#include <QList>
#include <QMap>

#include <array>

namespace xqtgl {

class xQGLWidget;

/// The rectangle in which one clipping plane crosses the scene's box, as the clipping handler
/// computes it: corners A, B, C, D in order along its edges, their mean, the plane's normal and
/// small triangles (three points each) marking the corners.
struct ClippingPlaneQuad
{
    /// Index of the clipping plane, 0 to 5.
    int plane = -1;
    geometry3D::Point cornerA;
    /// The corner opposite A.
    geometry3D::Point cornerC;
    /// The corner next to A.
    geometry3D::Point cornerB;
    geometry3D::Point cornerD;
    geometry3D::Point centre;
    QList<std::array<geometry3D::Point, 3>> markers;
    geometry3D::Point normal;
};

/// Shows the enabled clipping planes in the scene while the clipping handler is current: per
/// plane its corner markers, outline (wider when hovered), centre lines, a handle at the centre
/// and, while it is dragged, a cross through the dragged point from edge to edge, all in the
/// plane's colour (x planes green, y planes blue, z planes red, the hovered one yellow); then the
/// translucent surfaces of all planes. The handler owns the painter, fills its quads and writes
/// the hover and drag state; the painter only records into the frame.
class ClippingPlanePainter : public xQGLPainter
{
    Q_OBJECT

public:
    /// The view is kept, not owned.
    explicit ClippingPlanePainter(xQGLWidget* view);
    ~ClippingPlanePainter() override;

    void render(RenderCommands& frame, const xQGLWidgetOptions& options) override;
    /// The same as render.
    void renderFast(RenderCommands& frame, const xQGLWidgetOptions& options) override;

    const QColor& fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color) { m_fillColor = color; }
    int hoveredPlane() const { return m_hoveredPlane; }
    void setHoveredPlane(int plane) { m_hoveredPlane = plane; }
    /// The point being dragged, not owned; null when none.
    const geometry3D::Point* dragPoint() const { return m_dragPoint; }
    void setDragPoint(const geometry3D::Point* point) { m_dragPoint = point; }
    int draggedPlane() const { return m_draggedPlane; }
    void setDraggedPlane(int plane) { m_draggedPlane = plane; }
    xQGLWidget* view() const { return m_view; }

    /// While set, frames record nothing: the handler is replacing the quads.
    bool isUpdating() const { return m_updating; }
    void setUpdating(bool updating) { m_updating = updating; }
    const QMap<int, ClippingPlaneQuad>& quads() const { return m_quads; }
    /// Replaces the quads by a copy of the map (plane index to quad).
    void setQuads(const QMap<int, ClippingPlaneQuad>& quads) { m_quads = quads; }
    void clearQuads() { m_quads.clear(); }

private:
    QColor m_fillColor { 85, 170, 255, 25 };
    int m_hoveredPlane = -1;
    QMap<int, ClippingPlaneQuad> m_quads;
    const geometry3D::Point* m_dragPoint = nullptr;
    int m_draggedPlane = -1;
    xQGLWidget* m_view = nullptr;
    bool m_updating = false;
};

} // namespace xqtgl
