// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/painters/IPainter.h"

#include <QPen>
#include <QPixmap>

namespace xqtgl {

/// The zoom scale the zoom handler shows at the left edge of the view, centred vertically, while
/// it is the current handler: the zone in which a vertical drag zooms.
class ZoomPostPainter : public IPainter
{
public:
    /// Size of the indicator in pixels.
    static constexpr int width = 64;
    static constexpr int height = 128;

    ZoomPostPainter();

    void paint(xQGLWidget* view, QPainter* painter) override;

    const QPixmap& pixmap() const { return m_pixmap; }

private:
    QPen m_pen;
    QPixmap m_pixmap;
};

} // namespace xqtgl
