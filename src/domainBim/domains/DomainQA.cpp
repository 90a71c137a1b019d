// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainQA.h"

#include "domainBim/project/BimProject.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainQA/ObjectCheckModel.h"
#include "domainQA/ObjectCheckProject.h"

namespace domainBim {

DomainQA::DomainQA(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainQA::ObjectCheckProject>(project))
    , m_provider(std::make_unique<DataProviderQA>())
{
    bindDataProvider(*m_provider);
    m_postProcessor = std::make_unique<PostProcessQA>(project);
    m_ruleEvaluator = std::make_unique<RuleEvaluatorQA>(project);
    m_domainProject->setPostProcessor(m_postProcessor.get());
    m_domainProject->setRuleEvaluator(m_ruleEvaluator.get());
}

DomainQA::~DomainQA() = default;

int DomainQA::domainType() const { return model::DomainQa; }

void DomainQA::clear() { clearDomainProject(); }

model::IProject* DomainQA::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainQA::dataProvider() const { return m_provider.get(); }

model::IModel* DomainQA::createModel(const QString& name)
{
    return addNewModel(m_domainProject->createModel(), name);
}

} // namespace domainBim
