// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDataStream;

namespace geometry3D {
class Point;
}

namespace domainGeometry3D {

class ObjectLines;

// The binary body of a line set inside model files (VQ2 and binary VQI), without markers: the
// vertex count and vertices, then the line count and the two vertex indices of each line. The
// caller owns the stream and its version.

/// Writes the body with every vertex moved by the offset (the exporter's shift of the model
/// origin; VQI passes none). False when the stream failed.
bool writeLinesBinary(
    const ObjectLines& lines, QDataStream& stream, const geometry3D::Point& offset);
/// Reads a body into a line set that the file's object section has just created, replacing its
/// vertices and lines; lines that name no vertex or join a vertex to itself are skipped. Then the
/// box and the chunk are rebuilt. False for a stream that ends or fails or a count beyond the
/// bytes left; a failure in the vertices leaves the element unchanged, one in the lines leaves it
/// with the vertices and no lines.
bool readLinesBinary(ObjectLines& lines, QDataStream& stream);

} // namespace domainGeometry3D
