// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDataStream;

namespace geometry3D {
class Point;
}

namespace domainGeometry3D {

class Surface;

// The binary body of a surface inside model files (VQ2 and binary VQI): sections of vertices,
// loose triangles, faces, polygons and display edges, each opened by a marker, then the oriented
// boxes. Triangles are stored by value and grouped by owner, so a reader numbers them loose ones
// first, then face by face, then polygon by polygon. The caller owns the stream and its version.

/// Writes the body with every vertex and the box corners moved by the offset (the exporter's
/// shift of the model origin; the reader's caller moves them back). False when the stream failed.
bool writeSurfaceBinary(
    const Surface& surface, QDataStream& stream, const geometry3D::Point& offset);
/// Reads a body into a surface that the file's object section has just created (a surface that
/// still has a mesh is emptied once the vertices are read). Triangles that name no vertex or
/// repeat a corner, and edges that name no vertex, are skipped; texture coordinates are kept only
/// when every triangle has them. False, and the rest of the body left unread, for a wrong marker,
/// a stream that ends or fails, a count beyond the bytes left, a texture-coordinate ordinal
/// outside its section or a polygon outline index outside the vertices. What was read before the
/// failing section stays, with the surface's invariants and render data whole; a body that fails
/// in its vertex section leaves the surface unchanged.
bool readSurfaceBinary(Surface& surface, QDataStream& stream);

} // namespace domainGeometry3D
