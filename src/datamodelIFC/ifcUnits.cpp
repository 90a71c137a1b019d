// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcUnits.h"

#include "datamodelIFC/ifcTexts.h"

#include "basic/UnitCatalog.h"
#include "basic/units.h"

#include <QChar>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

const QString lengthType = QStringLiteral(".LENGTHUNIT.");
const QString monetaryType = QStringLiteral(".MONETARYUNIT.");

QString catalogCode(const char* code)
{
    return basic::UnitCatalog::unitCode(QString::fromUtf8(code));
}

/// The catalogue's code of the euro: the character 0x80, as stored data carries it.
QString euroCode() { return basic::UnitCatalog::unitCode(QString(QChar(0x0080))); }

QString energyOrPowerUnit(const QString& prefix, const char* base, const char* kiloCode,
    const char* kiloName, const char* megaCode, const char* megaName)
{
    if (prefix.isEmpty())
        return catalogCode(base);
    const QString baseCode = catalogCode(base);
    if (prefix == QLatin1String(".KILO."))
        return basic::registerUnit(
            QLatin1String(kiloName), QLatin1String(kiloCode), 1, 4, baseCode, 1000.0);
    if (prefix == QLatin1String(".MEGA."))
        return basic::registerUnit(
            QLatin1String(megaName), QLatin1String(megaCode), 1, 4, baseCode, 1000000.0);
    return QString();
}

/// The code of the prefix row ("" none, then the listed prefixes) in the same order as codes.
QString byPrefix(const QString& prefix, std::initializer_list<const char*> prefixes,
    std::initializer_list<const char*> codes)
{
    auto code = codes.begin();
    for (const char* p : prefixes) {
        if (prefix == QLatin1String(p))
            return catalogCode(*code);
        ++code;
    }
    return QString();
}

/// The factor by which a conversion factor's value component is stated in the unprefixed unit.
double unitComponentFactor(SdaiModel model, SdaiInstance measure)
{
    const SdaiInstance unit = attributeInstance(measure, "UnitComponent");
    if (!unit || sdaiGetInstanceType(unit) != sdaiGetEntity(model, "IFCSIUNIT"))
        return 1.0;
    return ifcUnitPrefixFactor(attributeText(unit, "Prefix").remove(QLatin1Char('.')));
}

} // namespace

IfcProjectUnits::IfcProjectUnits()
    : lengthUnit(catalogCode("m"))
    , areaUnit(catalogCode("m2"))
    , volumeUnit(catalogCode("m3"))
    , planeAngleUnit(catalogCode("\xc2\xb0"))
    , massUnit(catalogCode("kg"))
    , timeUnit(catalogCode("s"))
    , temperatureUnit(catalogCode("\xc2\xb0"
                                  "C"))
    , energyUnit(catalogCode("J"))
    , powerUnit(catalogCode("W"))
    , monetaryUnit(euroCode())
{ }

void IfcProjectUnits::setFrom(const IfcUnitTable& table)
{
    const std::pair<const char*, QString*> members[] = {
        { ".LENGTHUNIT.", &lengthUnit },
        { ".AREAUNIT.", &areaUnit },
        { ".VOLUMEUNIT.", &volumeUnit },
        { ".PLANEANGLEUNIT.", &planeAngleUnit },
        { ".MASSUNIT.", &massUnit },
        { ".TIMEUNIT.", &timeUnit },
        { ".THERMODYNAMICTEMPERATUREUNIT.", &temperatureUnit },
        { ".ENERGYUNIT.", &energyUnit },
        { ".POWERUNIT.", &powerUnit },
        { ".MONETARYUNIT.", &monetaryUnit },
    };
    for (const auto& entry : table) {
        for (const auto& member : members) {
            if (entry.first == QLatin1String(member.first)) {
                const IfcUnitDefinition& unit = entry.second;
                *member.second = ifcUnitCode(unit.unitType, unit.prefix, unit.name);
            }
        }
    }
}

double ifcUnitPrefixFactor(const QString& prefix)
{
    static const std::pair<const char*, double> factors[] = {
        { "EXA", 1e18 },
        { "PETA", 1e15 },
        { "TERA", 1e12 },
        { "GIGA", 1e9 },
        { "MEGA", 1e6 },
        { "KILO", 1e3 },
        { "HECTO", 100.0 },
        { "DECA", 10.0 },
        { "DECI", 0.1 },
        { "CENTI", 0.01 },
        { "MILLI", 0.001 },
        { "MICRO", 1e-6 },
        { "NANO", 1e-9 },
        { "PICO", 1e-12 },
        { "FEMTO", 1e-15 },
        { "ATTO", 1e-18 },
    };
    const QString upper = prefix.toUpper();
    for (const auto& factor : factors) {
        if (upper == QLatin1String(factor.first))
            return factor.second;
    }
    return 1.0;
}

void readUnitsInContext(SdaiModel model, SdaiInstance project, IfcUnitTable& table)
{
    const SdaiInstance assignment = attributeInstance(project, "UnitsInContext");
    SdaiAggr units = 0;
    if (assignment)
        sdaiGetAttrBN(assignment, "Units", sdaiAGGR, &units);
    const SdaiInteger count = units ? sdaiGetMemberCount(units) : 0;
    const SdaiEntity conversionBased = sdaiGetEntity(model, "IFCCONVERSIONBASEDUNIT");
    const SdaiEntity siUnit = sdaiGetEntity(model, "IFCSIUNIT");
    const SdaiEntity monetary = sdaiGetEntity(model, "IFCMONETARYUNIT");
    for (SdaiInteger i = 0; i < count; ++i) {
        SdaiInstance unit = 0;
        if (!engiGetAggrElement(units, i, sdaiINSTANCE, &unit) || !unit)
            continue;
        const SdaiEntity entity = sdaiGetInstanceType(unit);
        IfcUnitDefinition record;
        if (entity == conversionBased) {
            record.unitType = attributeText(unit, "UnitType");
            record.name = attributeText(unit, "Name");
            if (const SdaiInstance factor = attributeInstance(unit, "ConversionFactor")) {
                SdaiADB value = 0;
                double number = 1.0;
                if (sdaiGetAttrBN(factor, "ValueComponent", sdaiADB, &value) && value)
                    sdaiGetADBValue(value, sdaiREAL, &number);
                record.conversionFactor = number * unitComponentFactor(model, factor);
            }
        } else if (entity == siUnit) {
            record.unitType = attributeText(unit, "UnitType");
            record.prefix = attributeText(unit, "Prefix");
            record.name = attributeText(unit, "Name");
        } else if (entity == monetary) {
            record.unitType = monetaryType;
            record.name = attributeEnum(unit, "Currency");
            if (record.name.isEmpty())
                record.name = attributeText(unit, "Currency");
        } else {
            continue;
        }
        table[record.unitType] = record;
    }
}

QString ifcUnitCode(const QString& unitType, const QString& prefix, const QString& name)
{
    basic::UnitCatalog::defaultCatalog();
    const QString label = name.toLower();
    if (unitType == lengthType) {
        if (name == QLatin1String(".METRE."))
            return byPrefix(prefix, { "", ".MILLI.", ".CENTI.", ".DECI.", ".KILO." },
                { "m", "mm", "cm", "dm", "km" });
        if (label == QLatin1String("inch"))
            return catalogCode("in");
        if (label == QLatin1String("foot"))
            return catalogCode("ft");
        if (label == QLatin1String("yard"))
            return catalogCode("yd");
        if (label == QLatin1String("mile"))
            return catalogCode("mi");
    } else if (unitType == QLatin1String(".AREAUNIT.")) {
        if (name == QLatin1String(".SQUARE_METRE."))
            return byPrefix(
                prefix, { "", ".MILLI.", ".CENTI.", ".KILO." }, { "m2", "mm2", "cm2", "km2" });
    } else if (unitType == QLatin1String(".VOLUMEUNIT.")) {
        if (name == QLatin1String(".CUBIC_METRE."))
            return byPrefix(
                prefix, { "", ".MILLI.", ".CENTI.", ".KILO." }, { "m3", "mm3", "cm3", "km3" });
    } else if (unitType == QLatin1String(".PLANEANGLEUNIT.")) {
        if (name == QLatin1String(".RADIAN."))
            return catalogCode("rad");
        if (label == QLatin1String("degree"))
            return catalogCode("\xc2\xb0");
        if (label == QLatin1String("gon"))
            return catalogCode("gon");
    } else if (unitType == QLatin1String(".MASSUNIT.")) {
        if (name == QLatin1String(".GRAM."))
            return byPrefix(prefix, { "", ".KILO.", ".MEGA." }, { "g", "kg", "t" });
    } else if (unitType == QLatin1String(".TIMEUNIT.")) {
        if (name == QLatin1String(".SECOND."))
            return catalogCode("s");
        if (label == QLatin1String("minute"))
            return catalogCode("min");
        if (label == QLatin1String("hour"))
            return catalogCode("h");
        if (label == QLatin1String("day"))
            return catalogCode("d");
    } else if (unitType == QLatin1String(".THERMODYNAMICTEMPERATUREUNIT.")) {
        if (name == QLatin1String(".DEGREE_CELSIUS."))
            return catalogCode("\xc2\xb0"
                               "C");
        if (name == QLatin1String(".KELVIN."))
            return catalogCode("K");
    } else if (unitType == QLatin1String(".ENERGYUNIT.")) {
        if (name == QLatin1String(".JOULE."))
            return energyOrPowerUnit(prefix, "J", "KJ", "Kilojoule", "MJ", "Megajoule");
    } else if (unitType == QLatin1String(".POWERUNIT.")) {
        if (name == QLatin1String(".WATT."))
            return energyOrPowerUnit(prefix, "W", "KW", "Kilowatt", "MW", "Megawatt");
    } else if (unitType == monetaryType) {
        const QString currency = name.toUpper();
        if (currency == QLatin1String("EUR"))
            return euroCode();
        return basic::registerUnit(currency, currency, 0, 0, QString(), 0.0);
    }
    return QString();
}

QString namedUnitText(SdaiInstance unit)
{
    if (!unit || !sdaiIsKindOfBN(unit, "IFCNAMEDUNIT"))
        return QString();
    return ifcUnitCode(attributeText(unit, "UnitType"), attributeText(unit, "Prefix"),
        attributeText(unit, "Name"));
}

double lengthFactorToMetres(const IfcUnitTable& table)
{
    const auto found = table.find(lengthType);
    if (found == table.end())
        return 1.0;
    const IfcUnitDefinition& unit = found->second;
    if (unit.name == QLatin1String(".METRE."))
        return ifcUnitPrefixFactor(QString(unit.prefix).remove(QLatin1Char('.')));
    return unit.conversionFactor;
}

} // namespace datamodelIFC
