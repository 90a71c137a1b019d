// SPDX-License-Identifier: GPL-3.0-or-later
#include "basicGui/colorConversions.h"

namespace basicGui {

QColor toQColor(const basic::Color3& color) { return color.toQColor(); }

QColor toQColor(const basic::Color4& color)
{
    QColor result = color.toQColor();
    result.setAlpha(static_cast<int>(color.alpha * 255.0f));
    return result;
}

basic::Color4 toColor4(const QColor& color)
{
    return basic::Color4(color.red(), color.green(), color.blue(), float(color.alphaF()));
}

} // namespace basicGui
