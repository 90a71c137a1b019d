// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/RangeD.h"
#include "geometry/geometry3D/TessellatedPolygon.h"

#include <array>
#include <memory>

namespace domainGeometry3D {

/// A node of the binary range tree in which the clipping tool's section computation sorts its
/// section polygons by their extent: an optional polygon, up to two subtrees and the node's
/// range. The tree owns its polygons and subtrees; the tool owns the root.
class ClippingRangeNode
{
public:
    ClippingRangeNode() = default;
    explicit ClippingRangeNode(const basic::RangeD& nodeRange)
        : range(nodeRange)
    { }
    ClippingRangeNode(const ClippingRangeNode&) = delete;
    ClippingRangeNode& operator=(const ClippingRangeNode&) = delete;
    /// Disposes of the tree depth first: the polygon, then the whole first subtree, then the
    /// second.
    virtual ~ClippingRangeNode();

    std::unique_ptr<geometry3D::TessellatedPolygon> polygon;
    std::array<std::unique_ptr<ClippingRangeNode>, 2> children;
    basic::RangeD range;
};

} // namespace domainGeometry3D
