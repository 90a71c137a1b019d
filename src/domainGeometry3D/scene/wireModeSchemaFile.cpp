// SPDX-License-Identifier: GPL-3.0-or-later
// The ".wms.xml" file of the wire-mode schema list: its writer and reader.
#include "domainGeometry3D/scene/WireModeSchemaModel.h"

#include "basic/files.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/scene/schemeFileNames.h"
#include "domainGeometry3D/sets/idIndexFillers.h"
#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/project/IProject.h"
#include "model/xml/repositoryXml.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace domainGeometry3D {

basic::ErrorCode WireModeSchemaModel::saveWireModeSchemas(const QString& path) const
{
    const basic::ErrorCode written = basic::writeXmlFileSafely(
        path, [this](QXmlStreamWriter& writer) { writeWireModeSchemas(writer); });
    if (written.code < 0)
        return basic::ErrorCode(-1, tr("Could not open file [%1]").arg(path));
    return written;
}

void WireModeSchemaModel::writeWireModeSchemas(QXmlStreamWriter& writer) const
{
    // The element lists are taken once, so the numbers follow the order they are written in.
    std::vector<QList<GeometricElement*>> elementLists;
    model::IdIndexMapper mapper;
    for (const auto& written : m_schemas) {
        mapper.indexOf(written->id);
        elementLists.push_back(written->elementList());
        for (const GeometricElement* element : elementLists.back())
            mapper.indexOf(element->id());
    }

    writer.writeStartElement(wireModeRootElement);
    writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
    basic::writeSavedStamp(writer);
    model::writeIdMapping(writer, mapper);
    writer.writeStartElement(wireModeListElement);
    for (std::size_t i = 0; i < m_schemas.size(); ++i) {
        const WireModeSchema& written = *m_schemas[i];
        writer.writeStartElement(wireModeSchemaElement);
        writer.writeAttribute(wireModeIdAttribute, mapper.indexText(written.id));
        writer.writeAttribute(wireModeNameAttribute, written.name);
        QStringList numbers;
        for (const GeometricElement* element : elementLists[i])
            numbers << mapper.indexText(element->id());
        writer.writeTextElement(wireModeElementsElement, numbers.join(QLatin1Char(' ')));
        basic::writeXmlTextElement(writer, wireModeCommentElement, written.comment);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

basic::ErrorCode WireModeSchemaModel::readWireModeSchemas(
    model::IProject& project, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return basic::ErrorCode(-1, tr("Could not open file [%1]").arg(path));
    QXmlStreamReader reader(&file);
    readWireModeSchemas(project, reader);
    return basic::ErrorCode(1, QString());
}

void WireModeSchemaModel::readWireModeSchemas(model::IProject& project, QXmlStreamReader& reader)
{
    model::IdReplacementMap ids;
    const auto endOf = [&reader](const QString& name) {
        return reader.atEnd() || (reader.isEndElement() && reader.name() == name);
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == schemeIdMappingElement) {
            int mapped = 0;
            model::readIdMapping(reader, ids, &mapped);
            continue;
        }
        if (reader.name() != wireModeSchemaElement)
            continue;
        auto read = std::make_unique<WireModeSchema>();
        read->id
            = model::mappedIdOrSelf(ids, reader.attributes().value(wireModeIdAttribute).toString());
        read->name = reader.attributes().value(wireModeNameAttribute).toString();
        while (!endOf(wireModeSchemaElement)) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == wireModeElementsElement) {
                while (!endOf(wireModeElementsElement)) {
                    reader.readNext();
                    if (!reader.isCharacters())
                        continue;
                    for (const QString& part : reader.text().toString().split(QLatin1Char(' '))) {
                        model::Element* element
                            = project.findElement(model::mappedIdOrSelf(ids, part));
                        if (auto* geometric = dynamic_cast<GeometricElement*>(element))
                            read->addElement(geometric);
                    }
                }
            } else if (reader.name() == wireModeCommentElement) {
                while (!endOf(wireModeCommentElement)) {
                    reader.readNext();
                    if (reader.isCharacters())
                        read->comment = reader.text().toString();
                }
            }
        }
        m_schemas.push_back(std::move(read));
    }
    resetModel();
}

} // namespace domainGeometry3D
