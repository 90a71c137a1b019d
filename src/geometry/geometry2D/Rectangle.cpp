// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/Rectangle.h"

#include "geometry/geometry2D/twoPointForm.h"

namespace geometry2D {

QVariantMap Rectangle::write(const QStringList& excludedKeys) const
{
    return detail::writeTwoPoints(p1, p2, excludedKeys);
}

bool Rectangle::read(const QVariantMap& map) { return detail::readTwoPoints(map, p1, p2); }

} // namespace geometry2D
