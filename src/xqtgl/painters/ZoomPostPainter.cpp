// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/painters/ZoomPostPainter.h"

#include "xqtgl/view/xQGLWidget.h"

#include <QPainter>

// Resources compiled into a static library must be registered by name, outside any namespace.
static void initMiscResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(misc);
        return true;
    }();
    Q_UNUSED(done)
}

namespace xqtgl {

ZoomPostPainter::ZoomPostPainter()
{
    initMiscResources();
    m_pixmap.load(QStringLiteral(":/misc/Resources/misc/zoomInOut_64x128.png"));
}

void ZoomPostPainter::paint(xQGLWidget* view, QPainter* painter)
{
    if (!view || !painter)
        return;
    painter->setPen(m_pen);
    painter->drawPixmap(QRect(0, view->height() / 2 - height / 2, width, height), m_pixmap);
}

} // namespace xqtgl
