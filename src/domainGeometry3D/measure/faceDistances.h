// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace geometry3D {
class Point;
}

// Shortest distances from one face of a surface to another face, to a segment and to a point,
// for the snapping of the measuring and clipping tools. A face is a group of the surface's
// triangles (Surface::faceRecord). Rays run from the point against each triangle along its stored
// normal (within 1e-5), so a point in front of a face is measured perpendicularly and one behind
// it to the face's triangle edges. Each function answers the largest double, and writes none of
// its points, when it measured nothing: a face number outside the list or a face without
// triangles. They only read the surfaces, so the measuring workers may call them.
namespace domainGeometry3D {

class Surface;

/// The smallest distance between a triangle of face faceA of a and one of face faceB of b, with
/// the closest point on each (the first pair found of equal distances).
double faceToFaceDistance(const Surface& a, int faceA, const Surface& b, int faceB,
    geometry3D::Point& onA, geometry3D::Point& onB);

/// The distance of the segment p-q from the face: when the rays from both ends hit every triangle
/// of the face, the shortest of them; otherwise also the distances between the segment and every
/// triangle edge of the face count.
double faceToSegmentDistance(const Surface& surface, int face, const geometry3D::Point& p,
    const geometry3D::Point& q, geometry3D::Point& onFace, geometry3D::Point& onSegment);

/// The distance of the point from the face: the shortest ray hit or distance to a triangle edge
/// of the face; the largest double for no surface.
double pointToFaceDistance(
    const geometry3D::Point& p, const Surface* surface, int face, geometry3D::Point& onFace);

} // namespace domainGeometry3D
