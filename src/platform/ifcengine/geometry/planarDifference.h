// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/MeshBoolean.h"

namespace ifcengine {

/// The planar difference a minus b (polygons with holes, b's may overlap) as MeshBoolean gives
/// it, taking two short ways first: tools that lie apart inside a, touching nothing, become its
/// holes; outlines whose edges all run along the axes (walls and their doors and windows seen
/// in their plane) are cut on the grid of their coordinates, coordinates closer than a
/// billionth of the extent taken as one. False when a polygon is not simple.
bool planarDifference(
    const MeshBoolean::Region& a, const MeshBoolean::Region& b, MeshBoolean::Region* out);

} // namespace ifcengine
