// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/Console.h"

#include "basic/IProgressDelegate.h"

namespace domainBim {

Console::Console(basic::IProgressDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
{ }

void Console::log(const QString& msg)
{
    if (m_delegate)
        m_delegate->statusMessage(msg);
}

void Console::error(const QString& msg)
{
    if (m_delegate)
        m_delegate->error(msg);
}

void Console::append(const QString& msg)
{
    if (m_delegate)
        m_delegate->message(msg);
}

} // namespace domainBim
