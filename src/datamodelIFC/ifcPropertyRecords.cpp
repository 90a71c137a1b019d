// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcPropertyRecords.h"

#include "datamodelIFC/ifcTexts.h"
#include "datamodelIFC/ifcUnits.h"

#include "basic/UnitCatalog.h"
#include "model/values/dataTypes.h"

#include <QDateTime>
#include <QLocale>

#include <cstring>
#include <limits>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

/// Integers at or below this mean "no value".
constexpr SdaiInteger noInteger = -2147483648LL;
constexpr double noReal = std::numeric_limits<double>::lowest();

bool typePathIs(const char* path, const char* name) { return path && std::strcmp(path, name) == 0; }

QString adbText(SdaiADB adb)
{
    const char16_t* text = nullptr;
    sdaiGetADBValue(adb, sdaiUNICODE, &text);
    return engineText(text);
}

/// The project unit of a measure type; empty for types without one.
QString unitOfTypePath(const QString& typePath, const IfcProjectUnits& units)
{
    if (typePath == QLatin1String("IFCLENGTHMEASURE")
        || typePath == QLatin1String("IFCPOSITIVELENGTHMEASURE"))
        return units.lengthUnit;
    if (typePath == QLatin1String("IFCAREAMEASURE"))
        return units.areaUnit;
    if (typePath == QLatin1String("IFCVOLUMEMEASURE"))
        return units.volumeUnit;
    if (typePath == QLatin1String("IFCMASSMEASURE"))
        return units.massUnit;
    if (typePath == QLatin1String("IFCPLANEANGLEMEASURE")
        || typePath == QLatin1String("IFCPOSITIVEPLANEANGLEMEASURE"))
        return units.planeAngleUnit;
    if (typePath == QLatin1String("IFCTIMEMEASURE"))
        return units.timeUnit;
    if (typePath == QLatin1String("IFCTHERMODYNAMICTEMPERATUREMEASURE"))
        return units.temperatureUnit;
    if (typePath == QLatin1String("IFCENERGYMEASURE"))
        return units.energyUnit;
    if (typePath == QLatin1String("IFCCOUNTMEASURE"))
        return basic::UnitCatalog::unitCode(QStringLiteral("Stk"));
    return QString();
}

bool isFloating(int dataType)
{
    return dataType == model::DataTypeDouble || dataType == model::DataTypeFloat;
}

/// "(a;b;c)" of the members of the aggregate attribute; "()" for none.
QString listText(SdaiInstance property, const char* aggregateName)
{
    QStringList texts;
    const SdaiAggr aggregate = attributeAggregate(property, aggregateName);
    const SdaiInteger count = aggregate ? sdaiGetMemberCount(aggregate) : 0;
    for (SdaiInteger i = 0; i < count; ++i) {
        SdaiADB adb = 0;
        engiGetAggrElement(aggregate, i, sdaiADB, &adb);
        int dataType = -1;
        QVariant value;
        convertIfcValue(adb, dataType, value);
        texts << ifcValueListText(dataType, value);
    }
    return QLatin1Char('(') + texts.join(QLatin1Char(';')) + QLatin1Char(')');
}

SdaiADB attributeAdb(SdaiInstance instance, const char* name)
{
    SdaiADB adb = 0;
    sdaiGetAttrBN(instance, name, sdaiADB, &adb);
    return adb;
}

} // namespace

QString ifcPropertyName(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + QLatin1Char(':') + name;
}

QString shortenedPropertyText(const QString& text)
{
    if (text.size() <= longestPropertyText)
        return text;
    return text.left(longestPropertyText)
        + QStringLiteral(" ... (%1 more characters)").arg(text.size() - longestPropertyText);
}

bool convertIfcValue(SdaiADB adb, int& dataType, QVariant& value)
{
    if (!adb)
        return false;
    const char* typePath = sdaiGetADBTypePath(adb, 0);
    const SdaiPrimitiveType kind = sdaiGetADBType(adb);
    switch (kind) {
    case sdaiBOOLEAN: {
        bool flag = false;
        sdaiGetADBValue(adb, sdaiBOOLEAN, &flag);
        dataType = model::DataTypeBool;
        value = flag;
        return true;
    }
    case sdaiENUM: {
        if (typePathIs(typePath, "IFCBOOLEAN") || typePathIs(typePath, "IFCLOGICAL")) {
            const QString text = adbText(adb);
            if (text == QLatin1String(".F.") || text == QLatin1String(".T.")) {
                dataType = model::DataTypeBool;
                value = text == QLatin1String(".T.");
            } else if (text == QLatin1String(".U.")) {
                qDebug("<%s> IfcLogical .U. not handled!", "convertIfcValue");
            }
            return true;
        }
        const char16_t* text = nullptr;
        sdaiGetADBValue(adb, sdaiENUM, &text);
        const QString enumeration = engineText(text);
        if (!enumeration.isEmpty()) {
            dataType = model::DataTypeString;
            value = enumeration;
        }
        return true;
    }
    case sdaiINTEGER: {
        SdaiInteger number = noInteger;
        sdaiGetADBValue(adb, sdaiINTEGER, &number);
        if (number <= noInteger)
            return true;
        if (typePathIs(typePath, "IFCTIMESTAMP")) {
            dataType = model::DataTypeDateTime;
            value = QDateTime::fromMSecsSinceEpoch(number * 1000, Qt::UTC);
        } else {
            dataType = model::DataTypeInt;
            value = static_cast<qlonglong>(number);
        }
        return true;
    }
    case sdaiLOGICAL: {
        // The engine's logical (0, 1, 2) has no agreed value here; the record keeps the type.
        SdaiInteger logical = 2;
        sdaiGetADBValue(adb, sdaiLOGICAL, &logical);
        dataType = model::DataTypeInt;
        return true;
    }
    case sdaiREAL: {
        double number = noReal;
        sdaiGetADBValue(adb, sdaiREAL, &number);
        if (number <= noReal)
            return true;
        dataType = model::DataTypeDouble;
        value = number;
        return true;
    }
    case sdaiSTRING:
    case sdaiUNICODE: {
        const QString raw = adbText(adb);
        if (raw.isEmpty())
            return true;
        const QString text = shortenedPropertyText(raw);
        if (typePathIs(typePath, "IFCDATETIME")) {
            dataType = model::DataTypeDateTime;
            value = QDateTime::fromString(text, Qt::ISODate);
        } else if (typePathIs(typePath, "IFCDATE")) {
            dataType = model::DataTypeDate;
            value = QDate::fromString(text, Qt::ISODate);
        } else if (typePathIs(typePath, "IFCURIREFERENCE")) {
            dataType = model::DataTypeURI;
            value = text;
        } else {
            dataType = model::DataTypeString;
            value = text;
        }
        return true;
    }
    default:
        qDebug("<%s> Unhandled adbType %d!", "convertIfcValue", int(kind));
        return false;
    }
}

QString ifcValueListText(int dataType, const QVariant& value)
{
    if (isFloating(dataType))
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

bool convertSimpleProperty(SdaiInstance property, const IfcProjectUnits& units,
    bool readEmptyProperties, const QString& prefix, IfcPropertyData& record)
{
    record.dataType = -1;
    record.name = attributeText(property, "Name");
    if (record.name.trimmed().isEmpty()) {
        qDebug("<%s> IFCSIMPLEPROPERTY #%d EMPTY NAME!", "convertFromIfcSimpleProperty",
            int(internalGetP21Line(property)));
        return false;
    }
    if (sdaiIsInstanceOfBN(property, "IFCPROPERTYSINGLEVALUE")) {
        const SdaiADB nominal = attributeAdb(property, "NominalValue");
        convertIfcValue(nominal, record.dataType, record.value);
        const QString typePath
            = nominal ? QString::fromLatin1(sdaiGetADBTypePath(nominal, 0)) : QString();
        if (const SdaiInstance unit = attributeInstance(property, "Unit"))
            record.unit = namedUnitText(unit);
        if (record.unit.isEmpty())
            record.unit = unitOfTypePath(typePath, units);
    } else if (sdaiIsInstanceOfBN(property, "IFCPROPERTYENUMERATEDVALUE")) {
        record.dataType = model::DataTypeString;
        record.value = listText(property, "EnumerationValues");
    } else if (sdaiIsInstanceOfBN(property, "IFCPROPERTYLISTVALUE")) {
        record.dataType = model::DataTypeString;
        record.value = listText(property, "ListValues");
    } else if (sdaiIsInstanceOfBN(property, "IFCPROPERTYBOUNDEDVALUE")) {
        const SdaiADB upper = attributeAdb(property, "UpperBoundValue");
        const SdaiADB lower = attributeAdb(property, "LowerBoundValue");
        const SdaiADB setPoint = attributeAdb(property, "SetPointValue");
        if (setPoint) {
            convertIfcValue(setPoint, record.dataType, record.value);
        } else {
            int dataType = -1;
            QVariant lowerValue;
            QVariant upperValue;
            convertIfcValue(lower, dataType, lowerValue);
            convertIfcValue(upper, dataType, upperValue);
            // An absent bound stays empty rather than reading as 0, and numbers are written in
            // the C locale so that the stored text does not follow the user's language.
            const auto text = [dataType](const QVariant& bound) {
                return bound.isValid() ? ifcValueListText(dataType, bound) : QString();
            };
            record.dataType = model::DataTypeString;
            record.value = QStringLiteral("[%1;%2]").arg(text(lowerValue), text(upperValue));
        }
    }
    if (record.dataType == -1) {
        if (!readEmptyProperties)
            return false;
        record.dataType = model::DataTypeString;
        record.value = QString::fromLatin1("");
    }
    record.name = ifcPropertyName(prefix, record.name);
    return true;
}

} // namespace datamodelIFC
