// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/measure/MeasureDimension.h"

#include "xqtgl/measure/measureKeys.h"
#include "xqtgl/overlays/measureDrawing.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace xqtgl {

namespace {

using geometry3D::Point;

/// A dimension whose height difference reaches this shows the extended label.
constexpr double heightDifferenceLimit = 1e-5;
/// Beyond this cosine with the z axis the dimension counts as vertical.
constexpr double verticalCosine = 0.999;
/// A direction component below this counts as zero when choosing the square's axes.
constexpr double zeroComponent = 1e-6;
constexpr double minimumHalfSide = 0.2;
constexpr double maximumHalfSide = 0.4;

std::unique_ptr<Point> copyOf(const std::unique_ptr<Point>& point)
{
    return point ? std::make_unique<Point>(*point) : nullptr;
}

/// The plane through the point facing along the normal; without a normal, one that keeps every
/// point where it is when projected onto it.
geometry3D::Plane planeThrough(const Point& point, const Point& normal)
{
    if (normal.squaredLength() == 0.0)
        return geometry3D::Plane();
    return geometry3D::Plane(point, normal);
}

} // namespace

MeasureDimension::MeasureDimension(const Point& point1, const Point& point2)
    : m_point1(point1)
    , m_point2(point2)
{
    updateGeometry();
}

MeasureDimension::MeasureDimension(const MeasureDimension& other)
    : m_point1(other.m_point1)
    , m_point2(other.m_point2)
    , m_anchor1(other.m_anchor1)
    , m_anchor2(other.m_anchor2)
    , m_extension1(copyOf(other.m_extension1))
    , m_extension2(copyOf(other.m_extension2))
    , m_plane1(other.m_plane1)
    , m_plane2(other.m_plane2)
    , m_color(other.m_color)
    , m_length(other.m_length)
{ }

MeasureDimension& MeasureDimension::operator=(const MeasureDimension& other)
{
    if (this == &other)
        return *this;
    m_point1 = other.m_point1;
    m_point2 = other.m_point2;
    m_anchor1 = other.m_anchor1;
    m_anchor2 = other.m_anchor2;
    m_extension1 = copyOf(other.m_extension1);
    m_extension2 = copyOf(other.m_extension2);
    m_plane1 = other.m_plane1;
    m_plane2 = other.m_plane2;
    m_color = other.m_color;
    m_length = other.m_length;
    return *this;
}

MeasureDimension::~MeasureDimension() = default;

QVariantMap MeasureDimension::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(measureKeys::dimensionPoint1, m_point1.toVariantMap());
    map.insert(measureKeys::dimensionPoint2, m_point2.toVariantMap());
    for (const QString& key : excludedKeys)
        map.remove(key);
    return map;
}

bool MeasureDimension::read(const QVariantMap& map)
{
    bool applied = false;
    if (map.contains(measureKeys::dimensionPoint1))
        applied = m_point1.fromVariantMap(map.value(measureKeys::dimensionPoint1).toMap());
    if (map.contains(measureKeys::dimensionPoint2))
        applied
            = m_point2.fromVariantMap(map.value(measureKeys::dimensionPoint2).toMap()) || applied;
    if (applied)
        updateGeometry();
    return applied;
}

void MeasureDimension::updateGeometry()
{
    const Point d = m_point1 - m_point2;
    m_plane1 = planeThrough(m_point1, d * -1.0);
    m_plane2 = planeThrough(m_point2, d);
    m_length = d.length();
    m_anchor1 = m_point1;
    m_anchor2 = m_point2;
}

void MeasureDimension::setExtension1(const Point& point)
{
    if (!m_extension1)
        m_extension1 = std::make_unique<Point>(point);
}

void MeasureDimension::setExtension2(const Point& point)
{
    if (!m_extension2)
        m_extension2 = std::make_unique<Point>(point);
}

void MeasureDimension::offset(const Point& vector, bool keepOnEndPlanes)
{
    m_point1 += vector;
    m_point2 += vector;
    if (keepOnEndPlanes) {
        m_point1 = m_plane1.project(m_point1);
        m_point2 = m_plane2.project(m_point2);
        return;
    }
    const Point d = m_point1 - m_point2;
    m_plane1 = planeThrough(m_point1, d * -1.0);
    m_plane2 = planeThrough(m_point2, d);
}

std::array<Point, 4> MeasureDimension::endSquare(const Point& centre) const
{
    const Point zAxis(0.0, 0.0, 1.0);
    Point e(1.0, 0.0, 0.0);
    Point f(0.0, 1.0, 0.0);
    Point u = m_anchor2 - m_anchor1;
    // A dimension without direction stands like a vertical one.
    if (u.normalize() > 0.0 && std::abs(u.cosAngle(zAxis)) < verticalCosine) {
        const double components[3] = { u.x, u.y, u.z };
        const int zeroAxis = int(std::find_if(components, components + 3, [](double c) {
            return std::abs(c) < zeroComponent;
        }) - components);
        if (zeroAxis < 3) {
            e = Point(
                zeroAxis == 0 ? 1.0 : 0.0, zeroAxis == 1 ? 1.0 : 0.0, zeroAxis == 2 ? 1.0 : 0.0);
            f = u.cross(e).normalized();
        } else {
            e = Point(u.y, -u.x, 0.0).normalized();
            f = e.cross(u).normalized();
        }
    }
    const double t = std::clamp(m_length / 20.0, minimumHalfSide, maximumHalfSide);
    e *= t;
    f *= t;
    return { centre + e + f, centre - e + f, centre - e - f, centre + e - f };
}

void MeasureDimension::paint(const xQGLWidget* view, QPainter* painter) const
{
    if (!view || !painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPen dashed(m_color, 2, Qt::DashLine);
    const std::pair<const Point*, const Point*> extensions[2]
        = { { m_extension1.get(), &m_anchor1 }, { m_extension2.get(), &m_anchor2 } };
    for (const auto& [extension, anchor] : extensions) {
        QPoint start, end;
        if (!extension || !view->projectSegmentToScreen(*extension, *anchor, start, end))
            continue;
        // The marker leaves its own pen behind.
        painter->setPen(dashed);
        painter->drawLine(start, end);
        drawPointMarker(painter, start, Qt::blue);
    }

    paintEndSquare(view, painter, m_anchor1);
    paintEndSquare(view, painter, m_anchor2);

    QPoint s1, s2;
    if (view->projectSegmentToScreen(m_point1, m_point2, s1, s2)) {
        const bool extended = !(std::abs(m_point2.z - m_point1.z) < heightDifferenceLimit);
        drawDistanceLine(painter, Qt::yellow, s1, m_point1, s2, m_point2, extended,
            distanceLabelOptions(*view->options()));
        drawPointMarker(painter, s1, Qt::blue);
        drawPointMarker(painter, s2, Qt::blue);
    }
    painter->restore();
}

void MeasureDimension::paintEndSquare(
    const xQGLWidget* view, QPainter* painter, const Point& centre) const
{
    painter->setPen(QPen(Qt::blue, 1));
    painter->setBrush(Qt::NoBrush);
    const std::array<Point, 4> corners = endSquare(centre);
    // The visible edges chained into one outline, each shared corner once.
    QPolygon outline;
    for (int k = 0; k < 4; ++k) {
        QPoint start, end;
        if (!view->projectSegmentToScreen(corners[k], corners[(k + 1) % 4], start, end))
            continue;
        const bool closing = k == 3;
        if (closing && outline.isEmpty())
            continue;
        if (outline.isEmpty()) {
            outline << start << end;
            continue;
        }
        if (start != outline.last())
            outline << start;
        if (!closing || end != outline.first())
            outline << end;
    }
    if (outline.size() > 2)
        painter->drawPolygon(outline, Qt::OddEvenFill);
}

} // namespace xqtgl
