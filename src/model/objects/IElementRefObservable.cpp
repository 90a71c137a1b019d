// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IElementRefObservable.h"

#include "model/objects/IElementRefObserver.h"

namespace model {

void IElementRefObservable::addObserver(IElementRefObserver* observer)
{
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

int IElementRefObservable::removeObserver(IElementRefObserver* observer)
{
    return m_observers.removeAll(observer);
}

int IElementRefObservable::notifyObservers(const QList<Element*>& elements)
{
    // By index, re-reading the size: an observer may register further observers while told.
    for (int i = 0; i < m_observers.size(); ++i)
        m_observers.at(i)->onElementRefChanged(elements);
    return m_observers.size();
}

} // namespace model
