// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/dataTypes.h"

#include <QCoreApplication>
#include <QDateTime>

namespace model {

namespace {

const char* const fileNames[] = { "xs:string", "xs:long", "xs:int", "xs:double", "xs:float",
    "xs:boolean", "xs:date", "xs:dateTime", "xs:ID", "xs:IDREF", "xs:anyURI" };

const int firstKnown = DataTypeString;
const int lastKnown = DataTypeURI;

} // namespace

int dataTypeFromString(const QString& name)
{
    for (int code = firstKnown; code <= lastKnown; ++code) {
        if (name == QLatin1String(fileNames[code - firstKnown]))
            return code;
    }
    return DataTypeUnknown;
}

QString dataTypeToString(int code)
{
    if (code >= firstKnown && code <= lastKnown)
        return QLatin1String(fileNames[code - firstKnown]);
    if (code == DataTypeUndefined)
        return QStringLiteral("datatype_undefined");
    return QStringLiteral("datatype_unknown");
}

QString dataTypeDisplayName(int code)
{
    switch (code) {
    case DataTypeString:
        return QCoreApplication::translate("QCoreApplication", "Text");
    case DataTypeLong:
        return QCoreApplication::translate("QCoreApplication", "Integer number (64 bit)");
    case DataTypeInt:
        return QCoreApplication::translate("QCoreApplication", "Integer number (32 bit)");
    case DataTypeDouble:
        return QCoreApplication::translate("QCoreApplication", "Floating point number (double)");
    case DataTypeFloat:
        return QCoreApplication::translate("QCoreApplication", "Floating point number (float)");
    case DataTypeBool:
        return QCoreApplication::translate("QCoreApplication", "True, false");
    case DataTypeDate:
        return QCoreApplication::translate("QCoreApplication", "Date");
    case DataTypeDateTime:
        return QCoreApplication::translate("QCoreApplication", "Date with time");
    case DataTypeID:
        return QCoreApplication::translate("QCoreApplication", "Identifier");
    case DataTypeIDREF:
        return QCoreApplication::translate("QCoreApplication", "Identifier reference");
    case DataTypeURI:
        return QCoreApplication::translate("QCoreApplication", "Link");
    case DataTypeUndefined:
        return QCoreApplication::translate("QCoreApplication", "Undefined");
    case 1:
        return QString();
    default:
        return QCoreApplication::translate("QCoreApplication", "Unknown");
    }
}

bool isNumericDataType(int code) { return code >= DataTypeLong && code <= DataTypeFloat; }

bool isTextualDataType(int code)
{
    return code == DataTypeString || (code >= DataTypeBool && code <= DataTypeURI);
}

QVariant defaultValueOf(int code)
{
    switch (code) {
    case DataTypeString:
    case DataTypeID:
    case DataTypeIDREF:
    case DataTypeURI:
        return QString();
    case DataTypeBool:
        return false;
    case DataTypeDate:
    case DataTypeDateTime:
        // The epoch rather than an invalid date-time, so that a default always has a text.
        return QDateTime::fromSecsSinceEpoch(0);
    default:
        return 0;
    }
}

bool isConvertibleToNumber(const QVariant& value)
{
    bool ok = false;
    value.toDouble(&ok);
    return ok;
}

} // namespace model
