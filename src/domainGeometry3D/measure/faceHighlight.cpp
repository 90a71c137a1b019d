// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/measure/faceHighlight.h"

#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/Face.h"
#include "geometry/geometry3D/pointHelpers.h"
#include "xqtgl/overlays/measureDrawing.h"

#include <QColor>

namespace domainGeometry3D {

namespace {

/// Point size of the face label.
constexpr int labelPointSize = 8;

} // namespace

void paintFaceHighlight(const xqtgl::xQGLWidget* view, QPainter* painter, const Surface* surface,
    int face, const QColor& fillColor, bool outline, const QColor& outlineColor,
    double outlineWidth, bool label)
{
    if (!view || !painter || !surface || !surface->faceRecord(face))
        return;
    const geometry3D::Face geometry = surface->faceGeometry(face);
    xqtgl::AreaLabelPlacement placement;
    placement.pointSize = labelPointSize;
    // The label stays where it is while the cursor moves from face to face of one object.
    placement.centre = geometry3D::meanPoint(surface->points().data(), surface->pointCount());
    xqtgl::drawMeasureArea(
        view, painter, &geometry, fillColor, outline, outlineColor, outlineWidth, label, placement);
}

} // namespace domainGeometry3D
