// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/overlays/measureDrawing.h"

#include "basic/strings.h"
#include "geometry/geometry3D/Face.h"
#include "geometry/geometry3D/pointHelpers.h"
#include "geometry/geometry3D/triangle.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/view/viewProjection.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace xqtgl {

namespace {

const QColor labelFill(250, 250, 250, 255);
const QString labelFont = QStringLiteral("Arial");
constexpr int distanceFontSize = 8;
constexpr int polygonFontSize = 8;
constexpr int markerReach = 5;
/// Distances up to this get no slope angle: the angle of a tiny distance means nothing.
constexpr double slopeMinimumDistance = 0.05;
/// Corner angles this close to 0 or 180 degrees are not labelled.
constexpr double angleLabelMargin = 0.9;

bool isValidIndex(int index, int count) { return index >= 0 && index < count; }

/// The plane the camera sees nothing behind: through the eye facing the point of interest,
/// moved forward by the near distance.
geometry3D::Plane nearPlane(const xQGLCamera& camera)
{
    const geometry3D::Point normal = camera.viewDirection().normalized();
    return geometry3D::Plane(camera.eye() + normal * camera.near(), normal);
}

void fillProjected(const xQGLWidget* view, QPainter* painter, const geometry3D::Point& a,
    const geometry3D::Point& b, const geometry3D::Point& c)
{
    const QPoint polygon[3]
        = { view->projectToScreen(a), view->projectToScreen(b), view->projectToScreen(c) };
    painter->drawConvexPolygon(polygon, 3);
}

QString fixed(double value, int decimals)
{
    return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}

} // namespace

DistanceLabelOptions distanceLabelOptions(const xQGLWidgetOptions& options)
{
    return { options.decimalPlaces(), options.horizontal() };
}

void drawProjectedLines(const xQGLWidget* view, QPainter* painter,
    const QVector<geometry3D::Point>& points, const QVector<geometry3D::IndexEdge>& pairs,
    const QColor& color, double penWidth)
{
    if (!view || !painter)
        return;
    painter->save();
    painter->setPen(QPen(color, penWidth));
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const geometry3D::IndexEdge& pair : pairs) {
        if (!isValidIndex(pair.first, points.size()) || !isValidIndex(pair.second, points.size()))
            continue;
        QPoint a, b;
        if (view->projectSegmentToScreen(points.at(pair.first), points.at(pair.second), a, b))
            painter->drawLine(a, b);
    }
    painter->restore();
}

void fillProjectedTriangles(const xQGLWidget* view, QPainter* painter,
    const QVector<geometry3D::Point>& points, const QVector<geometry3D::TriangleIndex>& triangles,
    const QColor& color)
{
    if (!view || !painter)
        return;
    const geometry3D::Plane plane = nearPlane(*view->camera());
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    QVector<geometry3D::triangle> pieces;
    for (const geometry3D::TriangleIndex& t : triangles) {
        if (!isValidIndex(t[0], points.size()) || !isValidIndex(t[1], points.size())
            || !isValidIndex(t[2], points.size()))
            continue;
        const geometry3D::Point& a = points.at(t[0]);
        const geometry3D::Point& b = points.at(t[1]);
        const geometry3D::Point& c = points.at(t[2]);
        const geometry3D::Plane::Side side
            = plane.classifyTriangle(a, b, c, false, viewSideTolerance);
        if (side == geometry3D::Plane::Back)
            continue;
        if (side != geometry3D::Plane::Crossing
            || !plane.intersectTriangle(a, b, c, pieces, viewSideTolerance)) {
            fillProjected(view, painter, a, b, c);
            continue;
        }
        for (const geometry3D::triangle& piece : pieces) {
            if (plane.classifyTriangle(piece.a, piece.b, piece.c, false, viewSideTolerance)
                != geometry3D::Plane::Back)
                fillProjected(view, painter, piece.a, piece.b, piece.c);
        }
    }
    painter->restore();
}

void drawPointMarker(QPainter* painter, const QPoint& pixel, const QColor& color)
{
    if (!painter)
        return;
    painter->setPen(QPen(color, 0));
    for (const QPoint& corner :
        { QPoint(markerReach, markerReach), QPoint(-markerReach, markerReach),
            QPoint(markerReach, -markerReach), QPoint(-markerReach, -markerReach) })
        painter->drawLine(pixel, pixel + corner);
    painter->setPen(QPen(Qt::white, 0));
    painter->drawEllipse(QPointF(pixel), markerReach, markerReach);
}

void drawTextLabel(QPainter* painter, const QPoint& anchor, const QPoint& offset,
    const QString& text, int pointSize, const QColor& color)
{
    if (!painter)
        return;
    painter->save();
    painter->setFont(QFont(labelFont, pointSize));
    painter->setPen(QPen(color, 0));
    painter->setBrush(labelFill);
    painter->setRenderHint(QPainter::Antialiasing, true);
    QRect box = painter->boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text);
    box.adjust(-3, -2, 3, 2);
    box.moveBottomLeft(anchor + offset);
    painter->drawRect(box);
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
}

QString distanceLabelText(const geometry3D::Point& a, const geometry3D::Point& b, bool extended,
    const DistanceLabelOptions& options)
{
    const int p = options.precision;
    const double m = a.distance(b);
    if (!extended)
        return QStringLiteral(" [ %L1 ] ").arg(m, 0, 'f', p);
    const geometry3D::Point d = b - a;
    if (options.heightMode) {
        return QStringLiteral(" [ %L1 ] \n [ dh %L2 / dz %L3 ] ")
            .arg(fixed(m, p), fixed(std::hypot(d.x, d.y), p), fixed(d.z, p));
    }
    QString text = QStringLiteral(" [ %L1 ] \n [ dx %L2 / dy %L3 / dz %L4 ")
                       .arg(fixed(m, p), fixed(d.x, p), fixed(d.y, p), fixed(d.z, p));
    if (m <= slopeMinimumDistance)
        return text + QStringLiteral("] ");
    const double slope = std::abs(basic::radToDeg(std::asin(d.z / m)));
    return text + QStringLiteral("/ ") + QChar(0x2222)
        + QStringLiteral(" %L1°] ").arg(slope, 0, 'f', p);
}

void drawDistanceLine(QPainter* painter, const QColor& color, const QPoint& a,
    const geometry3D::Point& pointA, const QPoint& b, const geometry3D::Point& pointB,
    bool extended, const DistanceLabelOptions& options)
{
    if (!painter)
        return;
    painter->save();
    painter->setPen(QPen(color, 2));
    painter->setBrush(labelFill);
    painter->setFont(QFont(labelFont, distanceFontSize));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawLine(a, b);
    painter->setPen(QPen(Qt::black));

    const QSize layoutSize = extended ? QSize(160, 25) : QSize(80, 15);
    QRect layout(QPoint(), layoutSize);
    layout.moveCenter((a + b) / 2);
    const QString text = distanceLabelText(pointA, pointB, extended, options);
    QRect box = painter->boundingRect(layout, Qt::AlignCenter, text);
    // A label over a short line would hide it: it goes to the line's left.
    if (std::abs(a.x() - b.x()) < box.width() && std::abs(a.y() - b.y()) < box.height())
        box.moveRight(std::min(a.x(), b.x()));
    box.translate(-3, -3);
    box.setSize(box.size() + QSize(6, 6));
    painter->drawRect(box);
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
}

void drawMeasurePolygon(const xQGLWidget* view, QPainter* painter,
    const QVector<geometry3D::Point>& points, bool labels, bool closed, const QColor& color,
    double penWidth)
{
    if (!view || !painter)
        return;
    painter->save();
    painter->setPen(QPen(color, penWidth));
    QPolygon pixels;
    for (const geometry3D::Point& point : points)
        pixels << view->projectToScreen(point);
    if (closed)
        painter->drawPolygon(pixels);
    else
        painter->drawPolyline(pixels);
    for (const QPoint& pixel : pixels)
        drawPointMarker(painter, pixel, Qt::blue);

    const int n = points.size();
    for (int d = 0; labels && d < n; ++d) {
        const int next = (d + 1) % n;
        if (d < n - 1 || closed) {
            const QPoint middle
                = view->projectToScreen(geometry3D::midPoint(points[d], points[next]));
            drawTextLabel(painter, middle, QPoint(-5, -5),
                QStringLiteral("%L1 m").arg(points[d].distance(points[next]), 0, 'f', 2),
                polygonFontSize, Qt::blue);
        }
        if (!(closed || (d > 0 && d < n - 1)))
            continue;
        const int previous = (d + n - 1) % n;
        const double angle = 180.0
            - basic::radToDeg(
                geometry3D::deflectionAngle(points[previous], points[d], points[next]));
        if (angle > angleLabelMargin && angle < 180.0 - angleLabelMargin) {
            drawTextLabel(painter, pixels[d], QPoint(-5, -5),
                QStringLiteral("< %L1°").arg(angle, 0, 'f', 2), polygonFontSize, Qt::blue);
        }
    }
    painter->restore();
}

void drawMeasureArea(const xQGLWidget* view, QPainter* painter, const geometry3D::Face* face,
    const QColor& fillColor, bool outline, const QColor& outlineColor, double outlineWidth,
    bool label, const AreaLabelPlacement& placement)
{
    if (!view || !painter || !face)
        return;
    fillProjectedTriangles(view, painter, face->points, face->triangles, fillColor);

    QVector<geometry3D::IndexEdge> edges = face->edges;
    if (edges.isEmpty())
        geometry3D::findBoundaryEdges(face->triangles, edges);
    if (outline)
        drawProjectedLines(view, painter, face->points, edges, outlineColor, outlineWidth);
    if (!label)
        return;

    const double area = face->area();
    double length = 0.0;
    for (const geometry3D::IndexEdge& edge : edges) {
        if (isValidIndex(edge.first, face->points.size())
            && isValidIndex(edge.second, face->points.size()))
            length += face->points[edge.first].distance(face->points[edge.second]);
    }
    const int decimals = area < 0.01 ? 4 : area < 0.1 ? 3 : 2;
    const QString text = QStringLiteral("L = %L1 m / A = %L2 m²")
                             .arg(fixed(length, decimals), fixed(area, decimals));
    bool inFront = false;
    const QPoint centre = view->projectToScreenChecked(
        placement.centre.value_or(
            geometry3D::meanPoint(face->points.constData(), face->points.size())),
        inFront);
    if (!inFront)
        return;
    const QFontMetrics metrics(QFont(labelFont, placement.pointSize), painter->device());
    const QRect bounds = metrics.boundingRect(text);
    drawTextLabel(painter, centre + QPoint(-bounds.width() / 2, bounds.height() / 2), QPoint(),
        text, placement.pointSize, Qt::blue);
}

int squaredPixelDistance(const QPoint& a, const QPoint& b)
{
    const int dx = a.x() - b.x();
    const int dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

bool isPointInsidePlanes(
    const QList<geometry3D::Plane>& planes, const geometry3D::Point& point, double tolerance)
{
    if (planes.isEmpty())
        return false;
    for (const geometry3D::Plane& plane : planes) {
        if (plane.classify(point.x, point.y, point.z, tolerance) == geometry3D::Plane::Front)
            return false;
    }
    return true;
}

} // namespace xqtgl
