// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

/// Marks tree members that stand for an object living elsewhere.
class IProxy
{
public:
    virtual ~IProxy() = default;
};

} // namespace model
