// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/redliningTypes.h"

#include "xqtgl/redlining/RedliningItem.h"

#include <QLatin1String>

namespace xqtgl {

namespace {

const QLatin1String typeNames[] = { QLatin1String("arrow"), QLatin1String("draw"),
    QLatin1String("line"), QLatin1String("oval"), QLatin1String("rect"), QLatin1String("text") };
constexpr int typeCount = int(sizeof(typeNames) / sizeof(typeNames[0]));
const QLatin1String listSuffix("list");

} // namespace

QString redliningTypeName(int itemType)
{
    if (itemType < RedliningItem::ArrowType || itemType > RedliningItem::TextType)
        return QString();
    return typeNames[itemType - RedliningItem::ArrowType];
}

int redliningTypeFromName(const QString& name)
{
    for (int i = 0; i < typeCount; ++i) {
        if (name == typeNames[i])
            return RedliningItem::ArrowType + i;
    }
    return 0;
}

int redliningTypeFromListName(const QString& name)
{
    if (!name.endsWith(listSuffix))
        return 0;
    return redliningTypeFromName(name.left(name.size() - listSuffix.size()));
}

} // namespace xqtgl
