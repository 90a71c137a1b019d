// SPDX-License-Identifier: GPL-3.0-or-later
// The ".cs.xml" file of the colour-scheme list: its reader and writer.
#include "domainGeometry3D/scene/ColorSchemeModel.h"

#include "basic/files.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/schemeFileNames.h"
#include "domainGeometry3D/sets/idIndexFillers.h"
#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/xml/repositoryXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace domainGeometry3D {

int ColorSchemeModel::readColorSchemes(QXmlStreamReader& reader, basic::ErrorCode& result)
{
    for (ColorScheme* owned : qAsConst(m_schemes))
        destroyScheme(owned);
    m_schemes.clear();
    const int count = readMaterialMappingList(reader, result);
    setModified(false);
    return count;
}

int ColorSchemeModel::readMaterialMappingList(QXmlStreamReader& reader, basic::ErrorCode& result)
{
    result.clear();
    model::IdReplacementMap ids;
    int count = 0;
    while (!(reader.isEndElement() && reader.name() == colorSchemeRootElement)) {
        reader.readNext();
        if (reader.atEnd()) {
            result.code = -7;
            resetModel();
            return count;
        }
        if (!reader.isStartElement())
            continue;
        if (reader.name() == schemeIdMappingElement) {
            int mapped = 0;
            model::readIdMapping(reader, ids, &mapped);
            if (mapped < 0) {
                result.code = -2;
                result.setMessage(tr("Error while reading ID mapping."));
            }
        } else if (reader.name() == colorSchemeListElement) {
            basic::ErrorCode listResult;
            count = readSchemeList(reader, ids, listResult);
            if (count > 0)
                setModified(true);
            if (listResult.code < 0 || result.message().isEmpty()) {
                result.code = listResult.code;
                result.setMessage(listResult.message());
            }
        }
    }
    if (result.code == 0)
        result.code = 1;
    resetModel();
    return count;
}

int ColorSchemeModel::readSchemeList(
    QXmlStreamReader& reader, const model::IdReplacementMap& ids, basic::ErrorCode& result)
{
    result.clear();
    int schemes = 0;
    int skipped = 0;
    while (!(reader.isEndElement() && reader.name() == colorSchemeListElement)) {
        reader.readNext();
        if (reader.atEnd()) {
            result.code = -7;
            break;
        }
        if (!reader.isStartElement() || reader.name() != colorSchemeElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString name = basic::uniqueName(
            attributes.value(colorSchemeNameAttribute).toString(), schemeNames(), QLatin1Char('~'));
        const bool legend = basic::toBool(attributes.value(colorSchemeLegendAttribute).toString());
        m_schemes.append(new ColorScheme(name, legend));
        ColorScheme* read = m_schemes.last();
        ++schemes;
        while (!(reader.isEndElement() && reader.name() == colorSchemeElement) && !reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement() || reader.name() != materialMappingElement)
                continue;
            const QString materialId
                = reader.attributes().value(materialMappingMaterialAttribute).toString();
            Material* material
                = m_project ? m_project->materialModel().findMaterialById(materialId) : nullptr;
            if (!material) {
                ++skipped;
                continue;
            }
            auto mapping = std::make_unique<MaterialMapping>();
            mapping->material = material;
            reader.readNext();
            if (reader.isCharacters()) {
                const QStringList parts
                    = reader.text().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (const QString& part : parts) {
                    model::Element* element
                        = m_project->findElement(model::mappedIdOrSelf(ids, part));
                    if (auto* geometric = dynamic_cast<GeometricElement*>(element))
                        mapping->elements.insert(geometric);
                }
            }
            read->addMapping(std::move(mapping));
        }
    }
    if (result.code == 0)
        result.code = 1;
    if (skipped > 0) {
        QString message = result.message();
        if (!message.isEmpty() && !message.endsWith(QLatin1Char('.')))
            message += QLatin1Char('.');
        if (!message.isEmpty())
            message += QLatin1Char(' ');
        message
            += tr("Skipped a total of %1 material mappings with missing materials.").arg(skipped);
        result.setMessage(message);
    }
    return schemes;
}

void ColorSchemeModel::writeMaterialMappingList(QXmlStreamWriter& writer) const
{
    QList<const MaterialMapping*> mappings;
    QList<QList<MaterialMapping*>> mappingsByScheme;
    for (const ColorScheme* written : m_schemes) {
        mappingsByScheme.append(written->mappingList());
        for (const MaterialMapping* mapping : mappingsByScheme.last())
            mappings.append(mapping);
    }
    model::IdIndexMapper mapper;
    collectMaterialMappingIds(mappings, mapper);

    writer.writeStartElement(colorSchemeRootElement);
    writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
    basic::writeSavedStamp(writer);
    model::writeIdMapping(writer, mapper);
    writer.writeStartElement(colorSchemeListElement);
    for (int row = 0; row < m_schemes.size(); ++row) {
        const ColorScheme* written = m_schemes.at(row);
        writer.writeStartElement(colorSchemeElement);
        writer.writeAttribute(colorSchemeNameAttribute, written->name());
        writer.writeAttribute(
            colorSchemeLegendAttribute, basic::boolToString(written->showLegend()));
        for (const MaterialMapping* mapping : mappingsByScheme.at(row)) {
            writer.writeStartElement(materialMappingElement);
            writer.writeAttribute(materialMappingMaterialAttribute,
                mapping->material ? mapping->material->id() : QString());
            QStringList numbers;
            for (const GeometricElement* element : mapping->elements)
                numbers << mapper.indexText(element->id());
            writer.writeCharacters(numbers.join(QLatin1Char(' ')));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

basic::ErrorCode ColorSchemeModel::saveColorSchemes(const QString& path)
{
    const basic::ErrorCode written = basic::writeXmlFileSafely(
        path, [this](QXmlStreamWriter& writer) { writeMaterialMappingList(writer); });
    if (written.code < 0)
        return basic::ErrorCode(-1, tr("Could not open file [%1]").arg(path));
    setModified(false);
    return written;
}

} // namespace domainGeometry3D
