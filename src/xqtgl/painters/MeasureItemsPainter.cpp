// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/painters/MeasureItemsPainter.h"

#include "basic/strings.h"
#include "geometry/geometry3D/pointHelpers.h"
#include "xqtgl/overlays/measureDrawing.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QPainter>

namespace xqtgl {

namespace {

const QColor faceFill(255, 100, 100, 100);
const QColor polygonFill(200, 100, 100, 100);
constexpr double faceOutlineWidth = 2.0;
constexpr int polygonFontSize = 8;
/// A polygon covering more than this is closed; otherwise it is an open polyline.
constexpr double closedPolygonArea = 1e-5;
/// From this area on, a polygon's label gives its area and perimeter.
constexpr double labelledArea = 0.01;

/// A point on the screen, or none when it lies behind the camera.
struct ScreenPoint
{
    QPoint pixel;
    bool visible = false;
};

ScreenPoint toScreen(const xQGLWidget* view, const geometry3D::Point& point)
{
    ScreenPoint result;
    result.pixel = view->projectToScreenChecked(point, result.visible);
    return result;
}

QString fixed2(double value) { return QStringLiteral("%L1").arg(value, 0, 'f', 2); }

} // namespace

MeasureItemsPainter::MeasureItemsPainter() = default;

MeasureItemsPainter::~MeasureItemsPainter() = default;

void MeasureItemsPainter::paint(xQGLWidget* view, QPainter* painter)
{
    if (!view || !painter)
        return;
    const DistanceLabelOptions labelOptions = distanceLabelOptions(*view->options());

    for (const std::unique_ptr<geometry3D::Face>& face : m_items.faces)
        drawMeasureArea(
            view, painter, face.get(), faceFill, true, Qt::magenta, faceOutlineWidth, true);

    for (const geometry3D::TessellatedPolygon& polygon : m_items.polygons)
        paintPolygon(view, painter, polygon);

    for (const MeasureLine& line : m_items.lines) {
        const ScreenPoint start = toScreen(view, line.start);
        const ScreenPoint end = toScreen(view, line.end);
        if (!start.visible || !end.visible)
            continue;
        drawDistanceLine(
            painter, Qt::yellow, start.pixel, line.start, end.pixel, line.end, true, labelOptions);
        drawPointMarker(painter, start.pixel, Qt::blue);
        drawPointMarker(painter, end.pixel, Qt::blue);
        view->drawInfoBox(painter, start.pixel, line.start, QString());
        view->drawInfoBox(painter, end.pixel, line.end, QString());
    }

    for (const MeasureDimension& dimension : m_items.dimensions)
        dimension.paint(view, painter);

    for (const geometry3D::Point& point : m_items.points) {
        const ScreenPoint screen = toScreen(view, point);
        if (!screen.visible)
            continue;
        drawPointMarker(painter, screen.pixel, Qt::blue);
        view->drawInfoBox(painter, screen.pixel, point, QString());
    }
}

void MeasureItemsPainter::paintPolygon(
    xQGLWidget* view, QPainter* painter, const geometry3D::TessellatedPolygon& polygon) const
{
    const QVector<geometry3D::Point>& corners = polygon.points;
    const int n = corners.size();
    if (n == 0)
        return;
    double area = 0.0;
    if (!polygon.triangles.isEmpty()) {
        area = polygon.area();
        fillProjectedTriangles(view, painter, corners, polygon.triangles, polygonFill);
    }
    const bool closed = area > closedPolygonArea;
    const DistanceLabelOptions labelOptions = distanceLabelOptions(*view->options());

    QVector<ScreenPoint> screen;
    for (const geometry3D::Point& corner : corners)
        screen.append(toScreen(view, corner));
    for (int j = 0; j < n; ++j) {
        const int previous = (j + n - 1) % n;
        const int next = (j + 1) % n;
        if (!screen[j].visible)
            continue;
        if ((j < n - 1 || closed) && screen[next].visible) {
            drawDistanceLine(painter, Qt::magenta, screen[j].pixel, corners[j], screen[next].pixel,
                corners[next], false, labelOptions);
        }
        drawPointMarker(painter, screen[j].pixel, Qt::blue);
        if (closed || (j > 0 && j < n - 1)) {
            const double angle = 180.0
                - basic::radToDeg(
                    geometry3D::deflectionAngle(corners[previous], corners[j], corners[next]));
            drawTextLabel(painter, screen[j].pixel, QPoint(-5, -5),
                QStringLiteral("< %L1°").arg(angle, 0, 'f', 2, QLatin1Char(' ')), polygonFontSize,
                Qt::blue);
        }
    }
    if (n <= 2)
        return;
    const QString label = area >= labelledArea
        ? QStringLiteral("L = %L1 m, A = %L2 m²").arg(fixed2(polygon.closedLength()), fixed2(area))
        : QStringLiteral("L = %L1 m").arg(fixed2(polygon.length()));
    const ScreenPoint centroid = toScreen(view, polygon.centroid());
    if (centroid.visible)
        drawTextLabel(painter, centroid.pixel, QPoint(), label, polygonFontSize, Qt::blue);
}

} // namespace xqtgl
