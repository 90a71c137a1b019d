// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/render/renderTypes.h"

#include <cstdint>
#include <vector>

namespace model {
class Element;
}

namespace domainGeometry3D {

/// The storage of the scene graph's entries: one array per field, indexed by slot (the entry
/// number minus one), so that a pass over the flags of all entries touches one word per entry.
/// The slots in use are the first count(); the arrays grow as entries are appended, never beyond
/// the capacity, and keep their memory when entries go. Per entry: the element's class as a
/// type number, the flag word, the element's render-store entry, the centre and half-extent of
/// its render data, the version tag and the element (not owned).
class SceneEntryTable
{
public:
    explicit SceneEntryTable(std::uint32_t capacity);

    std::uint32_t capacity() const { return m_capacity; }
    std::uint32_t count() const { return m_count; }
    bool isFull() const { return m_count >= m_capacity; }

    /// Fills the next slot with no render data and zero bounds and returns it; the caller checks
    /// isFull first.
    std::uint32_t append(
        std::int32_t type, std::uint32_t flags, std::uint32_t tag, model::Element* element);
    /// Moves the last entry into the slot and empties the last slot; returns the moved element,
    /// null when the slot was the last one.
    model::Element* removeAt(std::uint32_t slot);
    /// Forgets every entry; the arrays keep their contents beyond the count.
    void clear() { m_count = 0; }

    std::int32_t type(std::uint32_t slot) const { return m_types[slot]; }
    std::uint32_t flags(std::uint32_t slot) const { return m_flags[slot]; }
    std::uint32_t& flags(std::uint32_t slot) { return m_flags[slot]; }
    std::uint32_t renderIndex(std::uint32_t slot) const { return m_renderIndices[slot]; }
    void setRenderIndex(std::uint32_t slot, std::uint32_t index) { m_renderIndices[slot] = index; }
    xqtgl::Vector3f center(std::uint32_t slot) const;
    xqtgl::Vector3f halfExtent(std::uint32_t slot) const;
    void setBounds(
        std::uint32_t slot, const xqtgl::Vector3f& center, const xqtgl::Vector3f& halfExtent);
    std::uint32_t versionTag(std::uint32_t slot) const { return m_versionTags[slot]; }
    model::Element* element(std::uint32_t slot) const { return m_elements[slot]; }

private:
    void grow();

    std::uint32_t m_capacity;
    std::uint32_t m_count = 0;
    std::vector<std::int32_t> m_types;
    std::vector<std::uint32_t> m_flags;
    std::vector<std::uint32_t> m_renderIndices;
    /// Three floats per slot each.
    std::vector<float> m_centers;
    std::vector<float> m_halfExtents;
    std::vector<std::uint32_t> m_versionTags;
    std::vector<model::Element*> m_elements;
};

} // namespace domainGeometry3D
