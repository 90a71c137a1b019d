// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/text/StrokeGlyph.h"

#include "xqtgl/text/strokeFontTable.h"

#include <array>

namespace xqtgl {

namespace {

const float gridUnitsPerGlyphUnit = 114.0f;

/// Vertices a stroke of the kind with c points produces.
int strokeVertexCount(std::int32_t kind, std::int32_t points)
{
    switch (kind) {
    case StrokeLoop:
    case StrokeLoopAlt:
        return 2 * points;
    case StrokePolyline:
        return points > 1 ? 2 * points - 2 : 0;
    default:
        return points;
    }
}

/// The start of every character's record in the font data, or null.
std::array<const std::int32_t*, 256> buildTable()
{
    std::array<const std::int32_t*, 256> table {};
    const std::int32_t* data = strokeFontData();
    const std::int32_t* end = data + strokeFontDataSize();
    while (data < end) {
        const std::int32_t* record = data++;
        while (data < end && *data != -1)
            data += 2 + 2 * data[1];
        ++data; // the end mark
        if (*record >= 0 && *record < 256)
            table[*record] = record;
    }
    return table;
}

} // namespace

const std::int32_t* strokeFontRecord(unsigned char character)
{
    static const std::array<const std::int32_t*, 256> table = buildTable();
    return table[character];
}

StrokeGlyph::StrokeGlyph(unsigned char character)
    : vertices {}
{
    const std::int32_t* data = strokeFontRecord(character);
    if (!data)
        return;
    auto add = [this](const std::int32_t* point) {
        if (count >= maxVertices)
            return;
        vertices[count][0] = point[0] / gridUnitsPerGlyphUnit;
        vertices[count][1] = point[1] / gridUnitsPerGlyphUnit;
        ++count;
    };
    for (++data; *data != -1; data += 2 + 2 * data[1]) {
        const std::int32_t kind = data[0];
        const std::int32_t points = data[1];
        const std::int32_t* point = data + 2;
        switch (kind) {
        case StrokeLoop:
        case StrokeLoopAlt:
            for (std::int32_t p = 0; p < points; ++p) {
                add(point + 2 * p);
                add(point + 2 * ((p + 1) % points));
            }
            break;
        case StrokePolyline:
            for (std::int32_t p = 0; p + 1 < points; ++p) {
                add(point + 2 * p);
                add(point + 2 * (p + 1));
            }
            break;
        default:
            for (std::int32_t p = 0; p < points; ++p)
                add(point + 2 * p);
            break;
        }
    }
}

int strokeGlyphVertexCount(unsigned char character)
{
    const std::int32_t* data = strokeFontRecord(character);
    if (!data)
        return 0;
    int count = 0;
    for (++data; *data != -1; data += 2 + 2 * data[1])
        count += strokeVertexCount(data[0], data[1]);
    return count;
}

float strokeGlyphAdvance() { return 1.0f; }

} // namespace xqtgl
