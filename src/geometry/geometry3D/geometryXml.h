// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>

class QXmlStreamReader;

/// Element and attribute names of the geometry values' XML forms, shared by writers and readers,
/// and the number format they are written in.
namespace geometry3D::xml {

inline constexpr QLatin1String pointElement("geo3dPoint");
inline constexpr QLatin1String boxElement("geo3dBBox");
inline constexpr QLatin1String planeElement("geo3dPlane");
inline constexpr QLatin1String lineElement("geo3dLine");
inline constexpr QLatin1String polylineElement("geo3dPolyline");
inline constexpr QLatin1String orientedBoxElement("geo3dOptBBox");
inline constexpr QLatin1String faceElement("geo3dFace");
inline constexpr QLatin1String triangleElement("geo3dTriangle");

inline constexpr QLatin1String indexAttribute("idx");
inline constexpr QLatin1String xAttribute("X");
inline constexpr QLatin1String yAttribute("Y");
inline constexpr QLatin1String zAttribute("Z");
inline constexpr QLatin1String minXAttribute("minX");
inline constexpr QLatin1String minYAttribute("minY");
inline constexpr QLatin1String minZAttribute("minZ");
inline constexpr QLatin1String maxXAttribute("maxX");
inline constexpr QLatin1String maxYAttribute("maxY");
inline constexpr QLatin1String maxZAttribute("maxZ");
inline constexpr QLatin1String normalXAttribute("nX");
inline constexpr QLatin1String normalYAttribute("nY");
inline constexpr QLatin1String normalZAttribute("nZ");
inline constexpr QLatin1String distanceAttribute("d");
inline constexpr QLatin1String x1Attribute("X1");
inline constexpr QLatin1String y1Attribute("Y1");
inline constexpr QLatin1String z1Attribute("Z1");
inline constexpr QLatin1String x2Attribute("X2");
inline constexpr QLatin1String y2Attribute("Y2");
inline constexpr QLatin1String z2Attribute("Z2");
inline constexpr QLatin1String cornerAttribute("ref");
inline constexpr QLatin1String axis0Attribute("vx");
inline constexpr QLatin1String axis1Attribute("vy");
inline constexpr QLatin1String axis2Attribute("vz");
inline constexpr QLatin1String triangleCorner1Attribute("p1");
inline constexpr QLatin1String triangleCorner2Attribute("p2");
inline constexpr QLatin1String triangleCorner3Attribute("p3");

/// Shortest text that reads back as exactly the same double: georeferenced coordinates must not
/// move by being saved.
QString number(double value);

/// The attribute of the reader's current start element as a double; 0 when it is missing or not
/// a number.
double doubleAttribute(const QXmlStreamReader& reader, QLatin1String name);

} // namespace geometry3D::xml

/// Keys of the geometry values' key/value forms.
namespace geometry3D::keys {

inline constexpr QLatin1String x("x");
inline constexpr QLatin1String y("y");
inline constexpr QLatin1String z("z");
inline constexpr QLatin1String x1("x1");
inline constexpr QLatin1String y1("y1");
inline constexpr QLatin1String z1("z1");
inline constexpr QLatin1String x2("x2");
inline constexpr QLatin1String y2("y2");
inline constexpr QLatin1String z2("z2");
inline constexpr QLatin1String minX("minX");
inline constexpr QLatin1String minY("minY");
inline constexpr QLatin1String minZ("minZ");
inline constexpr QLatin1String maxX("maxX");
inline constexpr QLatin1String maxY("maxY");
inline constexpr QLatin1String maxZ("maxZ");
inline constexpr QLatin1String normalX("nx");
inline constexpr QLatin1String normalY("ny");
inline constexpr QLatin1String normalZ("nz");
inline constexpr QLatin1String distance("d");

} // namespace geometry3D::keys
