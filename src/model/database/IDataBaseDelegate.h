// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QHash>
#include <QString>

namespace basic {
class ErrorCode;
}

namespace model {

/// How the property-type forms reach the project's property database without knowing it: the
/// project hands each form a delegate that knows the active database and the domain the form
/// works for.
class IDataBaseDelegate
{
public:
    virtual ~IDataBaseDelegate() = default;

    /// Whether the project's property database is open; forms refuse to create types otherwise.
    virtual bool isDatabaseOpen() const = 0;
    /// Creates the property type in the database, in the delegate's domain, for the visible
    /// elements of its project; a code of 1 or more is success. Failures are reported only
    /// through the result.
    virtual void createPropertyTypeForVisible(basic::ErrorCode& result, const QString& name,
        int dataType, const QString& unit, bool inheritable)
        = 0;
    /// Creates the property type in the database; a code above 0 is success. The implementation
    /// tells the user of a failure itself.
    virtual void createPropertyType(basic::ErrorCode& result, const QString& name, int dataType,
        const QString& unit, int domainMask, bool inheritable)
        = 0;
    /// A text handed on by the forms; the project's delegate does nothing with it.
    virtual void setText(const QString& text) = 0;
    /// Adds the property types the database holds for the domains of the mask, keyed by key
    /// text.
    virtual void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) = 0;
    /// The domain of the delegate's project.
    virtual int domainType() const = 0;
    /// A yes/no question to the active database; every database answers false.
    virtual bool isQueryTrue() const = 0;
};

} // namespace model
