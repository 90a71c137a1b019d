// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Small numeric helpers shared by many components: fuzzy comparison, rounding to a step, the
// sign, the factorial and a 16-bit hash of a text.
namespace numerics {

/// |a - b| < eps.
bool fuzzyEqual(double a, double b, double eps);
/// The multiple of the step nearest to the value (halves go up); the value itself for a step
/// <= 0.
double roundToStep(double value, double step);
/// 1, -1 or 0.
int sign(double value);
/// n! for n up to 12; 1 for n <= 1. Larger n do not fit the result type and give -1.
int factorial(int n);
/// A number below 65536 derived from the MD5 digest of the text's Latin-1 bytes. Equal texts give
/// equal numbers; it names per-model side files, so it must stay exactly as it is.
unsigned int stringHash16(const QString& text);

/// Pseudo-random number in [0, 1) from the C library generator, which is seeded once with the
/// current time on the first call. Not thread-safe: call it from the GUI thread.
double randomUnit();

} // namespace numerics
