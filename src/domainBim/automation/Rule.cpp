// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/Rule.h"

#include "basic/IProgress.h"
#include "domainBim/automation/AutomationAPI.h"
#include "domainBim/automation/AutomationBase.h"
#include "model/objects/Element.h"
#include "model/objects/ObjectWrapper.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProject.h"
#include "model/values/domains.h"

#include <QCoreApplication>
#include <QScriptEngine>

#include <algorithm>

namespace domainBim {

namespace {

constexpr double filterTolerance = 0.0001;

QString tr(const char* text) { return QCoreApplication::translate("domainBim::Rule", text); }

void tell(basic::IProgress* progress, const QString& line)
{
    if (progress)
        progress->message(line);
}

/// False, after saying so, when the rule has a script the project may not run.
bool mayRunScript(const Rule& rule, AutomationBase& host, basic::IProgress* progress)
{
    if (rule.script.trimmed().isEmpty() || host.scriptsAllowed())
        return true;
    tell(progress, QStringLiteral("ERROR: ") + scriptsNotAllowedText());
    return false;
}

} // namespace

Rule::~Rule() = default;

QList<model::IObject*> Rule::selectObjects(AutomationBase& host, int domain, int& result) const
{
    model::IGlobalProject* application = host.applicationProject();
    model::IProject* project = application ? application->firstDomainProject(domain) : nullptr;
    if (!project) {
        result = -1;
        return {};
    }
    QSet<model::Element*> all;
    project->collectAllElements(all);
    QSet<model::IContainerObject*> candidates;
    for (model::Element* element : qAsConst(all))
        candidates.insert(element);
    const QSet<model::IContainerObject*> passed = filter.key.name().isEmpty()
        ? candidates
        : model::Filter::filterElements(candidates, filter, project, filterTolerance);

    QList<model::IObject*> objects;
    for (model::IContainerObject* entry : passed) {
        if (model::IObject* object = entry->object())
            objects.append(object);
    }
    std::sort(objects.begin(), objects.end(),
        [](const model::IObject* a, const model::IObject* b) { return a->id() < b->id(); });
    return objects;
}

ScriptOutcome Rule::evaluateFor(
    QScriptEngine& engine, model::IObject* object, AutomationBase& host) const
{
    model::ObjectWrapper wrapper(nullptr, object);
    setScriptGlobal(engine, QStringLiteral("orvaneAPI"), scriptObject(engine, host.scriptApi()));
    setScriptGlobal(engine, QStringLiteral("orvaneThis"), scriptObject(engine, &wrapper));
    setScriptGlobal(engine, QStringLiteral("orvaneMap"), scriptObject(engine, host.mapObject()));
    return runProjectScript(engine, script, host.scriptTimeLimit());
}

void RuleScript::run(
    int& result, AutomationBase& host, ObjectLists* lists, basic::IProgress* progress)
{
    result = 0;
    tell(progress, tr("Run script ... "));
    if (!mayRunScript(*this, host, progress)) {
        result = -1;
        return;
    }
    QScriptEngine& engine = *host.scriptEngine();
    setScriptGlobal(engine, QStringLiteral("orvaneAPI"), scriptObject(engine, host.scriptApi()));
    setScriptGlobal(engine, QStringLiteral("orvaneList"), scriptObject(engine, lists));
    setScriptGlobal(engine, QStringLiteral("orvaneMap"), scriptObject(engine, host.mapObject()));
    const ScriptOutcome outcome = runProjectScript(engine, script, host.scriptTimeLimit());
    if (outcome.failed)
        tell(progress,
            exceptionLine(outcome, host.scriptTimeLimit()) + QStringLiteral("\n")
                + QStringLiteral("In script [%1]\n").arg(script)
                + QStringLiteral("Script value: %1").arg(outcome.value.toString()));
    else
        tell(progress, tr("Result [%1]").arg(outcome.value.toString()));
    result = 1;
}

void RuleSet::run(int& result, AutomationBase& host, ObjectLists* lists, basic::IProgress* progress)
{
    result = 0;
    if (!mayRunScript(*this, host, progress)) {
        result = -1;
        return;
    }
    QList<model::IObject*> list;
    const bool everything = script.trimmed().isEmpty();
    for (int domain : model::domainTypesOf(domains)) {
        const QList<model::IObject*> objects = selectObjects(host, domain, result);
        if (everything) {
            list.append(objects);
            continue;
        }
        QScriptEngine& engine = *host.scriptEngine();
        host.setProgress(0);
        for (model::IObject* object : objects) {
            if (evaluateObject(engine, object, host))
                list.append(object);
        }
        host.setProgress(1);
    }
    if (lists)
        lists->setList(name, list);
    if (result != -1)
        result = 1;
}

bool RuleSet::evaluateObject(
    QScriptEngine& engine, model::IObject* object, AutomationBase& host) const
{
    const ScriptOutcome outcome = evaluateFor(engine, object, host);
    if (outcome.failed) {
        host.message(objectFailureText(object->id(), outcome, host.scriptTimeLimit()));
        return false;
    }
    return outcome.value.isBool() && outcome.value.toBool();
}

void RuleForEach::run(
    int& result, AutomationBase& host, ObjectLists* lists, basic::IProgress* progress)
{
    Q_UNUSED(lists)
    result = 0;
    tell(progress, tr("Run foreach ... "));
    const QList<int> domainList = model::domainTypesOf(domains);
    if (domainList.isEmpty()) {
        tell(progress,
            tr("ERROR: Could not get list of domains for [%1].")
                .arg(model::domainTypesToString(domains)));
        result = -1;
        return;
    }
    if (!mayRunScript(*this, host, progress)) {
        result = -1;
        return;
    }
    for (int domain : domainList) {
        const QList<model::IObject*> objects = selectObjects(host, domain, result);
        QScriptEngine& engine = *host.scriptEngine();
        host.setProgress(0);
        for (int j = 0; j < objects.size(); ++j) {
            host.setProgress(double(j) / objects.size());
            evaluateObject(engine, objects.at(j), host, progress);
        }
        host.setProgress(1);
    }
    if (result == -1) {
        tell(progress, tr("ERROR."));
        return;
    }
    result = 1;
    tell(progress, tr("OK."));
}

void RuleForEach::evaluateObject(QScriptEngine& engine, model::IObject* object,
    AutomationBase& host, basic::IProgress* progress) const
{
    const ScriptOutcome outcome = evaluateFor(engine, object, host);
    if (!outcome.failed)
        return;
    tell(progress,
        QStringLiteral("Object [%1][%2] \n").arg(object->id(), object->name())
            + exceptionLine(outcome, host.scriptTimeLimit()) + QStringLiteral("\n")
            + QStringLiteral(": %1").arg(outcome.value.toString()));
}

} // namespace domainBim
