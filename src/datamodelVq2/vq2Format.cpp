// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/vq2Format.h"

#include <QByteArray>
#include <QDataStream>
#include <QtEndian>

namespace datamodelVq2 {

void setUpStream(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

QByteArray uncompressedModelBytes(const QByteArray& bytes)
{
    // zlib expands at most about 1032 times.
    constexpr quint64 maxExpansion = 1032;
    if (bytes.size() < 6)
        return bytes;
    const quint32 claimed = qFromBigEndian<quint32>(bytes.constData());
    // A zlib stream opens with a method byte of deflate and a check that makes the first two
    // bytes a multiple of 31; the files written plainly never start that way.
    const auto method = quint8(bytes.at(4));
    const auto flags = quint8(bytes.at(5));
    const bool zlibHeader
        = (method & 0x0f) == 8 && (method >> 4) <= 7 && ((quint32(method) << 8) | flags) % 31 == 0;
    if (!zlibHeader || claimed == 0 || claimed > quint64(bytes.size() - 4) * maxExpansion)
        return bytes;
    const QByteArray uncompressed = qUncompress(bytes);
    return uncompressed.isEmpty() ? bytes : uncompressed;
}

bool isObjectTag(qint32 tag)
{
    switch (tag) {
    case ContainerTag:
    case GenericObjectTag:
    case SurfaceTag:
    case TextTag:
    case LinesTag:
    case ProxyTag:
    case PointTag:
    case AlignmentTag:
        return true;
    default:
        return false;
    }
}

bool mayHold(qint32 parentTag, qint32 childTag)
{
    switch (parentTag) {
    case RootContainerTag:
    case ContainerTag:
        return true;
    case ProxyTag:
        return childTag != ContainerTag;
    case SurfaceTag:
        return childTag == SurfaceTag;
    default:
        return false;
    }
}

} // namespace datamodelVq2
