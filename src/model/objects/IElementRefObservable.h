// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace model {

class Element;
class IElementRefObserver;

/// A list of element-reference observers (not owned) that are told when elements go away, so
/// that none keeps a pointer to a deleted element.
class IElementRefObservable
{
public:
    virtual ~IElementRefObservable() = default;

    /// Appends the observer unless it is already registered.
    virtual void addObserver(IElementRefObserver* observer);
    /// Removes every occurrence; returns how many were removed.
    virtual int removeObserver(IElementRefObserver* observer);
    virtual int observerCount() const { return m_observers.size(); }
    /// Tells every observer, in registration order, to drop its references to the elements.
    /// Observers registered during the walk are told too. Returns the number of observers.
    virtual int notifyObservers(const QList<Element*>& elements);

private:
    QList<IElementRefObserver*> m_observers;
};

} // namespace model
