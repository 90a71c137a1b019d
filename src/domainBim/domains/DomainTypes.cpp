// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainTypes.h"

#include "domainBim/project/BimProject.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainTypes/TypeModel.h"
#include "domainTypes/TypeProject.h"

namespace domainBim {

DomainTypes::DomainTypes(BimProject* project)
    : DomainBase(project)
    , m_domainProject(
          std::make_unique<domainTypes::TypeProject>(project, project->geometryProject()))
    , m_provider(std::make_unique<DataProviderTypes>())
{
    bindDataProvider(*m_provider);
}

DomainTypes::~DomainTypes() = default;

int DomainTypes::domainType() const { return model::DomainType; }

void DomainTypes::clear() { clearDomainProject(); }

model::IProject* DomainTypes::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainTypes::dataProvider() const { return m_provider.get(); }

model::IModel* DomainTypes::createModel(const QString& name)
{
    return addNewModel(m_domainProject->createModel(), name);
}

} // namespace domainBim
