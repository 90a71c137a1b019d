// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace orvaneCore {

/// Where a printed view image goes on the page: at the page's top left, fitted into the page
/// with its aspect ratio kept, 2 pixels short of the page in the fitting direction so that its
/// outline stays on the page. Empty for an empty image.
QRect printTargetRect(const QSize& page, const QSize& image);

} // namespace orvaneCore
