// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainResources/ResourcesProject.h"

#include "domainResources/ResourcesModel.h"
#include "model/values/domains.h"

namespace domainResources {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainResources");
    texts.domainName = QStringLiteral("Resources");
    texts.itemName = QStringLiteral("Resource");
    texts.itemsName = QStringLiteral("Resources");
    texts.itemsNameDative = QStringLiteral("Resources");
    return texts;
}

} // namespace

ResourcesProject::ResourcesProject(model::IGlobalProject* globalProject,
    domainGeometry3D::Project* geometryProject,
    domainBuildingStructure::BuildingStructureProject* buildingStructureProject, QObject* parent)
    : model::SimpleProject(model::DomainRes, globalProject, QStringLiteral("Resources Project"),
        projectTexts(), parent)
    , m_geometryProject(geometryProject)
    , m_buildingStructureProject(buildingStructureProject)
{ }

ResourcesProject::~ResourcesProject() = default;

ResourcesModel* ResourcesProject::createModel() const { return new ResourcesModel(); }

} // namespace domainResources
