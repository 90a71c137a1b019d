// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningArrow.h"

#include <QXmlStreamWriter>

#include "xqtgl/redlining/redliningKeys.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace xqtgl {

namespace {

constexpr int paintedHeadMinimum = 10;
constexpr int hitHeadMinimum = 20;
constexpr int headMaximum = 50;

} // namespace

RedliningArrow::RedliningArrow(double x1, double y1, double x2, double y2, int arrowHeadType)
    : RedliningLine(x1, y1, x2, y2)
    , m_arrowHeadType(arrowHeadType)
{ }

bool RedliningArrow::read(const QVariantMap& map)
{
    const bool readLine = RedliningLine::read(map);
    if (map.contains(redliningKeys::arrowHeadType)) {
        const int type = map.value(redliningKeys::arrowHeadType).toInt();
        if (type != m_arrowHeadType) {
            m_arrowHeadType = type;
            return true;
        }
    }
    return readLine;
}

RedliningArrow::Head RedliningArrow::head(int minimumSize) const
{
    const geometry2D::Line& l = line();
    const QPoint p1(static_cast<int>(l.p1.x), static_cast<int>(l.p1.y));
    const QPoint tip(static_cast<int>(l.p2.x), static_cast<int>(l.p2.y));
    const int dx = tip.x() - p1.x();
    const int dy = tip.y() - p1.y();
    const int size = std::clamp(static_cast<int>(l.length() / 2.0), minimumSize, headMaximum);
    const double pi = std::acos(-1.0);
    const double theta = std::atan2(static_cast<double>(dy), static_cast<double>(-dx));
    const double angleA = theta + pi - pi / 3.0;
    const double angleB = theta + pi / 3.0;
    return Head { tip, QPointF(tip) + QPointF(size * std::sin(angleA), size * std::cos(angleA)),
        QPointF(tip) + QPointF(size * std::sin(angleB), size * std::cos(angleB)) };
}

QPolygon RedliningArrow::headPolygon(const Head& head) const
{
    const QPoint a = head.a.toPoint();
    const QPoint b = head.b.toPoint();
    if (m_arrowHeadType != DartHead)
        return QPolygon({ head.tip, a, b });
    const QPoint middle = ((head.a + head.b) / 2.0).toPoint();
    const QPoint notch = (QPointF(middle + head.tip) / 2.0).toPoint();
    return QPolygon({ head.tip, a, notch, b });
}

void RedliningArrow::paint(QPainter& painter) const
{
    const Head h = head(paintedHeadMinimum);
    const geometry2D::Line& l = line();
    painter.setPen(pen());
    painter.drawLine(QPoint(static_cast<int>(l.p1.x), static_cast<int>(l.p1.y)), h.tip);
    switch (m_arrowHeadType) {
    case OpenHead: {
        const QPointF end(l.p2.x, l.p2.y);
        painter.drawLine(QLineF(end, h.a));
        painter.drawLine(QLineF(end, h.b));
        break;
    }
    case TriangleHead:
    case DartHead: {
        QPen headPen = pen();
        headPen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(headPen);
        painter.setBrush(QBrush(pen().color(), Qt::SolidPattern));
        if (m_arrowHeadType == TriangleHead)
            painter.drawConvexPolygon(headPolygon(h));
        else
            painter.drawPolygon(headPolygon(h), Qt::OddEvenFill);
        break;
    }
    default:
        break;
    }
}

bool RedliningArrow::hitTest(int x, int y) const
{
    if (RedliningLine::hitTest(x, y))
        return true;
    if (m_arrowHeadType == OpenHead)
        return false;
    return headPolygon(head(hitHeadMinimum)).containsPoint(QPoint(x, y), Qt::OddEvenFill);
}

std::unique_ptr<RedliningItem> RedliningArrow::clone() const
{
    return std::make_unique<RedliningArrow>(*this);
}

void RedliningArrow::writeFields(QVariantMap& map) const
{
    RedliningLine::writeFields(map);
    map.insert(redliningKeys::arrowHeadType, m_arrowHeadType);
}

void RedliningArrow::writeXmlAttributes(QXmlStreamWriter& writer) const
{
    RedliningLine::writeXmlAttributes(writer);
    writer.writeAttribute(redliningKeys::arrowHeadType, QString::number(m_arrowHeadType));
}

} // namespace xqtgl
