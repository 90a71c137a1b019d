// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/GroupByPropertyListConfig.h"

#include <QStringList>
#include <QVariantMap>

namespace domainGeometry3D {

namespace {

const QString maxItemsKey = QStringLiteral("maxItems");
const QString compositePartsKey = QStringLiteral("considerCompositeParts");
const QString partsKey = QStringLiteral("considerParts");
const QString openingsKey = QStringLiteral("considerOpenings");
const QString intervalSizeKey = QStringLiteral("intervalSize");

} // namespace

QVariantMap GroupByPropertyListConfig::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(maxItemsKey, maxItems);
    map.insert(compositePartsKey, considerCompositeParts);
    map.insert(partsKey, considerParts);
    map.insert(openingsKey, considerOpenings);
    map.insert(intervalSizeKey, intervalSize);
    for (const QString& key : excludedKeys)
        map.remove(key);
    return map;
}

bool GroupByPropertyListConfig::read(const QVariantMap& map)
{
    bool found = false;
    auto take = [&map, &found](const QString& key, auto& field, auto convert) {
        const auto it = map.constFind(key);
        if (it == map.constEnd())
            return;
        field = convert(it.value());
        found = true;
    };
    take(maxItemsKey, maxItems, [](const QVariant& v) { return v.toInt(); });
    take(compositePartsKey, considerCompositeParts, [](const QVariant& v) { return v.toBool(); });
    take(partsKey, considerParts, [](const QVariant& v) { return v.toBool(); });
    take(openingsKey, considerOpenings, [](const QVariant& v) { return v.toBool(); });
    take(intervalSizeKey, intervalSize, [](const QVariant& v) { return v.toDouble(); });
    return found;
}

bool GroupByPropertyListConfig::operator==(const GroupByPropertyListConfig& other) const
{
    return maxItems == other.maxItems && considerCompositeParts == other.considerCompositeParts
        && considerParts == other.considerParts && considerOpenings == other.considerOpenings
        && intervalSize == other.intervalSize;
}

} // namespace domainGeometry3D
