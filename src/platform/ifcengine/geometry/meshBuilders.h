// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Mesh.h"
#include "platform/ifcengine/geometry/polygonTriangulation.h"

#include <vector>

namespace ifcengine {

/// Appends the prism over areas (outer loops counter-clockwise with their clockwise holes),
/// placed by frame and swept by e (in the frame's coordinates): both caps and the sides,
/// facing outwards whatever the direction of e. False when e lies in the profile plane.
bool extrudeAreas(const std::vector<std::vector<Loop2D>>& areas, const Transform& frame,
    const Vec3& e, Mesh* mesh);

/// Appends the loft between two sets of areas of equal loop structure (point for point), the
/// second swept by e; false when the structures differ.
bool loftAreas(const std::vector<std::vector<Loop2D>>& start,
    const std::vector<std::vector<Loop2D>>& end, const Transform& frame, const Vec3& e, Mesh* mesh);

/// Appends the sides swept by polylines moved by e (surfaces of curve profiles).
void extrudeCurves(const std::vector<std::vector<Vec2>>& curves, const std::vector<bool>& closed,
    const Transform& frame, const Vec3& e, Mesh* mesh);

/// Appends a tube of rings: rings[k] holds the positions of every loop point (loops given by
/// their sizes) at station k; caps close the first and last ring from the 2D areas. When
/// closedPath is set, the last ring joins the first and there are no caps. The result is
/// turned to enclose a positive volume.
void sweepRings(const std::vector<std::vector<Loop2D>>& areas,
    const std::vector<std::vector<Vec3>>& rings, bool closedPath, bool caps, Mesh* mesh);

/// Appends the planar polygon (3D loops, loop 0 the outline) as triangles facing the way the
/// outline runs; false when it is degenerate.
bool appendPolygon(const std::vector<std::vector<Vec3>>& loops, Mesh* mesh);

/// Splits triangles whose open edge has another vertex of the mesh lying on it (a T-junction,
/// where faces made apart meet), so that the mesh closes.
void closeTJunctions(Mesh* mesh, double tolerance);

/// The largest distance of the points from the axis through origin (axis of unit length): the
/// radius of the circles they run on when turned about it.
double farthestFromAxis(const std::vector<Vec3>& points, const Vec3& origin, const Vec3& axis);

/// Turns a closed mesh inside out when it encloses a negative volume.
void orientOutwards(Mesh* mesh, std::size_t firstTriangleIndex = 0);

} // namespace ifcengine
