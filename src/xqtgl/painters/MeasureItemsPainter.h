// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/measure/ViewpointMeasureItems.h"
#include "xqtgl/painters/IPainter.h"

namespace xqtgl {

/// Paints the view's current measurements over its picture: faces with their length and area,
/// polygons and polylines with edge lengths, corner angles and their length or area, distances
/// with their extended labels, dimensions and single points, each with its markers and
/// information boxes. Points behind the camera are left out. The view creates one with its GL
/// context and paints it after all post-painters; activating a viewpoint replaces its items.
class MeasureItemsPainter : public IPainter
{
public:
    MeasureItemsPainter();
    ~MeasureItemsPainter() override;

    ViewpointMeasureItems& items() { return m_items; }
    const ViewpointMeasureItems& items() const { return m_items; }
    void clear() { m_items.clear(); }

    /// Faces, polygons, lines, dimensions, then points.
    void paint(xQGLWidget* view, QPainter* painter) override;

private:
    void paintPolygon(
        xQGLWidget* view, QPainter* painter, const geometry3D::TessellatedPolygon& polygon) const;

    ViewpointMeasureItems m_items;
};

} // namespace xqtgl
