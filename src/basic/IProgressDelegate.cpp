// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/IProgressDelegate.h"

namespace basic {

IProgressDelegate::IProgressDelegate(IProgress* sink) { setCurrent(sink); }

IProgressDelegate::~IProgressDelegate()
{
    if (m_current)
        m_current->m_delegates.remove(this);
    for (IProgress* sink : qAsConst(m_stack)) {
        if (sink)
            sink->m_delegates.remove(this);
    }
}

void IProgressDelegate::pushProgress(IProgress* sink)
{
    m_stack.append(m_current);
    setCurrent(sink);
}

void IProgressDelegate::removeProgress(IProgress* sink)
{
    const int index = m_stack.indexOf(sink);
    if (index >= 0)
        m_stack.remove(index);
    if (sink == m_current)
        popProgress();
    else
        forgetIfDropped(sink);
}

void IProgressDelegate::popProgress()
{
    IProgress* previous = m_current;
    m_current = m_stack.isEmpty() ? nullptr : m_stack.takeLast();
    setCurrent(m_current);
    forgetIfDropped(previous);
}

void IProgressDelegate::clearProgressStack()
{
    const QVector<IProgress*> dropped = m_stack;
    m_stack.clear();
    for (IProgress* sink : dropped)
        forgetIfDropped(sink);
}

bool IProgressDelegate::holds(const IProgress* sink) const
{
    return sink && (m_current == sink || m_stack.contains(const_cast<IProgress*>(sink)));
}

void IProgressDelegate::setCurrent(IProgress* sink)
{
    m_current = sink;
    if (sink)
        sink->m_delegates.insert(this);
}

void IProgressDelegate::forgetIfDropped(IProgress* sink)
{
    if (sink && !holds(sink))
        sink->m_delegates.remove(this);
}

void IProgressDelegate::dropSink(IProgress* sink)
{
    // Go through the virtual removal first, so that delegates which pass their sink on to
    // parts also release it there; then make sure nothing is left even if an override did not.
    for (int guard = m_stack.size() + 1; guard > 0 && holds(sink); --guard)
        removeProgress(sink);
    if (holds(sink)) {
        m_stack.removeAll(sink);
        if (m_current == sink)
            m_current = nullptr;
    }
    sink->m_delegates.remove(this);
}

} // namespace basic
