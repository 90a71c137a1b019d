// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/RenderStore.h"

#include <cmath>
#include <vector>

namespace xqtgl {

/// Adds to the entry a triangle chunk of a cube of the edge length around the centre, faces
/// counter-clockwise seen from outside, optionally with corner normals and texture coordinates.
inline std::uint32_t addCube(RenderStore& store, std::uint32_t entry, const Vector3f& at,
    float edge, bool withNormals = false, bool withTexCoords = false)
{
    std::vector<float> positions, normals, texCoords;
    for (int corner = 0; corner < 8; ++corner) {
        const float sx = (corner == 1 || corner == 2 || corner == 5 || corner == 6) ? 1 : -1;
        const float sy = (corner == 2 || corner == 3 || corner == 6 || corner == 7) ? 1 : -1;
        const float sz = corner >= 4 ? 1 : -1;
        positions.insert(positions.end(),
            { at[0] + sx * edge / 2, at[1] + sy * edge / 2, at[2] + sz * edge / 2 });
        const float n = 1.0f / std::sqrt(3.0f);
        normals.insert(normals.end(), { sx * n, sy * n, sz * n });
        texCoords.insert(texCoords.end(), { (sx + 1) / 2, (sy + 1) / 2 });
    }
    const std::uint32_t indices[36] = { 0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7,
        6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5 };
    return store.addChunk(entry, PrimitiveTriangles, positions.data(),
        withNormals ? normals.data() : nullptr, withTexCoords ? texCoords.data() : nullptr, 8,
        indices, 36, 0, 0, 0);
}

} // namespace xqtgl
