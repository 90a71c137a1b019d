// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/LinkGroup.h"
#include "model/links/ObjectToObjectSet.h"

#include "modelTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace model;
using testSupport::Item;

namespace {

const QString ruleCreator = QStringLiteral("LinkRules (activities;-geometry;)");

QDateTime at(int hour) { return QDateTime(QDate(2024, 5, 1), QTime(hour, 0)); }

QSet<IObject*> linkedTo(const ObjectToObjectSet& set, IObject* left)
{
    QSet<IObject*> out;
    set.addLinkedObjects(left, out);
    return out;
}

QSet<IObject*> linkedFrom(const ObjectToObjectSet& set, IObject* right)
{
    QSet<IObject*> out;
    set.addLinkedItems(right, out);
    return out;
}

} // namespace

/// Links between the objects of two domains: both directions, creator groups with their stamps,
/// unresolved links, and transactions that announce a batch once.
class TestLinkSet : public QObject
{
    Q_OBJECT

private slots:
    void nestedTransactionsAnnounceOnce();
    void operationsInsideAnOuterTransactionAnnounceOnce();
    void addLinkWithoutAnObjectChangesNothing_data();
    void addLinkWithoutAnObjectChangesNothing();
    void newGroupIsCreatedButNotUpdated();
    void secondCreatorTakesTheLinkOver();
    void sameCreatorAgainRenewsTheStamp();
    void creatorsAndEditorsTexts();
    void removeLinkStampsTheGroup();
    void removeAllLinksEmptiesTheGroups();
    void removeObjectsAsRightObjectStampsGroups();
    void removeObjectsAsLeftObjectDropsEverything();
    void removeLinksByCreatorLeavesOthers();
    void unresolvedLinksAreResolvedByLinking();
    void ruleLinksDoNotTakeOverOtherLinks();
    void userTakesOverARuleLink();
    void copyLinksAndClear();
};

void TestLinkSet::nestedTransactionsAnnounceOnce()
{
    ObjectToObjectSet set;
    QSignalSpy finished(&set, &ObjectToObjectSet::transactionFinished);
    QCOMPARE(set.finishTransaction(), 0);
    QCOMPARE(finished.count(), 0);
    for (int i = 0; i < 3; ++i)
        set.startTransaction();
    QCOMPARE(set.finishTransaction(), 2);
    QCOMPARE(set.finishTransaction(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(set.finishTransaction(), 0);
    QCOMPARE(finished.count(), 1);
    set.finishTransaction();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(set.transactionDepth(), 0);
}

void TestLinkSet::operationsInsideAnOuterTransactionAnnounceOnce()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W"), slab(nullptr, "S");
    QSignalSpy finished(&set, &ObjectToObjectSet::transactionFinished);
    set.addLink(&task, &wall, "A", at(8));
    QCOMPARE(finished.count(), 1);

    set.startTransaction();
    set.addLinks(&task, { &wall, &slab }, "A", at(9));
    set.removeLink(&task, &wall, "A", at(10));
    set.removeLink(&task, &wall, "A", at(10));
    QCOMPARE(finished.count(), 1);
    set.finishTransaction();
    QCOMPARE(finished.count(), 2);
    QCOMPARE(linkedTo(set, &task), QSet<IObject*> { &slab });
}

void TestLinkSet::addLinkWithoutAnObjectChangesNothing_data()
{
    QTest::addColumn<bool>("leftMissing");
    QTest::newRow("no left object") << true;
    QTest::newRow("no right object") << false;
}

void TestLinkSet::addLinkWithoutAnObjectChangesNothing()
{
    QFETCH(bool, leftMissing);
    ObjectToObjectSet set;
    Item object(nullptr, "O");
    QSignalSpy finished(&set, &ObjectToObjectSet::transactionFinished);
    IObject* left = leftMissing ? nullptr : &object;
    IObject* right = leftMissing ? &object : nullptr;
    QVERIFY(!set.addLink(left, right, "A", at(8)));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(set.countLinkedObjects(&object), 0);
    QCOMPARE(set.countLinkedItems(&object), 0);
    QVERIFY(!set.linkGroupsOf(&object));
}

void TestLinkSet::newGroupIsCreatedButNotUpdated()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W");
    QVERIFY(set.addLink(&task, &wall, "A", at(8)));
    const LinkGroup* group = set.linkGroup(&task, "A");
    QVERIFY(group);
    QCOMPARE(group->owner(), static_cast<IObject*>(&task));
    QCOMPARE(group->createdBy(), QString("A"));
    QCOMPARE(group->created(), at(8));
    QVERIFY(group->updatedBy().isEmpty());
    QVERIFY(!group->updated().isValid());
    QCOMPARE(group->objectIds(), QSet<QString> { "W" });
    QCOMPARE(set.linkRecord(&task, "A"), group);
    QCOMPARE(set.countLinkedObjects(&task), 1);
    QCOMPARE(set.countLinkedItems(&wall), 1);
    QCOMPARE(linkedFrom(set, &wall), QSet<IObject*> { &task });
    QList<IObject*> sources;
    set.appendSources(sources);
    QCOMPARE(sources, QList<IObject*> { &task });
}

void TestLinkSet::secondCreatorTakesTheLinkOver()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W");
    set.addLink(&task, &wall, "A", at(8));
    set.addLink(&task, &wall, "B", at(9));

    QCOMPARE(set.countLinkedObjects(&task), 1);
    const LinkGroup* groupA = set.linkGroup(&task, "A");
    const LinkGroup* groupB = set.linkGroup(&task, "B");
    QVERIFY(groupA && groupB);
    QVERIFY(groupA->objects().isEmpty());
    QCOMPARE(groupA->updatedBy(), QString("B"));
    QCOMPARE(groupA->updated(), at(9));
    QCOMPARE(groupB->objects(), QSet<IObject*> { &wall });
    QCOMPARE(groupB->createdBy(), QString("B"));
    QCOMPARE(set.creatorsText(&task), QString("B;"));
}

void TestLinkSet::sameCreatorAgainRenewsTheStamp()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W");
    set.addLink(&task, &wall, "A", at(8));
    set.addLink(&task, &wall, "A", at(11));
    const LinkGroup* group = set.linkGroup(&task, "A");
    QCOMPARE(group->objects().size(), 1);
    QCOMPARE(group->created(), at(8));
    QCOMPARE(group->updatedBy(), QString("A"));
    QCOMPARE(group->updated(), at(11));
    QCOMPARE(set.linkGroupsOf(&task)->size(), 1);
}

void TestLinkSet::creatorsAndEditorsTexts()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W"), slab(nullptr, "S"), other(nullptr, "O");
    QVERIFY(set.creatorsText(&other).isEmpty());
    set.addLink(&task, &wall, "B", at(8));
    set.addLink(&task, &slab, "A", at(8));
    QCOMPARE(set.countLinkedObjects(&task), 2);
    QCOMPARE(set.creatorsText(&task), QString("A;B;"));
    // Neither group was changed after its creation.
    QVERIFY(set.editorsText(&task).isEmpty());
    set.addLink(&task, &wall, "B", at(9));
    QCOMPARE(set.editorsText(&task), QString("B;"));
    // An emptied group no longer counts as a creator or editor.
    set.removeLink(&task, &wall, "C", at(10));
    QCOMPARE(set.creatorsText(&task), QString("A;"));
    QVERIFY(set.editorsText(&task).isEmpty());
}

void TestLinkSet::removeLinkStampsTheGroup()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W"), slab(nullptr, "S");
    set.addLinks(&task, { &wall, &slab }, "A", at(8));
    QSignalSpy finished(&set, &ObjectToObjectSet::transactionFinished);
    set.removeLink(&task, &wall, "B", at(12));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(linkedTo(set, &task), QSet<IObject*> { &slab });
    QVERIFY(linkedFrom(set, &wall).isEmpty());
    const LinkGroup* group = set.linkGroup(&task, "A");
    QCOMPARE(group->updatedBy(), QString("B"));
    QCOMPARE(group->updated(), at(12));

    // A pair that is not linked: nothing changes, but the batch is still announced.
    set.removeLink(&task, &wall, "C", at(13));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(group->updatedBy(), QString("B"));
}

void TestLinkSet::removeAllLinksEmptiesTheGroups()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W"), slab(nullptr, "S");
    set.addLink(&task, &wall, "A", at(8));
    set.addLink(&task, &slab, "B", at(8));
    set.removeLink(&task, &slab, "B", at(9));
    set.addUnresolvedLink("T", "X");
    set.removeAllLinks(&task, "C", at(10));

    QCOMPARE(set.countLinkedObjects(&task), 0);
    QVERIFY(linkedFrom(set, &wall).isEmpty());
    QVERIFY(set.unresolvedLinks().isEmpty());
    const LinkGroup* groupA = set.linkGroup(&task, "A");
    const LinkGroup* groupB = set.linkGroup(&task, "B");
    QVERIFY(groupA && groupB);
    QVERIFY(groupA->objects().isEmpty());
    QCOMPARE(groupA->updatedBy(), QString("C"));
    // B's group was empty already and keeps its earlier stamp.
    QCOMPARE(groupB->updatedBy(), QString("B"));
}

void TestLinkSet::removeObjectsAsRightObjectStampsGroups()
{
    ObjectToObjectSet set;
    Item task1(nullptr, "T1"), task2(nullptr, "T2"), wall(nullptr, "W"), slab(nullptr, "S");
    set.addLinks(&task1, { &wall, &slab }, "A", at(8));
    set.addLink(&task2, &wall, "B", at(8));
    set.removeObjects({ &wall }, "C", at(10));

    QCOMPARE(linkedTo(set, &task1), QSet<IObject*> { &slab });
    QVERIFY(linkedTo(set, &task2).isEmpty());
    QCOMPARE(set.countLinkedItems(&wall), 0);
    QCOMPARE(set.linkGroup(&task1, "A")->updatedBy(), QString("C"));
    QCOMPARE(set.linkGroup(&task1, "A")->updated(), at(10));
    QCOMPARE(set.linkGroup(&task2, "B")->updatedBy(), QString("C"));
}

void TestLinkSet::removeObjectsAsLeftObjectDropsEverything()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), keep(nullptr, "K"), wall(nullptr, "W");
    set.addLink(&task, &wall, "A", at(8));
    set.addLink(&keep, &wall, "A", at(8));
    set.addUnresolvedLink("T", "X");
    set.removeLinksOf({ &task }, "C", at(10), nullptr);

    QVERIFY(!set.linkGroupsOf(&task));
    QCOMPARE(linkedFrom(set, &wall), QSet<IObject*> { &keep });
    QVERIFY(!set.unresolvedLinks().contains("T"));
    // The other left object's group lost nothing and is not stamped.
    QVERIFY(set.linkGroup(&keep, "A")->updatedBy().isEmpty());
}

void TestLinkSet::removeLinksByCreatorLeavesOthers()
{
    ObjectToObjectSet set;
    Item task1(nullptr, "T1"), task2(nullptr, "T2"), wall(nullptr, "W"), slab(nullptr, "S");
    set.addLink(&task1, &wall, "A", at(8));
    set.addLink(&task1, &slab, "B", at(8));
    set.addLink(&task2, &wall, "A", at(8));

    set.removeLinksByCreator(&task1, "A");
    QCOMPARE(linkedTo(set, &task1), QSet<IObject*> { &slab });
    QCOMPARE(linkedTo(set, &task2), QSet<IObject*> { &wall });
    QVERIFY(!set.linkGroup(&task1, "A"));

    set.removeLinksOfUser("A");
    QVERIFY(linkedTo(set, &task2).isEmpty());
    QCOMPARE(linkedTo(set, &task1), QSet<IObject*> { &slab });
    QCOMPARE(linkedFrom(set, &slab), QSet<IObject*> { &task1 });
    QVERIFY(linkedFrom(set, &wall).isEmpty());
}

void TestLinkSet::unresolvedLinksAreResolvedByLinking()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W"), slab(nullptr, "S");
    // Read from a file while W and S were not loaded.
    set.addUnresolvedLink("T", "W");
    set.addUnresolvedLink("T", "S");
    set.addUnresolvedLink("U", "W");
    QCOMPARE(set.unresolvedLinks().value("T"), (QSet<QString> { "W", "S" }));

    set.addLink(&task, &wall, "A", at(8));
    QCOMPARE(set.unresolvedLinks().value("T"), QSet<QString> { "S" });
    QCOMPARE(set.unresolvedLinks().value("U"), QSet<QString> { "W" });
    set.addLink(&task, &slab, "A", at(8));
    QVERIFY(!set.unresolvedLinks().contains("T"));
    QCOMPARE(set.unresolvedLinks().size(), 1);
}

void TestLinkSet::ruleLinksDoNotTakeOverOtherLinks()
{
    QVERIFY(ObjectToObjectSet::isLinkRuleCreator(ruleCreator));
    QVERIFY(!ObjectToObjectSet::isLinkRuleCreator("LinkRules"));
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W"), slab(nullptr, "S");
    set.addLink(&task, &wall, "A", at(8));

    // The rule matches the user's link and a new pair.
    QVERIFY(set.addLink(&task, &wall, ruleCreator, at(9)));
    QVERIFY(set.addLink(&task, &slab, ruleCreator, at(9)));
    const LinkGroup* user = set.linkGroup(&task, "A");
    QCOMPARE(user->objects(), QSet<IObject*> { &wall });
    QVERIFY(user->updatedBy().isEmpty());
    QCOMPARE(set.linkGroup(&task, ruleCreator)->objects(), QSet<IObject*> { &slab });

    // Removing the rule links keeps the user's link.
    set.removeLinksByCreator(ruleCreator);
    QCOMPARE(linkedTo(set, &task), QSet<IObject*> { &wall });
    QCOMPARE(linkedFrom(set, &wall), QSet<IObject*> { &task });
    QVERIFY(linkedFrom(set, &slab).isEmpty());
}

void TestLinkSet::userTakesOverARuleLink()
{
    ObjectToObjectSet set;
    Item task(nullptr, "T"), wall(nullptr, "W");
    set.addLink(&task, &wall, ruleCreator, at(8));
    set.addLink(&task, &wall, "A", at(9));
    QCOMPARE(set.linkGroup(&task, "A")->objects(), QSet<IObject*> { &wall });
    QCOMPARE(set.linkGroup(&task, ruleCreator)->updatedBy(), QString("A"));
    set.removeLinksByCreator(ruleCreator);
    QCOMPARE(linkedTo(set, &task), QSet<IObject*> { &wall });
}

void TestLinkSet::copyLinksAndClear()
{
    ObjectToObjectSet set;
    Item task1(nullptr, "T1"), task2(nullptr, "T2"), wall(nullptr, "W"), slab(nullptr, "S");
    set.addLinks(&task1, { &wall, &slab }, "A", at(8));
    set.copyLinks(&task1, &task2, "B", at(9));
    QCOMPARE(linkedTo(set, &task2), (QSet<IObject*> { &wall, &slab }));
    QCOMPARE(set.linkGroup(&task2, "B")->objects().size(), 2);
    QCOMPARE(linkedFrom(set, &wall), (QSet<IObject*> { &task1, &task2 }));
    // A source without links copies nothing.
    set.copyLinks(&wall, &task1, "B", at(9));
    QVERIFY(!set.linkGroup(&task1, "B"));

    set.addUnresolvedLink("T3", "X");
    QSignalSpy finished(&set, &ObjectToObjectSet::transactionFinished);
    set.clearLinks();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(set.countLinkedObjects(&task1), 0);
    QCOMPARE(set.countLinkedItems(&wall), 0);
    QVERIFY(!set.linkGroupsOf(&task2));
    QVERIFY(set.unresolvedLinks().isEmpty());
}

QTEST_GUILESS_MAIN(TestLinkSet)
#include "tst_linkSet.moc"
