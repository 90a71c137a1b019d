// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBuildingStructure/BuildingStructureProject.h"

#include "basic/identifiers.h"
#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureModel.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/values/domains.h"

#include <QXmlStreamWriter>

namespace domainBuildingStructure {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainBuildingStructure");
    texts.domainName = QStringLiteral("Building Structure");
    texts.itemName = QStringLiteral("Structure Element");
    texts.itemsName = QStringLiteral("Structure Elements");
    texts.itemsNameDative = QStringLiteral("Structure Elements");
    return texts;
}

} // namespace

BuildingStructureProject::BuildingStructureProject(model::IGlobalProject* globalProject,
    domainGeometry3D::Project* geometryProject, QObject* parent)
    : model::SimpleProject(model::DomainBuilding, globalProject,
        QStringLiteral("Building Structure Project"), projectTexts(), parent)
    , m_geometryProject(geometryProject)
    , m_secondLinkSet(std::make_unique<model::ObjectToObjectSet>())
{ }

BuildingStructureProject::~BuildingStructureProject() = default;

BuildingStructureModel* BuildingStructureProject::createModel() const
{
    return new BuildingStructureModel();
}

BuildingStructureElement* BuildingStructureProject::createElement(
    int type, BuildingStructureElement* parent, const QString& id, const QString& name)
{
    if (!parent)
        return nullptr;
    model::IModel* holder = nullptr;
    for (model::IModel* candidate : models()) {
        if (candidate->repository().findElement(parent->id()) == parent) {
            holder = candidate;
            break;
        }
    }
    if (!holder)
        return nullptr;
    startHierarchyReset();
    auto* element = new BuildingStructureElement(
        parent, id.isEmpty() ? basic::createUuidString() : id, name, type);
    holder->repository().addElement(element);
    holder->metaData().markUpdated();
    finishHierarchyReset();
    return element;
}

void BuildingStructureProject::writeLinkSection(
    int& code, QXmlStreamWriter& writer, const BuildingStructureProject& project)
{
    Q_UNUSED(project)
    writer.writeStartElement(QStringLiteral("linkSection"));
    writer.writeEndElement();
    code = 1;
}

} // namespace domainBuildingStructure
