// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainResources.h"

#include "domainBim/project/BimProject.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainResources/ResourcesModel.h"
#include "domainResources/ResourcesProject.h"

namespace domainBim {

DomainResources::DomainResources(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainResources::ResourcesProject>(
          project, project->geometryProject(), project->buildingStructureProject()))
    , m_provider(std::make_unique<DataProviderResources>())
{
    bindDataProvider(*m_provider);
}

DomainResources::~DomainResources() = default;

int DomainResources::domainType() const { return model::DomainRes; }

void DomainResources::clear() { clearDomainProject(); }

model::IProject* DomainResources::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainResources::dataProvider() const { return m_provider.get(); }

model::IModel* DomainResources::createModel(const QString& name)
{
    return addNewModel(m_domainProject->createModel(), name);
}

} // namespace domainBim
