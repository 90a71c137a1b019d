// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Container.h"

namespace domainBuildingStructure {

/// A node of a building structure (site, building, storey, section and the like); the type
/// code tells them apart. Appended to the parent when one is given.
class BuildingStructureElement : public model::Container
{
public:
    BuildingStructureElement(
        model::IContainer* parent, const QString& id, const QString& name, int type);

    /// The building-structure domain.
    int domainType() const override;
    int type() const { return m_type; }

private:
    int m_type;
};

} // namespace domainBuildingStructure
