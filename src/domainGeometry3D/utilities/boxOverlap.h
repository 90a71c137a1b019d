// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace geometry3D {
class BoundingBox;
}

// Overlap tests of axis-aligned boxes with a tolerance, the broad phase of clash detection and
// of the distance measurements. They differ from geometry3D::boxesOverlap in how a negative
// tolerance treats thin boxes.
namespace domainGeometry3D {

/// True when no axis separates the boxes. A tolerance of 0 or more lets boxes that touch or lie
/// apart by at most the tolerance overlap; a negative one asks for a penetration of at least
/// -tolerance on every axis, capped at the extent of box a on that axis.
bool boxesOverlap(const geometry3D::BoundingBox& a, const geometry3D::BoundingBox& b, double tol);
/// The same test on the x and y axes only.
bool boxesOverlapXY(const geometry3D::BoundingBox& a, const geometry3D::BoundingBox& b, double tol);

} // namespace domainGeometry3D
