// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Rectangle.h"
#include "xqtgl/redlining/RedliningItem.h"

#include <QBrush>
#include <QRect>

namespace xqtgl {

/// A redlining rectangle between two opposite corners, outlined with the pen and filled with
/// the brush (none at construction). An unfilled rectangle is hit only near its border, a
/// filled one anywhere inside.
class RedliningRect : public RedliningItem
{
public:
    RedliningRect(double x1 = 0.0, double y1 = 0.0, double x2 = 0.0, double y2 = 0.0);

    /// The base, the rectangle (all four coordinates needed) and the brush; true when any of
    /// them was read.
    bool read(const QVariantMap& map) override;
    int itemType() const override { return RectType; }
    void paint(QPainter& painter) const override;
    bool hitTest(int x, int y) const override;
    std::unique_ptr<RedliningItem> clone() const override;

    const geometry2D::Rectangle& rect() const { return m_rect; }
    void setRect(const geometry2D::Rectangle& rect) { m_rect = rect; }
    const QBrush& brush() const { return m_brush; }
    void setBrush(const QBrush& brush) { m_brush = brush; }

protected:
    void writeFields(QVariantMap& map) const override;
    void writeXmlAttributes(QXmlStreamWriter& writer) const override;
    /// The pen, then the brush.
    void writeXmlChildren(QXmlStreamWriter& writer) const override;

    /// The rectangle with top-left p1 and size p2 - p1, as painted.
    QRectF paintRect() const;
    /// The corners truncated to pixels and ordered, grown (outer) and shrunk (inner) by the hit
    /// tolerance.
    void hitRects(QRect& outer, QRect& inner) const;
    bool isFilled() const { return m_brush.style() != Qt::NoBrush; }

private:
    geometry2D::Rectangle m_rect;
    QBrush m_brush;
};

} // namespace xqtgl
