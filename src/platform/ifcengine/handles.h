// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace ifcengine {

/// What a 64-bit engine handle stands for; the kind sits in the top bits, so that no valid
/// handle is 0 and a handle of one kind is never taken for another.
enum class HandleKind : std::uint64_t {
    Model = 1,
    Instance = 2,
    Aggregate = 3,
    Adb = 4,
    Entity = 5,
    FreeAdb = 6, ///< a typed value made for writing, not yet in a model
    // The tessellation side: properties of materials and colours (slot 0), and the conceptual
    // faces, materials, colours and colour components of a model (index: its material).
    Property = 11,
    ConceptualFace = 12,
    Material = 13,
    Colour = 14,
    ColourComponent = 15
};

constexpr int kHandleKindShift = 60;
constexpr int kHandleSlotShift = 44;
constexpr std::uint64_t kHandleIndexMask = (1ull << kHandleSlotShift) - 1;
constexpr std::uint32_t kHandleSlotCount = 1u << (kHandleKindShift - kHandleSlotShift);

/// A handle of that kind for the model slot (or schema) and the 0-based index.
inline std::int64_t makeHandle(HandleKind kind, std::uint32_t slot, std::uint64_t index)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(kind) << kHandleKindShift)
        | (static_cast<std::uint64_t>(slot & (kHandleSlotCount - 1)) << kHandleSlotShift)
        | ((index + 1) & kHandleIndexMask));
}

/// Splits a handle of the expected kind; false for 0 and for handles of another kind.
inline bool splitHandle(
    std::int64_t handle, HandleKind kind, std::uint32_t* slot, std::uint64_t* index)
{
    const std::uint64_t h = static_cast<std::uint64_t>(handle);
    if ((h >> kHandleKindShift) != static_cast<std::uint64_t>(kind) || (h & kHandleIndexMask) == 0)
        return false;
    *slot = static_cast<std::uint32_t>((h >> kHandleSlotShift) & (kHandleSlotCount - 1));
    *index = (h & kHandleIndexMask) - 1;
    return true;
}

} // namespace ifcengine
