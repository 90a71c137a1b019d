// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBuildingStructure/BuildingStructureElement.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "model/objects/IdIndexMapper.h"
#include "model/values/domains.h"

#include <QXmlStreamWriter>

namespace domainBuildingStructure {

BuildingStructureElement::BuildingStructureElement(
    model::IContainer* parent, const QString& id, const QString& name, int type)
    : model::Container(parent, id, name)
    , m_type(type)
{ }

int BuildingStructureElement::domainType() const { return model::DomainBuilding; }

void BuildingStructureElement::writeXml(QXmlStreamWriter& writer, const QString& tag,
    const BuildingStructureElement& element, const model::IdIndexMapper& ids,
    QSet<const model::IObject*>& written)
{
    writer.writeStartElement(tag);
    writer.writeAttribute(QStringLiteral("ID"), ids.indexText(element.id()));
    writer.writeAttribute(QStringLiteral("name"), element.name());
    writer.writeAttribute(QStringLiteral("pre"), element.predecessor());
    writer.writeAttribute(QStringLiteral("cmt"), element.comment());
    writer.writeAttribute(QStringLiteral("takt"), element.takt());
    written.insert(&element);
    for (int i = 0; i < element.count(); ++i) {
        if (auto* child = dynamic_cast<const BuildingStructureElement*>(element.childAt(i)))
            writeXml(writer, tag, *child, ids, written);
    }
    writer.writeEndElement();
}

void BuildingStructureElement::setAlignment(const domainGeometry3D::ObjectAlignment& alignment)
{
    m_alignmentGeometry = alignment.writeGeometry();
}

void BuildingStructureElement::setPoint(const geometry3D::Point& position)
{
    m_point = position;
    m_hasPoint = true;
}

} // namespace domainBuildingStructure
