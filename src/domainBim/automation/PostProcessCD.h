// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/automation/ResultScriptHost.h"
#include "domainClashDetection/IPostProcess.h"

namespace domainBim {

/// Runs a clash run's post-processing script on each new clash result, with the clash as
/// orvaneThis and its objects as orvaneLeft (the number 0 when the first is gone) and
/// orvaneRight (a wrapper of no object when the second is gone).
class PostProcessCD : public domainClashDetection::IPostProcess, public ResultScriptHost
{
public:
    using ResultScriptHost::ResultScriptHost;

    /// An empty script gives code 1 and runs nothing.
    void run(basic::ErrorCode& result, domainClashDetection::ClashDetectionResultItem* item,
        const QString& script, basic::IProgress* progress) override;
};

} // namespace domainBim
