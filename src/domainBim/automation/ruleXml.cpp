// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/ruleXml.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainBim/automation/Rule.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QXmlStreamReader>

namespace domainBim {

namespace {

const QLatin1String scriptElement("src");
const QLatin1String setElement("list");
const QLatin1String forEachElement("foreach");
const QLatin1String nameAttribute("name");
const QLatin1String propertyNameAttribute("pName");
const QLatin1String propertyTypeAttribute("pType");
const QLatin1String patternAttribute("pattern");
const QLatin1String domainAttribute("domain");
const QLatin1String checkInhAttribute("checkInh");

bool attributeBool(const QXmlStreamAttributes& attributes, QLatin1String name, bool missing)
{
    if (!attributes.hasAttribute(name))
        return missing;
    const QString text = attributes.value(name).toString().trimmed();
    return text == QLatin1String("1")
        || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

model::PropertyTypeKey filterKey(const QXmlStreamAttributes& attributes)
{
    return model::PropertyTypeKey(attributes.value(propertyNameAttribute).toString(),
        model::dataTypeFromString(attributes.value(propertyTypeAttribute).toString()));
}

} // namespace

std::unique_ptr<Rule> readRule(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    std::unique_ptr<Rule> rule;
    if (reader.name() == scriptElement) {
        rule = std::make_unique<RuleScript>();
    } else if (reader.name() == setElement) {
        auto set = std::make_unique<RuleSet>();
        set->name = attributes.value(nameAttribute).toString();
        if (set->name.isEmpty())
            set->name = basic::createUuidString();
        if (!attributes.value(propertyNameAttribute).isEmpty()) {
            set->filter.key = filterKey(attributes);
            set->filter.pattern = attributes.value(patternAttribute).toString();
            set->filter.checkInh = true;
        }
        rule = std::move(set);
    } else if (reader.name() == forEachElement) {
        rule = std::make_unique<RuleForEach>();
        rule->filter.key = filterKey(attributes);
        rule->filter.pattern = attributes.value(patternAttribute).toString();
        rule->filter.checkInh = attributeBool(attributes, checkInhAttribute, true);
    } else {
        return nullptr;
    }
    rule->domains = model::domainTypesFromString(attributes.value(domainAttribute).toString());
    rule->script = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return rule;
}

} // namespace domainBim
