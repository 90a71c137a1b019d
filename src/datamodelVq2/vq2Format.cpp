// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/vq2Format.h"

#include "datamodelVqi/modelStream.h"

#include <QByteArray>
#include <QDataStream>

namespace datamodelVq2 {

void setUpStream(QDataStream& stream) { datamodelVqi::setUpModelStream(stream); }

QByteArray uncompressedModelBytes(const QByteArray& bytes)
{
    return datamodelVqi::uncompressedModelBytes(bytes);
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
