// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainDocuments/DocumentProject.h"

#include "domainDocuments/DocumentModel.h"
#include "model/objects/IContainer.h"
#include "model/objects/IObject.h"
#include "model/objects/IdIndexMapper.h"
#include "model/values/domains.h"

#include <QXmlStreamWriter>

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

void DocumentProject::writeXml(QXmlStreamWriter& writer, model::IContainer* container,
    const model::IdIndexMapper& ids, QSet<model::IObject*>& written) const
{
    model::IObject* object = container->object();
    writer.writeStartElement(QStringLiteral("container"));
    if (object) {
        writer.writeAttribute(QStringLiteral("ID"), ids.indexText(object->id()));
        writer.writeAttribute(QStringLiteral("name"), object->name());
        written.insert(object);
    }
    for (int i = 0; i < container->count(); ++i) {
        if (auto* child = dynamic_cast<model::IContainer*>(container->childAt(i)))
            writeXml(writer, child, ids, written);
    }
    writer.writeEndElement();
}

} // namespace domainDocuments
