// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IdReplacementMap.h"

namespace model {

void IdReplacementMap::insert(const QString& oldId, const QString& newId)
{
    ids.insert(oldId, newId);
}

void IdReplacementMap::replace(const QString& oldId, const QString& newId)
{
    ids.remove(oldId);
    ids.insert(oldId, newId);
}

QString mappedIdOrSelf(const IdReplacementMap& map, const QString& id)
{
    return map.ids.value(id, id);
}

} // namespace model
