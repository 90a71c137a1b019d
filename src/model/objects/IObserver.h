// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

/// Common base of the observers of projects (model widgets, detail widgets, the BIM project).
class IObserver
{
public:
    virtual ~IObserver() = default;

    /// A switch for the observer's own use; true from construction, not read by the core.
    bool isObserving() const { return m_observing; }
    void setObserving(bool on) { m_observing = on; }

private:
    bool m_observing = true;
};

} // namespace model
