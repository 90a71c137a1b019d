// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/idIndexFillers.h"

#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/WireModeSchemaModel.h"

namespace domainGeometry3D {

void collectWireModeSchemaIds(const WireModeSchemaModel& schemas, model::IdIndexMapper& mapper)
{
    for (int row = 0; row < schemas.itemCount(); ++row) {
        const WireModeSchema* schema = schemas.schema(row);
        mapper.indexOf(schema->id);
        collectElementSetIds(schema->elements, mapper);
    }
}

void collectMaterialMappingIds(
    const QList<const MaterialMapping*>& mappings, model::IdIndexMapper& mapper)
{
    mapper.clear();
    for (const MaterialMapping* mapping : mappings) {
        if (mapping)
            collectElementSetIds(mapping->elements, mapper);
    }
}

} // namespace domainGeometry3D
