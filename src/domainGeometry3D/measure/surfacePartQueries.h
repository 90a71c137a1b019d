// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Two questions about the parts of a surface (its faces, polygons and loose triangles) that the
// geometry data provider publishes per object as computed properties and caches per surface.
namespace domainGeometry3D {

class Surface;

/// The areas of the surface's parts as compact JSON: {"spList":[...]} with the area of every
/// face, then of every polygon, then of every loose triangle, each in order; when there are more
/// than 25 parts, {"msg":"More than 25 surface parts."} instead. A surface without parts, and no
/// surface, give an empty list.
QString surfacePartAreaList(const Surface* surface);

/// Whether some face of the surface is not planar. Faces are examined in order and their
/// planarity computed where it is still unknown, which the surface keeps; the faces after the
/// first one found not planar are left as they are. False for no surface.
bool hasCurvedSurfacePart(Surface* surface);

} // namespace domainGeometry3D
