// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/RepositoryUpdateGuard.h"

#include "model/database/BaseDbModel.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"

#include <utility>

namespace model {

RepositoryUpdateGuard::~RepositoryUpdateGuard() { releaseAll(); }

void RepositoryUpdateGuard::setOwner(BaseDbModel* database)
{
    if (m_owner || !database)
        return;
    if (database->beginTransaction())
        m_owner = database;
}

void RepositoryUpdateGuard::add(IProject* project)
{
    if (!project || m_projects.contains(project))
        return;
    project->repository().startUpdate();
    project->addRef();
    for (IModel* model : project->models())
        model->repository().startUpdate();
    m_projects.insert(project);
}

void RepositoryUpdateGuard::release(IProject* project)
{
    if (!m_projects.contains(project))
        return;
    project->release();
    project->repository().finishUpdate();
    for (IModel* model : project->models())
        model->repository().finishUpdate();
    m_projects.remove(project);
}

bool RepositoryUpdateGuard::releaseAll()
{
    bool committed = true;
    if (BaseDbModel* owner = std::exchange(m_owner, nullptr))
        committed = owner->commitTransaction();
    const QSet<IProject*> projects = m_projects;
    for (IProject* project : projects)
        release(project);
    m_projects.clear();
    return committed;
}

} // namespace model
