// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

namespace basic {
class IProgress;
}

namespace model {

class IObject;
class LinkGroup;

/// The links between the objects of one domain project (left objects: tasks, bill items,
/// documents ...) and objects of another domain (right objects, usually building-model objects).
/// Both directions are hashed, so counts and linked sets of an object cost one lookup. Every link
/// belongs to the group of the creator who made it last; links read from a file whose objects
/// are not loaded are kept by ID as unresolved links. Changes run in nested transactions, and
/// transactionFinished() is emitted once, when the outermost one ends. The set owns its tables
/// and groups, never the objects.
class ObjectToObjectSet : public QObject
{
    Q_OBJECT

public:
    ObjectToObjectSet();
    ~ObjectToObjectSet() override;

    // Changing operations; each runs in a transaction of its own.

    /// Removes every link, group and unresolved link.
    virtual void clear();
    /// Removes the objects from the set, as left and as right objects; the groups that lose a
    /// right object this way are stamped with user and time.
    virtual void removeObjects(
        const QList<IObject*>& objects, const QString& user, const QDateTime& time);
    /// Removes every link the creator made, from all left objects.
    virtual void removeLinksByCreator(const QString& creator);
    /// The same for one left object.
    virtual void removeLinksByCreator(IObject* left, const QString& creator);
    /// Links the pair under the creator: an existing link of the pair moves into the creator's
    /// group, and the group it leaves is stamped with the creator's name. A rule-based creator
    /// (see isLinkRuleCreator) never takes over a link that another creator made. Resolves the
    /// pair's unresolved link. False, with no change and no signal, when an object is missing.
    virtual bool addLink(
        IObject* left, IObject* right, const QString& creator, const QDateTime& time);
    /// addLink for each right object in list order; always true.
    virtual bool addLinks(IObject* left, const QList<IObject*>& rights, const QString& creator,
        const QDateTime& time);
    /// Links to the target every object linked to the source.
    virtual void copyLinks(
        IObject* source, IObject* target, const QString& creator, const QDateTime& time);
    /// Removes the pair; the groups that held it are stamped with user and time.
    virtual void removeLink(
        IObject* left, IObject* right, const QString& user, const QDateTime& time);
    /// removeLink for each right object in list order.
    virtual void removeLinks(
        IObject* left, const QList<IObject*>& rights, const QString& user, const QDateTime& time);
    /// Removes every link of the left object and its unresolved links; its groups stay, emptied
    /// and stamped.
    virtual void removeAllLinks(IObject* left, const QString& user, const QDateTime& time);

    // The same operations under the names the project uses.

    void clearLinks() { clear(); }
    /// removeObjects; the set reports no progress of its own.
    void removeLinksOf(const QList<IObject*>& objects, const QString& user, const QDateTime& time,
        basic::IProgress* progress);
    void removeLinksOfUser(const QString& user) { removeLinksByCreator(user); }
    void removeLinksOfUserFor(IObject* left, const QString& user)
    {
        removeLinksByCreator(left, user);
    }

    // Queries.

    /// The number of right objects linked to the left object.
    int countLinkedObjects(IObject* left) const;
    /// The number of left objects linked to the right object.
    int countLinkedItems(IObject* right) const;
    /// Adds the right objects linked to the left object.
    void addLinkedObjects(IObject* left, QSet<IObject*>& out) const;
    /// Adds the left objects linked to the right object.
    void addLinkedItems(IObject* right, QSet<IObject*>& out) const;
    /// The left object's groups by creator, or null when it has none.
    const QHash<QString, LinkGroup*>* linkGroupsOf(IObject* left) const;
    /// The left object's group of that creator, or null.
    LinkGroup* linkGroup(IObject* left, const QString& creator) const;
    const QHash<QString, LinkGroup*>* linkRecordsOf(IObject* left) const
    {
        return linkGroupsOf(left);
    }
    LinkGroup* linkRecord(IObject* left, const QString& user) const
    {
        return linkGroup(left, user);
    }
    /// Appends every left object that has groups.
    void appendSources(QList<IObject*>& out) const;
    /// The creators of the left object's non-empty groups, each followed by ";", in the order of
    /// their names.
    QString creatorsText(IObject* left) const;
    /// The last editors of the left object's non-empty groups that were changed, each followed
    /// by ";", in the order of the creators' names.
    QString editorsText(IObject* left) const;

    // Unresolved links: right object IDs read for a left object ID while one of the two objects
    // was not present. They are kept until the pair is linked or the left object is removed.

    const QHash<QString, QSet<QString>>& unresolvedLinks() const { return m_unresolved; }
    void addUnresolvedLink(const QString& leftId, const QString& rightId);

    int transactionDepth() const { return m_transactionDepth; }

    /// True for the creator names of rule-based linking ("LinkRules (...)"), whose links are
    /// removed and re-created as a whole.
    static bool isLinkRuleCreator(const QString& creator);

public slots:
    void startTransaction();
    /// Nothing when no transaction is open; otherwise closes one and, when it was the outermost,
    /// emits transactionFinished(). Returns the remaining depth.
    int finishTransaction();

signals:
    void transactionFinished();

private:
    class Transaction;
    using Groups = QHash<QString, LinkGroup*>;

    /// Removes the pair from both directions (entries that become empty stay).
    void unlink(IObject* left, IObject* right);
    /// The left object's non-empty groups in the order of their creators.
    QList<const LinkGroup*> sortedGroups(IObject* left) const;

    int m_transactionDepth = 0;
    QHash<IObject*, QSet<IObject*>> m_forward;
    QHash<IObject*, QSet<IObject*>> m_backward;
    /// Owned groups.
    QHash<IObject*, Groups> m_groups;
    QHash<QString, QSet<QString>> m_unresolved;
};

} // namespace model
