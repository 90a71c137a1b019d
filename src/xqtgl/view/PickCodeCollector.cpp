// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/PickCodeCollector.h"

namespace xqtgl {

void PickCodeCollector::addPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const std::uint32_t code
        = std::uint32_t(red) | std::uint32_t(green) << 8 | std::uint32_t(blue) << 16;
    if (code != 0 && m_seen.insert(code).second)
        m_codes.push_back(code);
}

void PickCodeCollector::addRgbaPixels(const std::uint8_t* pixels, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i, pixels += 4)
        addPixel(pixels[0], pixels[1], pixels[2]);
}

} // namespace xqtgl
