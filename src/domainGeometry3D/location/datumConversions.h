// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/GeoLocation.h"
#include "geometry/geometry3D/Point.h"

// Conversions between Gauss-Krüger coordinates on the German DHDN datum (Bessel 1841 ellipsoid,
// 3° zones, easting with the zone number in its millions) and WGS84 latitude and longitude in
// degrees, through a seven-parameter datum shift. The datum parameter set is chosen by kind:
// 1 "Deutschland 1995", 3 "D-Mitte", 4 "D-Nord", 5 "D-Süd", any other "Deutschland 2001" (the
// one every caller passes, as 2). The two directions apply the same scale factor, so they are
// not exact inverses of each other (a few millimetres).

namespace domainGeometry {

/// The parameter set every caller of the program uses.
constexpr int defaultDatumKind = 2;

/// Latitude and longitude (no altitude) of an easting and northing in metres.
basic::GeoLocation gaussKruegerToWgs84(double easting, double northing, double height, int kind);
/// (easting, northing, 0) of a latitude and longitude in degrees; the zone is the one of the
/// nearest of the meridians 6°, 9°, 12° and 15°.
geometry3D::Point wgs84ToGaussKrueger(double latitude, double longitude, double height, int kind);
/// Degrees of latitude as metres, at 111 km per degree.
double latDegreesToMeters(double degrees);
/// Degrees of longitude as metres, at 111.325 km per degree.
double lonDegreesToMeters(double degrees);

} // namespace domainGeometry
