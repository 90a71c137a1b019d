// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/TriangleIndex.h"

#include <QVector>

// Triangulation of planar outlines in 3D: the outlines are turned into their plane, meshed by the
// advancing-front mesher and the triangles mapped back to the input points (no new points are
// made). Both routines run the mesher with the generator's progress sink, so a caller that pushed
// one gets its messages and can cancel; a cancelled run fails like any other. On failure both
// outputs are empty.
namespace geometry3D {

class MeshGenerator;
class TessellatedPolygon;

/// Triangulates closed outlines given as edges (start, end): `edges` holds 2 × edgeCount indices
/// into the point array. The normal (used as given) is the plane's, or null to take it from the
/// outlines (counter-clockwise outer outlines point it to the viewer). The output points are the
/// points the edges use, in the order of their first use; the triangles index into them. False
/// when the normal is zero, an index is outside the point array, or the outlines cannot be meshed.
[[nodiscard]] bool triangulateEdgeLoops(MeshGenerator& generator, const quint32* edges,
    int edgeCount, const Point* points, int pointCount, QVector<TriangleIndex>& triangles,
    QVector<Point>& outPoints, const Point* normal = nullptr);

/// Triangulates an outer ring with holes (inner rings of the opposite orientation; rings are
/// given open). The normal (used as given) is the plane's, or null to take it from the outer
/// ring. The output points are the outer ring followed by the inner rings' points, where a point
/// that touches an earlier ring (or its own ring) is shared. When meshing fails, self-
/// intersecting inner rings are split and meshing is tried again. False when the outer ring has
/// fewer than three points, the normal is shorter than 1e-5, or meshing does not succeed.
[[nodiscard]] bool triangulatePolygon(MeshGenerator& generator, const TessellatedPolygon& outer,
    const TessellatedPolygon* inner, int innerCount, QVector<TriangleIndex>& triangles,
    QVector<Point>& outPoints, const Point* normal = nullptr);

} // namespace geometry3D
