// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/latin1.h"

#include <QLatin1String>

/// Element and attribute names of the XML forms of geometry objects (the "object3D" mesh and the
/// point, line and text objects), shared by writers and readers.
namespace domainGeometry3D::xml {

inline constexpr QLatin1String object3DElement = basic::latin1("object3D");
inline constexpr QLatin1String objectPointElement = basic::latin1("objectPoint");
inline constexpr QLatin1String objectLinesElement = basic::latin1("objectLines");
inline constexpr QLatin1String objectTextElement = basic::latin1("objectText");

/// A point, with "x", "y" and "z".
inline constexpr QLatin1String pointElement = basic::latin1("p");
/// A triangle of an object3D, with the point numbers "p1", "p2" and "p3".
inline constexpr QLatin1String triangleElement = basic::latin1("t");
/// A line of an objectLines, with the point numbers "p1" and "p2".
inline constexpr QLatin1String lineElement = basic::latin1("l");
/// A text of an objectText, with "c", "h", "rx", "ry", "rz", "x", "y" and "z".
inline constexpr QLatin1String textItemElement = basic::latin1("textItem");

inline constexpr QLatin1String nameAttribute = basic::latin1("name");
inline constexpr QLatin1String xAttribute = basic::latin1("x");
inline constexpr QLatin1String yAttribute = basic::latin1("y");
inline constexpr QLatin1String zAttribute = basic::latin1("z");
/// Point numbers, counted from 0 in the order of the "p" elements.
inline constexpr QLatin1String point1Attribute = basic::latin1("p1");
inline constexpr QLatin1String point2Attribute = basic::latin1("p2");
inline constexpr QLatin1String point3Attribute = basic::latin1("p3");
inline constexpr QLatin1String textAttribute = basic::latin1("c");
inline constexpr QLatin1String sizeAttribute = basic::latin1("h");
/// Rotations about x, y and z in degrees.
inline constexpr QLatin1String rotationXAttribute = basic::latin1("rx");
inline constexpr QLatin1String rotationYAttribute = basic::latin1("ry");
inline constexpr QLatin1String rotationZAttribute = basic::latin1("rz");

} // namespace domainGeometry3D::xml
