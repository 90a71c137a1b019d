// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/SimpleModel.h"

namespace domainBuildingStructure {

class BuildingStructureElement;

/// One building structure: its root element holds the structure's elements.
class BuildingStructureModel : public model::SimpleModel
{
public:
    /// A model with the ID (a new UUID when empty) and an unnamed root element of type 0.
    explicit BuildingStructureModel(const QString& id = QString());

    BuildingStructureElement* rootStructureElement() const;
};

} // namespace domainBuildingStructure
