// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/latin1.h"

#include <QLatin1String>

/// Keys of the redlining items' key/value forms (also their attribute names in the viewpoint
/// XML). Coordinates use the geometry kernel's "x1", "y1", "x2", "y2", "x" and "y".
namespace xqtgl::redliningKeys {

inline constexpr QLatin1String pen = basic::latin1("pen");
inline constexpr QLatin1String brush = basic::latin1("brush");
inline constexpr QLatin1String content = basic::latin1("content");
inline constexpr QLatin1String arrowHeadType = basic::latin1("arrowHeadType");
inline constexpr QLatin1String pointList = basic::latin1("pointlist");
/// The element of one point of a freehand stroke in the viewpoint XML.
inline constexpr QLatin1String pointElement = basic::latin1("p");

} // namespace xqtgl::redliningKeys
