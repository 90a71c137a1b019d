// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/LinkGroup.h"

#include "model/objects/IObject.h"

namespace model {

LinkGroup::LinkGroup(IObject* owner, const QString& creator, const QDateTime& time)
    : m_owner(owner)
    , m_createdBy(creator)
    , m_created(time)
{ }

void LinkGroup::stamp(const QString& name, const QDateTime& time)
{
    m_updatedBy = name;
    m_updated = time;
}

bool LinkGroup::clearObjects()
{
    if (m_objects.isEmpty())
        return false;
    m_objects.clear();
    return true;
}

QSet<IObject*>& LinkGroup::uniteObjectsInto(QSet<IObject*>& target) const
{
    return target.unite(m_objects);
}

QSet<QString> LinkGroup::objectIds() const
{
    QSet<QString> ids;
    for (const IObject* object : m_objects)
        ids.insert(object->id());
    return ids;
}

} // namespace model
