// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgress.h"

#include <QDialog>

class QTextBrowser;

namespace domainBimGui {

/// The frame shared by the progress windows of saving and exporting: a progress sink that keeps
/// a message context, and a window that, once the work is over, waits for the user and may close
/// by itself after a delay unless the user clicked or scrolled in its log meanwhile (then the
/// user is reading and closes it).
class ProgressDialogBase : public QDialog, public basic::IProgress
{
    Q_OBJECT

public:
    explicit ProgressDialogBase(
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ProgressDialogBase() override;

    /// Whether the user pressed a mouse button or turned the wheel in the log.
    bool isClicked() const { return m_clicked; }

    void setMessageContext(const QString& context) override { m_messageContext = context; }
    QString messageContext() const override { return m_messageContext; }

public slots:
    /// Closes (accepts) the dialog unless the user clicked into the log.
    void closeIfNotClicked();

protected:
    /// Watches the log view, its viewport and its vertical scroll bar for the user's clicks.
    void watchLog(QTextBrowser* log);
    /// Scrolls the log to its end.
    static void scrollToEnd(QTextBrowser* log);
    /// With a positive delay, closeIfNotClicked after that many milliseconds; then runs the
    /// dialog modally until it is closed.
    void waitForClose(int milliseconds);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_messageContext;
    bool m_clicked = false;
    QList<QObject*> m_watched;
};

} // namespace domainBimGui
