// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Mesh.h"
#include "platform/ifcengine/geometry/StepView.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ifcengine {

class Model;
struct PieceSet;

/// The colour a conceptual face carries: red, green, blue and opacity (1 - transparency) from
/// 0 to 1, and the #n of the style element it came from (IfcSurfaceStyleShading, ...; 0 when
/// none).
struct MaterialRecord
{
    double red = 0, green = 0, blue = 0, opacity = 1;
    std::uint64_t styleId = 0;

    bool operator<(const MaterialRecord& o) const
    {
        if (red != o.red)
            return red < o.red;
        if (green != o.green)
            return green < o.green;
        if (blue != o.blue)
            return blue < o.blue;
        if (opacity != o.opacity)
            return opacity < o.opacity;
        return styleId < o.styleId;
    }
};

/// What every tessellation of one model shares: the model read through a StepView, the plane
/// angle and length units, indexes of the relations that geometry follows (styled items, openings,
/// material associations, types, grid axes), the table of face materials and the tessellations of
/// representation maps. Built once per model before tessellation starts; its lookups are
/// read-only and thread-safe, its tables lock.
class GeometryContext
{
public:
    explicit GeometryContext(const Model& model);
    ~GeometryContext();

    const StepView& view() const { return m_view; }
    /// Factor from the file's plane angle unit to radians.
    double planeAngleFactor() const { return m_angleFactor; }
    /// The file's length unit in metres; 0 when the file states none.
    double lengthUnitInMetres() const { return m_lengthUnit; }

    /// The IfcStyledItems of a representation item, in file order.
    void styledItems(std::uint32_t item, std::vector<std::uint32_t>* out) const;
    /// The opening elements that void an element.
    void openings(std::uint32_t element, std::vector<std::uint32_t>* out) const;
    /// The material select associated with an object or its type; false when none.
    bool material(std::uint32_t object, std::uint32_t* out) const;
    /// The IfcStyledItems of a material's representations.
    void materialStyledItems(std::uint32_t material, std::vector<std::uint32_t>* out) const;
    /// The grid that lists the axis.
    bool gridOfAxis(std::uint32_t axis, std::uint32_t* grid) const;

    /// The material index + 1 of a colour (equal colours share one index).
    std::uint32_t addMaterial(const MaterialRecord& record);
    bool materialRecord(std::uint32_t material, MaterialRecord* out) const;

    /// Representation map tessellations by (map, circle segments), in the map's coordinates.
    std::shared_ptr<const PieceSet> mappedPieces(std::uint64_t key) const;
    void keepMappedPieces(std::uint64_t key, std::shared_ptr<const PieceSet> pieces);

    /// Writes a diagnostic line; after 100 lines per model only a count is kept.
    void log(const QString& text) const;

private:
    static void addPairs(std::vector<std::uint64_t>* pairs, std::uint32_t key, std::uint32_t value);
    static void values(const std::vector<std::uint64_t>& pairs, std::uint32_t key,
        std::vector<std::uint32_t>* out);
    void indexRelations();
    void readUnits();
    void forExtent(E entity, const std::function<void(std::uint32_t)>& f) const;

    StepView m_view;
    double m_angleFactor = 1.0;
    double m_lengthUnit = 0;
    // Sorted (key << 32 | value) pairs.
    std::vector<std::uint64_t> m_styledItems;
    std::vector<std::uint64_t> m_openings;
    std::vector<std::uint64_t> m_materials;
    std::vector<std::uint64_t> m_types;
    std::vector<std::uint64_t> m_materialStyles;
    std::vector<std::uint64_t> m_gridAxes;

    mutable std::mutex m_mutex;
    std::map<MaterialRecord, std::uint32_t> m_materialIndex;
    std::vector<MaterialRecord> m_materialTable;
    std::map<std::uint64_t, std::shared_ptr<const PieceSet>> m_mapped;
    std::size_t m_mappedBytes = 0;
    mutable std::atomic<int> m_logLines { 0 };
};

} // namespace ifcengine
