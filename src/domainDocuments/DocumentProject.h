// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

namespace domainGeometry3D {
class Project;
} // namespace domainGeometry3D

namespace domainBuildingStructure {
class BuildingStructureProject;
} // namespace domainBuildingStructure

namespace domainDocuments {

class DocumentModel;

/// The domain project of the documents domain: files and web documents linked to building objects.
/// GUI thread only.
class DocumentProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The further projects are not owned.
    DocumentProject(model::IGlobalProject* globalProject,
        domainGeometry3D::Project* geometryProject,
        domainBuildingStructure::BuildingStructureProject* buildingStructureProject,
        QObject* parent = nullptr);
    ~DocumentProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    DocumentModel* createModel() const;

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }
    domainBuildingStructure::BuildingStructureProject* buildingStructureProject() const
    {
        return m_buildingStructureProject;
    }

private:
    domainGeometry3D::Project* m_geometryProject;
    domainBuildingStructure::BuildingStructureProject* m_buildingStructureProject;
};

} // namespace domainDocuments
