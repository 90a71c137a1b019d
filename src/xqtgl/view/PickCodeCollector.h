// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace xqtgl {

/// Gathers the object codes of a colour-coded picture: a pixel's red, green and blue bytes form
/// the code red | green << 8 | blue << 16; code 0 is background. Each code is kept once, in the
/// order the pixels first show it.
class PickCodeCollector
{
public:
    void addPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    /// count pixels of four bytes (red, green, blue, alpha) each.
    void addRgbaPixels(const std::uint8_t* pixels, std::size_t count);

    const std::vector<std::uint32_t>& codes() const { return m_codes; }

private:
    std::vector<std::uint32_t> m_codes;
    std::unordered_set<std::uint32_t> m_seen;
};

} // namespace xqtgl
