// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/ConsoleEngine.h"

#include "domainBim/automation/Console.h"
#include "domainBim/automation/projectScripts.h"

#include <QScriptEngine>

namespace domainBim {

ConsoleEngine::ConsoleEngine(basic::IProgressDelegate* delegate)
    : m_delegate(delegate)
{ }

ConsoleEngine::~ConsoleEngine() = default;

QScriptEngine* ConsoleEngine::engine()
{
    if (!m_engine) {
        m_engine = std::make_unique<QScriptEngine>();
        m_console = std::make_unique<Console>(m_delegate);
        setScriptGlobal(
            *m_engine, QStringLiteral("console"), scriptObject(*m_engine, m_console.get()));
    }
    return m_engine.get();
}

} // namespace domainBim
