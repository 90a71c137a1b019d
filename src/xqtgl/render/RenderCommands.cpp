// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/RenderCommands.h"

#include <QtGlobal>

#include <new>

namespace xqtgl {

RenderCommands::RenderCommands(std::uint32_t recordCapacity)
    : m_recordCapacity(recordCapacity)
{ }

DrawRecord* RenderCommands::appendRecord(int table)
{
    std::vector<DrawRecord>& records = m_tables[table];
    if (records.size() >= m_recordCapacity) {
        refuse("is full");
        return nullptr;
    }
    if (records.size() == records.capacity()) {
        // Double as the standard growth would, but never past the capacity.
        std::size_t grown = records.capacity() * 2;
        if (grown < 256)
            grown = 256;
        if (grown > m_recordCapacity)
            grown = m_recordCapacity;
        try {
            records.reserve(grown);
        } catch (const std::bad_alloc&) {
            refuse("cannot grow");
            return nullptr;
        }
    }
    records.emplace_back();
    return &records.back();
}

void RenderCommands::refuse(const char* why)
{
    if (m_refusalLogged)
        return;
    m_refusalLogged = true;
    qWarning("Render frame: a draw table %s; further records of this view are not drawn.", why);
}

void RenderCommands::clearRecords()
{
    for (std::vector<DrawRecord>& records : m_tables)
        records.clear();
}

} // namespace xqtgl
