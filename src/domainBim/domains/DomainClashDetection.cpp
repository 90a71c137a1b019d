// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainClashDetection.h"

#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainClashDetection/ClashDetectionModel.h"
#include "domainClashDetection/ClashDetectionProject.h"

namespace domainBim {

DomainClashDetection::DomainClashDetection(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainClashDetection::ClashDetectionProject>(
          project, project->geometry()))
    , m_provider(std::make_unique<DataProviderClashDetection>())
{
    bindDataProvider(*m_provider);
    m_postProcessor = std::make_unique<PostProcessCD>(project);
    m_domainProject->setPostProcessor(m_postProcessor.get());
}

DomainClashDetection::~DomainClashDetection() = default;

int DomainClashDetection::domainType() const { return model::DomainCd; }

void DomainClashDetection::clear() { clearDomainProject(); }

model::IProject* DomainClashDetection::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainClashDetection::dataProvider() const { return m_provider.get(); }

model::IModel* DomainClashDetection::createModel(const QString& name)
{
    model::IModel* model = addNewModel(m_domainProject->createModel(), name);
    if (model)
        model->metaData().markUpdated();
    return model;
}

} // namespace domainBim
