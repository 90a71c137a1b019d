// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Color.h"

#include <QColor>

namespace basic {

Color3::Color3(float red, float green, float blue)
    : red(red)
    , green(green)
    , blue(blue)
{ }

Color3::Color3(int red, int green, int blue)
    : red(static_cast<float>(red / 255.0))
    , green(static_cast<float>(green / 255.0))
    , blue(static_cast<float>(blue / 255.0))
{ }

bool Color3::operator==(const Color3& other) const
{
    if (this == &other)
        return true;
    return red == other.red && green == other.green && blue == other.blue;
}

QColor Color3::toQColor() const
{
    // Truncation, not rounding: every 0..255 component stored by fromQColor comes back unchanged.
    return QColor(static_cast<int>(red * 255.0f), static_cast<int>(green * 255.0f),
        static_cast<int>(blue * 255.0f), 255);
}

Color3 Color3::fromQColor(const QColor& color)
{
    return Color3(color.red(), color.green(), color.blue());
}

Color4::Color4(float red, float green, float blue, float alpha)
    : Color3(red, green, blue)
    , alpha(alpha)
{ }

Color4::Color4(int red, int green, int blue, float alpha)
    : Color3(red, green, blue)
    , alpha(alpha)
{ }

bool Color4::operator==(const Color4& other) const
{
    if (this == &other)
        return true;
    return Color3::operator==(other) && alpha == other.alpha;
}

} // namespace basic
