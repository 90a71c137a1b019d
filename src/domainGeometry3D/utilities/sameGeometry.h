// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainGeometry3D {

class Surface;

/// Whether two surfaces count as the same object for clash detection's equal-objects test:
/// with compareBoxes, their boxes (built when missing) agree within tol in all six limits (a
/// difference of exactly tol passes); and their volumes and their areas each differ by less than
/// tol. False when either is null.
bool sameGeometry(Surface* a, Surface* b, bool compareBoxes, double tol);

} // namespace domainGeometry3D
