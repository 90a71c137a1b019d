// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

/// Base of the observable data holders (repositories, models, projects) whose change notices can
/// be held back while a bulk change runs. Hold levels nest: the outermost startUpdate() starts
/// with no pending changes, and the finishUpdate() that closes it delivers what gathered since.
class IObservable
{
public:
    IObservable() = default;
    virtual ~IObservable() = default;
    IObservable(const IObservable&) = delete;
    IObservable& operator=(const IObservable&) = delete;

    /// Forgets the changes gathered so far.
    virtual void resetChanges() = 0;
    /// Delivers the gathered changes.
    virtual void notifyObservers() = 0;

    /// Opens a hold level; the outermost one first forgets older pending changes.
    void startUpdate();
    /// Closes a hold level; closing the last one delivers the pending changes. A call without an
    /// open level is ignored.
    void finishUpdate();
    /// The number of open hold levels; 0 means notices are delivered at once.
    int holdCount() const { return m_holdCount; }

private:
    int m_holdCount = 0;
};

} // namespace model
