// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/lines/lineKeys.h"

#include <QString>

namespace domainGeometry3D {

// Keys of the variant-map form of the geometry of text elements, shared by writer and reader.
/// All vertices, flat: x0, y0, z0, x1, ... (the key line sets use as well).
inline const QString& textVertexListKey = linesVertexListKey;
/// The list of items, one map each.
inline const QString textItemsKey = QStringLiteral("text");
/// An item's text.
inline const QString textContentKey = QStringLiteral("c");
/// An item's height.
inline const QString textSizeKey = QStringLiteral("h");
/// An item's rotations about x, y and z in radians.
inline const QString textRotationXKey = QStringLiteral("rx");
inline const QString textRotationYKey = QStringLiteral("ry");
inline const QString textRotationZKey = QStringLiteral("rz");
/// The number of the vertex an item stands at; -1 for none.
inline const QString textVertexIndexKey = QStringLiteral("vIndex");

} // namespace domainGeometry3D
