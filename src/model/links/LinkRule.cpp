// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/LinkRule.h"

#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"

namespace model {

namespace {

const QString activeKey = QStringLiteral("active");
const QString propertyLeftKey = QStringLiteral("PropertyLeft");
const QString propertyRightKey = QStringLiteral("PropertyRight");
const QString dataTypeKey = QStringLiteral("Datatype");
const QString patternMark = QStringLiteral("[[");

/// A side of the rule from its map; a missing side stays undefined.
PropertyTypeKey sideFromMap(const QVariantMap& map, const QString& key)
{
    if (!map.contains(key))
        return PropertyTypeKey();
    const QVariantMap side = map.value(key).toMap();
    return PropertyTypeKey(side.value(elementNameKey).toString(),
        dataTypeFromString(side.value(dataTypeKey).toString()));
}

} // namespace

LinkRule::LinkRule(int domainType, const QString& id)
    : m_id(id)
    , m_domainType(domainType)
{ }

LinkRule::LinkRule(int domainType, const QVariantMap& map)
    : m_id(map.value(elementIdKey).toString())
    , m_name(map.value(elementNameKey).toString())
    , m_propertyLeft(sideFromMap(map, propertyLeftKey))
    , m_propertyRight(sideFromMap(map, propertyRightKey))
    , m_active(map.value(activeKey, false).toBool())
    , m_domainType(domainType)
{ }

bool LinkRule::isPattern(const QString& propertyName) { return propertyName.contains(patternMark); }

} // namespace model
