// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainDocuments.h"

#include "domainBim/project/BimProject.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainDocuments/DocumentModel.h"
#include "domainDocuments/DocumentProject.h"

namespace domainBim {

DomainDocuments::DomainDocuments(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainDocuments::DocumentProject>(
          project, project->geometryProject(), project->buildingStructureProject()))
    , m_provider(std::make_unique<DataProviderDocuments>())
{
    bindDataProvider(*m_provider);
}

DomainDocuments::~DomainDocuments() = default;

int DomainDocuments::domainType() const { return model::DomainDocuments; }

void DomainDocuments::clear() { clearDomainProject(); }

model::IProject* DomainDocuments::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainDocuments::dataProvider() const { return m_provider.get(); }

model::IModel* DomainDocuments::createModel(const QString& name)
{
    return addNewModel(m_domainProject->createModel(), name);
}

} // namespace domainBim
