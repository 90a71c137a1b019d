// SPDX-License-Identifier: GPL-3.0-or-later
// The type-mapping file: which IFC entity type an element is written as, by the value of one of
// its properties.
#include "datamodelIFC/writer/IfcEngineWriter.h"

#include "model/values/dataTypes.h"

#include <QFile>
#include <QXmlStreamReader>

namespace datamodelIFC {

namespace {

const QLatin1String keySeparator("##");
// The file's element and attribute names.
const QLatin1String mappingElement("mapping");
const QLatin1String mapElement("map");
const QLatin1String propKeyAttribute("propKey");
const QLatin1String patternAttribute("pattern");
const QLatin1String ifcTypeAttribute("ifcType");

/// The property key of a "propKey" text: the name before the last "##" and the data type named
/// after it (0 for an unknown name; an empty text gives an empty name and -1).
model::PropertyTypeKey propertyKeyFromText(const QString& text)
{
    if (text.isEmpty())
        return model::PropertyTypeKey(QString(), -1);
    const int separator = text.lastIndexOf(keySeparator);
    QString name = separator < 0 ? text : text.left(separator);
    name.remove(QChar(0x1A));
    const int dataType
        = separator < 0 ? 0 : model::dataTypeFromString(text.mid(separator + keySeparator.size()));
    return model::PropertyTypeKey(name, dataType);
}

} // namespace

bool IfcEngineWriter::readTypeMapping(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != mappingElement)
            continue;
        // Every map inside this mapping element, at any depth, until its end tag.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                --depth;
            } else if (xml.isStartElement()) {
                ++depth;
                if (xml.name() == mapElement) {
                    const QXmlStreamAttributes attributes = xml.attributes();
                    TypeMapping mapping;
                    mapping.pattern
                        = model::FilterPattern(attributes.value(patternAttribute).toString(),
                            propertyKeyFromText(attributes.value(propKeyAttribute).toString()));
                    mapping.ifcType = attributes.value(ifcTypeAttribute).toString();
                    typeMappingRules.append(mapping);
                }
            }
        }
    }
    file.close();
    if (xml.hasError()) {
        message(tr("Parsing error: %1").arg(xml.errorString()));
        return false;
    }
    return true;
}

} // namespace datamodelIFC
