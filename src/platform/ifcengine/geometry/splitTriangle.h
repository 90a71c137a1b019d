// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ifcengine {

/// Splits the triangle whose indices start at position t of the triangle list at vertex p,
/// which lies on its directed edge (a, b): the triangle becomes (a, p, c) in place and (p, b, c)
/// is appended, so both keep its orientation. Returns the position of the appended triangle, or
/// SIZE_MAX (list unchanged) when the triangle has no edge running from a to b.
std::size_t splitTriangleOnEdge(std::vector<std::uint32_t>* triangles, std::size_t t,
    std::uint32_t a, std::uint32_t b, std::uint32_t p);

} // namespace ifcengine
