// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Piece.h"

namespace ifcengine {

/// Cuts a prism with one outline (a window, a duct) out of a closed host that it passes right
/// through two parallel plane faces of, meeting no other face on the way (a wall of any outline
/// and clipping): each face gets the outline as a hole, and the hole's sides join the faces.
/// Works in doubles on the faces alone, which keeps the rest of the host as it is. Returns
/// false, with out untouched, when the tool and host do not fit that description.
bool punchThrough(const Mesh& host, const Prism& tool, Mesh* out);

} // namespace ifcengine
