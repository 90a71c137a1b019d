// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/projectScripts.h"

#include "model/project/timeLimitedScript.h"

#include <QCoreApplication>
#include <QScriptEngine>
#include <QScriptProgram>

namespace domainBim {

ScriptOutcome runProjectScript(QScriptEngine& engine, const QString& script, int timeLimit)
{
    ScriptOutcome outcome;
    const QScriptProgram program(script, QString(), 1);
    outcome.value = model::evaluateWithTimeLimit(engine, program, timeLimit, &outcome.timedOut);
    if (engine.hasUncaughtException()) {
        outcome.failed = true;
        outcome.line = engine.uncaughtExceptionLineNumber();
        outcome.value = engine.uncaughtException();
    }
    if (outcome.timedOut)
        outcome.failed = true;
    engine.clearExceptions();
    return outcome;
}

void setScriptGlobal(QScriptEngine& engine, const QString& name, const QScriptValue& value)
{
    QScriptValue global = engine.globalObject();
    global.setProperty(name, value, QScriptValue::KeepExistingFlags);
    engine.setGlobalObject(global);
}

QScriptValue scriptObject(QScriptEngine& engine, QObject* object)
{
    return engine.newQObject(object, QScriptEngine::QtOwnership);
}

QString exceptionLine(const ScriptOutcome& outcome, int timeLimit)
{
    if (outcome.timedOut)
        return QCoreApplication::translate("domainBim", "Script stopped after %1 ms")
            .arg(timeLimit);
    return QStringLiteral("Uncaught exception at line %1").arg(outcome.line);
}

QString objectFailureText(const QString& objectId, const ScriptOutcome& outcome, int timeLimit)
{
    return QStringLiteral("Object [%1]\n").arg(objectId) + exceptionLine(outcome, timeLimit)
        + QStringLiteral("\n") + QStringLiteral(": %1").arg(outcome.value.toString());
}

QString scriptsNotAllowedText()
{
    return QCoreApplication::translate(
        "domainBim", "The scripts of this project have not been allowed to run.");
}

} // namespace domainBim
