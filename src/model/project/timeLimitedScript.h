// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScriptValue>

class QScriptEngine;
class QScriptProgram;

namespace model {

/// Runs the program on the engine in the engine's current context and stops it with
/// QScriptEngine::abortEvaluation once it has run for the given milliseconds. While it runs the
/// engine lets the event loop turn now and then, which is what lets the limit fire. *timedOut
/// (when given) tells whether the limit stopped it; the engine's exception state is left as the
/// evaluation left it. GUI thread only.
QScriptValue evaluateWithTimeLimit(
    QScriptEngine& engine, const QScriptProgram& program, int milliseconds, bool* timedOut);

} // namespace model
