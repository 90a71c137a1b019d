// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/overlays/OverlayPainterOptions.h"

#include "basic/assignChanged.h"

namespace xqtgl {

OverlayPainterOptions::OverlayPainterOptions() = default;

OverlayPainterOptions::OverlayPainterOptions(const OverlayPainterOptions& other)
    : QObject()
    , m_maxItems(other.m_maxItems)
    , m_borderWidthSelected(other.m_borderWidthSelected)
    , m_widthThumbs(other.m_widthThumbs)
{ }

void OverlayPainterOptions::setMaxItems(int maxItems) { update(m_maxItems, maxItems); }

void OverlayPainterOptions::setBorderWidthSelected(int width)
{
    update(m_borderWidthSelected, width);
}

void OverlayPainterOptions::setWidthThumbs(int width) { update(m_widthThumbs, width); }

void OverlayPainterOptions::update(int& field, int value)
{
    if (basic::assignChanged(field, value))
        emit changed(this);
}

} // namespace xqtgl
