// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/activityLinkRules.h"

#include "basic/IProgress.h"
#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/project/IProject.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

namespace orvaneCore {

namespace {

bool isTrue(const QStringRef& text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}

} // namespace

int readActivityLinkRules(const QString& path, model::IProject* activities, basic::IProgress* log)
{
    if (!activities || !activities->linkRuleModel())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    if (log)
        log->message(QCoreApplication::translate("orvaneCore::NavigatorProject",
            "Reading Link Rules (Activities) from [%1] ...")
                         .arg(path));
    model::LinkRuleModel& rules = *activities->linkRuleModel();
    int count = 0;
    QXmlStreamReader reader(&file);
    bool inRuleList = false;
    bool inRuleMap = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("lrList"))
                inRuleList = false;
            else if (reader.name() == QLatin1String("lrMap"))
                inRuleMap = false;
        }
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("lrList")) {
            inRuleList = true;
        } else if (reader.name() == QLatin1String("lrMap")) {
            inRuleMap = true;
        } else if (inRuleList && reader.name() == QLatin1String("lr")) {
            const QXmlStreamAttributes a = reader.attributes();
            auto rule = std::make_unique<model::LinkRule>(
                model::DomainActivities, a.value(QStringLiteral("ID")).toString());
            rule->setName(a.value(QStringLiteral("name")).toString());
            rule->setActive(isTrue(a.value(QStringLiteral("active"))));
            rule->setPropertyRight(model::PropertyTypeKey(a.value(QStringLiteral("cadPName")).toString(),
                model::dataTypeFromString(a.value(QStringLiteral("cadPType")).toString())));
            rule->setPropertyLeft(model::PropertyTypeKey(a.value(QStringLiteral("taskPName")).toString(),
                model::dataTypeFromString(a.value(QStringLiteral("taskPType")).toString())));
            if (rules.addRule(std::move(rule)))
                ++count;
        } else if (inRuleMap && reader.name() == QLatin1String("lrMapItem")) {
            const QXmlStreamAttributes a = reader.attributes();
            model::Element* element = activities->findElement(a.value(QStringLiteral("k")).toString());
            model::LinkRule* rule = rules.ruleById(a.value(QStringLiteral("v")).toString());
            if (element && rule)
                rules.setRuleOfElement(element, rule, false);
        }
    }
    return count;
}

} // namespace orvaneCore
