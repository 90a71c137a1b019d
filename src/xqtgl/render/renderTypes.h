// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Value types of the render data. Render data is single precision; matrices are 16 floats in
// OpenGL column order, colours four floats RGBA.
namespace xqtgl {

using Vector2f = std::array<float, 2>;
using Vector3f = std::array<float, 3>;
using Vector4f = std::array<float, 4>;
using Rgba = std::array<float, 4>;
using Matrix4f = std::array<float, 16>;

/// Primitive kinds of render-store chunks and draw records.
enum Primitive : std::uint32_t {
    PrimitivePoints = 1,
    PrimitiveLines = 2, ///< index pairs
    PrimitiveTriangles = 3, ///< index triples
};

/// An alpha below this makes a colour transparent; values rounded from 1 stay opaque.
constexpr float opaqueAlphaLimit = 0.999999f;

inline bool isTransparentAlpha(float alpha) { return alpha < opaqueAlphaLimit; }

} // namespace xqtgl
