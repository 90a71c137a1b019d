// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/tools/ObjectSelector.h"

#include "domainBim/tools/toolXmlNames.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/project/Project.h"
#include "model/filters/filterMatching.h"
#include "model/objects/Element.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace domainBim {

ObjectSelector::ObjectSelector(domainGeometry3D::Project* project)
    : m_project(project)
    , m_propertyProvider(project)
{ }

ObjectSelector::~ObjectSelector() = default;

bool ObjectSelector::readXml(QXmlStreamReader& reader)
{
    readAttributes(reader);
    const QString toolName = elementName();
    bool allRead = true;
    RuleGroup group;
    bool inGroup = false;
    bool groupComplete = true;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == toolXml::ruleGroup) {
                group = RuleGroup();
                group.name = reader.attributes().value(toolXml::name).toString();
                inGroup = true;
                groupComplete = true;
            } else if (inGroup && reader.name() == toolXml::rule) {
                const auto attributes = reader.attributes();
                const QString name = attributes.value(toolXml::propertyName).toString();
                const QString type = attributes.value(toolXml::propertyDataType).toString();
                const QString pattern = attributes.value(toolXml::pattern).toString();
                if (name.isEmpty() || type.isEmpty() || pattern.isEmpty()) {
                    groupComplete = false;
                    continue;
                }
                ObjectRule rule;
                rule.pattern = model::FilterPattern(
                    pattern, model::PropertyTypeKey(name, model::dataTypeFromString(type)));
                group.rules.append(rule);
            }
        } else if (reader.isEndElement()) {
            if (inGroup && reader.name() == toolXml::ruleGroup) {
                inGroup = false;
                if (groupComplete)
                    m_ruleGroups.append(group);
                allRead = allRead && groupComplete;
            } else if (reader.name() == toolName) {
                break;
            }
        }
    }
    return allRead;
}

bool ObjectSelector::propertyText(
    model::Element* element, const QString& name, int dataType, QString& text) const
{
    if (!m_propertyProvider || !element)
        return false;
    bool inherited = false;
    model::IProperty* property
        = m_propertyProvider->property(element, name, dataType, true, &inherited);
    if (!property)
        return false;
    text = property->value().toString();
    return true;
}

ObjectSelector::Match ObjectSelector::matchRule(
    model::Element* element, const ObjectRule& rule) const
{
    const Match missing = rule.skip ? NotApplicable : NoMatch;
    const int dataType = rule.pattern.key.dataType();
    QString value;
    if (!propertyText(element, rule.pattern.key.name(), dataType, value))
        return missing;

    // References are expanded on a copy: the rule keeps its pattern for the next element.
    QString pattern = rule.pattern.pattern;
    static const QRegularExpression reference(QStringLiteral("\\[\\[(.*?)\\]\\]"));
    QSet<QString> names;
    auto it = reference.globalMatch(pattern);
    while (it.hasNext())
        names.insert(it.next().captured(1));
    const bool numeric = dataType == model::DataTypeDouble || dataType == model::DataTypeFloat;
    for (const QString& name : qAsConst(names)) {
        QString referred;
        if (!propertyText(element, name, dataType, referred))
            return missing;
        pattern.replace(QStringLiteral("[[%1]]").arg(name), numeric ? QString() : referred);
    }

    // Every word is compared as text, whatever the rule's data type.
    const model::FilterPattern expanded(
        pattern, model::PropertyTypeKey(rule.pattern.key.name(), model::DataTypeString));
    QStringList words;
    int kind = model::FilterPattern::KindText;
    const model::FilterItemList items = expanded.createFilterItems(words, kind);
    return model::matchesAnyStringFilter(value, items) ? Matches : NoMatch;
}

QSet<model::Element*> ObjectSelector::selectByRules() const
{
    QSet<model::Element*> selected;
    for (model::Element* element : m_elements) {
        if (!dynamic_cast<domainGeometry3D::GeometricElement*>(element))
            continue;
        for (const RuleGroup& group : m_ruleGroups) {
            if (group.rules.isEmpty())
                continue;
            bool all = true;
            for (const ObjectRule& rule : group.rules) {
                if (matchRule(element, rule) != Matches) {
                    all = false;
                    break;
                }
            }
            if (all) {
                selected.insert(element);
                break;
            }
        }
    }
    return selected;
}

QSet<model::Element*> ObjectSelector::candidates(bool useRules) const
{
    if (useRules)
        return selectByRules();
    return QSet<model::Element*>(m_elements.begin(), m_elements.end());
}

} // namespace domainBim
