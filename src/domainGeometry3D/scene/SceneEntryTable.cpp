// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/SceneEntryTable.h"

#include <algorithm>

namespace domainGeometry3D {

namespace {

constexpr std::uint32_t firstSize = 1024;

} // namespace

SceneEntryTable::SceneEntryTable(std::uint32_t capacity)
    : m_capacity(capacity)
{ }

std::uint32_t SceneEntryTable::append(
    std::int32_t type, std::uint32_t flags, std::uint32_t tag, model::Element* element)
{
    if (m_count >= m_types.size())
        grow();
    const std::uint32_t slot = m_count++;
    m_types[slot] = type;
    m_flags[slot] = flags;
    m_renderIndices[slot] = 0;
    setBounds(slot, { 0, 0, 0 }, { 0, 0, 0 });
    m_versionTags[slot] = tag;
    m_elements[slot] = element;
    return slot;
}

model::Element* SceneEntryTable::removeAt(std::uint32_t slot)
{
    const std::uint32_t last = m_count - 1;
    model::Element* moved = nullptr;
    if (slot != last) {
        m_types[slot] = m_types[last];
        m_flags[slot] = m_flags[last];
        m_renderIndices[slot] = m_renderIndices[last];
        setBounds(slot, center(last), halfExtent(last));
        m_versionTags[slot] = m_versionTags[last];
        m_elements[slot] = moved = m_elements[last];
    }
    m_types[last] = 0;
    m_flags[last] = 0;
    m_renderIndices[last] = 0;
    setBounds(last, { 0, 0, 0 }, { 0, 0, 0 });
    m_versionTags[last] = 0;
    m_elements[last] = nullptr;
    m_count = last;
    return moved;
}

xqtgl::Vector3f SceneEntryTable::center(std::uint32_t slot) const
{
    const float* c = m_centers.data() + 3 * std::size_t(slot);
    return { c[0], c[1], c[2] };
}

xqtgl::Vector3f SceneEntryTable::halfExtent(std::uint32_t slot) const
{
    const float* e = m_halfExtents.data() + 3 * std::size_t(slot);
    return { e[0], e[1], e[2] };
}

void SceneEntryTable::setBounds(
    std::uint32_t slot, const xqtgl::Vector3f& center, const xqtgl::Vector3f& halfExtent)
{
    std::copy(center.begin(), center.end(), m_centers.begin() + 3 * std::ptrdiff_t(slot));
    std::copy(
        halfExtent.begin(), halfExtent.end(), m_halfExtents.begin() + 3 * std::ptrdiff_t(slot));
}

void SceneEntryTable::grow()
{
    const std::size_t size = m_types.empty()
        ? std::min<std::size_t>(firstSize, m_capacity)
        : std::min<std::size_t>(2 * m_types.size(), m_capacity);
    m_types.resize(size);
    m_flags.resize(size);
    m_renderIndices.resize(size);
    m_centers.resize(3 * size);
    m_halfExtents.resize(3 * size);
    m_versionTags.resize(size);
    m_elements.resize(size);
}

} // namespace domainGeometry3D
