// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

#include <cstddef>

namespace basic {

/// A QLatin1String over a string literal with its length taken from the array, for names defined
/// once as constants: `inline constexpr QLatin1String name = basic::latin1("name");`. The
/// constructor that takes only a pointer counts with strlen, which only some compilers fold into
/// a constant.
template <std::size_t N> constexpr QLatin1String latin1(const char (&text)[N])
{
    return QLatin1String(text, int(N - 1));
}

} // namespace basic
