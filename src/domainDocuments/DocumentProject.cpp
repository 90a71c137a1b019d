// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainDocuments/DocumentProject.h"

#include "domainDocuments/DocumentModel.h"
#include "model/values/domains.h"

namespace domainDocuments {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainDocuments");
    texts.domainName = QStringLiteral("Documents");
    texts.itemName = QStringLiteral("Document");
    texts.itemsName = QStringLiteral("Documents");
    texts.itemsNameDative = QStringLiteral("Documents");
    return texts;
}

} // namespace

DocumentProject::DocumentProject(model::IGlobalProject* globalProject,
    domainGeometry3D::Project* geometryProject,
    domainBuildingStructure::BuildingStructureProject* buildingStructureProject, QObject* parent)
    : model::SimpleProject(model::DomainDocuments, globalProject,
        QStringLiteral("Documents Project"), projectTexts(), parent)
    , m_geometryProject(geometryProject)
    , m_buildingStructureProject(buildingStructureProject)
{ }

DocumentProject::~DocumentProject() = default;

DocumentModel* DocumentProject::createModel() const { return new DocumentModel(); }

} // namespace domainDocuments
