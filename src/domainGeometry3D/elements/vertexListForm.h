// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QVariantList>

#include <vector>

namespace geometry3D {
class PointList;
}

// The vertex list of the variant-map forms of elements: all coordinates in one flat list of
// doubles, x0, y0, z0, x1, ...
namespace domainGeometry3D {

/// The points as a flat list of their coordinates.
QVariantList vertexListValue(const std::vector<geometry3D::Point>& points);
/// Adds the point of every complete triple of the list (each value converted to double) to the
/// point list, in order; an incomplete last triple is ignored.
void addVertexList(const QVariantList& values, geometry3D::PointList& list);

} // namespace domainGeometry3D
