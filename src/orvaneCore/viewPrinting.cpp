// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/viewPrinting.h"

namespace orvaneCore {

QRect printTargetRect(const QSize& page, const QSize& image)
{
    if (image.width() <= 0 || image.height() <= 0)
        return QRect();
    const double widthRatio = double(page.width()) / image.width();
    const double heightRatio = double(page.height()) / image.height();
    if (widthRatio > heightRatio)
        return QRect(0, 0, int(heightRatio * image.width() - 2), page.height() - 2);
    return QRect(0, 0, page.width() - 2, int(widthRatio * image.height() - 2));
}

} // namespace orvaneCore
