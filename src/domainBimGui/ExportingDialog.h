// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBimGui/ProgressDialogBase.h"

#include <memory>

namespace Ui {
class ExportingDialog;
}

namespace domainBimGui {

/// The progress window of a model export: a log, a status line, a progress bar and a button
/// that reads Abort while the export runs (the exporter sees the request through isCanceled)
/// and Close when it is over. Unlike the saving window it ignores the message context.
class ExportingDialog : public ProgressDialogBase
{
    Q_OBJECT

public:
    explicit ExportingDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ExportingDialog() override;

    /// True: the button becomes the Abort button; false: it is hidden until finish.
    void setAbortable(bool abortable);
    bool isAbortable() const { return m_abortable; }
    /// The button reads Close and is shown; then waits until the window is closed, closing by
    /// itself after a positive delay unless the user clicked into the log.
    void finish(int milliseconds);

    // As a progress sink.

    /// The bar shows the fraction in whole percent, cut off rather than rounded.
    void setProgress(double fraction) override;
    /// A new paragraph in the log.
    void message(const QString& line) override;
    /// A new red paragraph in the log.
    void error(const QString& line) override;
    void statusMessage(const QString& line) override;
    /// Whether the user asked to abort.
    bool isCanceled() const override { return m_abortRequested; }

public slots:
    /// Abort: records the request and says so in the log, leaving the window open; Close:
    /// closes it.
    void onButtonCloseClicked();

private:
    std::unique_ptr<Ui::ExportingDialog> m_ui;
    bool m_abortRequested = false;
    bool m_abortable = false;
};

} // namespace domainBimGui
