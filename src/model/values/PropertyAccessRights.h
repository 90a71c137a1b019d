// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

namespace model {

class IContainerObject;
class PropertyTypeKey;

/// Bits of an access right.
enum eAccessRight {
    AccessRightRead = 2,
    /// Grants writing: tables make a cell editable, scripts may set or delete a value.
    AccessRightWrite = 4,
    DefaultAccessRight = AccessRightRead | AccessRightWrite
};

/// True when the right grants writing (bit value 4).
bool hasWriteRight(int right);

/// Per-property-type access rights with a default; the base of every property provider. A type's
/// effective right never exceeds the default.
class PropertyAccessRights
{
public:
    virtual ~PropertyAccessRights();

    virtual int defaultAccessRight() const { return m_defaultRight; }
    virtual void setDefaultAccessRight(int right) { m_defaultRight = right; }
    /// Inserts or overwrites the right of the type.
    virtual void setAccessRight(const PropertyTypeKey& key, int right);
    /// Empties the table and sets the default back to 6.
    virtual void clearAccessRights();
    /// The right for one object; here the type's right whatever the object (providers that
    /// decide per object override it).
    virtual int objectAccessRight(IContainerObject* object, const PropertyTypeKey& key) const;
    /// The lower of the type's own right and the default; the default when the type has none.
    virtual int accessRight(const PropertyTypeKey& key) const;

private:
    QHash<QString, int> m_rights;
    int m_defaultRight = DefaultAccessRight;
};

} // namespace model
