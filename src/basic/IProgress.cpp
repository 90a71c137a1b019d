// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/IProgress.h"

#include "basic/IProgressDelegate.h"

namespace basic {

IProgress::~IProgress()
{
    const QSet<IProgressDelegate*> holders = m_delegates;
    for (IProgressDelegate* delegate : holders) {
        // A delegate destroyed while an earlier one was dropping this sink has left the set.
        if (m_delegates.contains(delegate))
            delegate->dropSink(this);
    }
    m_delegates.clear();
}

} // namespace basic
