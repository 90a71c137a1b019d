// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;

namespace basic {

/// RGB colour of the model side (materials, schemes, render data) as float fractions 0..1.
class Color3
{
public:
    Color3() = default;
    Color3(float red, float green, float blue);
    /// From 0..255 components.
    Color3(int red, int green, int blue);
    virtual ~Color3() = default;
    Color3(const Color3&) = default;
    Color3& operator=(const Color3&) = default;

    /// Exact comparison of the components (a NaN component never compares equal).
    bool operator==(const Color3& other) const;
    bool operator!=(const Color3& other) const { return !(*this == other); }

    /// The components times 255, truncated, with alpha 255.
    QColor toQColor() const;
    /// Red, green and blue divided by 255; alpha is dropped.
    static Color3 fromQColor(const QColor& color);

    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
};

/// RGBA colour; alpha is the opacity fraction (0 transparent, 1 opaque).
class Color4 : public Color3
{
public:
    Color4() = default;
    Color4(float red, float green, float blue, float alpha);
    /// From 0..255 colour components and an alpha fraction, which is not scaled.
    Color4(int red, int green, int blue, float alpha);
    Color4(const Color4&) = default;
    Color4& operator=(const Color4&) = default;

    bool operator==(const Color4& other) const;
    bool operator!=(const Color4& other) const { return !(*this == other); }

    float alpha = 0.0f;
};

} // namespace basic
