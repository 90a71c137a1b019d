// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVector>

namespace basic {
namespace numerics {

/// Value at x of the smooth curve through the samples (positions[k], values[k]): cubic Hermite
/// interpolation on the interval holding x, with the slope at an interior sample taken from its two
/// neighbours and at an end sample from its own interval. Left of the first position the curve
/// stays at the first value, right of the last at the last value; no samples give 0. Positions
/// must increase strictly; a value missing for a position counts as 0.
double interpolateCubic(double x, const QVector<double>& positions, const QVector<double>& values);

} // namespace numerics
} // namespace basic
