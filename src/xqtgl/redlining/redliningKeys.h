// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

/// Keys of the redlining items' key/value forms (also their attribute names in the viewpoint
/// XML). Coordinates use the geometry kernel's "x1", "y1", "x2", "y2", "x" and "y".
namespace xqtgl::redliningKeys {

inline constexpr QLatin1String pen("pen");
inline constexpr QLatin1String brush("brush");
inline constexpr QLatin1String content("content");
inline constexpr QLatin1String arrowHeadType("arrowHeadType");
inline constexpr QLatin1String pointList("pointlist");

} // namespace xqtgl::redliningKeys
