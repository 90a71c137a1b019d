// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/latin1.h"

#include <QLatin1String>

/// Keys of the key/value forms of dimensions and of a viewpoint's measure items.
namespace xqtgl::measureKeys {

inline constexpr QLatin1String dimensionPoint1 = basic::latin1("dimensionPoint1");
inline constexpr QLatin1String dimensionPoint2 = basic::latin1("dimensionPoint2");

inline constexpr QLatin1String pointList = basic::latin1("miPointList");
inline constexpr QLatin1String lineList = basic::latin1("miLineList");
inline constexpr QLatin1String polygonList = basic::latin1("miPolygonList");
inline constexpr QLatin1String polygonPointList = basic::latin1("miPolygonPointList");
inline constexpr QLatin1String polygonIsTesselated = basic::latin1("miPolygonIsTesselated");
inline constexpr QLatin1String faceList = basic::latin1("miFaceList");
inline constexpr QLatin1String facePointList = basic::latin1("miFacePointList");
inline constexpr QLatin1String faceTriangleList = basic::latin1("miFaceTriangleList");
inline constexpr QLatin1String triangleIndex1 = basic::latin1("p1");
inline constexpr QLatin1String triangleIndex2 = basic::latin1("p2");
inline constexpr QLatin1String triangleIndex3 = basic::latin1("p3");
inline constexpr QLatin1String dimensionList = basic::latin1("miDimensionList");

} // namespace xqtgl::measureKeys
