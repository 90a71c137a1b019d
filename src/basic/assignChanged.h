// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace basic {

/// Stores value in field when the two differ and tells whether it did: the first step of every
/// "compare, store, signal" setter. A NaN compares unequal to everything, so it always counts as
/// a change.
template <typename T> bool assignChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace basic
