// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

/// Closed interval of doubles: height ranges of surfaces, bands of colour gradients, extents of
/// items along one axis. The default value is the empty range (minimum above maximum), which
/// any extension turns into a valid one.
class RangeD
{
public:
    RangeD() = default;
    /// The smaller value becomes the minimum, the larger the maximum.
    RangeD(double a, double b);
    virtual ~RangeD() = default;
    RangeD(const RangeD&) = default;
    RangeD& operator=(const RangeD&) = default;

    bool operator==(const RangeD& other) const;
    bool operator!=(const RangeD& other) const { return !(*this == other); }
    /// By minimum, then by maximum.
    bool operator<(const RangeD& other) const;

    /// Maximum not below minimum; a single point is valid.
    bool isValid() const;
    double width() const { return maximum - minimum; }
    /// With touchingCounts, ranges that only share an end point overlap too.
    bool overlaps(const RangeD& other, bool touchingCounts) const;
    /// With strict, the other range must lie inside without touching either end.
    bool containsRange(const RangeD& other, bool strict) const;
    /// 1 when the value lies in the range (strictly inside with strict), else 0.
    int contains(double value, bool strict) const;
    /// Widens the range so that it holds the value.
    void extend(double value);
    /// "[min;max]" in fixed notation with the user's decimal separator; a negative precision gives
    /// 6 decimals; an invalid range gives an empty text.
    QString toString(int precision = -1) const;

    /// The common part of two ranges; the empty range when they are apart.
    static RangeD intersected(const RangeD& a, const RangeD& b);

    double minimum = 1.7976931348623157e308;
    double maximum = -1.7976931348623157e308;
};

} // namespace basic
