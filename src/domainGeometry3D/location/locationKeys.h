// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/latin1.h"

#include <QLatin1String>

/// Element and attribute names of the location file.
namespace domainGeometry::locationXml {

inline constexpr QLatin1String root = basic::latin1("location");
inline constexpr QLatin1String bbox = basic::latin1("bbox");
inline constexpr QLatin1String minX = basic::latin1("minX");
inline constexpr QLatin1String maxX = basic::latin1("maxX");
inline constexpr QLatin1String minY = basic::latin1("minY");
inline constexpr QLatin1String maxY = basic::latin1("maxY");
inline constexpr QLatin1String minZ = basic::latin1("minZ");
inline constexpr QLatin1String maxZ = basic::latin1("maxZ");
inline constexpr QLatin1String globalPosition = basic::latin1("globalPosition");
/// The rotation of the north arrow.
inline constexpr QLatin1String northArrowRotation = basic::latin1("nar");
inline constexpr QLatin1String gpsPosition = basic::latin1("gpsPosition");
inline constexpr QLatin1String lon = basic::latin1("lon");
inline constexpr QLatin1String lat = basic::latin1("lat");
inline constexpr QLatin1String modelRange = basic::latin1("modelRange");
inline constexpr QLatin1String point = basic::latin1("p");
inline constexpr QLatin1String x = basic::latin1("x");
inline constexpr QLatin1String y = basic::latin1("y");
inline constexpr QLatin1String z = basic::latin1("z");
inline constexpr QLatin1String refPoint = basic::latin1("refPoint");
inline constexpr QLatin1String modelP = basic::latin1("modelP");
inline constexpr QLatin1String globalP = basic::latin1("globalP");
inline constexpr QLatin1String projectP = basic::latin1("projectP");

} // namespace domainGeometry::locationXml

/// Keys of the location's key/value form, which scripts read.
namespace domainGeometry::locationKeys {

inline constexpr QLatin1String lat = basic::latin1("lat");
inline constexpr QLatin1String lon = basic::latin1("lon");
inline constexpr QLatin1String rotation = basic::latin1("rotation");
inline constexpr QLatin1String modelRefPoint = basic::latin1("modelRefPoint");
inline constexpr QLatin1String globalRefPoint = basic::latin1("globalRefPoint");
inline constexpr QLatin1String projectRefPoint = basic::latin1("projectRefPoint");
/// Written only: the position of the project reference point.
inline constexpr QLatin1String projectRefPointLat = basic::latin1("projectRefPointLat");
inline constexpr QLatin1String projectRefPointLon = basic::latin1("projectRefPointLon");

} // namespace domainGeometry::locationKeys
