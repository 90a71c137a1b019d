// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace basic {

/// A (minimum, maximum) pair of doubles, as cached by the "=MINMAX" property formula.
class MinMaxD
{
public:
    MinMaxD() = default;
    MinMaxD(double min, double max)
        : min(min)
        , max(max)
    { }
    virtual ~MinMaxD() = default;
    MinMaxD(const MinMaxD&) = default;
    MinMaxD& operator=(const MinMaxD&) = default;

    void set(double minimum, double maximum)
    {
        min = minimum;
        max = maximum;
    }

    double min = 0.0;
    double max = 0.0;
};

} // namespace basic
