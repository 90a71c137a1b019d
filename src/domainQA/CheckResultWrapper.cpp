// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQA/CheckResultWrapper.h"

#include "domainQA/ObjectCheckResult.h"

namespace domainQA {

CheckResultWrapper::CheckResultWrapper(QObject* parent, ObjectCheckResult* result)
    : QObject(parent)
    , m_result(result)
{ }

void CheckResultWrapper::setCheckState(int state)
{
    if (m_result)
        m_result->setCheckState(state);
}

int CheckResultWrapper::getCheckState() const { return m_result ? m_result->checkState() : 0; }

void CheckResultWrapper::addMessage(const QString& text)
{
    if (m_result)
        m_result->addMessage(text, false);
}

void CheckResultWrapper::addErrorMessage(const QString& text)
{
    if (m_result)
        m_result->addMessage(text, true);
}

QString CheckResultWrapper::getLastMessageText() const
{
    return m_result && !m_result->messages().isEmpty() ? m_result->messages().last().text
                                                       : QString();
}

QVariantMap CheckResultWrapper::getLastMessage() const
{
    if (!m_result || m_result->messages().isEmpty())
        return QVariantMap();
    const ObjectCheckResult::Message& last = m_result->messages().last();
    return { { QStringLiteral("text"), last.text }, { QStringLiteral("error"), last.error } };
}

void CheckResultWrapper::removeLastMessage()
{
    if (m_result)
        m_result->removeLastMessage();
}

void CheckResultWrapper::clearErrorLog()
{
    if (m_result)
        m_result->clearErrorLog();
}

} // namespace domainQA
