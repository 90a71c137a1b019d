// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace xqtgl {

/// The line segments of one character of the built-in stroke font, which the 3D view uses to
/// draw text as lines in space: vertices 0-1, 2-3, ... are segments, in glyph units (a cap
/// height of 100/114, characters one unit apart). Characters without a glyph give none.
class StrokeGlyph
{
public:
    static constexpr int maxVertices = 64;

    explicit StrokeGlyph(unsigned char character);

    float vertices[maxVertices][2];
    int count = 0;
};

/// Number of vertices StrokeGlyph gives for the character.
int strokeGlyphVertexCount(unsigned char character);
/// Advance from one character to the next, in glyph units: 1.
float strokeGlyphAdvance();

/// Stroke kinds of a glyph record.
enum StrokeKind : std::int32_t {
    StrokeLoop = 0, ///< closed loop through the points
    StrokePolyline = 1, ///< open polyline through the points
    StrokeSegments = 2, ///< points taken in pairs
    StrokeLoopAlt = 3, ///< closed loop, as StrokeLoop
};

/// The record of the character in the font table, or null when it has no glyph: the character
/// code, then strokes (kind, point count c, c points as x, y on a grid with the cap height 100),
/// then the end mark -1. Glyph units are grid units divided by 114.
const std::int32_t* strokeFontRecord(unsigned char character);

} // namespace xqtgl
