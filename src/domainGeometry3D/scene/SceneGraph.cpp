// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/SceneGraph.h"

namespace domainGeometry3D {

double SceneGraph::currentNormalsLength()
{
    const SceneGraph* scene = instance();
    return scene ? scene->normalsLength() : defaultNormalsLength;
}

double SceneGraph::currentStationLabelSize()
{
    const SceneGraph* scene = instance();
    return scene ? scene->stationLabelSize() : defaultStationLabelSize;
}

std::uint32_t SceneGraph::appendEntry(std::uint32_t flags)
{
    if (entryCount() >= entryCapacity)
        return 0;
    m_entryFlags.push_back(flags);
    return entryCount();
}

std::uint32_t SceneGraph::entryFlags(std::uint32_t entry) const
{
    return isValidEntry(entry) ? m_entryFlags[entry - 1] : 0;
}

void SceneGraph::setFixed(std::uint32_t entry)
{
    if (isValidEntry(entry))
        m_entryFlags[entry - 1] |= Fixed;
}

void SceneGraph::clearFixed(std::uint32_t entry)
{
    if (isValidEntry(entry))
        m_entryFlags[entry - 1] &= ~std::uint32_t(Fixed);
}

} // namespace domainGeometry3D
