// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QSize>

namespace xqtgl {

/// Maps between the pixels of the view and the pixel frame a viewpoint's redlining was drawn in.
/// The frame keeps its proportions: it fills the view's height and is centred horizontally.
struct RedliningFrame
{
    /// The mapping for a view of viewSize showing a frame of frameSize; a frame side of 0 or
    /// less takes the view's.
    RedliningFrame(const QSize& viewSize, const QSize& frameSize);

    QPointF toFrame(const QPointF& viewPosition) const;
    QPointF toView(const QPointF& framePosition) const;

    /// View pixels per frame pixel.
    double scale = 1.0;
    /// Horizontal view offset of the frame's left edge.
    double offset = 0.0;
};

} // namespace xqtgl
