// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/TriangleIndex.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>

class QPainter;

namespace geometry3D {
class Face;
}

// The measurement graphics drawn over the 3D view with a QPainter, in view pixels: projected lines
// and triangles, point markers, boxed labels, measured distances, polygons and faces. Points go
// to the screen through the view's projection of the frame drawn last. They keep no state; every
// function but drawPointMarker leaves the painter's state as it found it.
namespace xqtgl {

class xQGLWidget;
class xQGLWidgetOptions;

/// What a distance label shows: the decimals of its numbers and, for the extended form, the
/// horizontal distance and height difference (height mode) instead of dx, dy, dz and the slope.
struct DistanceLabelOptions
{
    int precision = 2;
    bool heightMode = false;
};

/// The label options the view's own options give: their decimals, and height mode when they ask
/// for horizontal distances.
DistanceLabelOptions distanceLabelOptions(const xQGLWidgetOptions& options);

/// Draws the segment between the two points of every index pair whose projection succeeds
/// (projectSegmentToScreen), with an antialiased pen of the colour and width. Pairs naming a
/// point outside the list are skipped; nothing without a view.
void drawProjectedLines(const xQGLWidget* view, QPainter* painter,
    const QVector<geometry3D::Point>& points, const QVector<geometry3D::IndexEdge>& pairs,
    const QColor& color, double penWidth);

/// Fills the triangles as the camera sees them, without outline: a triangle behind the camera's
/// near plane is left out, one that crosses it is cut there (tolerance 1e-5) and its front part
/// drawn. Triangles naming a point outside the list are skipped; nothing without a view.
void fillProjectedTriangles(const xQGLWidget* view, QPainter* painter,
    const QVector<geometry3D::Point>& points, const QVector<geometry3D::TriangleIndex>& triangles,
    const QColor& color);

/// A snap marker: an X of 5-pixel diagonal strokes in the colour, then a white circle of radius 5
/// around the pixel. Leaves the painter's pen white and cosmetic.
void drawPointMarker(QPainter* painter, const QPoint& pixel, const QColor& color);

/// The text in a light box with an outline of the colour, in Arial of the point size: the text's
/// bounds grown by 3 pixels left and right and 2 above and below, with the bottom left corner at
/// anchor + offset.
void drawTextLabel(QPainter* painter, const QPoint& anchor, const QPoint& offset,
    const QString& text, int pointSize, const QColor& color);

/// The label text of a measured distance from a to b: " [ d ] ", and with extended the second
/// line of either dh / dz (height mode) or dx / dy / dz, the last with the absolute slope angle
/// when the distance exceeds 0.05.
QString distanceLabelText(const geometry3D::Point& a, const geometry3D::Point& b, bool extended,
    const DistanceLabelOptions& options);

/// A measured distance: the line between the pixels in the colour (width 2), and its label
/// (distanceLabelText of the 3D points) in a light box centred on the line's middle; when the
/// pixels lie so close together that the box would cover the line, the box moves to the left of
/// it.
void drawDistanceLine(QPainter* painter, const QColor& color, const QPoint& a,
    const geometry3D::Point& pointA, const QPoint& b, const geometry3D::Point& pointB,
    bool extended, const DistanceLabelOptions& options);

/// A measured polygon (closed) or polyline in the colour and pen width with a blue marker at
/// every corner; with labels, each edge's length at its middle and, at each corner with two
/// edges, its inner angle unless it is within 0.9 degrees of 0 or 180. Nothing without a view.
void drawMeasurePolygon(const xQGLWidget* view, QPainter* painter,
    const QVector<geometry3D::Point>& points, bool labels, bool closed, const QColor& color,
    double penWidth);

/// Where and how large the label of a measured face is written.
struct AreaLabelPlacement
{
    int pointSize = 12;
    /// The model point the label is centred on; the face's mean point when unset.
    std::optional<geometry3D::Point> centre;
};

/// A measured face: its triangles filled, with outline its boundary edges (taken from the
/// triangles when the face has none), with label "L = ... m / A = ... m²" centred on its mean
/// point (or the placement's point) unless that lies behind the camera. Nothing without a face
/// or view.
void drawMeasureArea(const xQGLWidget* view, QPainter* painter, const geometry3D::Face* face,
    const QColor& fillColor, bool outline, const QColor& outlineColor, double outlineWidth,
    bool label, const AreaLabelPlacement& placement = AreaLabelPlacement());

/// dx² + dy².
int squaredPixelDistance(const QPoint& a, const QPoint& b);

/// True when the point lies in front of none of the planes within the tolerance (on a plane
/// counts as inside); false for no planes.
bool isPointInsidePlanes(
    const QList<geometry3D::Plane>& planes, const geometry3D::Point& point, double tolerance);

} // namespace xqtgl
