// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/utilities/sameGeometry.h"

#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"

#include <cmath>

namespace domainGeometry3D {

bool sameGeometry(Surface* a, Surface* b, bool compareBoxes, double tol)
{
    if (!a || !b)
        return false;
    if (compareBoxes && !a->boundingBox()->isEqual(*b->boundingBox(), tol))
        return false;
    return std::abs(computeVolume(*a) - computeVolume(*b)) < tol
        && std::abs(a->area() - b->area()) < tol;
}

} // namespace domainGeometry3D
