// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/interpolation.h"

#include <cmath>

namespace basic {
namespace numerics {

double interpolateCubic(double x, const QVector<double>& positions, const QVector<double>& values)
{
    const int n = positions.size();
    if (n == 0)
        return 0.0;
    const auto value = [&values](int k) { return k < values.size() ? values.at(k) : 0.0; };
    const auto p = [&positions](int k) { return positions.at(k); };

    if (x < p(0))
        return value(0);
    if (x > p(n - 1))
        return value(n - 1);

    for (int i = 0; i + 1 < n; ++i) {
        if (!(x < p(i + 1)))
            continue;
        const double ownSlope = (value(i + 1) - value(i)) / (p(i + 1) - p(i));
        const double s0 = i > 0 ? (value(i + 1) - value(i - 1)) / (p(i + 1) - p(i - 1)) : ownSlope;
        const double s1 = i + 2 < n ? (value(i + 2) - value(i)) / (p(i + 2) - p(i)) : ownSlope;
        const double h = p(i + 1) - p(i);
        const double t = (x - p(i)) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * value(i) + (t3 - 2 * t2 + t) * h * s0
            + (-2 * t3 + 3 * t2) * value(i + 1) + (t3 - t2) * h * s1;
    }
    // x is the last position (or the positions do not increase).
    return std::fabs(x - p(n - 1)) < 1e-5 ? value(n - 1) : 0.0;
}

} // namespace numerics
} // namespace basic
