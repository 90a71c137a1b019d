// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IUserQuestions.h"

#include <QString>
#include <QStringList>

namespace testSupport {

/// Answers every yes-or-no question the same way, every file question with no file, and
/// records what was asked and told as "title: text".
class FixedAnswers : public basic::IUserQuestions
{
public:
    explicit FixedAnswers(bool yes = true)
        : answer(yes)
    { }

    bool askYesNo(const QString& title, const QString& text) override
    {
        asked.append(title + QStringLiteral(": ") + text);
        return answer;
    }
    QString saveFileName(const QString& title, const QString&, const QString&) override
    {
        asked.append(title);
        return QString();
    }
    void information(const QString& title, const QString& text) override
    {
        told.append(title + QStringLiteral(": ") + text);
    }
    void warning(const QString& title, const QString& text) override
    {
        told.append(title + QStringLiteral(": ") + text);
    }

    bool answer;
    QStringList asked;
    QStringList told;
};

} // namespace testSupport
