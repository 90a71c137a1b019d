// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/ObjectToObjectSet.h"

#include "model/links/LinkGroup.h"
#include "model/objects/IObject.h"

#include <algorithm>

namespace model {

namespace {

const QString linkRuleCreatorPrefix = QStringLiteral("LinkRules (");

} // namespace

/// Opens a transaction for the lifetime of a changing operation.
class ObjectToObjectSet::Transaction
{
public:
    explicit Transaction(ObjectToObjectSet* set)
        : m_set(set)
    {
        m_set->startTransaction();
    }
    ~Transaction() { m_set->finishTransaction(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    ObjectToObjectSet* m_set;
};

ObjectToObjectSet::ObjectToObjectSet() = default;

ObjectToObjectSet::~ObjectToObjectSet()
{
    for (const Groups& groups : qAsConst(m_groups))
        qDeleteAll(groups);
}

void ObjectToObjectSet::clear()
{
    Transaction transaction(this);
    for (const Groups& groups : qAsConst(m_groups))
        qDeleteAll(groups);
    m_groups.clear();
    m_forward.clear();
    m_backward.clear();
    m_unresolved.clear();
}

void ObjectToObjectSet::removeObjects(
    const QList<IObject*>& objects, const QString& user, const QDateTime& time)
{
    Transaction transaction(this);
    QList<IObject*> removedRights;
    for (IObject* object : objects) {
        if (!object)
            continue;
        auto backward = m_backward.find(object);
        if (backward != m_backward.end()) {
            removedRights.append(object);
            for (IObject* left : qAsConst(backward.value())) {
                auto forward = m_forward.find(left);
                if (forward != m_forward.end())
                    forward.value().remove(object);
            }
            m_backward.erase(backward);
        }
        auto forward = m_forward.find(object);
        if (forward != m_forward.end()) {
            for (IObject* right : qAsConst(forward.value())) {
                auto rightEntry = m_backward.find(right);
                if (rightEntry != m_backward.end())
                    rightEntry.value().remove(object);
            }
            m_forward.erase(forward);
        }
        auto groups = m_groups.find(object);
        if (groups != m_groups.end()) {
            qDeleteAll(groups.value());
            m_groups.erase(groups);
        }
        m_unresolved.remove(object->id());
    }
    if (removedRights.isEmpty())
        return;
    for (const Groups& groups : qAsConst(m_groups)) {
        for (LinkGroup* group : groups) {
            for (IObject* right : qAsConst(removedRights)) {
                if (group->removeObject(right))
                    group->stamp(user, time);
            }
        }
    }
}

void ObjectToObjectSet::removeLinksByCreator(const QString& creator)
{
    Transaction transaction(this);
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        LinkGroup* group = it.value().take(creator);
        if (!group)
            continue;
        for (IObject* right : group->objects())
            unlink(group->owner(), right);
        delete group;
    }
}

void ObjectToObjectSet::removeLinksByCreator(IObject* left, const QString& creator)
{
    Transaction transaction(this);
    auto it = m_groups.find(left);
    if (it == m_groups.end())
        return;
    LinkGroup* group = it.value().take(creator);
    if (!group)
        return;
    for (IObject* right : group->objects())
        unlink(group->owner(), right);
    delete group;
}

bool ObjectToObjectSet::addLink(
    IObject* left, IObject* right, const QString& creator, const QDateTime& time)
{
    if (!left || !right)
        return false;
    Transaction transaction(this);
    m_forward[left].insert(right);
    m_backward[right].insert(left);
    Groups& groups = m_groups[left];

    // Rule-based links are removed and re-created as a whole; taking over a link that a user, a
    // script or an import made would delete that link with the next removal of rule links.
    bool keptByOther = false;
    if (isLinkRuleCreator(creator)) {
        for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
            if (it.key() != creator && it.value()->objects().contains(right)) {
                keptByOther = true;
                break;
            }
        }
    }
    if (!keptByOther) {
        for (LinkGroup* group : qAsConst(groups)) {
            if (group->removeObject(right))
                group->stamp(creator, time);
        }
        LinkGroup* own = groups.value(creator);
        if (own) {
            own->addObject(right);
            own->stamp(creator, time);
        } else {
            own = new LinkGroup(left, creator, time);
            own->addObject(right);
            groups.insert(creator, own);
        }
    }

    auto unresolved = m_unresolved.find(left->id());
    if (unresolved != m_unresolved.end()) {
        unresolved.value().remove(right->id());
        if (unresolved.value().isEmpty())
            m_unresolved.erase(unresolved);
    }
    return true;
}

bool ObjectToObjectSet::addLinks(
    IObject* left, const QList<IObject*>& rights, const QString& creator, const QDateTime& time)
{
    Transaction transaction(this);
    for (IObject* right : rights)
        addLink(left, right, creator, time);
    return true;
}

void ObjectToObjectSet::copyLinks(
    IObject* source, IObject* target, const QString& creator, const QDateTime& time)
{
    Transaction transaction(this);
    auto it = m_forward.constFind(source);
    if (it == m_forward.constEnd())
        return;
    // A copy: linking a source to itself would change the set being read.
    const QList<IObject*> rights = it.value().values();
    addLinks(target, rights, creator, time);
}

void ObjectToObjectSet::removeLink(
    IObject* left, IObject* right, const QString& user, const QDateTime& time)
{
    Transaction transaction(this);
    unlink(left, right);
    auto it = m_groups.find(left);
    if (it == m_groups.end())
        return;
    for (LinkGroup* group : qAsConst(it.value())) {
        if (group->removeObject(right))
            group->stamp(user, time);
    }
}

void ObjectToObjectSet::removeLinks(
    IObject* left, const QList<IObject*>& rights, const QString& user, const QDateTime& time)
{
    Transaction transaction(this);
    for (IObject* right : rights)
        removeLink(left, right, user, time);
}

void ObjectToObjectSet::removeAllLinks(IObject* left, const QString& user, const QDateTime& time)
{
    Transaction transaction(this);
    if (!left)
        return;
    m_forward.remove(left);
    for (auto it = m_backward.begin(); it != m_backward.end(); ++it)
        it.value().remove(left);
    auto groups = m_groups.find(left);
    if (groups != m_groups.end()) {
        for (LinkGroup* group : qAsConst(groups.value())) {
            if (group->clearObjects())
                group->stamp(user, time);
        }
    }
    m_unresolved.remove(left->id());
}

void ObjectToObjectSet::removeLinksOf(const QList<IObject*>& objects, const QString& user,
    const QDateTime& time, basic::IProgress* progress)
{
    Q_UNUSED(progress)
    removeObjects(objects, user, time);
}

int ObjectToObjectSet::countLinkedObjects(IObject* left) const
{
    auto it = m_forward.constFind(left);
    return it == m_forward.constEnd() ? 0 : it.value().size();
}

int ObjectToObjectSet::countLinkedItems(IObject* right) const
{
    auto it = m_backward.constFind(right);
    return it == m_backward.constEnd() ? 0 : it.value().size();
}

void ObjectToObjectSet::addLinkedObjects(IObject* left, QSet<IObject*>& out) const
{
    auto it = m_forward.constFind(left);
    if (it != m_forward.constEnd())
        out.unite(it.value());
}

void ObjectToObjectSet::addLinkedItems(IObject* right, QSet<IObject*>& out) const
{
    auto it = m_backward.constFind(right);
    if (it != m_backward.constEnd())
        out.unite(it.value());
}

const QHash<QString, LinkGroup*>* ObjectToObjectSet::linkGroupsOf(IObject* left) const
{
    auto it = m_groups.constFind(left);
    return it == m_groups.constEnd() ? nullptr : &it.value();
}

LinkGroup* ObjectToObjectSet::linkGroup(IObject* left, const QString& creator) const
{
    auto it = m_groups.constFind(left);
    return it == m_groups.constEnd() ? nullptr : it.value().value(creator);
}

void ObjectToObjectSet::appendSources(QList<IObject*>& out) const
{
    for (auto it = m_groups.constBegin(); it != m_groups.constEnd(); ++it)
        out.append(it.key());
}

QList<const LinkGroup*> ObjectToObjectSet::sortedGroups(IObject* left) const
{
    QList<const LinkGroup*> groups;
    auto it = m_groups.constFind(left);
    if (it == m_groups.constEnd())
        return groups;
    QStringList creators = it.value().keys();
    std::sort(creators.begin(), creators.end());
    for (const QString& creator : qAsConst(creators)) {
        const LinkGroup* group = it.value().value(creator);
        if (!group->objects().isEmpty())
            groups.append(group);
    }
    return groups;
}

QString ObjectToObjectSet::creatorsText(IObject* left) const
{
    QString text;
    for (const LinkGroup* group : sortedGroups(left))
        text += group->createdBy() + QLatin1Char(';');
    return text;
}

QString ObjectToObjectSet::editorsText(IObject* left) const
{
    QString text;
    for (const LinkGroup* group : sortedGroups(left)) {
        if (!group->updatedBy().isEmpty())
            text += group->updatedBy() + QLatin1Char(';');
    }
    return text;
}

void ObjectToObjectSet::addUnresolvedLink(const QString& leftId, const QString& rightId)
{
    m_unresolved[leftId].insert(rightId);
}

bool ObjectToObjectSet::isLinkRuleCreator(const QString& creator)
{
    return creator.startsWith(linkRuleCreatorPrefix);
}

void ObjectToObjectSet::startTransaction() { ++m_transactionDepth; }

int ObjectToObjectSet::finishTransaction()
{
    if (m_transactionDepth <= 0)
        return m_transactionDepth;
    if (--m_transactionDepth == 0)
        emit transactionFinished();
    return m_transactionDepth;
}

void ObjectToObjectSet::unlink(IObject* left, IObject* right)
{
    auto forward = m_forward.find(left);
    if (forward != m_forward.end())
        forward.value().remove(right);
    auto backward = m_backward.find(right);
    if (backward != m_backward.end())
        backward.value().remove(left);
}

} // namespace model
