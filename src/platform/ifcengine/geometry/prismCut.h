// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Piece.h"

#include <vector>

namespace ifcengine {

/// Cuts prisms out of a prism in its profile plane: the tools that run along the host's
/// direction (with their base parallel to the host's) are subtracted slab by slab between
/// the heights where tools start and end, and the result is extruded again. A host that is a
/// parallelepiped may be taken along any of its edges. Tools that do not fit are listed in
/// rest (indices into tools). Returns false, with every tool in rest, when none could be cut
/// this way or the planar operation failed.
bool cutPrism(const Prism& host, const std::vector<const Prism*>& tools, Mesh* out,
    std::vector<std::size_t>* rest);

} // namespace ifcengine
