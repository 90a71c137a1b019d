// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/bodyStreams.h"

#include "geometry/geometry3D/Point.h"

#include <QDataStream>
#include <QIODevice>

namespace domainGeometry3D {

bool streamHolds(QDataStream& stream, qint32 count, qint64 itemBytes)
{
    if (count < 0 || stream.status() != QDataStream::Ok)
        return false;
    const QIODevice* device = stream.device();
    return device && qint64(count) * itemBytes <= device->bytesAvailable();
}

bool readMarker(QDataStream& stream, qint32 marker)
{
    qint32 value = 0;
    stream >> value;
    return stream.status() == QDataStream::Ok && value == marker;
}

bool readCount(QDataStream& stream, qint32& count, qint64 itemBytes)
{
    count = 0;
    stream >> count;
    return streamHolds(stream, count, itemBytes);
}

void writePoints(QDataStream& stream, const std::vector<geometry3D::Point>& points,
    const geometry3D::Point& offset)
{
    stream << qint32(points.size());
    for (const geometry3D::Point& point : points)
        stream << point + offset;
}

bool readPoints(QDataStream& stream, std::vector<geometry3D::Point>& points)
{
    qint32 count = 0;
    if (!readCount(stream, count, pointBytes))
        return false;
    points.assign(static_cast<std::size_t>(count), geometry3D::Point());
    for (geometry3D::Point& point : points)
        stream >> point;
    return stream.status() == QDataStream::Ok;
}

} // namespace domainGeometry3D
