// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

namespace model {

class IObject;

/// The links that one creator made from one left object of a link set: the right objects, who
/// made the group and when, and who changed it last and when. The creator is a user name for
/// links made by hand, by scripts or by imports, or the provider name of rule-based linking.
/// The group does not own the objects.
class LinkGroup
{
public:
    /// A group without objects: created by creator at time, never updated.
    LinkGroup(IObject* owner, const QString& creator, const QDateTime& time);

    /// The left object whose links these are.
    IObject* owner() const { return m_owner; }
    const QString& createdBy() const { return m_createdBy; }
    const QDateTime& created() const { return m_created; }
    /// Empty until the group is changed after its creation.
    const QString& updatedBy() const { return m_updatedBy; }
    /// Invalid until the group is changed after its creation.
    const QDateTime& updated() const { return m_updated; }
    const QSet<IObject*>& objects() const { return m_objects; }

    void setUpdatedBy(const QString& name) { m_updatedBy = name; }
    void setUpdated(const QDateTime& time) { m_updated = time; }
    /// Records a change: updatedBy = name, updated = time.
    void stamp(const QString& name, const QDateTime& time);

    void addObject(IObject* object) { m_objects.insert(object); }
    /// True when the object was in the group.
    bool removeObject(IObject* object) { return m_objects.remove(object); }
    /// True when the group held objects.
    bool clearObjects();
    /// Adds the group's objects to the target, whose own members stay, and returns the target;
    /// callers take the objects of a group they are about to destroy this way.
    QSet<IObject*>& uniteObjectsInto(QSet<IObject*>& target) const;
    /// The IDs of the group's objects; objects with equal IDs give one entry.
    QSet<QString> objectIds() const;

    // The same fields under the names the link-record callers use.
    IObject* source() const { return m_owner; }
    const QSet<IObject*>& targets() const { return m_objects; }

private:
    IObject* m_owner;
    QString m_createdBy;
    QDateTime m_created;
    QString m_updatedBy;
    QDateTime m_updated;
    QSet<IObject*> m_objects;
};

/// The name under which the project's readers and writers know a link group.
using LinkRecord = LinkGroup;

} // namespace model
