// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Point.h"
#include "xqtgl/redlining/RedliningItem.h"

#include <QVector>

namespace xqtgl {

/// A free-hand redlining stroke: the pointer positions in drawing order, painted as an open
/// polyline with round joins.
class RedliningDraw : public RedliningItem
{
public:
    explicit RedliningDraw(const QVector<geometry2D::Point>& points = {});

    /// The base, then "pointlist", which replaces every point (missing coordinates read as 0).
    bool read(const QVariantMap& map) override;
    int itemType() const override { return DrawType; }
    void paint(QPainter& painter) const override;
    /// Within the tolerance of a segment between consecutive points; never for fewer than two.
    bool hitTest(int x, int y) const override;
    std::unique_ptr<RedliningItem> clone() const override;

    const QVector<geometry2D::Point>& points() const { return m_points; }
    void setPoints(const QVector<geometry2D::Point>& points) { m_points = points; }

protected:
    void writeFields(QVariantMap& map) const override;
    /// One point element per point, then the pen.
    void writeXmlChildren(QXmlStreamWriter& writer) const override;

private:
    QVector<geometry2D::Point> m_points;
};

} // namespace xqtgl
