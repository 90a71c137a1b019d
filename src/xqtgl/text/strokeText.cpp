// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/text/strokeText.h"

#include "xqtgl/text/StrokeGlyph.h"

#include <cmath>

namespace xqtgl {

std::size_t strokeTextVertexCount(const QByteArray& text)
{
    std::size_t count = 0;
    for (const char character : text)
        count += strokeGlyphVertexCount(static_cast<unsigned char>(character));
    return count;
}

void forEachStrokeTextVertex(const QByteArray& text, const Vector3f& position,
    const Vector3f& angles, const Vector3f& scale,
    const std::function<void(const Vector3f&)>& visit)
{
    const float c1 = std::cos(angles[0]), s1 = std::sin(angles[0]);
    const float c2 = std::cos(angles[1]), s2 = std::sin(angles[1]);
    const float c3 = std::cos(angles[2]), s3 = std::sin(angles[2]);
    // Rz(a3) * Ry(a2) * Rx(a1) by columns; glyphs are flat, so the third column is not needed.
    const float r[2][3] = {
        { c3 * c2, s3 * c2, -s2 },
        { s2 * s1 * c3 - s3 * c1, s2 * s1 * s3 + c3 * c1, c2 * s1 },
    };

    float pen = 0.0f;
    for (const char character : text) {
        const StrokeGlyph glyph(static_cast<unsigned char>(character));
        for (int v = 0; v < glyph.count; ++v) {
            const float x = pen + glyph.vertices[v][0];
            const float y = glyph.vertices[v][1];
            Vector3f point;
            for (int axis = 0; axis < 3; ++axis)
                point[axis] = position[axis] + scale[axis] * (r[0][axis] * x + r[1][axis] * y);
            visit(point);
        }
        pen += strokeGlyphAdvance();
    }
}

} // namespace xqtgl
