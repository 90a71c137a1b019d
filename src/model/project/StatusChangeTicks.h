// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

class IProject;

/// The batched status-change signals of one project. The status setters only mark which kind of
/// status changed; each tick of the application's timer then emits the project's signal of each
/// marked kind once, however many changes were made since the last tick. A mark is cleared before
/// its signal, so a change that a receiver makes is signalled at the next tick instead of being
/// lost.
class StatusChangeTicks
{
public:
    /// The project whose hooks are called and whose signals are emitted.
    explicit StatusChangeTicks(IProject& project);

    void markVisibilityChanged() { m_visibilityChanged = true; }
    void markSelectionChanged() { m_selectionChanged = true; }
    void markLockChanged() { m_lockChanged = true; }

    /// Selection first (after the project's onSelectionChanged), then visibility (after its
    /// refreshProviders), then lock.
    void tick();

private:
    IProject& m_project;
    bool m_visibilityChanged = false;
    bool m_selectionChanged = false;
    bool m_lockChanged = false;
};

} // namespace model
