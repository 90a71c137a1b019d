// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/IUserQuestions.h"

namespace basic {

namespace {

QString entry(const QString& title, const QString& text)
{
    return title + QStringLiteral(": ") + text;
}

FixedUserQuestions& fixedQuestions()
{
    static FixedUserQuestions instance;
    return instance;
}

IUserQuestions* currentQuestions = nullptr;

} // namespace

QString FixedUserQuestions::saveFileName(
    const QString& title, const QString& proposedPath, const QString&)
{
    asked.append(entry(title, proposedPath));
    return fileName;
}

void FixedUserQuestions::information(const QString& title, const QString& text)
{
    told.append(entry(title, text));
}

void FixedUserQuestions::warning(const QString& title, const QString& text)
{
    told.append(entry(title, text));
}

void FixedUserQuestions::critical(const QString& title, const QString& text)
{
    told.append(entry(title, text));
}

bool FixedUserQuestions::askYesNo(const QString& title, const QString& text)
{
    asked.append(entry(title, text));
    return yes;
}

int FixedUserQuestions::question(
    const QString& title, const QString& text, int buttons, int defaultButton)
{
    asked.append(entry(title, text));
    if (button != NoButton && (buttons & button))
        return button;
    return defaultButton;
}

QString FixedUserQuestions::openFileName(const QString& title, const QString& dir, const QString&)
{
    asked.append(entry(title, dir));
    return fileName;
}

QString FixedUserQuestions::existingDirectory(const QString& title, const QString& dir)
{
    asked.append(entry(title, dir));
    return directory;
}

QString FixedUserQuestions::textInput(
    const QString& title, const QString& label, const QString& given, bool* accepted)
{
    asked.append(entry(title, label));
    if (accepted)
        *accepted = !text.isEmpty();
    return text.isEmpty() ? given : text;
}

IUserQuestions& userQuestions() { return currentQuestions ? *currentQuestions : fixedQuestions(); }

IUserQuestions* setUserQuestions(IUserQuestions* questions)
{
    IUserQuestions* previous = &userQuestions();
    currentQuestions = questions;
    return previous;
}

} // namespace basic
