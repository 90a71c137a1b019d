// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/versionTag.h"

#include <QByteArray>

namespace domainGeometry3D {

std::uint32_t versionTag(const QString& versionName)
{
    std::uint32_t tag = 0;
    const QByteArray bytes = versionName.toLatin1();
    for (const char byte : bytes) {
        // Unsigned arithmetic wraps at 32 bits as the tag must; a byte above 127 counts
        // negative.
        tag = tag * 101u
            + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
    }
    return tag;
}

} // namespace domainGeometry3D
