// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/TriangleIndex.h"

#include <QPair>
#include <QVector>

#include <vector>

namespace domainGeometry3D {

/// The pairs (i, l) with i < l of triangles over the points that run through a common edge in
/// opposite directions, corners compared by position within 0.001 (geometry3D::commonEdgeReversed),
/// so triangles that touch along an edge are neighbours whether or not they share vertex indices.
/// Ascending by i, then l. Candidates come from a grid over the corners, so the cost grows with
/// the number of triangles rather than its square; corners that are not finite match nothing.
QVector<QPair<int, int>> oppositeEdgeNeighbours(const std::vector<geometry3D::Point>& points,
    const QVector<geometry3D::TriangleIndex>& triangles);

} // namespace domainGeometry3D
