// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Color.h"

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
