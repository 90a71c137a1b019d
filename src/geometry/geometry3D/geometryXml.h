// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>

#include <cstddef>

class QXmlStreamReader;

namespace geometry3D {

/// A QLatin1String over a string literal, its length taken from the array: the constructor that
/// takes only a pointer counts with strlen, which not every compiler folds into a constant.
template <std::size_t N> constexpr QLatin1String latin1(const char (&text)[N])
{
    return QLatin1String(text, int(N - 1));
}

} // namespace geometry3D

/// Element and attribute names of the geometry values' XML forms, shared by writers and readers,
/// and the number format they are written in.
namespace geometry3D::xml {

inline constexpr QLatin1String pointElement = latin1("geo3dPoint");
inline constexpr QLatin1String boxElement = latin1("geo3dBBox");
inline constexpr QLatin1String planeElement = latin1("geo3dPlane");
inline constexpr QLatin1String lineElement = latin1("geo3dLine");
inline constexpr QLatin1String polylineElement = latin1("geo3dPolyline");
inline constexpr QLatin1String orientedBoxElement = latin1("geo3dOptBBox");
inline constexpr QLatin1String faceElement = latin1("geo3dFace");
inline constexpr QLatin1String triangleElement = latin1("geo3dTriangle");

inline constexpr QLatin1String indexAttribute = latin1("idx");
inline constexpr QLatin1String xAttribute = latin1("X");
inline constexpr QLatin1String yAttribute = latin1("Y");
inline constexpr QLatin1String zAttribute = latin1("Z");
inline constexpr QLatin1String minXAttribute = latin1("minX");
inline constexpr QLatin1String minYAttribute = latin1("minY");
inline constexpr QLatin1String minZAttribute = latin1("minZ");
inline constexpr QLatin1String maxXAttribute = latin1("maxX");
inline constexpr QLatin1String maxYAttribute = latin1("maxY");
inline constexpr QLatin1String maxZAttribute = latin1("maxZ");
inline constexpr QLatin1String normalXAttribute = latin1("nX");
inline constexpr QLatin1String normalYAttribute = latin1("nY");
inline constexpr QLatin1String normalZAttribute = latin1("nZ");
inline constexpr QLatin1String distanceAttribute = latin1("d");
inline constexpr QLatin1String x1Attribute = latin1("X1");
inline constexpr QLatin1String y1Attribute = latin1("Y1");
inline constexpr QLatin1String z1Attribute = latin1("Z1");
inline constexpr QLatin1String x2Attribute = latin1("X2");
inline constexpr QLatin1String y2Attribute = latin1("Y2");
inline constexpr QLatin1String z2Attribute = latin1("Z2");
inline constexpr QLatin1String cornerAttribute = latin1("ref");
inline constexpr QLatin1String axis0Attribute = latin1("vx");
inline constexpr QLatin1String axis1Attribute = latin1("vy");
inline constexpr QLatin1String axis2Attribute = latin1("vz");
inline constexpr QLatin1String triangleCorner1Attribute = latin1("p1");
inline constexpr QLatin1String triangleCorner2Attribute = latin1("p2");
inline constexpr QLatin1String triangleCorner3Attribute = latin1("p3");

/// Shortest text that reads back as exactly the same double: georeferenced coordinates must not
/// move by being saved.
QString number(double value);

/// The attribute of the reader's current start element as a double; 0 when it is missing or not
/// a number.
double doubleAttribute(const QXmlStreamReader& reader, QLatin1String name);

} // namespace geometry3D::xml

/// Keys of the geometry values' key/value forms.
namespace geometry3D::keys {

inline constexpr QLatin1String x = latin1("x");
inline constexpr QLatin1String y = latin1("y");
inline constexpr QLatin1String z = latin1("z");
inline constexpr QLatin1String x1 = latin1("x1");
inline constexpr QLatin1String y1 = latin1("y1");
inline constexpr QLatin1String z1 = latin1("z1");
inline constexpr QLatin1String x2 = latin1("x2");
inline constexpr QLatin1String y2 = latin1("y2");
inline constexpr QLatin1String z2 = latin1("z2");
inline constexpr QLatin1String minX = latin1("minX");
inline constexpr QLatin1String minY = latin1("minY");
inline constexpr QLatin1String minZ = latin1("minZ");
inline constexpr QLatin1String maxX = latin1("maxX");
inline constexpr QLatin1String maxY = latin1("maxY");
inline constexpr QLatin1String maxZ = latin1("maxZ");
inline constexpr QLatin1String normalX = latin1("nx");
inline constexpr QLatin1String normalY = latin1("ny");
inline constexpr QLatin1String normalZ = latin1("nz");
inline constexpr QLatin1String distance = latin1("d");

} // namespace geometry3D::keys
