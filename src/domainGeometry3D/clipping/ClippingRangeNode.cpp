// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/clipping/ClippingRangeNode.h"

namespace domainGeometry3D {

ClippingRangeNode::~ClippingRangeNode()
{
    // Members would go in the reverse order of their declaration; the order is fixed here.
    polygon.reset();
    children[0].reset();
    children[1].reset();
}

} // namespace domainGeometry3D
