// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/ResultScriptHost.h"

#include "basic/ErrorCode.h"
#include "domainBim/automation/AutomationAPI.h"
#include "domainBim/project/BimProject.h"

#include <QScriptEngine>

namespace domainBim {

ResultScriptHost::ResultScriptHost(BimProject* project)
    : m_project(project)
    , m_scriptApi(std::make_unique<AutomationAPI>(project, false))
    , m_engine(this)
{ }

ResultScriptHost::~ResultScriptHost() = default;

QScriptEngine* ResultScriptHost::scriptEngine() { return m_engine.engine(); }

bool ResultScriptHost::runScript(const QString& script, basic::IProgress* sink,
    QList<RunGlobal> globals, const QString& itemId, bool messageOnFailure,
    basic::ErrorCode& result, ScriptOutcome& outcome)
{
    // The clash run passes no sink for each of its results: the stack only grows for a change.
    if (sink != progress())
        pushProgress(sink);
    if (!m_project || !m_project->scriptsAllowed()) {
        for (const RunGlobal& global : qAsConst(globals))
            delete global.second;
        result.code = -1;
        result.setMessage(scriptsNotAllowedText());
        error(scriptsNotAllowedText());
        return false;
    }

    QScriptEngine& engine = *scriptEngine();
    setScriptGlobal(engine, QStringLiteral("orvaneAPI"), scriptObject(engine, m_scriptApi.get()));
    for (const RunGlobal& global : qAsConst(globals))
        setScriptGlobal(engine, global.first,
            global.second ? scriptObject(engine, global.second) : QScriptValue(0));
    outcome = runProjectScript(engine, script, m_scriptTimeLimit);
    for (const RunGlobal& global : qAsConst(globals))
        delete global.second;

    if (outcome.failed) {
        const QString text = objectFailureText(itemId, outcome, m_scriptTimeLimit);
        result.code = -1;
        if (messageOnFailure)
            result.setMessage(text);
        error(text);
        return false;
    }
    result.code = 1;
    return true;
}

QString ResultScriptHost::successText(const ScriptOutcome& outcome)
{
    return QStringLiteral("Result [%1]").arg(outcome.value.toString());
}

} // namespace domainBim
