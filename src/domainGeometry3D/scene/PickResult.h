// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/renderTypes.h"

#include <cstdint>

namespace model {
class Element;
}

namespace domainGeometry3D {

/// What a ray pick of the scene graph found: the entry and element hit, the point on the
/// triangle or the nearest point on the segment, and which primitive of its chunk that was.
struct PickResult
{
    bool hit = false;
    std::uint32_t entryNumber = 0;
    xqtgl::Vector3f point {};
    /// Not owned.
    model::Element* element = nullptr;
    /// xqtgl::PrimitiveTriangles or xqtgl::PrimitiveLines; 0 without hit.
    std::int32_t primitiveKind = 0;
    /// The triangle or segment number within its chunk, from 0.
    std::int32_t primitiveIndex = 0;
};

} // namespace domainGeometry3D
