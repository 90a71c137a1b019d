// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sort orders of the colour-scheme and wire-mode schema lists. Each is a strict weak ordering:
// names compare by their lower-cased texts, so names that differ in letter case only are
// equivalent; a descending order is the ascending one with the records exchanged.
namespace domainGeometry3D {

class ColorScheme;
struct WireModeSchema;

/// a's lower-cased name is less than b's (plain text order of the lower-cased names).
bool lessByName(const ColorScheme& a, const ColorScheme& b);
bool lessByName(const WireModeSchema& a, const WireModeSchema& b);
/// lessByName (b, a): descending by name.
bool greaterByName(const ColorScheme& a, const ColorScheme& b);
bool greaterByName(const WireModeSchema& a, const WireModeSchema& b);
/// a's legend flag is less than b's: schemes without legend first.
bool lessByFlag(const ColorScheme& a, const ColorScheme& b);
/// lessByFlag (b, a): schemes with legend first.
bool greaterByFlag(const ColorScheme& a, const ColorScheme& b);

} // namespace domainGeometry3D
