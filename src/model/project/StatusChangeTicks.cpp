// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/StatusChangeTicks.h"

#include "model/project/IProject.h"

namespace model {

StatusChangeTicks::StatusChangeTicks(IProject& project)
    : m_project(project)
{ }

void StatusChangeTicks::tick()
{
    if (m_selectionChanged) {
        m_project.onSelectionChanged();
        m_selectionChanged = false;
        emit m_project.selectionChangeFinished();
    }
    if (m_visibilityChanged) {
        m_project.refreshProviders();
        m_visibilityChanged = false;
        emit m_project.visibilityChangeFinished();
    }
    if (m_lockChanged) {
        m_lockChanged = false;
        emit m_project.lockChangeFinished();
    }
}

} // namespace model
