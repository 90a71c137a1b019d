// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

namespace domainQA {

class IPostProcess;
class ObjectCheckModel;

/// The domain project of the object checks: check runs and their results. The rule evaluator
/// and the post-processor that run the checks' scripts are not owned. GUI thread only.
class ObjectCheckProject : public model::SimpleProject
{
    Q_OBJECT

public:
    explicit ObjectCheckProject(model::IGlobalProject* globalProject, QObject* parent = nullptr);
    ~ObjectCheckProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    ObjectCheckModel* createModel() const;

    void setPostProcessor(IPostProcess* postProcessor) { m_postProcessor = postProcessor; }
    IPostProcess* postProcessor() const { return m_postProcessor; }
    void setRuleEvaluator(IPostProcess* evaluator) { m_ruleEvaluator = evaluator; }
    IPostProcess* ruleEvaluator() const { return m_ruleEvaluator; }

private:
    IPostProcess* m_postProcessor = nullptr;
    IPostProcess* m_ruleEvaluator = nullptr;
};

} // namespace domainQA
