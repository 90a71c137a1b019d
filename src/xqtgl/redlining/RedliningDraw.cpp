// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningDraw.h"

#include <QXmlStreamWriter>

#include "geometry/geometry3D/geometryXml.h"
#include "xqtgl/redlining/redliningKeys.h"

#include <QPainter>
#include <QPolygon>

namespace xqtgl {

namespace {

QPoint pixel(const geometry2D::Point& point)
{
    return QPoint(static_cast<int>(point.x), static_cast<int>(point.y));
}

} // namespace

RedliningDraw::RedliningDraw(const QVector<geometry2D::Point>& points)
    : m_points(points)
{ }

bool RedliningDraw::read(const QVariantMap& map)
{
    const bool readBase = RedliningItem::read(map);
    if (!map.contains(redliningKeys::pointList))
        return readBase;
    m_points.clear();
    const QVariantList list = map.value(redliningKeys::pointList).toList();
    for (const QVariant& element : list) {
        const QVariantMap point = element.toMap();
        m_points.append(geometry2D::Point(point.value(geometry3D::keys::x).toDouble(),
            point.value(geometry3D::keys::y).toDouble()));
    }
    return true;
}

void RedliningDraw::paint(QPainter& painter) const
{
    QPen strokePen = pen();
    strokePen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(strokePen);
    QPolygon polyline;
    polyline.reserve(m_points.size());
    for (const geometry2D::Point& point : m_points)
        polyline.append(pixel(point));
    painter.drawPolyline(polyline);
}

bool RedliningDraw::hitTest(int x, int y) const
{
    const int t = hitTolerance();
    for (int i = 1; i < m_points.size(); ++i) {
        const QPoint a = pixel(m_points.at(i - 1));
        const QPoint b = pixel(m_points.at(i));
        if (inGrownBox(x, y, a, b, t) && distanceFromLine(x, y, a, b) <= t)
            return true;
    }
    return false;
}

std::unique_ptr<RedliningItem> RedliningDraw::clone() const
{
    return std::make_unique<RedliningDraw>(*this);
}

void RedliningDraw::writeFields(QVariantMap& map) const
{
    RedliningItem::writeFields(map);
    QVariantList list;
    for (const geometry2D::Point& point : m_points)
        list.append(point.toVariantMap());
    map.insert(redliningKeys::pointList, list);
}

void RedliningDraw::writeXmlChildren(QXmlStreamWriter& writer) const
{
    for (const geometry2D::Point& point : m_points) {
        writer.writeEmptyElement(redliningKeys::pointElement);
        writeNumberAttribute(writer, geometry3D::keys::x, point.x);
        writeNumberAttribute(writer, geometry3D::keys::y, point.y);
    }
    writePenElement(writer);
}

} // namespace xqtgl
