// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

#include <QSet>

class QXmlStreamWriter;

namespace model {
class IContainer;
class IObject;
class IdIndexMapper;
} // namespace model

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

    /// Writes the container as "container" ("ID" through the numbering, "name") with its
    /// sub-containers nested in child order; every written object goes into written.
    void writeXml(QXmlStreamWriter& writer, model::IContainer* container,
        const model::IdIndexMapper& ids, QSet<model::IObject*>& written) const;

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
