// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IUserQuestions.h"

#include <QPointer>
#include <QWidget>

namespace basicGui {

/// The user's answers through the widget toolkit: message boxes for questions and notices, file
/// dialogs for files and folders, an input dialog for a line of text. The dialogs are modal over
/// the parent widget (none when it is gone). GUI thread only.
class MessageBoxQuestions : public basic::IUserQuestions
{
public:
    explicit MessageBoxQuestions(QWidget* parent = nullptr);

    QString saveFileName(
        const QString& title, const QString& proposedPath, const QString& filter) override;
    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void critical(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    int question(
        const QString& title, const QString& text, int buttons, int defaultButton) override;
    QString openFileName(
        const QString& title, const QString& directory, const QString& filter) override;
    QString existingDirectory(const QString& title, const QString& directory) override;
    QString textInput(
        const QString& title, const QString& label, const QString& text, bool* accepted) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace basicGui
