// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/bodyStreams.h"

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

} // namespace domainGeometry3D
