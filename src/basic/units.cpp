// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/units.h"

#include <QHash>

namespace basic {

namespace {

// Grows only: importers and the default catalogue enter codes, nothing removes them.
QHash<QString, UnitDefinition>& registry()
{
    static QHash<QString, UnitDefinition> units;
    return units;
}

const UnitDefinition* lookup(const QString& code)
{
    const auto& units = registry();
    const auto found = units.constFind(code);
    return found == units.constEnd() ? nullptr : &found.value();
}

} // namespace

QString registerUnit(const QString& name, const QString& code, int dimension, int roundingDigits,
    const QString& baseUnitCode, double scaleFactor)
{
    if (code.isEmpty())
        return QString();
    registry().insert(
        code, UnitDefinition { name, code, dimension, baseUnitCode, scaleFactor, roundingDigits });
    return code;
}

QString ensureUnit(const QString& code)
{
    auto& units = registry();
    if (!units.contains(code)) {
        UnitDefinition definition;
        definition.code = code;
        units.insert(code, definition);
    }
    return code;
}

bool isUnitRegistered(const QString& code) { return lookup(code) != nullptr; }

QString unitName(const QString& code)
{
    const UnitDefinition* unit = lookup(code);
    return unit ? unit->name : QString();
}

int unitDimension(const QString& code)
{
    const UnitDefinition* unit = lookup(code);
    return unit ? unit->dimension : 0;
}

int unitRoundingDigits(const QString& code)
{
    const UnitDefinition* unit = lookup(code);
    return unit ? unit->roundingDigits : 0;
}

QString unitBaseCode(const QString& code)
{
    const UnitDefinition* unit = lookup(code);
    return unit ? unit->baseUnitCode : QString();
}

double unitScaleFactor(const QString& code)
{
    const UnitDefinition* unit = lookup(code);
    return unit ? unit->scaleFactor : 0.0;
}

} // namespace basic
