// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainClashDetection {

/// Runs the post-processing script of a clash run on each new clash result.
class IPostProcess
{
public:
    virtual ~IPostProcess() = default;
};

} // namespace domainClashDetection
