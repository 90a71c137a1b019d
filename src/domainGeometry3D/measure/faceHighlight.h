// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QPainter;

namespace xqtgl {
class xQGLWidget;
}

namespace domainGeometry3D {

class Surface;

/// Draws the face of the surface that the measuring tool snapped to over the view: its triangles
/// filled in the fill colour (cut at the camera's near plane), with outline the face's outline
/// edges in the outline colour and width, and with label "L = <outline length> m / A = <area>
/// m²" in a blue box centred on the mean of all the surface's vertices, with 4 decimals for an
/// area below 0.01, 3 below 0.1, else 2, in the locale's number format. The label is left out
/// when its centre lies behind the camera. Nothing for a face number outside the list, or
/// without view, painter or surface.
void paintFaceHighlight(const xqtgl::xQGLWidget* view, QPainter* painter, const Surface* surface,
    int face, const QColor& fillColor, bool outline, const QColor& outlineColor,
    double outlineWidth, bool label);

} // namespace domainGeometry3D
