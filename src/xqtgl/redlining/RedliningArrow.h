// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/redlining/RedliningLine.h"

#include <QPointF>
#include <QPolygon>

namespace xqtgl {

/// A redlining line with a head at p2: open (0), a filled triangle (1) or a filled dart whose
/// base is notched half-way towards the tip (2). The head grows with the arrow's length from 10
/// to 50 pixels; clicks hit a head of at least 20 so that short arrows stay easy to erase.
class RedliningArrow : public RedliningLine
{
public:
    enum HeadType {
        OpenHead = 0,
        TriangleHead = 1,
        DartHead = 2,
    };

    RedliningArrow(double x1 = 0.0, double y1 = 0.0, double x2 = 0.0, double y2 = 0.0,
        int arrowHeadType = DartHead);

    /// The line's read, then "arrowHeadType": true when it is present and differs from the
    /// current type, else the line's result.
    bool read(const QVariantMap& map) override;
    int itemType() const override { return ArrowType; }
    void paint(QPainter& painter) const override;
    /// The line, or (for a head type other than open) the head polygon of at least 20 pixels.
    bool hitTest(int x, int y) const override;
    std::unique_ptr<RedliningItem> clone() const override;

    int arrowHeadType() const { return m_arrowHeadType; }
    void setArrowHeadType(int type) { m_arrowHeadType = type; }

protected:
    void writeFields(QVariantMap& map) const override;
    void writeXmlAttributes(QXmlStreamWriter& writer) const override;

private:
    /// The tip (p2 truncated to pixels) and the two back corners of the head.
    struct Head
    {
        QPoint tip;
        QPointF a;
        QPointF b;
    };
    /// Head size half the arrow's length, limited to minimumSize..50.
    Head head(int minimumSize) const;
    /// tip, a, b; for the dart tip, a, notch, b. Points rounded to pixels.
    QPolygon headPolygon(const Head& head) const;

    int m_arrowHeadType;
};

} // namespace xqtgl
