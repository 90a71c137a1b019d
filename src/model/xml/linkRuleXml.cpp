// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/xml/linkRuleXml.h"

#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"
#include "model/values/dataTypes.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/xmlReading.h"

#include "basic/strings.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace model {

void writeLinkRule(QXmlStreamWriter& writer, const LinkRule& rule)
{
    writer.writeEmptyElement(xml::linkRule);
    writer.writeAttribute(xml::id, rule.id());
    writer.writeAttribute(xml::name, rule.name());
    writer.writeAttribute(xml::active, basic::boolToString(rule.isActive()));
    writer.writeAttribute(xml::rightPropertyName, rule.propertyRight().name());
    writer.writeAttribute(
        xml::rightPropertyType, dataTypeToString(rule.propertyRight().dataType()));
    writer.writeAttribute(xml::leftPropertyName, rule.propertyLeft().name());
    writer.writeAttribute(xml::leftPropertyType, dataTypeToString(rule.propertyLeft().dataType()));
}

void writeLinkRuleModel(QXmlStreamWriter& writer, const LinkRuleModel& rules)
{
    writer.writeStartElement(xml::linkRuleModel);
    writer.writeStartElement(xml::linkRuleList);
    for (const LinkRule* rule : rules.rules())
        writeLinkRule(writer, *rule);
    writer.writeEndElement();
    writer.writeStartElement(xml::linkRuleMap);
    const auto& assignments = rules.assignments();
    for (auto it = assignments.constBegin(); it != assignments.constEnd(); ++it) {
        if (!it.key() || !it.value())
            continue;
        writer.writeEmptyElement(xml::linkRuleMapItem);
        writer.writeAttribute(xml::keyAttribute, it.key()->id());
        writer.writeAttribute(xml::valueAttribute, it.value()->id());
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

void readLinkRuleModel(QXmlStreamReader& reader, IProject& project, LinkRuleModel& rules)
{
    while (!isEndOf(reader, xml::linkRuleModel)) {
        reader.readNext();
        if (reader.atEnd())
            return;
        if (isStartOf(reader, xml::linkRuleList)) {
            readXmlItems(reader, xml::linkRuleList, xml::linkRule, [&] {
                auto rule = std::make_unique<LinkRule>(
                    project.domainType(), xmlAttribute(reader, xml::id));
                rule->setName(xmlAttribute(reader, xml::name));
                rule->setActive(basic::toBool(xmlAttribute(reader, xml::active)));
                rule->setPropertyRight(PropertyTypeKey(xmlAttribute(reader, xml::rightPropertyName),
                    dataTypeFromString(xmlAttribute(reader, xml::rightPropertyType))));
                rule->setPropertyLeft(PropertyTypeKey(xmlAttribute(reader, xml::leftPropertyName),
                    dataTypeFromString(xmlAttribute(reader, xml::leftPropertyType))));
                rules.addRule(std::move(rule));
            });
        } else if (isStartOf(reader, xml::linkRuleMap)) {
            readXmlItems(reader, xml::linkRuleMap, xml::linkRuleMapItem, [&] {
                Element* element = project.findElement(xmlAttribute(reader, xml::keyAttribute));
                LinkRule* rule = rules.ruleById(xmlAttribute(reader, xml::valueAttribute));
                if (element && rule)
                    rules.setRuleOfElement(element, rule, false);
            });
        }
    }
}

} // namespace model
