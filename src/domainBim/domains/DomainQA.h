// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/automation/PostProcessQA.h"
#include "domainBim/domains/DomainBase.h"

#include <memory>

namespace domainQA {
class ObjectCheckProject;
}

namespace domainBim {

class DataProviderQA;

/// The QA domain of the BIM project: its object-check project, data provider, and the rule
/// evaluator and post-processor that run the checks' scripts.
class DomainQA : public DomainBase
{
public:
    explicit DomainQA(BimProject* project);
    ~DomainQA() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty model of the domain project, its root named (unless the name is empty).
    model::IModel* createModel(const QString& name) override;

    domainQA::ObjectCheckProject& objectCheckProject() const { return *m_domainProject; }

    PostProcessQA& postProcessor() const { return *m_postProcessor; }
    RuleEvaluatorQA& ruleEvaluator() const { return *m_ruleEvaluator; }

private:
    std::unique_ptr<domainQA::ObjectCheckProject> m_domainProject;
    std::unique_ptr<DataProviderQA> m_provider;
    std::unique_ptr<PostProcessQA> m_postProcessor;
    std::unique_ptr<RuleEvaluatorQA> m_ruleEvaluator;
};

} // namespace domainBim
