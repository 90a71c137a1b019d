// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBimGui/ProgressDialogBase.h"

#include <memory>

namespace Ui {
class SavingProgressDialog;
}

namespace domainBimGui {

/// The window that accompanies saving a project: the parts written are listed as a numbered
/// table of steps, each with the messages reported while it was written; errors show in red.
/// Saving cannot be aborted here. When saving is over, finish shows the Close button and waits;
/// the window may close by itself after a delay (see ProgressDialogBase).
class SavingProgressDialog : public ProgressDialogBase
{
    Q_OBJECT

public:
    explicit SavingProgressDialog(
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SavingProgressDialog() override;

    void setTitle(const QString& title);
    /// Starts the next numbered step, opening a table for the first and closing the row of the
    /// previous one otherwise.
    void addSavingStep(const QString& step);
    /// Closes the table of steps; the next step starts a new one at 1.
    void endSavingSteps();
    /// Hides the status line, shows Close and waits until the window is closed; with a positive
    /// delay it closes by itself after that many milliseconds unless the user clicked into the
    /// log.
    void finish(int milliseconds);

    /// The HTML shown in the log.
    const QString& logHtml() const { return m_logHtml; }
    /// The steps of the open table; 0 while none is open.
    int stepCount() const { return m_stepCount; }

    // As a progress sink.

    void setProgress(double fraction) override { Q_UNUSED(fraction) }
    /// Appends the message context and the text to the log.
    void message(const QString& line) override;
    /// A red line, without the message context.
    void error(const QString& line) override;
    void statusMessage(const QString& line) override;

private:
    std::unique_ptr<Ui::SavingProgressDialog> m_ui;
    QString m_logHtml;
    int m_stepCount = 0;
};

} // namespace domainBimGui
