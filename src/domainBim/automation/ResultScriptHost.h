// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "domainBim/automation/ConsoleEngine.h"
#include "domainBim/automation/projectScripts.h"

#include <QList>
#include <QPair>
#include <QScriptValue>
#include <QString>

#include <memory>

class QObject;
class QScriptEngine;

namespace basic {
class ErrorCode;
}

namespace domainBim {

class AutomationAPI;
class BimProject;

/// The common part of the objects that run the scripts attached to clash and check runs on
/// their results: one engine per host (made on the first run, with "console" bound to this
/// host's sink), so that globals a script defines stay for the next run; an automation API
/// object on the project as orvaneAPI. Scripts come with the project file, so they run only
/// once the project's scripts were allowed, and each run is time-limited. GUI thread only.
class ResultScriptHost : public basic::IProgressDelegate
{
public:
    /// The project is not owned.
    explicit ResultScriptHost(BimProject* project);
    ~ResultScriptHost() override;

    BimProject* project() const { return m_project; }
    AutomationAPI* scriptApi() const { return m_scriptApi.get(); }
    /// The engine, made with its console on the first call.
    QScriptEngine* scriptEngine();
    int scriptTimeLimit() const { return m_scriptTimeLimit; }
    void setScriptTimeLimit(int milliseconds) { m_scriptTimeLimit = milliseconds; }

protected:
    /// A global of one run: a name and the object standing for it (owned by the run; null
    /// gives the number 0).
    using RunGlobal = QPair<QString, QObject*>;

    /// Makes the sink current, refuses (code -1, error line) when the project's scripts are not
    /// allowed, else sets orvaneAPI and the globals, runs the script and deletes the globals'
    /// objects. A failed run gives code -1 and the error line "Object [<item ID>]...", which
    /// becomes the result's message too with messageOnFailure; a successful one code 1. True
    /// when the script ran and succeeded.
    bool runScript(const QString& script, basic::IProgress* sink, QList<RunGlobal> globals,
        const QString& itemId, bool messageOnFailure, basic::ErrorCode& result,
        ScriptOutcome& outcome);
    /// "Result [<value>]".
    static QString successText(const ScriptOutcome& outcome);

private:
    BimProject* m_project;
    std::unique_ptr<AutomationAPI> m_scriptApi;
    int m_scriptTimeLimit = projectScriptTimeLimit;
    // Declared last so that it goes first: its script objects refer to the API object.
    ConsoleEngine m_engine;
};

} // namespace domainBim
