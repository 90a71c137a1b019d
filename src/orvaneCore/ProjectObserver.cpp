// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/ProjectObserver.h"

#include "domainBim/project/AutomationProject.h"
#include "model/project/IProject.h"
#include "model/values/domains.h"
#include "orvaneCore/NavigatorProject.h"

namespace orvaneCore {

ProjectObserver::ProjectObserver(NavigatorProject* project)
    : m_project(project)
{
    QList<model::IProject*> projects;
    m_project->domainProjects(projects, model::DomainAll);
    for (model::IProject* domainProject : qAsConst(projects))
        domainProject->addObserver(this);
}

ProjectObserver::~ProjectObserver()
{
    QList<model::IProject*> projects;
    m_project->domainProjects(projects, model::DomainAll);
    for (model::IProject* domainProject : qAsConst(projects))
        domainProject->removeObserver(this);
}

void ProjectObserver::onProjectCleared(model::IProject*) { }

void ProjectObserver::onModelAdded(model::IProject*, model::IModel* model)
{
    if (isObserving())
        m_project->automationProject()->onModelAdded(model);
}

void ProjectObserver::onModelRemoved(model::IProject*, model::IModel* model)
{
    if (isObserving())
        m_project->automationProject()->onModelRemoved(model);
}

void ProjectObserver::onModelsAdded(model::IProject* project, const QSet<model::IModel*>& models)
{
    for (model::IModel* model : models)
        onModelAdded(project, model);
}

void ProjectObserver::onModelsRemoved(model::IProject* project, const QSet<model::IModel*>& models)
{
    for (model::IModel* model : models)
        onModelRemoved(project, model);
}

} // namespace orvaneCore
