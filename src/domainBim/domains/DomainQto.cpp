// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainQto.h"

#include "domainBim/project/BimProject.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainQto/QtoModel.h"
#include "domainQto/QtoProject.h"

namespace domainBim {

DomainQto::DomainQto(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainQto::QtoProject>(project, project->geometryProject()))
    , m_provider(std::make_unique<DataProviderQto>())
{
    bindDataProvider(*m_provider);
    connect(m_domainProject.get(), &domainQto::QtoProject::sigQtoCreateGeometryForConstructionElements,
        this, &DomainQto::createGeometryForConstructionElements);
    connect(m_domainProject.get(), &domainQto::QtoProject::sigQtoDeleteGeometryForConstructionElements,
        this, &DomainQto::deleteGeometryForConstructionElements);
    connect(m_domainProject.get(),
        &domainQto::QtoProject::sigQtoDeleteGeometryForAllConstructionElements, this,
        &DomainQto::deleteGeometryForAllConstructionElements);
}

DomainQto::~DomainQto() = default;

int DomainQto::domainType() const { return model::DomainQto; }

void DomainQto::clear() { clearDomainProject(); }

model::IProject* DomainQto::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainQto::dataProvider() const { return m_provider.get(); }

model::IModel* DomainQto::createModel(const QString& name)
{
    return addNewModel(m_domainProject->createModel(), name);
}

} // namespace domainBim
