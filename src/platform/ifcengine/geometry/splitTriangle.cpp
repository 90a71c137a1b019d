// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/splitTriangle.h"

namespace ifcengine {

std::size_t splitTriangleOnEdge(std::vector<std::uint32_t>* triangles, std::size_t t,
    std::uint32_t a, std::uint32_t b, std::uint32_t p)
{
    if (t + 2 >= triangles->size())
        return SIZE_MAX;
    std::uint32_t* tri = triangles->data() + t;
    int ea = 0;
    while (ea < 3 && !(tri[ea] == a && tri[(ea + 1) % 3] == b))
        ++ea;
    if (ea == 3)
        return SIZE_MAX;
    const std::uint32_t c = tri[(ea + 2) % 3];
    tri[0] = a;
    tri[1] = p;
    tri[2] = c;
    const std::size_t added = triangles->size();
    triangles->insert(triangles->end(), { p, b, c });
    return added;
}

} // namespace ifcengine
