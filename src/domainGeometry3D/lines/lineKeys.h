// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3D {

// Keys of the variant-map form of the geometry of points and line sets, shared by writer and
// reader.
/// A point's position: x, y, z.
inline const QString pointVertexKey = QStringLiteral("vertex");
/// All vertices of a line set, flat: x0, y0, z0, x1, ...
inline const QString linesVertexListKey = QStringLiteral("vertexList");
/// The vertex indices of the lines, flat: a0, b0, a1, b1, ...
inline const QString linesLineListKey = QStringLiteral("lineList");

} // namespace domainGeometry3D
