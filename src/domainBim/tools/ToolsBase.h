// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainBim {

/// The base of the project tools that derive one domain's data from another's after an import.
class ToolsBase
{
public:
    virtual ~ToolsBase() = default;
};

} // namespace domainBim
