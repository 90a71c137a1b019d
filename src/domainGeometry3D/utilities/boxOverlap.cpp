// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/utilities/boxOverlap.h"

#include "geometry/geometry3D/BoundingBox.h"

#include <algorithm>

namespace domainGeometry3D {

namespace {

/// Whether the intervals [aMin, aMax] and [bMin, bMax] are apart under the tolerance rule.
bool separated(double aMin, double aMax, double bMin, double bMax, double tol)
{
    if (tol >= 0.0)
        return bMin - tol > aMax || aMin > bMax + tol;
    // The penetration asked for cannot exceed what a thin box a can give.
    const double margin = std::max(tol, -(aMax - aMin));
    return aMax < bMin - margin || aMin > bMax + margin;
}

bool overlapInPlan(const geometry3D::BoundingBox& a, const geometry3D::BoundingBox& b, double tol)
{
    return !separated(a.minX, a.maxX, b.minX, b.maxX, tol)
        && !separated(a.minY, a.maxY, b.minY, b.maxY, tol);
}

} // namespace

bool boxesOverlap(const geometry3D::BoundingBox& a, const geometry3D::BoundingBox& b, double tol)
{
    return overlapInPlan(a, b, tol) && !separated(a.minZ, a.maxZ, b.minZ, b.maxZ, tol);
}

bool boxesOverlapXY(const geometry3D::BoundingBox& a, const geometry3D::BoundingBox& b, double tol)
{
    return overlapInPlan(a, b, tol);
}

} // namespace domainGeometry3D
