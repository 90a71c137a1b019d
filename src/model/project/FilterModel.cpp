// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/FilterModel.h"

#include "model/project/IProject.h"

namespace model {

FilterModel::FilterModel(IProject* project)
    : m_project(project)
{ }

void FilterModel::clearFilter()
{
    if (m_changeCount > 0)
        return;
    m_changeCount = 1;
    if (m_project)
        m_project->setAllVisible(true);
    m_changeCount = 0;
    emit filterChanged();
}

void FilterModel::startFilterChange() { ++m_changeCount; }

void FilterModel::finishFilterChange()
{
    if (m_changeCount <= 0)
        return;
    if (--m_changeCount == 0)
        emit filterChanged();
}

void FilterModel::clearModel() { m_changeCount = 0; }

} // namespace model
