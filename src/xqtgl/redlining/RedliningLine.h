// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Line.h"
#include "xqtgl/redlining/RedliningItem.h"

namespace xqtgl {

/// A straight redlining line from p1 to p2.
class RedliningLine : public RedliningItem
{
public:
    RedliningLine(double x1 = 0.0, double y1 = 0.0, double x2 = 0.0, double y2 = 0.0);

    /// The base, then the line, which changes only when all four coordinates are present; true
    /// when either part read something.
    bool read(const QVariantMap& map) override;
    int itemType() const override { return LineType; }
    void paint(QPainter& painter) const override;
    /// Within the hit tolerance of the line and inside its box grown by the tolerance.
    bool hitTest(int x, int y) const override;
    std::unique_ptr<RedliningItem> clone() const override;

    const geometry2D::Line& line() const { return m_line; }
    void setLine(const geometry2D::Line& line) { m_line = line; }

protected:
    void writeFields(QVariantMap& map) const override;
    void writeXmlAttributes(QXmlStreamWriter& writer) const override;

private:
    geometry2D::Line m_line;
};

} // namespace xqtgl
