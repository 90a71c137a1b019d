// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace xqtgl {

/// The glyph records of the stroke font one after another, in the layout strokeFontRecord
/// describes.
const std::int32_t* strokeFontData();
std::size_t strokeFontDataSize();

} // namespace xqtgl
