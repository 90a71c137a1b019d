// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/RenderCommands.h"

namespace xqtgl {

RenderCommands::RenderCommands(std::uint32_t recordCapacity)
    : m_recordCapacity(recordCapacity)
{ }

DrawRecord* RenderCommands::appendRecord(int table)
{
    std::vector<DrawRecord>& records = m_tables[table];
    if (records.size() >= m_recordCapacity)
        return nullptr;
    if (records.size() == records.capacity()) {
        // Double as the standard growth would, but never past the capacity.
        std::size_t grown = records.capacity() * 2;
        if (grown < 256)
            grown = 256;
        if (grown > m_recordCapacity)
            grown = m_recordCapacity;
        records.reserve(grown);
    }
    records.emplace_back();
    return &records.back();
}

void RenderCommands::clearRecords()
{
    for (std::vector<DrawRecord>& records : m_tables)
        records.clear();
}

} // namespace xqtgl
