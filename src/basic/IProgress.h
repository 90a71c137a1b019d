// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

namespace basic {

class IProgressDelegate;

/// Sink of long operations: progress fraction, rich-text log lines, a status line and the user's
/// abort request. Implemented by windows, dialogs and panels; held (not owned) by delegates.
class IProgress
{
public:
    IProgress() = default;
    /// Takes the sink out of every delegate that still holds it, so none keeps a dangling pointer.
    virtual ~IProgress();
    IProgress(const IProgress&) = delete;
    IProgress& operator=(const IProgress&) = delete;

    virtual void reset() { }
    /// Progress of the running step as a fraction 0..1.
    virtual void setProgress(double fraction) = 0;
    /// Appends one log line (may carry HTML markup).
    virtual void message(const QString& line) = 0;
    virtual void error(const QString& line) { message(line); }
    /// A transient one-line status; an empty text clears it.
    virtual void statusMessage(const QString& line) { message(line); }
    virtual void setMessageContext(const QString& context) { Q_UNUSED(context) }
    virtual QString messageContext() const { return QString(); }
    virtual bool isCanceled() const { return false; }
    virtual void setBusy(bool busy) { Q_UNUSED(busy) }

    /// The delegates that currently hold this sink as current or stacked sink.
    const QSet<IProgressDelegate*>& delegates() const { return m_delegates; }

private:
    friend class IProgressDelegate;
    QSet<IProgressDelegate*> m_delegates;
};

} // namespace basic
