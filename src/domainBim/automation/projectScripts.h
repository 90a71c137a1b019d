// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScriptValue>
#include <QString>

class QObject;
class QScriptEngine;

// Running the scripts that come with a project (automation rules, clash and check result
// scripts): each run is time-limited like the project's formulas, and its outcome is reported
// in one form everywhere.
namespace domainBim {

/// How long one project script may run before it is stopped, in milliseconds.
constexpr int projectScriptTimeLimit = 2000;

/// What one evaluation gave.
struct ScriptOutcome
{
    QScriptValue value;
    /// The script threw (or was stopped); line is where.
    bool failed = false;
    int line = 0;
    bool timedOut = false;
};

/// Evaluates the script (no file name, first line 1) with the time limit and clears the
/// engine's exception afterwards.
ScriptOutcome runProjectScript(QScriptEngine& engine, const QString& script, int timeLimit);

/// Sets a global of the engine, keeping the flags of an existing property of that name.
void setScriptGlobal(QScriptEngine& engine, const QString& name, const QScriptValue& value);
/// A script object for the QObject; the caller keeps it.
QScriptValue scriptObject(QScriptEngine& engine, QObject* object);

/// "Uncaught exception at line <line>" (or the time-limit text), for failure reports.
QString exceptionLine(const ScriptOutcome& outcome, int timeLimit);
/// "Object [<id>]\n", the exception line, "\n: <value>": what a failed per-object run reports.
QString objectFailureText(const QString& objectId, const ScriptOutcome& outcome, int timeLimit);
/// The line of the project's refusal to run scripts it was not allowed to.
QString scriptsNotAllowedText();

} // namespace domainBim
