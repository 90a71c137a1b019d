// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningOval.h"

#include <QPainter>

namespace xqtgl {

namespace {

/// ((x - cx) / a)² + ((y - cy) / b)² for the ellipse inscribed in the rectangle given by its
/// left, top, right and bottom coordinates: below 1 inside, 1 on it. An ellipse without area
/// has no inside.
double ellipseValue(double x, double y, const QRect& rect)
{
    const double left = rect.left();
    const double right = rect.right();
    const double top = rect.top();
    const double bottom = rect.bottom();
    const double a = (right - left) / 2.0;
    const double b = (bottom - top) / 2.0;
    if (a <= 0.0 || b <= 0.0)
        return 2.0;
    const double dx = (x - (left + right) / 2.0) / a;
    const double dy = (y - (top + bottom) / 2.0) / b;
    return dx * dx + dy * dy;
}

} // namespace

RedliningOval::RedliningOval(double x1, double y1, double x2, double y2)
    : RedliningRect(x1, y1, x2, y2)
{ }

void RedliningOval::paint(QPainter& painter) const
{
    painter.setPen(pen());
    painter.setBrush(brush());
    painter.drawEllipse(paintRect());
}

bool RedliningOval::hitTest(int x, int y) const
{
    QRect outer;
    QRect inner;
    hitRects(outer, inner);
    if (ellipseValue(x, y, outer) > 1.0)
        return false;
    return isFilled() || ellipseValue(x, y, inner) >= 1.0;
}

std::unique_ptr<RedliningItem> RedliningOval::clone() const
{
    return std::make_unique<RedliningOval>(*this);
}

} // namespace xqtgl
