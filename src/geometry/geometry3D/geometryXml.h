// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/latin1.h"

#include <QLatin1String>
#include <QString>

class QXmlStreamReader;

/// Element and attribute names of the geometry values' XML forms, shared by writers and readers,
/// and the number format they are written in.
namespace geometry3D::xml {

inline constexpr QLatin1String pointElement = basic::latin1("geo3dPoint");
inline constexpr QLatin1String boxElement = basic::latin1("geo3dBBox");
inline constexpr QLatin1String planeElement = basic::latin1("geo3dPlane");
inline constexpr QLatin1String lineElement = basic::latin1("geo3dLine");
inline constexpr QLatin1String polylineElement = basic::latin1("geo3dPolyline");
inline constexpr QLatin1String orientedBoxElement = basic::latin1("geo3dOptBBox");
inline constexpr QLatin1String faceElement = basic::latin1("geo3dFace");
inline constexpr QLatin1String triangleElement = basic::latin1("geo3dTriangle");

inline constexpr QLatin1String indexAttribute = basic::latin1("idx");
inline constexpr QLatin1String xAttribute = basic::latin1("X");
inline constexpr QLatin1String yAttribute = basic::latin1("Y");
inline constexpr QLatin1String zAttribute = basic::latin1("Z");
inline constexpr QLatin1String minXAttribute = basic::latin1("minX");
inline constexpr QLatin1String minYAttribute = basic::latin1("minY");
inline constexpr QLatin1String minZAttribute = basic::latin1("minZ");
inline constexpr QLatin1String maxXAttribute = basic::latin1("maxX");
inline constexpr QLatin1String maxYAttribute = basic::latin1("maxY");
inline constexpr QLatin1String maxZAttribute = basic::latin1("maxZ");
inline constexpr QLatin1String normalXAttribute = basic::latin1("nX");
inline constexpr QLatin1String normalYAttribute = basic::latin1("nY");
inline constexpr QLatin1String normalZAttribute = basic::latin1("nZ");
inline constexpr QLatin1String distanceAttribute = basic::latin1("d");
inline constexpr QLatin1String x1Attribute = basic::latin1("X1");
inline constexpr QLatin1String y1Attribute = basic::latin1("Y1");
inline constexpr QLatin1String z1Attribute = basic::latin1("Z1");
inline constexpr QLatin1String x2Attribute = basic::latin1("X2");
inline constexpr QLatin1String y2Attribute = basic::latin1("Y2");
inline constexpr QLatin1String z2Attribute = basic::latin1("Z2");
inline constexpr QLatin1String cornerAttribute = basic::latin1("ref");
inline constexpr QLatin1String axis0Attribute = basic::latin1("vx");
inline constexpr QLatin1String axis1Attribute = basic::latin1("vy");
inline constexpr QLatin1String axis2Attribute = basic::latin1("vz");
inline constexpr QLatin1String triangleCorner1Attribute = basic::latin1("p1");
inline constexpr QLatin1String triangleCorner2Attribute = basic::latin1("p2");
inline constexpr QLatin1String triangleCorner3Attribute = basic::latin1("p3");

/// Shortest text that reads back as exactly the same double: georeferenced coordinates must not
/// move by being saved.
QString number(double value);

/// The attribute of the reader's current start element as a double; 0 when it is missing or not
/// a number.
double doubleAttribute(const QXmlStreamReader& reader, QLatin1String name);

} // namespace geometry3D::xml

/// Keys of the geometry values' key/value forms.
namespace geometry3D::keys {

inline constexpr QLatin1String x = basic::latin1("x");
inline constexpr QLatin1String y = basic::latin1("y");
inline constexpr QLatin1String z = basic::latin1("z");
inline constexpr QLatin1String x1 = basic::latin1("x1");
inline constexpr QLatin1String y1 = basic::latin1("y1");
inline constexpr QLatin1String z1 = basic::latin1("z1");
inline constexpr QLatin1String x2 = basic::latin1("x2");
inline constexpr QLatin1String y2 = basic::latin1("y2");
inline constexpr QLatin1String z2 = basic::latin1("z2");
inline constexpr QLatin1String minX = basic::latin1("minX");
inline constexpr QLatin1String minY = basic::latin1("minY");
inline constexpr QLatin1String minZ = basic::latin1("minZ");
inline constexpr QLatin1String maxX = basic::latin1("maxX");
inline constexpr QLatin1String maxY = basic::latin1("maxY");
inline constexpr QLatin1String maxZ = basic::latin1("maxZ");
inline constexpr QLatin1String normalX = basic::latin1("nx");
inline constexpr QLatin1String normalY = basic::latin1("ny");
inline constexpr QLatin1String normalZ = basic::latin1("nz");
inline constexpr QLatin1String distance = basic::latin1("d");

} // namespace geometry3D::keys
