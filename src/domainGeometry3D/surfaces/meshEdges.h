// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/TriangleIndex.h"

#include <QVector>

namespace domainGeometry3D {

/// Removes every edge whose vertex pair, in either direction, came earlier in the list; the kept
/// edges keep their order and direction.
void removeDuplicateEdges(QVector<geometry3D::IndexEdge>& edges);

} // namespace domainGeometry3D
