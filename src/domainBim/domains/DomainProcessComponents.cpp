// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainProcessComponents.h"

#include "domainBim/project/BimProject.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainProcessComponents/ProcessComponentModel.h"
#include "domainProcessComponents/ProcessComponentProject.h"

namespace domainBim {

DomainProcessComponents::DomainProcessComponents(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainProcessComponents::ProcessComponentProject>(
          project, project->geometryProject()))
    , m_provider(std::make_unique<DataProviderProcessComponents>())
{
    bindDataProvider(*m_provider);
}

DomainProcessComponents::~DomainProcessComponents() = default;

int DomainProcessComponents::domainType() const { return model::DomainPc; }

void DomainProcessComponents::clear() { clearDomainProject(); }

model::IProject* DomainProcessComponents::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainProcessComponents::dataProvider() const { return m_provider.get(); }

model::IModel* DomainProcessComponents::createModel(const QString& name)
{
    return addNewModel(m_domainProject->createModel(), name);
}

} // namespace domainBim
