// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {
class ErrorCode;
class IProgress;
} // namespace basic

namespace domainClashDetection {

class ClashDetectionResultItem;

/// Runs the post-processing script of a clash run on each new clash result.
class IPostProcess
{
public:
    virtual ~IPostProcess() = default;
    /// Runs the script for the clash, reporting to the sink (or nowhere); the result code is 1
    /// on success and -1 on failure. The clash run ignores it.
    virtual void run(basic::ErrorCode& result, ClashDetectionResultItem* item,
        const QString& script, basic::IProgress* progress)
        = 0;
};

} // namespace domainClashDetection
