// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry2D/twoPointForm.h"

#include "basic/variantMap.h"
#include "geometry/geometry3D/geometryXml.h"

namespace geometry2D::detail {

namespace keys = geometry3D::keys;

QVariantMap writeTwoPoints(const Point& p1, const Point& p2, const QStringList& excludedKeys)
{
    QVariantMap map;
    map.insert(keys::x1, p1.x);
    map.insert(keys::y1, p1.y);
    map.insert(keys::x2, p2.x);
    map.insert(keys::y2, p2.y);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool readTwoPoints(const QVariantMap& map, Point& p1, Point& p2)
{
    if (!map.contains(keys::x1) || !map.contains(keys::y1) || !map.contains(keys::x2)
        || !map.contains(keys::y2))
        return false;
    p1 = Point(map.value(keys::x1).toDouble(), map.value(keys::y1).toDouble());
    p2 = Point(map.value(keys::x2).toDouble(), map.value(keys::y2).toDouble());
    return true;
}

} // namespace geometry2D::detail
