// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/painters/ClippingPlanePainter.h"

#include "geometry/geometry3D/pointHelpers.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/view/viewProjection.h"

namespace xqtgl {

namespace {

using geometry3D::Point;

constexpr float handleSize = 12.0f;
constexpr float thinLine = 1.0f;
constexpr float hoveredOutline = 2.0f;

Rgba opaque(const QColor& color)
{
    return { static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
        static_cast<float>(color.blueF()), 1.0f };
}

/// Planes 0 and 1 cut across x, 2 and 3 across y, 4 and 5 across z.
QColor planeColor(int plane, const QColor& otherwise)
{
    switch (plane) {
    case 0:
    case 1:
        return QColor(0, 255, 0);
    case 2:
    case 3:
        return QColor(0, 0, 255);
    case 4:
    case 5:
        return QColor(255, 0, 0);
    default:
        return otherwise;
    }
}

void addPoint(RenderBackend& backend, RenderCommands& frame, const Point& point)
{
    backend.addVertex(frame, toVector3f(point), {}, {});
}

void addSegment(RenderBackend& backend, RenderCommands& frame, const Point& a, const Point& b)
{
    addPoint(backend, frame, a);
    addPoint(backend, frame, b);
}

/// The two lines through p parallel to the rectangle's edges A-B and A-D, each reaching from
/// edge to edge.
void addDragCross(
    RenderBackend& backend, RenderCommands& frame, const ClippingPlaneQuad& quad, const Point& p)
{
    const Point alongB = quad.cornerB - quad.cornerA;
    const Point alongD = quad.cornerD - quad.cornerA;
    const Point u = alongB.normalized();
    const Point v = alongD.normalized();
    const Point w = p - quad.cornerA;
    const double a = w.dot(u);
    const double b = w.dot(v);
    addSegment(backend, frame, p - u * a, p + u * (alongB.length() - a));
    addSegment(backend, frame, p - v * b, p + v * (alongD.length() - b));
}

} // namespace

ClippingPlanePainter::ClippingPlanePainter(xQGLWidget* view)
    : m_view(view)
{ }

ClippingPlanePainter::~ClippingPlanePainter() = default;

void ClippingPlanePainter::render(RenderCommands& frame, const xQGLWidgetOptions&)
{
    RenderBackend* backend = RenderBackend::instance();
    if (m_updating || m_quads.isEmpty() || !backend)
        return;

    for (const ClippingPlaneQuad& quad : m_quads) {
        const bool hovered = quad.plane == m_hoveredPlane;
        const Rgba color
            = opaque(hovered ? QColor(Qt::yellow) : planeColor(quad.plane, m_fillColor));

        backend->beginTriangleList(frame, color);
        for (const std::array<Point, 3>& marker : quad.markers) {
            for (const Point& corner : marker)
                addPoint(*backend, frame, corner);
        }
        backend->endDrawList(frame);

        backend->beginLineList(frame, color, hovered ? hoveredOutline : thinLine);
        addSegment(*backend, frame, quad.cornerA, quad.cornerB);
        addSegment(*backend, frame, quad.cornerB, quad.cornerC);
        addSegment(*backend, frame, quad.cornerC, quad.cornerD);
        addSegment(*backend, frame, quad.cornerD, quad.cornerA);
        backend->endDrawList(frame);

        backend->beginLineList(frame, color, thinLine);
        addSegment(*backend, frame, geometry3D::midPoint(quad.cornerA, quad.cornerB),
            geometry3D::midPoint(quad.cornerC, quad.cornerD));
        addSegment(*backend, frame, geometry3D::midPoint(quad.cornerB, quad.cornerC),
            geometry3D::midPoint(quad.cornerD, quad.cornerA));
        backend->endDrawList(frame);

        backend->beginPointList(frame, color, handleSize);
        addPoint(*backend, frame, quad.centre);
        backend->endDrawList(frame);

        if (m_dragPoint && quad.plane == m_draggedPlane) {
            backend->beginPointList(frame, color, handleSize);
            addPoint(*backend, frame, *m_dragPoint);
            backend->endDrawList(frame);
            backend->beginLineList(frame, color, thinLine);
            addDragCross(*backend, frame, quad, *m_dragPoint);
            backend->endDrawList(frame);
        }
    }

    // The surfaces last, so the outlines and handles of every plane show through them.
    const Rgba fill { static_cast<float>(m_fillColor.redF()),
        static_cast<float>(m_fillColor.greenF()), static_cast<float>(m_fillColor.blueF()),
        static_cast<float>(m_fillColor.alphaF()) };
    for (const ClippingPlaneQuad& quad : m_quads) {
        backend->beginTriangleList(frame, fill);
        backend->addQuad(frame, toVector3f(quad.cornerA), toVector3f(quad.cornerB),
            toVector3f(quad.cornerC), toVector3f(quad.cornerD));
        backend->endDrawList(frame);
    }
}

void ClippingPlanePainter::renderFast(RenderCommands& frame, const xQGLWidgetOptions& options)
{
    render(frame, options);
}

} // namespace xqtgl
