// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IdIndexMapper.h"

#include <QList>
#include <QSet>

namespace domainGeometry3D {

struct MaterialMapping;
class WireModeSchemaModel;

// Fillers of the ID index a stored file carries: each numbers IDs in a fixed order, so that the
// numbers of a file follow that order. (The selection-set filler is collectSetIds.)

/// The ID of each element, in the set's iteration order.
template <typename Element>
void collectElementSetIds(const QSet<Element*>& elements, model::IdIndexMapper& mapper)
{
    for (const Element* element : elements)
        mapper.indexOf(element->id());
}

/// For each schema of the model: its ID, then the IDs of its elements.
void collectWireModeSchemaIds(const WireModeSchemaModel& schemas, model::IdIndexMapper& mapper);

/// Clears the mapper, then numbers the elements of each mapping in list order.
void collectMaterialMappingIds(
    const QList<const MaterialMapping*>& mappings, model::IdIndexMapper& mapper);

} // namespace domainGeometry3D
