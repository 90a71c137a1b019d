// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace basic {

/// What model and domain code asks the user: questions with buttons and a default, notices,
/// warnings and errors to confirm, files or folders to open or save, and a line of text. The
/// GUI answers with message boxes and file dialogs; tests and automation runs answer with fixed
/// replies, so nothing waits for a window. Code without a caller-given instance asks the current
/// one (userQuestions()).
class IUserQuestions
{
public:
    /// The buttons of a question; the values are those of the widget toolkit's standard
    /// buttons, so the GUI passes them through unchanged. Combine them with |.
    enum Button {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
    };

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
    /// An error to confirm with OK; shown as a warning unless the implementation knows better.
    virtual void critical(const QString& title, const QString& text) { warning(title, text); }
    /// A Yes/No question without default button; true only for Yes. Where no answer can be
    /// given, No.
    virtual bool askYesNo(const QString& title, const QString& text)
    {
        Q_UNUSED(title)
        Q_UNUSED(text)
        return false;
    }
    /// A question offering the buttons (an | of Button values); returns the button chosen.
    /// Where no answer can be given, the default button.
    virtual int question(const QString& title, const QString& text, int buttons, int defaultButton)
    {
        Q_UNUSED(title)
        Q_UNUSED(text)
        Q_UNUSED(buttons)
        return defaultButton;
    }
    /// An existing file chosen to open; empty when cancelled or no answer can be given.
    virtual QString openFileName(
        const QString& title, const QString& directory, const QString& filter)
    {
        Q_UNUSED(title)
        Q_UNUSED(directory)
        Q_UNUSED(filter)
        return QString();
    }
    /// An existing folder; empty when cancelled or no answer can be given.
    virtual QString existingDirectory(const QString& title, const QString& directory)
    {
        Q_UNUSED(title)
        Q_UNUSED(directory)
        return QString();
    }
    /// A line of text, starting with the given text; *accepted (when given) tells whether the
    /// user confirmed it. Where no answer can be given, not accepted and the given text.
    virtual QString textInput(
        const QString& title, const QString& label, const QString& text, bool* accepted)
    {
        Q_UNUSED(title)
        Q_UNUSED(label)
        if (accepted)
            *accepted = false;
        return text;
    }
};

/// Answers without asking anyone: every question with its default button (or the configured
/// one), every yes-or-no question with the configured answer (No unless set), every file, folder
/// and text question with the configured reply (none unless set). Records what was asked as
/// "title: text" and what was told likewise, so tests can check it.
class FixedUserQuestions : public IUserQuestions
{
public:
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

    /// The answer to yes-or-no questions.
    bool yes = false;
    /// The button every question gets; NoButton answers with the question's default.
    int button = NoButton;
    /// The replies to the file, folder and text questions; an empty reply means cancelled.
    QString fileName;
    QString directory;
    QString text;

    QStringList asked;
    QStringList told;
};

/// The instance that code asks when no caller handed it another one: fixed answers (with the
/// defaults of FixedUserQuestions) until the GUI installs its own. GUI thread only.
IUserQuestions& userQuestions();
/// Makes the instance the current one (not owned; it must outlive its use); null restores the
/// fixed answers. Returns the instance that was current before.
IUserQuestions* setUserQuestions(IUserQuestions* questions);

} // namespace basic
