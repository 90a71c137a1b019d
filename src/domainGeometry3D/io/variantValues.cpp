// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/variantValues.h"

#include <QVariant>

#include <limits>

namespace domainGeometry3D {

int indexFromVariant(const QVariant& value)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < 0 || number > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(number);
}

} // namespace domainGeometry3D
