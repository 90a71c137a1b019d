// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/redlining/RedliningRect.h"

namespace xqtgl {

/// A redlining ellipse inscribed in the rectangle of two opposite corners; hit like the
/// rectangle, with ellipses in place of the grown and shrunk rectangles.
class RedliningOval : public RedliningRect
{
public:
    RedliningOval(double x1 = 0.0, double y1 = 0.0, double x2 = 0.0, double y2 = 0.0);

    int itemType() const override { return OvalType; }
    void paint(QPainter& painter) const override;
    bool hitTest(int x, int y) const override;
    std::unique_ptr<RedliningItem> clone() const override;
};

} // namespace xqtgl
