// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

namespace domainDB {
class DataBaseModel;
}

namespace domainGeometry3D {
class Project;
} // namespace domainGeometry3D

namespace domainBuildingStructure {
class BuildingStructureProject;
} // namespace domainBuildingStructure

namespace domainResources {

class ResourcesModel;

/// The domain project of the resources domain: the labour, equipment and material that tasks use.
/// It keeps the property database it reads resource values from, which it does not own. GUI thread
/// only.
class ResourcesProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The further projects are not owned.
    ResourcesProject(model::IGlobalProject* globalProject,
        domainGeometry3D::Project* geometryProject,
        domainBuildingStructure::BuildingStructureProject* buildingStructureProject,
        QObject* parent = nullptr);
    ~ResourcesProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    ResourcesModel* createModel() const;

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }
    domainBuildingStructure::BuildingStructureProject* buildingStructureProject() const
    {
        return m_buildingStructureProject;
    }

    /// The property database the resource values are read from; not owned.
    void setDatabase(domainDB::DataBaseModel* database) { m_database = database; }
    domainDB::DataBaseModel* database() const { return m_database; }

private:
    domainDB::DataBaseModel* m_database = nullptr;
    domainGeometry3D::Project* m_geometryProject;
    domainBuildingStructure::BuildingStructureProject* m_buildingStructureProject;
};

} // namespace domainResources
