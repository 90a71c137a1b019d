// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <array>

namespace geometry3D {
class OBB;
}

namespace domainGeometry3D {

class Surface;

/// The signed volume enclosed by the surface's triangles: positive for a closed mesh wound
/// counter-clockwise seen from outside, negative for one wound inward, meaningless for an open
/// mesh. Taken relative to the first vertex, so that coordinates far from the origin keep their
/// precision.
double computeVolume(const Surface& surface);

/// The areas of the surfaces' triangles that lie on the faces of the box, by pairs of parallel
/// faces (planes 0 and 2, 1 and 3, 4 and 5 of geometry3D::OBB::planeAcrossAxis), the larger of
/// each pair first. A triangle counts for a pair when its normal lies within about 2 degrees of
/// the pair's normal, and for the first face of the pair that one of its corners lies on within
/// a thousandth of the box length (at least 0.001, at most 0.01).
std::array<double, 6> obbFaceContactAreas(
    const QList<Surface*>& surfaces, const geometry3D::OBB& box);

} // namespace domainGeometry3D
