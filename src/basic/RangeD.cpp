// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/RangeD.h"

#include <algorithm>

namespace basic {

RangeD::RangeD(double a, double b)
    : minimum(a < b ? a : b)
    , maximum(a < b ? b : a)
{ }

bool RangeD::operator==(const RangeD& other) const
{
    return minimum == other.minimum && maximum == other.maximum;
}

bool RangeD::operator<(const RangeD& other) const
{
    if (minimum < other.minimum)
        return true;
    if (other.minimum < minimum)
        return false;
    return maximum < other.maximum;
}

bool RangeD::isValid() const { return maximum >= minimum; }

bool RangeD::overlaps(const RangeD& other, bool touchingCounts) const
{
    if (touchingCounts)
        return !(minimum > other.maximum || other.minimum > maximum);
    return !(minimum >= other.maximum || other.minimum >= maximum);
}

bool RangeD::containsRange(const RangeD& other, bool strict) const
{
    if (strict)
        return minimum < other.minimum && other.maximum < maximum;
    return minimum <= other.minimum && other.maximum <= maximum;
}

int RangeD::contains(double value, bool strict) const
{
    if (strict)
        return minimum < value && value < maximum ? 1 : 0;
    return minimum <= value && value <= maximum ? 1 : 0;
}

void RangeD::extend(double value)
{
    if (value < minimum)
        minimum = value;
    if (value > maximum)
        maximum = value;
}

QString RangeD::toString(int precision) const
{
    if (!isValid())
        return QString();
    if (precision < 0)
        precision = 6;
    return QStringLiteral("[%L1;%L2]")
        .arg(minimum, 0, 'f', precision)
        .arg(maximum, 0, 'f', precision);
}

RangeD RangeD::intersected(const RangeD& a, const RangeD& b)
{
    if (a.minimum > b.maximum || b.minimum > a.maximum)
        return RangeD();
    RangeD result;
    result.minimum = std::max(a.minimum, b.minimum);
    result.maximum = std::min(a.maximum, b.maximum);
    return result;
}

} // namespace basic
