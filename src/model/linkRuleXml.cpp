#include "model/linkRuleXml.h"

#include "model/Element.h"
#include "model/IProject.h"
#include "model/LinkRule.h"
#include "model/LinkRuleModel.h"
#include "model/dataTypes.h"
#include "model/modelXmlNames.h"

#include "basic/strings.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace model {

namespace {

QString attribute(const QXmlStreamReader& reader, const QString& name)
{
    return reader.attributes().value(name).toString();
}

bool isEndOf(const QXmlStreamReader& reader, const QString& name)
{
    return reader.isEndElement() && reader.qualifiedName() == name;
}

bool isStartOf(const QXmlStreamReader& reader, const QString& name)
{
    return reader.isStartElement() && reader.qualifiedName() == name;
}

/// Reads up to the end element of the section (or the end of the document), handing every start
/// element of the item name to read.
template <typename Read>
void readSection(QXmlStreamReader& reader, const QString& section, const QString& item, Read read)
{
    while (!isEndOf(reader, section)) {
        reader.readNext();
        if (reader.atEnd())
            return;
        if (isStartOf(reader, item))
            read();
    }
}

} // namespace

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
            readSection(reader, xml::linkRuleList, xml::linkRule, [&] {
                auto rule
                    = std::make_unique<LinkRule>(project.domainType(), attribute(reader, xml::id));
                rule->setName(attribute(reader, xml::name));
                rule->setActive(basic::toBool(attribute(reader, xml::active)));
                rule->setPropertyRight(PropertyTypeKey(attribute(reader, xml::rightPropertyName),
                    dataTypeFromString(attribute(reader, xml::rightPropertyType))));
                rule->setPropertyLeft(PropertyTypeKey(attribute(reader, xml::leftPropertyName),
                    dataTypeFromString(attribute(reader, xml::leftPropertyType))));
                rules.addRule(std::move(rule));
            });
        } else if (isStartOf(reader, xml::linkRuleMap)) {
            readSection(reader, xml::linkRuleMap, xml::linkRuleMapItem, [&] {
                Element* element = project.findElement(attribute(reader, xml::keyAttribute));
                LinkRule* rule = rules.ruleById(attribute(reader, xml::valueAttribute));
                if (element && rule)
                    rules.setRuleOfElement(element, rule, false);
            });
        }
    }
}

} // namespace model
