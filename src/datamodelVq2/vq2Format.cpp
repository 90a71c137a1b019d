// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/vq2Format.h"

#include <QDataStream>

namespace datamodelVq2 {

void setUpStream(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

} // namespace datamodelVq2
