// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBuildingStructure/BuildingStructureModel.h"

#include "basic/identifiers.h"
#include "domainBuildingStructure/BuildingStructureElement.h"

namespace domainBuildingStructure {

BuildingStructureModel::BuildingStructureModel(const QString& id)
    : model::SimpleModel(id, QStringLiteral("Building Structure Model"),
        new BuildingStructureElement(nullptr, basic::createUuidString(), QString(), 0))
{ }

BuildingStructureElement* BuildingStructureModel::rootStructureElement() const
{
    return static_cast<BuildingStructureElement*>(rootElement());
}

} // namespace domainBuildingStructure
