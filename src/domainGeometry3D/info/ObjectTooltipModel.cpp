// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/info/ObjectTooltipModel.h"

#include "domainGeometry3D/info/infoXmlNames.h"

#include "basic/files.h"
#include "basic/variantMap.h"
#include "model/objects/Element.h"
#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/project/IProject.h"
#include "model/xml/repositoryXml.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace domainGeometry3D {

const QString ObjectTooltipModel::nameIdTemplateId = QStringLiteral("name_id");
const QString ObjectTooltipModel::volumeAreaTemplateId = QStringLiteral("vol_area");

ObjectTooltipModel::ObjectTooltipModel(QObject* parent)
    : model::ObjectInfoModel(parent)
{
    addBuiltInTemplates();
}

ObjectTooltipModel::~ObjectTooltipModel() = default;

void ObjectTooltipModel::addBuiltInTemplates()
{
    model::ObjectInfoItem nameId(nameIdTemplateId);
    nameId.name = tr("Name, ID");
    nameId.htmlTemplate = QStringLiteral("<b>[[vqName##xs:string]]</b><br>[[vqID##xs:ID]]");
    nameId.styleSheet = QStringLiteral("padding: 5px; border: 1px solid #aaaaaa;");
    appendItem(nameId);

    model::ObjectInfoItem volumeArea(volumeAreaTemplateId);
    volumeArea.name = tr("Volume, Area, ...");
    const QList<QPair<QString, QString>> rows { { tr("Volume"), "cpVolume##xs:double" },
        { tr("Surface Area"), "cpSurfaceArea##xs:double" },
        { tr("Lateral Area"), "cpLateralArea##xs:double" },
        { tr("Top Area"), "cpTopArea##xs:double" }, { tr("Base Area"), "cpBaseArea##xs:double" } };
    QString html = QStringLiteral(
        "<b>[[vqName##xs:string]]</b><br>[[vqID##xs:ID]]<hr><table cellpadding=\"2\">");
    for (const auto& row : rows)
        html += QStringLiteral("<tr><td>%1</td><td><tt>[[%2]]</tt></td></tr>")
                    .arg(row.first, row.second);
    html += QStringLiteral("</table>");
    volumeArea.htmlTemplate = html;
    appendItem(volumeArea);
    setActiveIndex(0);
}

QString ObjectTooltipModel::templateIdAt(int index) const
{
    const QList<model::ObjectInfoItem> all = items();
    return index >= 0 && index < all.size() ? all.at(index).id : QString();
}

void ObjectTooltipModel::addObjectsToTooltip(
    const QList<model::Element*>& elements, int templateIndex)
{
    const QString id = templateIdAt(templateIndex);
    if (id.isEmpty())
        return;
    QSet<model::Element*>& set = m_assignments[id];
    for (model::Element* element : elements) {
        if (element)
            set.insert(element);
    }
}

void ObjectTooltipModel::removeObjectsFromTooltip(
    const QList<model::Element*>& elements, int templateIndex)
{
    const QString id = templateIdAt(templateIndex);
    auto it = m_assignments.find(id);
    if (id.isEmpty() || it == m_assignments.end())
        return;
    for (model::Element* element : elements)
        it->remove(element);
}

QList<model::Element*> ObjectTooltipModel::objectsOfCurrentTooltip() const
{
    const QString id = templateIdAt(activeIndex());
    const auto it = m_assignments.constFind(id);
    return id.isEmpty() || it == m_assignments.constEnd() ? QList<model::Element*>() : it->values();
}

void ObjectTooltipModel::removeObjectsFromAllTooltips(const QList<model::Element*>& elements)
{
    for (QSet<model::Element*>& set : m_assignments) {
        for (model::Element* element : elements)
            set.remove(element);
    }
}

void ObjectTooltipModel::removeObjectsFromAllTooltips(const QList<model::IObject*>& objects)
{
    QList<model::Element*> elements;
    for (model::IObject* object : objects) {
        if (auto* element = dynamic_cast<model::Element*>(object))
            elements << element;
    }
    removeObjectsFromAllTooltips(elements);
}

QSet<model::Element*> ObjectTooltipModel::elementsOfTemplate(const QString& templateId) const
{
    return m_assignments.value(templateId);
}

void ObjectTooltipModel::loadTooltipTemplates(const QDir& folder)
{
    loadItems(folder, infoXml::tooltipFilePart);
}

void ObjectTooltipModel::readTooltipAssignments(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader reader(&file);
    model::IdReplacementMap indexIds;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == infoXml::tooltipsRoot)
            break;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == infoXml::idMapping) {
            int result = 0;
            model::readIdMapping(reader, indexIds, &result);
        } else if (reader.name() == infoXml::tooltipElement) {
            const QString id = model::mappedIdOrSelf(
                indexIds, reader.attributes().value(infoXml::idAttribute).toString());
            QSet<model::Element*>& set = m_assignments[id];
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isEndElement() && reader.name() == infoXml::tooltipElement)
                    break;
                if (!reader.isStartElement() || reader.name() != infoXml::setElement)
                    continue;
                const QStringList parts = reader.readElementText().split(QLatin1Char(' '));
                for (const QString& part : parts) {
                    model::Element* element = project()
                        ? project()->findElement(model::mappedIdOrSelf(indexIds, part))
                        : nullptr;
                    if (element)
                        set.insert(element);
                }
            }
        }
    }
}

basic::ErrorCode ObjectTooltipModel::writeTooltipAssignments(const QString& fileName) const
{
    // Number the distinct elements of all sets in the order they are met.
    model::IdIndexMapper indices;
    for (const QSet<model::Element*>& set : m_assignments) {
        for (const model::Element* element : set)
            indices.indexOf(element->id());
    }
    return basic::writeXmlFileSafely(fileName, [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(infoXml::tooltipsRoot);
        writer.writeAttribute(infoXml::xsiAttribute, basic::xsiNamespace());
        model::writeIdMapping(writer, indices);
        for (auto it = m_assignments.constBegin(); it != m_assignments.constEnd(); ++it) {
            if (it->isEmpty())
                continue;
            QStringList numbers;
            for (const model::Element* element : *it)
                numbers << QString::number(indices.find(element->id()));
            writer.writeStartElement(infoXml::tooltipElement);
            writer.writeAttribute(infoXml::idAttribute, it.key());
            writer.writeTextElement(infoXml::setElement, numbers.join(QLatin1Char(' ')));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    });
}

void ObjectTooltipModel::clear()
{
    beginResetModelNested();
    model::ObjectInfoModel::clear();
    m_assignments.clear();
    addBuiltInTemplates();
    endResetModelNested();
}

} // namespace domainGeometry3D
