// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/ruleList.h"

#include "basic/strings.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/ruleListNames.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/values/dataTypes.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace domainGeometry3D {

namespace {

void writeGroupConfig(QXmlStreamWriter& writer, const GroupByPropertyListConfig& config)
{
    writer.writeStartElement(groupConfigElement);
    writer.writeAttribute(groupMaxItemsAttribute, QString::number(config.maxItems));
    writer.writeAttribute(groupPartsAttribute, basic::boolToString(config.considerParts));
    writer.writeAttribute(
        groupCompositePartsAttribute, basic::boolToString(config.considerCompositeParts));
    writer.writeAttribute(groupOpeningsAttribute, basic::boolToString(config.considerOpenings));
    writer.writeAttribute(groupIntervalAttribute, QString::number(config.intervalSize, 'f', 6));
    writer.writeEndElement();
}

void readGroupConfig(const QXmlStreamAttributes& attributes, GroupByPropertyListConfig& config)
{
    bool ok = false;
    if (attributes.hasAttribute(groupMaxItemsAttribute)) {
        const int maxItems = attributes.value(groupMaxItemsAttribute).toInt(&ok);
        if (ok)
            config.maxItems = maxItems;
    }
    if (attributes.hasAttribute(groupPartsAttribute))
        config.considerParts = basic::toBool(attributes.value(groupPartsAttribute).toString());
    if (attributes.hasAttribute(groupCompositePartsAttribute))
        config.considerCompositeParts
            = basic::toBool(attributes.value(groupCompositePartsAttribute).toString());
    if (attributes.hasAttribute(groupOpeningsAttribute))
        config.considerOpenings
            = basic::toBool(attributes.value(groupOpeningsAttribute).toString());
    if (attributes.hasAttribute(groupIntervalAttribute)) {
        const double interval = attributes.value(groupIntervalAttribute).toDouble(&ok);
        if (ok)
            config.intervalSize = interval;
    }
}

/// Reads the children of a "ruleItem" up to its end element; null for an unknown type.
std::unique_ptr<RuleBase> readRuleItem(QXmlStreamReader& reader)
{
    const QString type = reader.attributes().value(ruleTypeAttribute).toString();
    std::unique_ptr<RuleBase> rule;
    RulePropertyList* propertyList = nullptr;
    RuleFilter* filter = nullptr;
    if (type == ruleTypeContainer) {
        auto container = std::make_unique<RuleContainer>();
        container->containerId = reader.attributes().value(ruleContainerIdAttribute).toString();
        rule = std::move(container);
    } else if (type == ruleTypePropertyList) {
        auto list = std::make_unique<RulePropertyList>();
        propertyList = list.get();
        rule = std::move(list);
    } else if (type == ruleTypeFilter) {
        auto filters = std::make_unique<RuleFilter>();
        filter = filters.get();
        rule = std::move(filters);
    }
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == ruleItemElement)
            break;
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (propertyList && reader.name() == rulePropertyElement) {
            propertyList->properties.append(model::PropertyTypeKey(
                attributes.value(rulePropertyNameAttribute).toString(),
                model::dataTypeFromString(attributes.value(rulePropertyTypeAttribute).toString())));
        } else if (filter && reader.name() == ruleFilterElement) {
            const model::PropertyTypeKey key(attributes.value(ruleFilterNameAttribute).toString(),
                model::dataTypeFromString(attributes.value(ruleFilterTypeAttribute).toString()));
            filter->filters.append(model::FilterPattern(
                attributes.value(ruleFilterPatternAttribute).toString(), key, true));
        }
    }
    return rule;
}

} // namespace

void writeRuleList(QXmlStreamWriter& writer, const model::IdIndexMapper& mapper,
    const QList<SmartSetContainer*>& smartSets)
{
    writer.writeStartElement(ruleListElement);
    for (const SmartSetContainer* smartSet : smartSets) {
        writer.writeStartElement(ruleListSmartSetElement);
        writer.writeAttribute(ruleListIdAttribute, mapper.indexText(smartSet->id()));
        writeGroupConfig(writer, smartSet->groupConfig);
        for (const auto& rule : smartSet->rules())
            rule->writeXml(writer);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

void readRuleList(QXmlStreamReader& reader, const model::IdReplacementMap& ids,
    const QHash<QString, SmartSetContainer*>& smartSets)
{
    SmartSetContainer* current = nullptr;
    while (!reader.atEnd()) {
        if (reader.isEndElement() && reader.name() == ruleListElement)
            break;
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == ruleListSmartSetElement) {
                const QString id = model::mappedIdOrSelf(
                    ids, reader.attributes().value(ruleListIdAttribute).toString());
                current = smartSets.value(id, nullptr);
            } else if (name == groupConfigElement) {
                if (current)
                    readGroupConfig(reader.attributes(), current->groupConfig);
            } else if (name == ruleItemElement) {
                std::unique_ptr<RuleBase> rule = readRuleItem(reader);
                if (current)
                    current->appendRule(std::move(rule));
            }
        }
        reader.readNext();
    }
}

} // namespace domainGeometry3D
