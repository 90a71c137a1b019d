// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgress.h"

#include <QString>
#include <QVector>

namespace basic {

/// Base of every reader, writer, importer and project that reports progress: holds the current
/// sink and a stack of earlier ones, and forwards progress calls to the current sink. Without a
/// sink every forwarder does nothing.
class IProgressDelegate
{
public:
    IProgressDelegate() = default;
    explicit IProgressDelegate(IProgress* sink);
    /// Leaves the sinks alive but takes this delegate out of their sets.
    virtual ~IProgressDelegate();
    IProgressDelegate(const IProgressDelegate&) = delete;
    IProgressDelegate& operator=(const IProgressDelegate&) = delete;

    /// Stacks the current sink (even when none) and makes the given sink current.
    virtual void pushProgress(IProgress* sink);
    /// Removes the first stack entry equal to the sink; pops when the sink is current.
    virtual void removeProgress(IProgress* sink);
    /// Makes the most recently stacked sink current, or none when the stack is empty.
    virtual void popProgress();
    virtual IProgress* progress() const { return m_current; }
    /// Empties the stack; the current sink stays.
    virtual void clearProgressStack();

    void setProgress(double fraction)
    {
        if (m_current)
            m_current->setProgress(fraction);
    }
    void message(const QString& line)
    {
        if (m_current)
            m_current->message(line);
    }
    void error(const QString& line)
    {
        if (m_current)
            m_current->error(line);
    }
    void statusMessage(const QString& line)
    {
        if (m_current)
            m_current->statusMessage(line);
    }
    void setMessageContext(const QString& context)
    {
        if (m_current)
            m_current->setMessageContext(context);
    }
    QString messageContext() const { return m_current ? m_current->messageContext() : QString(); }
    bool isCanceled() const { return m_current && m_current->isCanceled(); }
    void setBusy(bool busy)
    {
        if (m_current)
            m_current->setBusy(busy);
    }
    void reset()
    {
        if (m_current)
            m_current->reset();
    }

private:
    friend class IProgress;
    /// Called by a dying sink: drops every reference to it.
    void dropSink(IProgress* sink);
    bool holds(const IProgress* sink) const;
    void setCurrent(IProgress* sink);
    void forgetIfDropped(IProgress* sink);

    IProgress* m_current = nullptr;
    QVector<IProgress*> m_stack;
};

/// Makes a sink current on a delegate for one scope and takes it away again when the scope
/// ends, also on early returns.
class ProgressScope
{
public:
    ProgressScope(IProgressDelegate& delegate, IProgress* sink)
        : m_delegate(delegate)
    {
        m_delegate.pushProgress(sink);
    }
    ~ProgressScope() { m_delegate.popProgress(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    IProgressDelegate& m_delegate;
};

} // namespace basic
