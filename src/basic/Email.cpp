// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Email.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>

namespace basic {

void Email::setMessage(const QString& to, const QString& subject, const QString& body)
{
    m_to = to;
    m_subject = subject;
    m_body = body;
}

void Email::setProgram(const QString& program) { m_program = program; }

void Email::setArguments(const QStringList& argumentTemplates) { m_arguments = argumentTemplates; }

QStringList Email::expandedArguments(const QString& attachmentPath) const
{
    const QString date = QDateTime::currentDateTime().toString(Qt::ISODate);
    QStringList result;
    result.reserve(m_arguments.size());
    for (QString argument : m_arguments) {
        argument.replace(QLatin1String("$TMPFILE"), attachmentPath);
        argument.replace(QLatin1String("$TO"), m_to);
        argument.replace(QLatin1String("$SUBJECT"), m_subject);
        argument.replace(QLatin1String("$BODY"), m_body);
        argument.replace(QLatin1String("$DATE"), date);
        result.append(argument);
    }
    return result;
}

void Email::send(const QString& attachmentPath, int& result) const
{
    result = 0;
    if (!attachmentPath.isEmpty() && !QFileInfo::exists(attachmentPath)) {
        result = -2;
        return;
    }
    result = QProcess::startDetached(m_program, expandedArguments(attachmentPath)) ? 1 : -1;
}

} // namespace basic
