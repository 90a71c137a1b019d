// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

/// Marks the tools that may give an element a new ID (merging surfaces, replacing a container
/// by its only element): an element's ID is otherwise fixed once it is registered, since
/// repositories, links and stored values are keyed by it.
class IDChanger
{
public:
    virtual ~IDChanger() = default;
};

} // namespace model
