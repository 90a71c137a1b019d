// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/engine.h"

#include <QString>

#include <map>

namespace datamodelIFC {

/// One unit of a project's unit assignment: the IFC unit type and prefix as read, dots included
/// (".LENGTHUNIT.", ".MILLI."), the name (".METRE." for an SI unit, the label of a
/// conversion-based unit, the currency of a monetary unit) and the size of the unit in its SI
/// unit (1.0 unless the file gives a conversion factor).
struct IfcUnitDefinition
{
    QString unitType;
    QString prefix;
    QString name;
    double conversionFactor = 1.0;
};

/// The units of one project by unit type, at most one per type (the later one wins).
using IfcUnitTable = std::map<QString, IfcUnitDefinition>;

/// The unit-catalogue codes in which imported quantities and measures are stated: the
/// catalogue's SI units until a file's unit assignment names others.
struct IfcProjectUnits
{
    IfcProjectUnits();

    /// Overwrites the members whose unit type the table holds with that unit's code (an empty
    /// one included); the others keep their values.
    void setFrom(const IfcUnitTable& table);

    QString lengthUnit;
    QString areaUnit;
    QString volumeUnit;
    QString planeAngleUnit;
    QString massUnit;
    QString timeUnit;
    QString temperatureUnit;
    QString energyUnit;
    QString powerUnit;
    QString monetaryUnit;
};

/// The factor of an SI prefix given without dots, in any letter case ("MILLI" 0.001); 1.0 for
/// any other text, the empty one included.
double ifcUnitPrefixFactor(const QString& prefix);
/// Reads the named units of the project's unit assignment into the table; derived units and
/// other kinds are skipped. A conversion factor stated in a prefixed SI unit (a foot given as
/// 304.8 millimetres) is brought to the unprefixed unit.
void readUnitsInContext(
    ifcengine::SdaiModel model, ifcengine::SdaiInstance project, IfcUnitTable& table);
/// The unit-catalogue code of a unit type, prefix and name as the file gives them; empty for
/// combinations without one. Kilo- and megajoule, kilo- and megawatt and currencies are entered
/// in the unit registry when they are met.
QString ifcUnitCode(const QString& unitType, const QString& prefix, const QString& name);
/// The code of a named unit instance; empty for anything that is no named unit or has no code.
QString namedUnitText(ifcengine::SdaiInstance unit);
/// The size of one project length unit in metres: 1.0 without a length unit, the prefix factor
/// for the metre, else the conversion factor.
double lengthFactorToMetres(const IfcUnitTable& table);

} // namespace datamodelIFC
