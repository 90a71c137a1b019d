// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace basic {

/// Hands a message with an optional attachment to the mail program the user configured, by
/// starting it with argument templates whose placeholders ($TMPFILE, $TO, $SUBJECT, $BODY,
/// $DATE) are filled in.
class Email
{
public:
    Email() = default;
    virtual ~Email() = default;
    Email(const Email&) = default;
    Email& operator=(const Email&) = default;

    void setMessage(const QString& to, const QString& subject, const QString& body);
    void setProgram(const QString& program);
    void setArguments(const QStringList& argumentTemplates);

    QString subject() const { return m_subject; }
    QString to() const { return m_to; }
    QString body() const { return m_body; }
    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }

    /// The program's arguments with the placeholders replaced.
    QStringList expandedArguments(const QString& attachmentPath) const;
    /// Starts the mail program detached. result: 1 started, -1 could not be started, -2 the
    /// attachment does not exist (nothing started). Each argument is passed as it is, without a
    /// shell, so message texts can never become commands.
    void send(const QString& attachmentPath, int& result) const;

private:
    QString m_subject;
    QString m_to;
    QString m_body;
    QString m_program;
    QStringList m_arguments;
};

} // namespace basic
