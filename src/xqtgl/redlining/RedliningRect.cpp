// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningRect.h"

#include <QXmlStreamWriter>

#include "geometry/geometry3D/geometryXml.h"

#include "xqtgl/redlining/redliningKeys.h"

#include <QPainter>

#include <algorithm>

namespace xqtgl {

namespace {

/// Borders included. Unlike QRect::contains, a rectangle shrunk past itself (right < left)
/// holds nothing.
bool holds(const QRect& rect, int x, int y)
{
    return x >= rect.left() && x <= rect.right() && y >= rect.top() && y <= rect.bottom();
}

} // namespace

RedliningRect::RedliningRect(double x1, double y1, double x2, double y2)
    : m_rect(geometry2D::Point(x1, y1), geometry2D::Point(x2, y2))
{ }

bool RedliningRect::read(const QVariantMap& map)
{
    const bool readBase = RedliningItem::read(map);
    const bool readRect = m_rect.read(map);
    const bool readBrush = map.contains(redliningKeys::brush)
        && fromStreamHex(map.value(redliningKeys::brush).toString(), m_brush);
    return readBase || readRect || readBrush;
}

QRectF RedliningRect::paintRect() const
{
    return QRectF(m_rect.p1.x, m_rect.p1.y, m_rect.p2.x - m_rect.p1.x, m_rect.p2.y - m_rect.p1.y);
}

void RedliningRect::paint(QPainter& painter) const
{
    painter.setPen(pen());
    painter.setBrush(m_brush);
    painter.drawRect(paintRect());
}

void RedliningRect::hitRects(QRect& outer, QRect& inner) const
{
    const int x1 = static_cast<int>(m_rect.p1.x);
    const int y1 = static_cast<int>(m_rect.p1.y);
    const int x2 = static_cast<int>(m_rect.p2.x);
    const int y2 = static_cast<int>(m_rect.p2.y);
    const QRect ordered(
        QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    const int t = hitTolerance();
    outer = ordered.adjusted(-t, -t, t, t);
    inner = ordered.adjusted(t, t, -t, -t);
}

bool RedliningRect::hitTest(int x, int y) const
{
    QRect outer;
    QRect inner;
    hitRects(outer, inner);
    if (!holds(outer, x, y))
        return false;
    return isFilled() || !holds(inner, x, y);
}

std::unique_ptr<RedliningItem> RedliningRect::clone() const
{
    return std::make_unique<RedliningRect>(*this);
}

void RedliningRect::writeFields(QVariantMap& map) const
{
    RedliningItem::writeFields(map);
    map.insert(m_rect.write());
    map.insert(redliningKeys::brush, toStreamHex(m_brush));
}

void RedliningRect::writeXmlAttributes(QXmlStreamWriter& writer) const
{
    writeNumberAttribute(writer, geometry3D::keys::x1, m_rect.p1.x);
    writeNumberAttribute(writer, geometry3D::keys::y1, m_rect.p1.y);
    writeNumberAttribute(writer, geometry3D::keys::x2, m_rect.p2.x);
    writeNumberAttribute(writer, geometry3D::keys::y2, m_rect.p2.y);
}

void RedliningRect::writeXmlChildren(QXmlStreamWriter& writer) const
{
    writePenElement(writer);
    writer.writeTextElement(redliningKeys::brush, toStreamHex(m_brush));
}

} // namespace xqtgl
