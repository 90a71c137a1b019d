// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Color.h"

#include <QColor>

// Conversions between the model's float colours and the QColor of widgets and item models.
// Components are scaled by 255 and truncated, so 0.999 gives 254.

namespace basicGui {

/// Alpha 255.
QColor toQColor(const basic::Color3& color);
/// Alpha scaled and truncated like the other components.
QColor toQColor(const basic::Color4& color);
/// Red, green and blue divided by 255; alpha the colour's floating-point alpha.
basic::Color4 toColor4(const QColor& color);

} // namespace basicGui
