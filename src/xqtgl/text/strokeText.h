// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/renderTypes.h"

#include <QByteArray>

#include <cstddef>
#include <functional>

namespace xqtgl {

/// Number of stroke-font vertices of the 8-bit text, the sum over its characters.
std::size_t strokeTextVertexCount(const QByteArray& text);

/// Calls visit with every stroke-font vertex of the 8-bit text placed in space, in glyph order:
/// the glyph vertex (gx, gy) of the n-th character becomes position + scale * R * (n + gx, gy, 0),
/// R rotating about x by angles[0], then about y by angles[1], then about z by angles[2]
/// (radians). Consecutive vertex pairs are line segments.
void forEachStrokeTextVertex(const QByteArray& text, const Vector3f& position,
    const Vector3f& angles, const Vector3f& scale,
    const std::function<void(const Vector3f&)>& visit);

} // namespace xqtgl
