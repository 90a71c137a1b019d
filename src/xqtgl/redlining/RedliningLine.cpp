// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningLine.h"

#include <QXmlStreamWriter>

#include "geometry/geometry3D/geometryXml.h"

#include <QPainter>

namespace xqtgl {

RedliningLine::RedliningLine(double x1, double y1, double x2, double y2)
    : m_line(geometry2D::Point(x1, y1), geometry2D::Point(x2, y2))
{ }

bool RedliningLine::read(const QVariantMap& map)
{
    const bool readBase = RedliningItem::read(map);
    const bool readLine = m_line.read(map);
    return readBase || readLine;
}

void RedliningLine::paint(QPainter& painter) const
{
    painter.setPen(pen());
    painter.drawLine(QLineF(m_line.p1.x, m_line.p1.y, m_line.p2.x, m_line.p2.y));
}

bool RedliningLine::hitTest(int x, int y) const
{
    const int t = hitTolerance();
    const QPoint a(static_cast<int>(m_line.p1.x), static_cast<int>(m_line.p1.y));
    const QPoint b(static_cast<int>(m_line.p2.x), static_cast<int>(m_line.p2.y));
    return inGrownBox(x, y, a, b, t)
        && distanceFromLine(
               x, y, QPointF(m_line.p1.x, m_line.p1.y), QPointF(m_line.p2.x, m_line.p2.y))
        < t;
}

std::unique_ptr<RedliningItem> RedliningLine::clone() const
{
    return std::make_unique<RedliningLine>(*this);
}

void RedliningLine::writeFields(QVariantMap& map) const
{
    RedliningItem::writeFields(map);
    map.insert(m_line.write());
}

void RedliningLine::writeXmlAttributes(QXmlStreamWriter& writer) const
{
    writeNumberAttribute(writer, geometry3D::keys::x1, m_line.p1.x);
    writeNumberAttribute(writer, geometry3D::keys::y1, m_line.p1.y);
    writeNumberAttribute(writer, geometry3D::keys::x2, m_line.p2.x);
    writeNumberAttribute(writer, geometry3D::keys::y2, m_line.p2.y);
}

} // namespace xqtgl
