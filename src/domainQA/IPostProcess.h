// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {
class ErrorCode;
class IProgress;
} // namespace basic

namespace domainQA {

class ObjectCheckResult;

/// Runs a script on one check result: the rule of a check, or the post-processing of its
/// results.
class IPostProcess
{
public:
    virtual ~IPostProcess() = default;
    /// Runs the script for the result (which may be null), reporting to the sink (or nowhere);
    /// the result code is 1 on success and -1 on failure, with the failure's text.
    virtual void run(basic::ErrorCode& result, ObjectCheckResult* item, const QString& script,
        basic::IProgress* progress)
        = 0;
};

} // namespace domainQA
