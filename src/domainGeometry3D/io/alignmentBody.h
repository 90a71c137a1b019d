// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDataStream;

namespace geometry3D {
class Point;
}

namespace domainGeometry3D {

class ObjectAlignment;

// The binary data body of an alignment inside VQ2 model files: sections of vertices, polyline
// and segments, each opened by a marker. A segment is its kind followed by the fields of that
// kind, its points as vertex indices (-1 for none). Start station, prefix, total length, version
// and type travel in the file's object record, not here. The caller owns the stream and its
// version.

/// Writes the body with every vertex moved by the offset; segments of no known kind are written
/// as kind 0. False when the stream failed.
bool writeAlignmentBinary(
    const ObjectAlignment& alignment, QDataStream& stream, const geometry3D::Point& offset);
/// Reads a body into an alignment that the file's object section has just created (with its
/// start station set): the vertices as stored, the polyline without entries that name no vertex,
/// and the segments with stations running from the start station. False for a wrong marker, an
/// unknown segment kind, a segment point outside the vertices (a negative index means none), a
/// stream that ends or fails or a count beyond the bytes left. What was read before stays: a
/// failure in the vertices leaves the alignment unchanged, one in the segments keeps the
/// segments before it.
bool readAlignmentBinary(ObjectAlignment& alignment, QDataStream& stream);

} // namespace domainGeometry3D
