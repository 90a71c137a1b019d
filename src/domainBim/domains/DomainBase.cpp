// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainBase.h"

#include "domainBim/project/BimProject.h"
#include "domainBim/providers/DataProviderBase.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"

#include <QCoreApplication>

namespace domainBim {

DomainBase::DomainBase(BimProject* project)
    : m_project(project)
{ }

DomainBase::~DomainBase() = default;

int DomainBase::saveDomainFiles(const QString& folder, basic::IProgress* progress)
{
    Q_UNUSED(folder)
    Q_UNUSED(progress)
    return 0;
}

int DomainBase::saveDomainPropertyPrograms(const QString& folder)
{
    Q_UNUSED(folder)
    return 0;
}

model::IModel* DomainBase::createModel(const QString& name)
{
    Q_UNUSED(name)
    return nullptr;
}

void DomainBase::bindDataProvider(DataProviderBase& provider)
{
    provider.setProject(m_project);
    domainProject()->addPropertyProvider(&provider, false);
}

void DomainBase::clearDomainProject()
{
    domainProject()->clearProject();
    dataProvider()->refresh();
}

model::IModel* DomainBase::addNewModel(model::IModel* model, const QString& name)
{
    if (!model)
        return nullptr;
    if (!name.isEmpty())
        model->rootElement()->setName(name);
    domainProject()->addModel(model);
    return model;
}

void DomainBase::logModelCreated(const char* context, const model::IModel& model)
{
    m_project->addProjectLogEntry(
        QCoreApplication::translate(context, "Model/Document [%1] created.")
            .arg(model.metaData().projectFileName()));
}

} // namespace domainBim
