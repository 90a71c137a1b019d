// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <memory>
#include <vector>

namespace geometry3D {
class Plane;
}

// Surfaces cut by planes into the part in front of a plane and the part behind it, each closed
// by a cap along the cut when asked and split into its connected pieces, for the script API's
// cut and the cutting objects of the geometry project. The new surfaces have no parent and
// belong to the caller, who places them; the source surface is never changed.
namespace domainGeometry3D {

class Surface;

/// Cuts the surface by the plane. True when the plane divides it: the list is then emptied and
/// holds part 1, in front of the plane (ID "<source ID>:1", name "Part 1", or "<source name> -
/// Part 1" for a named source), and part 2 behind it (":2", "Part 2"), or in place of a part its
/// connected pieces. Triangles that lie in the plane belong to neither part. With close each
/// part gets a cap triangulated from its outline in the plane, facing away from the part; with
/// split a part that is a closed shell made of several pieces is replaced by them
/// (splitConnectedParts). The parts take the source's material and opening flag, and faces and
/// display edges when the source has them. The tolerance is the distance from the plane within
/// which a point counts as on it. False, with the list as it was, for no surface, a plane
/// beside its box or one with triangles on one side only.
bool cutByPlane(Surface* surface, const geometry3D::Plane& plane,
    std::vector<std::unique_ptr<Surface>>& parts, bool close, bool split, double tolerance);

/// Cuts by the planes one after the other (at the tolerance 1e-5; planes with a normal shorter
/// than 1e-5 are skipped): each plane cuts every surface that the planes before it left, and a
/// surface it divides gives way to its parts. True when some plane cut: the final surfaces are
/// then appended to the list. False, with nothing appended, for no surface, no plane, or when no
/// plane cut; the source then stands as it is.
bool cutByPlanes(Surface* surface, const QList<geometry3D::Plane>& planes,
    std::vector<std::unique_ptr<Surface>>& pieces, bool close, bool split);

/// Empties the list and fills it with one new surface per connected piece of the surface, in the
/// ascending order of the texts of their boxes' minimum corners (each coordinate with 4 decimals
/// padded to 12 characters with "0" in front, joined by "#"), with the ID "<source ID>:<k>" and
/// the name "<source name>.<k>" for k from 1, and the source's material and opening flag.
/// Triangles are connected across an edge that they run through in opposite directions. The list
/// stays empty for a connected surface; nothing happens for no surface or one without triangles.
void splitConnectedParts(Surface* surface, std::vector<std::unique_ptr<Surface>>& pieces);

} // namespace domainGeometry3D
