// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/GeometryContext.h"

#include "platform/ifcengine/Schema.h"
#include "platform/ifcengine/geometry/Piece.h"

#include <QDebug>

#include <algorithm>

namespace ifcengine {

namespace {

constexpr std::size_t kMappedCacheBytes = 32u << 20;

} // namespace

GeometryContext::GeometryContext(const Model& model)
    : m_view(model, GeometryNames::of(*model.schema()))
{
    indexRelations();
    readUnits();
}

GeometryContext::~GeometryContext()
{
    const int lines = m_logLines.load();
    if (lines > 100)
        qWarning().noquote() << QStringLiteral("IFC engine: %1 further geometry messages were "
                                               "left out.")
                                    .arg(lines - 100);
}

void GeometryContext::forExtent(E entity, const std::function<void(std::uint32_t)>& f) const
{
    const int e = m_view.names().entity(entity);
    if (e < 0)
        return;
    for (int type : m_view.schema().subtypesOf(e)) {
        std::size_t count = 0;
        const std::uint32_t* items = m_view.model().exactExtent(type, &count);
        for (std::size_t i = 0; i < count; ++i)
            f(items[i]);
    }
}

void GeometryContext::addPairs(
    std::vector<std::uint64_t>* pairs, std::uint32_t key, std::uint32_t value)
{
    pairs->push_back((static_cast<std::uint64_t>(key) << 32) | value);
}

void GeometryContext::values(
    const std::vector<std::uint64_t>& pairs, std::uint32_t key, std::vector<std::uint32_t>* out)
{
    const std::uint64_t low = static_cast<std::uint64_t>(key) << 32;
    for (auto it = std::lower_bound(pairs.begin(), pairs.end(), low);
         it != pairs.end() && (*it >> 32) == key; ++it)
        out->push_back(static_cast<std::uint32_t>(*it & 0xFFFFFFFFu));
}

void GeometryContext::indexRelations()
{
    const StepView& v = m_view;
    std::vector<std::uint32_t> members;
    forExtent(E::IfcStyledItem, [&](std::uint32_t styled) {
        std::uint32_t item = 0;
        if (v.ref(styled, A::IfcStyledItem_Item, &item))
            addPairs(&m_styledItems, item, styled);
    });
    forExtent(E::IfcRelVoidsElement, [&](std::uint32_t rel) {
        std::uint32_t host = 0, opening = 0;
        if (v.ref(rel, A::IfcRelVoidsElement_RelatingBuildingElement, &host)
            && v.ref(rel, A::IfcRelVoidsElement_RelatedOpeningElement, &opening))
            addPairs(&m_openings, host, opening);
    });
    forExtent(E::IfcRelAssociatesMaterial, [&](std::uint32_t rel) {
        std::uint32_t material = 0;
        if (!v.ref(rel, A::IfcRelAssociatesMaterial_RelatingMaterial, &material))
            return;
        members.clear();
        v.refs(rel, A::IfcRelAssociatesMaterial_RelatedObjects, &members);
        for (std::uint32_t object : members)
            addPairs(&m_materials, object, material);
    });
    forExtent(E::IfcRelDefinesByType, [&](std::uint32_t rel) {
        std::uint32_t type = 0;
        if (!v.ref(rel, A::IfcRelDefinesByType_RelatingType, &type))
            return;
        members.clear();
        v.refs(rel, A::IfcRelDefinesByType_RelatedObjects, &members);
        for (std::uint32_t object : members)
            addPairs(&m_types, object, type);
    });
    forExtent(E::IfcMaterialDefinitionRepresentation, [&](std::uint32_t rep) {
        std::uint32_t material = 0;
        if (!v.ref(rep, A::IfcMaterialDefinitionRepresentation_RepresentedMaterial, &material))
            return;
        std::vector<std::uint32_t> representations, items;
        v.refs(rep, A::IfcMaterialDefinitionRepresentation_Representations, &representations);
        for (std::uint32_t r : representations) {
            items.clear();
            v.refs(r, A::IfcRepresentation_Items, &items);
            for (std::uint32_t item : items) {
                if (v.is(item, E::IfcStyledItem))
                    addPairs(&m_materialStyles, material, item);
            }
        }
    });
    forExtent(E::IfcGrid, [&](std::uint32_t grid) {
        for (A axes : { A::IfcGrid_UAxes, A::IfcGrid_VAxes, A::IfcGrid_WAxes }) {
            members.clear();
            v.refs(grid, axes, &members);
            for (std::uint32_t axis : members)
                addPairs(&m_gridAxes, axis, grid);
        }
    });
    for (auto* pairs :
        { &m_styledItems, &m_openings, &m_materials, &m_types, &m_materialStyles, &m_gridAxes }) {
        // Stable: several values of one key keep their file order.
        std::stable_sort(pairs->begin(), pairs->end(),
            [](std::uint64_t a, std::uint64_t b) { return (a >> 32) < (b >> 32); });
        pairs->shrink_to_fit();
    }
}

void GeometryContext::readUnits()
{
    const StepView& v = m_view;
    std::uint32_t project = 0;
    bool found = false;
    forExtent(E::IfcProject, [&](std::uint32_t p) {
        if (!found) {
            project = p;
            found = true;
        }
    });
    std::uint32_t assignment = 0;
    if (!found || !v.ref(project, A::IfcProject_UnitsInContext, &assignment))
        return;
    // An SI unit in its base unit: its prefix's power of ten (metres for a length unit).
    auto siFactor = [&](std::uint32_t unit) {
        static const struct
        {
            const char* prefix;
            double factor;
        } prefixes[] = { { "EXA", 1e18 }, { "PETA", 1e15 }, { "TERA", 1e12 }, { "GIGA", 1e9 },
            { "MEGA", 1e6 }, { "KILO", 1e3 }, { "HECTO", 1e2 }, { "DECA", 1e1 }, { "DECI", 1e-1 },
            { "CENTI", 1e-2 }, { "MILLI", 1e-3 }, { "MICRO", 1e-6 }, { "NANO", 1e-9 },
            { "PICO", 1e-12 }, { "FEMTO", 1e-15 }, { "ATTO", 1e-18 } };
        std::string_view prefix;
        if (!v.enumeration(unit, A::IfcSIUnit_Prefix, &prefix))
            return 1.0;
        for (const auto& p : prefixes) {
            if (prefix == p.prefix)
                return p.factor;
        }
        return 1.0;
    };
    bool angleRead = false, lengthRead = false;
    std::vector<std::uint32_t> units;
    v.refs(assignment, A::IfcUnitAssignment_Units, &units);
    for (std::uint32_t unit : units) {
        std::string_view type;
        if (v.is(unit, E::IfcConversionBasedUnit)) {
            std::uint32_t measure = 0, component = 0;
            double value = 0;
            if (!v.enumeration(unit, A::IfcConversionBasedUnit_UnitType, &type)
                || !v.ref(unit, A::IfcConversionBasedUnit_ConversionFactor, &measure)
                || !v.real(measure, A::IfcMeasureWithUnit_ValueComponent, &value) || !(value > 0))
                continue;
            if (type == "PLANEANGLEUNIT" && !angleRead) {
                // The value is given in the unit component, nearly always the radian.
                m_angleFactor = value;
                angleRead = true;
            } else if (type == "LENGTHUNIT" && !lengthRead) {
                const bool si = v.ref(measure, A::IfcMeasureWithUnit_UnitComponent, &component)
                    && v.is(component, E::IfcSIUnit);
                m_lengthUnit = value * (si ? siFactor(component) : 1.0);
                lengthRead = true;
            }
        } else if (v.is(unit, E::IfcSIUnit) && v.enumeration(unit, A::IfcSIUnit_UnitType, &type)) {
            if (type == "PLANEANGLEUNIT" && !angleRead) {
                m_angleFactor = 1.0;
                angleRead = true;
            } else if (type == "LENGTHUNIT" && !lengthRead) {
                m_lengthUnit = siFactor(unit);
                lengthRead = true;
            }
        }
    }
}

void GeometryContext::styledItems(std::uint32_t item, std::vector<std::uint32_t>* out) const
{
    values(m_styledItems, item, out);
}

void GeometryContext::openings(std::uint32_t element, std::vector<std::uint32_t>* out) const
{
    values(m_openings, element, out);
}

bool GeometryContext::material(std::uint32_t object, std::uint32_t* out) const
{
    std::vector<std::uint32_t> found;
    values(m_materials, object, &found);
    if (found.empty()) {
        std::vector<std::uint32_t> types;
        values(m_types, object, &types);
        for (std::uint32_t type : types) {
            values(m_materials, type, &found);
            if (!found.empty())
                break;
        }
    }
    if (found.empty())
        return false;
    *out = found.front();
    return true;
}

void GeometryContext::materialStyledItems(
    std::uint32_t material, std::vector<std::uint32_t>* out) const
{
    values(m_materialStyles, material, out);
}

bool GeometryContext::gridOfAxis(std::uint32_t axis, std::uint32_t* grid) const
{
    std::vector<std::uint32_t> found;
    values(m_gridAxes, axis, &found);
    if (found.empty())
        return false;
    *grid = found.front();
    return true;
}

std::uint32_t GeometryContext::addMaterial(const MaterialRecord& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_materialIndex.find(record);
    if (it != m_materialIndex.end())
        return it->second;
    m_materialTable.push_back(record);
    const std::uint32_t index = static_cast<std::uint32_t>(m_materialTable.size());
    m_materialIndex.emplace(record, index);
    return index;
}

bool GeometryContext::materialRecord(std::uint32_t material, MaterialRecord* out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (material == 0 || material > m_materialTable.size())
        return false;
    *out = m_materialTable[material - 1];
    return true;
}

std::shared_ptr<const PieceSet> GeometryContext::mappedPieces(std::uint64_t key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapped.find(key);
    return it == m_mapped.end() ? nullptr : it->second;
}

void GeometryContext::keepMappedPieces(std::uint64_t key, std::shared_ptr<const PieceSet> pieces)
{
    std::size_t bytes = 0;
    for (const Piece& p : pieces->pieces)
        bytes += p.mesh.memoryUsed() + sizeof(Piece);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The cache is bounded: beyond its budget maps are tessellated at each use.
    if (m_mappedBytes + bytes > kMappedCacheBytes)
        return;
    if (m_mapped.emplace(key, std::move(pieces)).second)
        m_mappedBytes += bytes;
}

void GeometryContext::log(const QString& text) const
{
    if (m_logLines.fetch_add(1) < 100)
        qWarning().noquote() << "IFC engine:" << text;
}

} // namespace ifcengine
