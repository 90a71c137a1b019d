// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "domainBim/domains/DomainBase.h"
#include "domainQA/IPostProcess.h"

#include <memory>

namespace domainQA {
class ObjectCheckProject;
}

namespace domainBim {

class DataProviderQA;

/// Runs the post-processing script of a check on one check result; its scripts come later.
/// The project is not owned.
class PostProcessQA : public domainQA::IPostProcess, public basic::IProgressDelegate
{
public:
    explicit PostProcessQA(BimProject* project)
        : m_project(project)
    { }
    BimProject* project() const { return m_project; }

private:
    BimProject* m_project;
};

/// Evaluates the rule script of a check for one check result; its scripts come later. The
/// project is not owned.
class RuleEvaluatorQA : public domainQA::IPostProcess, public basic::IProgressDelegate
{
public:
    explicit RuleEvaluatorQA(BimProject* project)
        : m_project(project)
    { }
    BimProject* project() const { return m_project; }

private:
    BimProject* m_project;
};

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
