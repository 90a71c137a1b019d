// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Singleton.h"
#include "xqtgl/render/renderTypes.h"

#include <cstdint>
#include <vector>

namespace xqtgl {

/// Kinds of material records.
enum MaterialKind : std::uint32_t {
    MaterialLit = 0, ///< lit with ambient, diffuse and specular colours
    MaterialFlat = 1, ///< one flat colour
    MaterialColorWidth = 2, ///< one flat colour with a line width and point size
};

/// One drawing material. A lit record uses the three colours, shininess and texture; a flat
/// record its colour; a colour-with-width record its colour and width.
struct MaterialRecord
{
    static constexpr std::uint32_t TransparentFlag = 1;

    bool isTransparent() const { return (flags & TransparentFlag) != 0; }

    std::uint32_t kind = MaterialLit;
    std::uint32_t flags = 0;
    /// OpenGL texture name of a lit material, 0 for none.
    std::uint32_t texture = 0;
    Rgba ambient {};
    Rgba diffuse {};
    Rgba specular {};
    float shininess = 0.0f;
    Rgba color {};
    /// Line width and point size in pixels.
    float width = 0.0f;
};

/// Indices of the table's default entries, which the scene graph draws selected, flagged and
/// dimmed elements, edges and labels with.
struct MaterialDefaults
{
    std::uint32_t selectedSurface = 0;
    std::uint32_t selectedSurfaceAlt = 0;
    std::uint32_t flaggedSurface = 0;
    std::uint32_t selectedLine = 0;
    std::uint32_t flaggedLine = 0;
    std::uint32_t selectedEdge = 0;
    std::uint32_t highlightEdge = 0;
    std::uint32_t edgeBlack = 0;
    std::uint32_t triangleEdge = 0;
    std::uint32_t normalLine = 0;
    std::uint32_t edgeGrey = 0;
    std::uint32_t hairline = 0;
    std::uint32_t dimmedLine = 0;
    std::uint32_t greenLine4 = 0;
    std::uint32_t blueLine4 = 0;
    std::uint32_t redLine4 = 0;
    std::uint32_t greyLine2 = 0;
    std::uint32_t selectedPoint = 0;
    std::uint32_t flaggedPoint = 0;
    std::uint32_t dimmedPoint = 0;
    std::uint32_t selectedScanPoint = 0;
    std::uint32_t flaggedScanPoint = 0;
    std::uint32_t lightGreyLine = 0;
    std::uint32_t textDark = 0;
    std::uint32_t textLight = 0;
};

/// The process-wide table of drawing materials: render-store chunks and draw records name a
/// material by its index here, never by pointer. Index 0 is reserved and means "no material";
/// released indices are handed out again last released first. The table grows as materials are
/// added. GUI thread only. The geometry project creates and installs the one instance.
class MaterialTable : public basic::Singleton<MaterialTable>
{
public:
    /// Number of default entries that resetDefaults creates (indices 1 to 25).
    static constexpr std::uint32_t defaultEntryCount = 25;

    /// An empty table until resetDefaults; the reserved record 0 comes with the first record.
    MaterialTable() = default;
    MaterialTable(const MaterialTable&) = delete;
    MaterialTable& operator=(const MaterialTable&) = delete;

    /// Drops every record and released index, then creates the reserved record 0 and the
    /// default entries in the order of MaterialDefaults.
    void resetDefaults();
    const MaterialDefaults& defaults() const { return m_defaults; }

    /// Number of records, the reserved one and released ones included.
    std::uint32_t size() const { return static_cast<std::uint32_t>(m_records.size()); }
    /// The record to read or change in place; null for 0 and indices beyond the table. The
    /// pointer stays valid until the next material is added.
    MaterialRecord* get(std::uint32_t index);
    const MaterialRecord* get(std::uint32_t index) const;

    /// Index of a record cleared to zeros: the last released one, else a new one.
    std::uint32_t allocate();
    /// Recomputes the record's transparent flag (from the diffuse alpha of a lit record, the
    /// colour alpha otherwise); returns the index.
    std::uint32_t registerEntry(std::uint32_t index);

    std::uint32_t addLit(const Rgba& ambient, const Rgba& diffuse, const Rgba& specular,
        float shininess, std::uint32_t texture);
    std::uint32_t addFlat(const Rgba& color);
    std::uint32_t addColor(const Rgba& color, float width);
    /// Changes a lit record; ignored for a missing index or another kind.
    void setLit(std::uint32_t index, const Rgba& ambient, const Rgba& diffuse, const Rgba& specular,
        float shininess, std::uint32_t texture);
    /// Changes a colour-with-width record; ignored for a missing index or another kind.
    void setColor(std::uint32_t index, const Rgba& color, float width);
    /// Hands an existing index back for reuse; the record keeps its contents until then.
    void release(std::uint32_t index);

private:
    std::vector<MaterialRecord> m_records;
    std::vector<std::uint32_t> m_freeList;
    MaterialDefaults m_defaults;
};

} // namespace xqtgl
