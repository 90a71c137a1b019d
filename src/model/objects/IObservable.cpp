// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IObservable.h"

namespace model {

void IObservable::startUpdate()
{
    if (m_holdCount++ == 0)
        resetChanges();
}

void IObservable::finishUpdate()
{
    if (m_holdCount == 0)
        return;
    if (--m_holdCount == 0)
        notifyObservers();
}

} // namespace model
