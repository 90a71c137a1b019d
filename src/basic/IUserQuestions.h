// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

/// What model and domain code asks the user: which file to save to, yes-or-no questions and
/// notices to confirm. The GUI answers with file dialogs and message boxes; tests and automation
/// runs answer with fixed replies, so nothing waits for a window.
class IUserQuestions
{
public:
    virtual ~IUserQuestions() = default;

    /// The file chosen to save to, starting at the proposed path and offering the filter (as a
    /// file dialog takes it); empty when the user cancelled.
    virtual QString saveFileName(
        const QString& title, const QString& proposedPath, const QString& filter)
        = 0;
    /// A notice to confirm with OK.
    virtual void information(const QString& title, const QString& text) = 0;
    /// A warning to confirm with OK.
    virtual void warning(const QString& title, const QString& text) = 0;
    /// A Yes/No question without default button; true only for Yes. Where no answer can be
    /// given, No.
    virtual bool askYesNo(const QString& title, const QString& text)
    {
        Q_UNUSED(title)
        Q_UNUSED(text)
        return false;
    }
};

} // namespace basic
