// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/versionTag.h"

#include <QByteArray>

namespace xqtgl {

std::uint32_t versionTag(const QString& versionName)
{
    std::uint32_t tag = 0;
    const QByteArray bytes = versionName.toLatin1();
    for (const char byte : bytes) {
        if (byte == 0)
            break;
        // Unsigned arithmetic wraps modulo 2^32; a byte above 127 counts negative.
        tag = tag * 101u
            + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
    }
    return tag;
}

} // namespace xqtgl
