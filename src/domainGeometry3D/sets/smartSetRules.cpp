// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/smartSetRules.h"

#include "domainGeometry3D/sets/ruleListNames.h"
#include "model/values/dataTypes.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace domainGeometry3D {

QString RuleContainer::typeName() const { return QStringLiteral("RuleContainer"); }

QString RuleContainer::description() const
{
    return QCoreApplication::translate("RuleContainer", "Linked Container: %1").arg(containerId);
}

void RuleContainer::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(ruleItemElement);
    writer.writeAttribute(ruleTypeAttribute, ruleTypeContainer);
    writer.writeAttribute(ruleContainerIdAttribute, containerId);
    writer.writeEndElement();
}

QString RulePropertyList::typeName() const { return QStringLiteral("RulePropertyList"); }

QString RulePropertyList::description() const
{
    QString text = QCoreApplication::translate("RulePropertyList", "Property List: ");
    for (const model::PropertyTypeKey& key : properties)
        text += key.name() + QLatin1Char(';');
    if (!properties.isEmpty())
        text.chop(1);
    return text;
}

void RulePropertyList::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(ruleItemElement);
    writer.writeAttribute(ruleTypeAttribute, ruleTypePropertyList);
    for (const model::PropertyTypeKey& key : properties) {
        writer.writeStartElement(rulePropertyElement);
        writer.writeAttribute(rulePropertyNameAttribute, key.name());
        writer.writeAttribute(rulePropertyTypeAttribute, model::dataTypeToString(key.dataType()));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

QString RuleFilter::typeName() const { return QStringLiteral("RuleFilter"); }

QString RuleFilter::description() const
{
    QString text = QCoreApplication::translate("RuleFilter", "Filter Rule: ");
    for (const model::FilterPattern& filter : filters)
        text += QLatin1Char('[') + filter.key.name() + QStringLiteral(" '") + filter.pattern
            + QStringLiteral("'];");
    if (!filters.isEmpty())
        text.chop(1);
    return text;
}

void RuleFilter::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(ruleItemElement);
    writer.writeAttribute(ruleTypeAttribute, ruleTypeFilter);
    for (const model::FilterPattern& filter : filters) {
        writer.writeStartElement(ruleFilterElement);
        writer.writeAttribute(ruleFilterNameAttribute, filter.key.name());
        writer.writeAttribute(
            ruleFilterTypeAttribute, model::dataTypeToString(filter.key.dataType()));
        writer.writeAttribute(ruleFilterPatternAttribute, filter.pattern);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

} // namespace domainGeometry3D
