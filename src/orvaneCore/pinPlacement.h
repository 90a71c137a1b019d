// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/STR.h"

namespace orvaneCore {

/// The transformation that stands a pin template (standing on z = 0 along the z axis) on a
/// surface: scaled uniformly by the factor, moved to the point and turned about it so that the
/// template's z axis follows the surface normal. A zero normal stands the pin upright.
geometry3D::STR pinTransformation(
    const geometry3D::Point& point, const geometry3D::Point& normal, double scale);

} // namespace orvaneCore
