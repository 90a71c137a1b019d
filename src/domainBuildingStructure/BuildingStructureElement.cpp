// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBuildingStructure/BuildingStructureElement.h"

#include "model/values/domains.h"

namespace domainBuildingStructure {

BuildingStructureElement::BuildingStructureElement(
    model::IContainer* parent, const QString& id, const QString& name, int type)
    : model::Container(parent, id, name)
    , m_type(type)
{ }

int BuildingStructureElement::domainType() const { return model::DomainBuilding; }

} // namespace domainBuildingStructure
