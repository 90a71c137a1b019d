// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <vector>

class QDataStream;

namespace geometry3D {
class Point;
}

namespace domainGeometry3D {

// Section markers of the binary element bodies.
constexpr qint32 vertexSectionMarker = 501;
constexpr qint32 looseTriangleSectionMarker = 502;
constexpr qint32 faceSectionMarker = 503;
constexpr qint32 polygonSectionMarker = 504;
constexpr qint32 edgeSectionMarker = 505;
constexpr qint32 polylineSectionMarker = 507;
constexpr qint32 segmentSectionMarker = 508;

// Smallest sizes in bytes of the items a body counts, for bounding counts by the bytes left.
constexpr qint64 int32Bytes = 4;
constexpr qint64 doubleBytes = 8;
constexpr qint64 pointBytes = 3 * doubleBytes;

/// Whether the stream is still good and its device still holds `count` items of at least
/// `itemBytes` bytes each. False for a negative count: bodies come from files, so a count must
/// not make a reader allocate more than the rest of the file could fill. Meant for random-access
/// devices (files, buffers), whose bytesAvailable is all that is left.
bool streamHolds(QDataStream& stream, qint32 count, qint64 itemBytes);
/// Reads one int32 and answers whether the stream is good and it is the marker.
bool readMarker(QDataStream& stream, qint32 marker);
/// Reads a count of items of at least `itemBytes` bytes each; false when the stream failed or
/// the count is negative or more than the stream still holds.
bool readCount(QDataStream& stream, qint32& count, qint64 itemBytes);
/// Writes the point count and every point moved by the offset, as the vertex lists of the
/// bodies lie.
void writePoints(QDataStream& stream, const std::vector<geometry3D::Point>& points,
    const geometry3D::Point& offset);
/// Reads a point count and that many points into a list allocated once; false when the stream
/// failed or the count is negative or more than the stream still holds.
bool readPoints(QDataStream& stream, std::vector<geometry3D::Point>& points);

} // namespace domainGeometry3D
