// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

namespace model {

class IProperty;

/// Registers the type (name, dataType) with these values (or updates its registered record) and
/// returns a new value of it made from the variant; owned by the caller. Null for data types
/// without value class.
IProperty* createPropertyValue(const QString& name, int dataType, int domains, const QString& unit,
    bool inheritable, const QVariant& value);
/// A read-only value holding the text, of the type (name, data type 0) registered with the
/// data-type name that the source gave.
IProperty* createUnknownTypeValue(const QString& name, const QString& sourceDataTypeName,
    int domains, const QString& unit, bool inheritable, const QString& text);

} // namespace model
