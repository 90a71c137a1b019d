// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QScriptEngine;

namespace basic {
class IProgressDelegate;
}

namespace domainBim {

class Console;

/// A script engine made on first use with the global "console" bound to a host's progress
/// delegate (not owned); the engine, and with it every global a script defines, lives as long
/// as this object.
class ConsoleEngine
{
public:
    explicit ConsoleEngine(basic::IProgressDelegate* delegate);
    ~ConsoleEngine();

    QScriptEngine* engine();

private:
    basic::IProgressDelegate* m_delegate;
    std::unique_ptr<Console> m_console;
    // Declared last so that it goes first: its script objects refer to the console.
    std::unique_ptr<QScriptEngine> m_engine;
};

} // namespace domainBim
