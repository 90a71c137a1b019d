// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainQA {

/// Runs a script on one check result: the rule of a check, or the post-processing of its
/// results.
class IPostProcess
{
public:
    virtual ~IPostProcess() = default;
};

} // namespace domainQA
