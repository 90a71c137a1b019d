// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>

namespace domainGeometry3D {

class Surface;

// The geometry of a surface as a variant map, for exchange as JSON or XML: "vertexList" (x, y, z
// of every vertex, flat), "triangleList" (the corners of every triangle, flat), "faceList" (the
// triangle numbers of each face) and, only when the surface has them, "uv" (six texture
// coordinates per triangle). Polygons, display edges and oriented boxes are not part of it.

/// The surface's geometry map.
QVariantMap surfaceGeometryMap(const Surface& surface);
/// Replaces the mesh with the map's vertices, triangles and texture coordinates ("UV" is read
/// when there is no "uv"), merging vertices within 1e-5 as every mesh setter does; faces are not
/// read, so the surface comes back with loose triangles only. Incomplete trailing groups of
/// values are ignored. False, and the surface unchanged, without "vertexList".
bool readSurfaceGeometryMap(Surface& surface, const QVariantMap& map);

} // namespace domainGeometry3D
