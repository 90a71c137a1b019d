// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningFrame.h"

namespace xqtgl {

RedliningFrame::RedliningFrame(const QSize& viewSize, const QSize& frameSize)
{
    const int frameWidth = frameSize.width() > 0 ? frameSize.width() : viewSize.width();
    const int frameHeight = frameSize.height() > 0 ? frameSize.height() : viewSize.height();
    if (frameHeight > 0)
        scale = double(viewSize.height()) / frameHeight;
    offset = (viewSize.width() - frameWidth * scale) / 2.0;
}

QPointF RedliningFrame::toFrame(const QPointF& viewPosition) const
{
    if (scale == 0.0)
        return viewPosition;
    return QPointF((viewPosition.x() - offset) / scale, viewPosition.y() / scale);
}

QPointF RedliningFrame::toView(const QPointF& framePosition) const
{
    return QPointF(framePosition.x() * scale + offset, framePosition.y() * scale);
}

} // namespace xqtgl
