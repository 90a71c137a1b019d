// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

namespace model {

/// Data types of property values with their codes as stored in files and databases.
enum eDataType {
    DataTypeUndefined = -1, ///< the data type of an empty key
    DataTypeUnknown = 0, ///< a data-type name in a file that is none of the known ones
    DataTypeString = 2,
    DataTypeLong = 3,
    DataTypeInt = 4,
    DataTypeDouble = 5,
    DataTypeFloat = 6,
    DataTypeBool = 7,
    DataTypeDate = 8,
    DataTypeDateTime = 9,
    DataTypeID = 10,
    DataTypeIDREF = 11,
    DataTypeURI = 12
};

/// The code of an exact, case-sensitive match among "xs:string" ... "xs:anyURI"; 0 otherwise.
int dataTypeFromString(const QString& name);
/// The name in files: "xs:string" ... "xs:anyURI"; "datatype_undefined" for -1;
/// "datatype_unknown" for any other code.
QString dataTypeToString(int code);
/// The translated name shown to users; empty for code 1.
QString dataTypeDisplayName(int code);
/// Codes 3, 4, 5 and 6.
bool isNumericDataType(int code);
/// Codes 2 and 7 to 12.
bool isTextualDataType(int code);
/// The value a property of the data type has before anything is set.
QVariant defaultValueOf(int code);
/// Whether QVariant's conversion of the value to double succeeds.
bool isConvertibleToNumber(const QVariant& value);

} // namespace model
