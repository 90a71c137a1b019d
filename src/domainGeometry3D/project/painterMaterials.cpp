// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/painterMaterials.h"

#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/scene/PainterOptions.h"
#include "domainGeometry3D/scene/sceneMaterials.h"
#include "xqtgl/render/MaterialTable.h"

#include <initializer_list>

namespace domainGeometry3D {

namespace {

void setColour(xqtgl::MaterialTable& table, std::initializer_list<std::uint32_t> records,
    const basic::Color3& colour)
{
    for (const std::uint32_t index : records) {
        if (xqtgl::MaterialRecord* record = table.get(index)) {
            record->color[0] = colour.red;
            record->color[1] = colour.green;
            record->color[2] = colour.blue;
        }
    }
}

} // namespace

void applyPainterColours(const domainGeometry3DGL::PainterOptions& old,
    const domainGeometry3DGL::PainterOptions& options)
{
    xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    if (!table)
        return;
    const SceneMaterials m = sceneMaterials(table->defaults());
    if (options.selectionColor != old.selectionColor) {
        setColour(*table,
            { m.selectedMaterial, m.selectedLineMaterial, m.selectedPointMaterial,
                m.selectedCloudMaterial },
            options.selectionColor);
    }
    if (options.lockColor != old.lockColor) {
        setColour(*table,
            { m.lockedMaterial, m.lockedLineMaterial, m.lockedPointMaterial,
                m.lockedCloudMaterial },
            options.lockColor);
    }
    if (options.edgesColor != old.edgesColor)
        setColour(*table, { m.edgeMaterial }, options.edgesColor);
    if (options.edgesWidth != old.edgesWidth) {
        const float width = options.edgesWidth > 0 ? float(options.edgesWidth) : 1.0f;
        for (const std::uint32_t index :
            { m.edgeMaterial, m.compositeEdgeMaterial, m.selectedEdgeMaterial }) {
            if (xqtgl::MaterialRecord* record = table->get(index))
                record->width = width;
        }
    }
}

void setAlignmentWidths(const QList<Material*>& materials, int width)
{
    xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    if (!table)
        return;
    for (const Material* material : materials) {
        if (xqtgl::MaterialRecord* record
            = table->get(material->flatEntry(Material::FlatEntryAlignments)))
            record->width = float(width);
    }
}

} // namespace domainGeometry3D
