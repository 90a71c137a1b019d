// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/PropertyAccessRights.h"

#include "model/values/PropertyTypeKey.h"

namespace model {

bool hasWriteRight(int right) { return right & AccessRightWrite; }

PropertyAccessRights::~PropertyAccessRights() = default;

void PropertyAccessRights::setAccessRight(const PropertyTypeKey& key, int right)
{
    m_rights.insert(key.toString(), right);
}

void PropertyAccessRights::clearAccessRights()
{
    m_rights.clear();
    m_defaultRight = DefaultAccessRight;
}

int PropertyAccessRights::objectAccessRight(
    IContainerObject* object, const PropertyTypeKey& key) const
{
    Q_UNUSED(object)
    return accessRight(key);
}

int PropertyAccessRights::accessRight(const PropertyTypeKey& key) const
{
    const auto it = m_rights.constFind(key.toString());
    if (it == m_rights.constEnd())
        return m_defaultRight;
    return qMin(it.value(), m_defaultRight);
}

} // namespace model
