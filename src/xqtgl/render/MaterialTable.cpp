// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/MaterialTable.h"

namespace xqtgl {

namespace {

struct DefaultEntry
{
    std::uint32_t MaterialDefaults::*field;
    std::uint32_t kind;
    Rgba color;
    float width;
};

const float grey = 0.784f;

// In index order: the first entry gets index 1.
const DefaultEntry defaultEntries[MaterialTable::defaultEntryCount] = {
    { &MaterialDefaults::selectedSurface, MaterialFlat, { 1, 1, 0, 1 }, 0 },
    { &MaterialDefaults::selectedSurfaceAlt, MaterialFlat, { 0, 1, 0, 1 }, 0 },
    { &MaterialDefaults::flaggedSurface, MaterialFlat, { grey, grey, grey, 1 }, 0 },
    { &MaterialDefaults::selectedLine, MaterialColorWidth, { 1, 1, 0, 1 }, 2 },
    { &MaterialDefaults::flaggedLine, MaterialColorWidth, { grey, grey, grey, 1 }, 1 },
    { &MaterialDefaults::selectedEdge, MaterialColorWidth, { 1, 0, 0, 1 }, 1 },
    { &MaterialDefaults::highlightEdge, MaterialColorWidth, { 0, 1, 0, 1 }, 6 },
    { &MaterialDefaults::edgeBlack, MaterialColorWidth, { 0, 0, 0, 1 }, 1 },
    { &MaterialDefaults::triangleEdge, MaterialColorWidth, { 0, 0, 0, 1 }, 2 },
    { &MaterialDefaults::normalLine, MaterialColorWidth, { 1, 0, 0, 1 }, 2 },
    { &MaterialDefaults::edgeGrey, MaterialColorWidth, { 0.5f, 0.5f, 0.5f, 1 }, 1 },
    { &MaterialDefaults::hairline, MaterialColorWidth, { 0, 0, 0, 1 }, 0.2f },
    { &MaterialDefaults::dimmedLine, MaterialColorWidth, { 0.5f, 0.5f, 0.5f, 1 }, 1 },
    { &MaterialDefaults::greenLine4, MaterialColorWidth, { 0, 1, 0, 1 }, 4 },
    { &MaterialDefaults::blueLine4, MaterialColorWidth, { 0, 0, 1, 1 }, 4 },
    { &MaterialDefaults::redLine4, MaterialColorWidth, { 1, 0, 0, 1 }, 4 },
    { &MaterialDefaults::greyLine2, MaterialColorWidth, { 0.5f, 0.5f, 0.5f, 1 }, 2 },
    { &MaterialDefaults::selectedPoint, MaterialColorWidth, { 1, 1, 0, 1 }, 8 },
    { &MaterialDefaults::flaggedPoint, MaterialColorWidth, { grey, grey, grey, 1 }, 5 },
    { &MaterialDefaults::dimmedPoint, MaterialColorWidth, { 0.5f, 0.5f, 0.5f, 1 }, 5 },
    { &MaterialDefaults::selectedScanPoint, MaterialColorWidth, { 1, 1, 0, 1 }, 4 },
    { &MaterialDefaults::flaggedScanPoint, MaterialColorWidth, { grey, grey, grey, 1 }, 4 },
    { &MaterialDefaults::lightGreyLine, MaterialColorWidth, { 0.6f, 0.6f, 0.6f, 1 }, 1 },
    { &MaterialDefaults::textDark, MaterialColorWidth, { 0, 0, 0, 1 }, 2 },
    { &MaterialDefaults::textLight, MaterialColorWidth, { 1, 1, 1, 1 }, 2 },
};

} // namespace

void MaterialTable::resetDefaults()
{
    m_records.clear();
    m_freeList.clear();
    m_records.emplace_back();
    m_defaults = MaterialDefaults();
    for (const DefaultEntry& entry : defaultEntries) {
        m_defaults.*entry.field = entry.kind == MaterialFlat ? addFlat(entry.color)
                                                             : addColor(entry.color, entry.width);
    }
}

MaterialRecord* MaterialTable::get(std::uint32_t index)
{
    if (index == 0 || index >= m_records.size())
        return nullptr;
    return &m_records[index];
}

const MaterialRecord* MaterialTable::get(std::uint32_t index) const
{
    if (index == 0 || index >= m_records.size())
        return nullptr;
    return &m_records[index];
}

std::uint32_t MaterialTable::allocate()
{
    // Index 0 stays reserved even before the defaults are made.
    if (m_records.empty())
        m_records.emplace_back();
    std::uint32_t index;
    if (!m_freeList.empty()) {
        index = m_freeList.back();
        m_freeList.pop_back();
        m_records[index] = MaterialRecord();
    } else {
        index = size();
        m_records.emplace_back();
    }
    return index;
}

std::uint32_t MaterialTable::registerEntry(std::uint32_t index)
{
    if (MaterialRecord* record = get(index)) {
        const float alpha = record->kind == MaterialLit ? record->diffuse[3] : record->color[3];
        if (isTransparentAlpha(alpha))
            record->flags |= MaterialRecord::TransparentFlag;
        else
            record->flags &= ~MaterialRecord::TransparentFlag;
    }
    return index;
}

std::uint32_t MaterialTable::addLit(const Rgba& ambient, const Rgba& diffuse, const Rgba& specular,
    float shininess, std::uint32_t texture)
{
    const std::uint32_t index = allocate();
    MaterialRecord& record = m_records[index];
    record.kind = MaterialLit;
    record.texture = texture;
    record.ambient = ambient;
    record.diffuse = diffuse;
    record.specular = specular;
    record.shininess = shininess;
    return registerEntry(index);
}

std::uint32_t MaterialTable::addFlat(const Rgba& color)
{
    const std::uint32_t index = allocate();
    MaterialRecord& record = m_records[index];
    record.kind = MaterialFlat;
    record.color = color;
    return registerEntry(index);
}

std::uint32_t MaterialTable::addColor(const Rgba& color, float width)
{
    const std::uint32_t index = allocate();
    MaterialRecord& record = m_records[index];
    record.kind = MaterialColorWidth;
    record.color = color;
    record.width = width;
    return registerEntry(index);
}

void MaterialTable::setLit(std::uint32_t index, const Rgba& ambient, const Rgba& diffuse,
    const Rgba& specular, float shininess, std::uint32_t texture)
{
    MaterialRecord* record = get(index);
    if (!record || record->kind != MaterialLit)
        return;
    record->ambient = ambient;
    record->diffuse = diffuse;
    record->specular = specular;
    record->shininess = shininess;
    record->texture = texture;
    registerEntry(index);
}

void MaterialTable::setColor(std::uint32_t index, const Rgba& color, float width)
{
    MaterialRecord* record = get(index);
    if (!record || record->kind != MaterialColorWidth)
        return;
    record->color = color;
    record->width = width;
    registerEntry(index);
}

void MaterialTable::release(std::uint32_t index)
{
    if (get(index))
        m_freeList.push_back(index);
}

} // namespace xqtgl
