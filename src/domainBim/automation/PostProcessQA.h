// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/automation/ResultScriptHost.h"
#include "domainQA/IPostProcess.h"

namespace domainBim {

/// Runs a check's post-processing script on one check result, with the result as orvaneThis
/// (answering refID()) and the checked object as orvaneChecked (the number 0 when it has none).
class PostProcessQA : public domainQA::IPostProcess, public ResultScriptHost
{
public:
    using ResultScriptHost::ResultScriptHost;

    /// Without a result item: code -1 and nothing runs.
    void run(basic::ErrorCode& result, domainQA::ObjectCheckResult* item, const QString& script,
        basic::IProgress* progress) override;
};

/// Evaluates a check's rule script for one check result, with the checked object as orvaneThis
/// (the number 0 when it has none) and the result as orvaneResult; a failing script marks the
/// result, the next successful run clears the mark.
class RuleEvaluatorQA : public domainQA::IPostProcess, public ResultScriptHost
{
public:
    using ResultScriptHost::ResultScriptHost;

    void run(basic::ErrorCode& result, domainQA::ObjectCheckResult* item, const QString& script,
        basic::IProgress* progress) override;
};

} // namespace domainBim
