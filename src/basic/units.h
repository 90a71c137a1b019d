// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

/// Definition of one unit code in the process-wide unit registry.
struct UnitDefinition
{
    QString name;
    QString code;
    /// 1 length, 2 area, 3 volume, 0 any other kind of quantity.
    int dimension = 0;
    /// The unit this one converts into (a base unit names itself).
    QString baseUnitCode;
    /// Base units in one of this unit.
    double scaleFactor = 0.0;
    /// Decimals in which values of this unit are shown.
    int roundingDigits = 0;
};

/// Enters or overwrites the definition of a code; an empty code registers nothing. Returns the
/// code.
QString registerUnit(const QString& name, const QString& code, int dimension, int roundingDigits,
    const QString& baseUnitCode, double scaleFactor);
/// Enters a definition with only the code set when the code is not yet registered.
QString ensureUnit(const QString& code);
bool isUnitRegistered(const QString& code);

QString unitName(const QString& code);
int unitDimension(const QString& code);
int unitRoundingDigits(const QString& code);
QString unitBaseCode(const QString& code);
double unitScaleFactor(const QString& code);

} // namespace basic
