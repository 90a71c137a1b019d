// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Point.h"

#include <QStringList>
#include <QVariantMap>

// Key/value form shared by the two-point shapes; internal to the geometry library.
namespace geometry2D::detail {

QVariantMap writeTwoPoints(const Point& p1, const Point& p2, const QStringList& excludedKeys);
/// All four keys must be present; the points stay unchanged otherwise.
bool readTwoPoints(const QVariantMap& map, Point& p1, Point& p2);

} // namespace geometry2D::detail
