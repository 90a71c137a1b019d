// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/schemeOrdering.h"

#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/WireModeSchemaModel.h"

namespace domainGeometry3D {

namespace {

bool lessLowerCased(const QString& a, const QString& b) { return a.toLower() < b.toLower(); }

} // namespace

bool lessByName(const ColorScheme& a, const ColorScheme& b)
{
    return lessLowerCased(a.name(), b.name());
}

bool lessByName(const WireModeSchema& a, const WireModeSchema& b)
{
    return lessLowerCased(a.name, b.name);
}

bool greaterByName(const ColorScheme& a, const ColorScheme& b) { return lessByName(b, a); }

bool greaterByName(const WireModeSchema& a, const WireModeSchema& b) { return lessByName(b, a); }

bool lessByFlag(const ColorScheme& a, const ColorScheme& b)
{
    return static_cast<unsigned char>(a.showLegend()) < static_cast<unsigned char>(b.showLegend());
}

bool greaterByFlag(const ColorScheme& a, const ColorScheme& b) { return lessByFlag(b, a); }

} // namespace domainGeometry3D
