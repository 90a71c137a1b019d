// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/timeLimitedScript.h"

#include <QScriptEngine>
#include <QScriptProgram>
#include <QTimer>

namespace model {

namespace {

/// How often a running script lets the event loop run, so that its time limit can fire.
constexpr int scriptEventInterval = 20;

} // namespace

QScriptValue evaluateWithTimeLimit(
    QScriptEngine& engine, const QScriptProgram& program, int milliseconds, bool* timedOut)
{
    bool stopped = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        stopped = true;
        engine.abortEvaluation();
    });
    const int previousInterval = engine.processEventsInterval();
    engine.setProcessEventsInterval(scriptEventInterval);
    limit.start(milliseconds);
    const QScriptValue value = engine.evaluate(program);
    limit.stop();
    engine.setProcessEventsInterval(previousInterval);
    if (timedOut)
        *timedOut = stopped;
    return value;
}

} // namespace model
