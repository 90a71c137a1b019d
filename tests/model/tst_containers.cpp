// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/Container.h"
#include "model/objects/Element.h"
#include "model/objects/HierarchyProxy.h"
#include "model/objects/HierarchyProxyContainer.h"
#include "model/repository/treeWalks.h"

#include <QtTest>

#include <memory>

using namespace model;

namespace {

class Item : public Element
{
public:
    Item(IContainer* parent, const QString& name, bool counted = true)
        : Element(parent, name, name, counted)
    { }
    ~Item() override { ++destroyed; }
    int domainType() const override { return 1; }
    static int destroyed;
};
int Item::destroyed = 0;

class Group : public Container
{
public:
    Group(IContainer* parent, const QString& name)
        : Container(parent, name, name)
    { }
    void childrenChanged() override { ++changes; }
    int changes = 0;
};

/// A pure container without an object of its own.
class Root : public IContainer
{
};

/// Records the callbacks. Members are named by pointer, because a member that is being destroyed
/// may only be used for its identity.
struct Log
{
    QStringList lines;
    QHash<const IContainerObject*, QString> names;

    static void added(void* context, IContainer* container, IContainerObject* child)
    {
        auto* log = static_cast<Log*>(context);
        log->lines << "added " + log->label(container) + " " + log->label(child);
    }
    static void removed(void* context, IContainer* container, IContainerObject* child)
    {
        auto* log = static_cast<Log*>(context);
        log->lines << "removed " + log->label(container) + " " + log->label(child);
    }
    QString label(const IContainerObject* member) const
    {
        return names.value(member, QStringLiteral("?"));
    }
    void name(const IContainerObject* member, const QString& text) { names.insert(member, text); }
    void watch(IContainer& container, const QString& text)
    {
        name(&container, text);
        container.setChildAddedCallback(this, &Log::added);
        container.setChildRemovedCallback(this, &Log::removed);
    }
};

QStringList namesOf(const IContainer& container)
{
    QStringList names;
    for (IContainerObject* child : container.children())
        names << (child->object() ? child->object()->name() : QStringLiteral("?"));
    return names;
}

} // namespace

/// The ordered tree: counted and uncounted children, moves, callbacks, change state, detaching
/// on destruction, and the walks over it.
class TestContainers : public QObject
{
    Q_OBJECT

private slots:
    void uncountedChildrenFollowTheCountedOnes();
    void addingToAnotherContainerMovesTheMember();
    void addingTwiceDoesNothing();
    void insertChildMovesAmongSiblings_data();
    void insertChildMovesAmongSiblings();
    void swapIgnoresOutOfRangePositions();
    void insertChildAtClampsAndCounts();
    void removeChildKeepsTheCountRight();
    void refusesToMakeCycles();
    void moveToWithAndWithoutPosition();
    void changeStateMarksElementContainerAncestors();
    void changeStateTwoOnAChangedContainerLeavesAncestors();
    void clearChildrenDetachesThem();
    void deleteAllChildrenDeletesTheCountedSubtree();
    void destroyedMemberLeavesItsParent();
    void destroyedContainerDetachesItsChildren();
    void walksVisitCountedMembersDepthFirst();
    void elementsWithDepth();
    void findElementAndProxy();
    void nestingDepth();
    void objectPathByAncestorCount_data();
    void objectPathByAncestorCount();
    void topmostAncestorInSet();
};

void TestContainers::uncountedChildrenFollowTheCountedOnes()
{
    Group group(nullptr, "G");
    Item a(&group, "a"), b(&group, "b"), c(&group, "c");
    Item loose(&group, "loose", false);
    QCOMPARE(group.count(), 3);
    QCOMPARE(group.childAt(3), static_cast<IContainerObject*>(&loose));
    QCOMPARE(group.indexOf(&loose), 3);
    QCOMPARE(loose.indexInParent(), 3);
    QCOMPARE(group.children().size(), 4);

    Item d(&group, "d");
    QCOMPARE(namesOf(group), (QStringList { "a", "b", "c", "d", "loose" }));
    QCOMPARE(group.count(), 4);
    QVERIFY(!group.childAt(5));
    QVERIFY(!group.childAt(-1));
    QCOMPARE(group.objectAt(1), static_cast<IObject*>(&b));
    QVERIFY(!group.objectAt(9));
}

void TestContainers::addingToAnotherContainerMovesTheMember()
{
    Log log; // outlives the members, whose destruction it hears of
    Group a(nullptr, "A"), b(nullptr, "B");
    Item x(&a, "x"), y(&a, "y");
    log.watch(a, "A");
    log.watch(b, "B");
    log.name(&x, "x");
    b.addChild(&x);
    QCOMPARE(a.count(), 1);
    QCOMPARE(namesOf(a), QStringList { "y" });
    QCOMPARE(namesOf(b), QStringList { "x" });
    QCOMPARE(x.parent(), static_cast<IContainer*>(&b));
    QCOMPARE(log.lines, (QStringList { "removed A x", "added B x" }));
}

void TestContainers::addingTwiceDoesNothing()
{
    Log log; // outlives the members, whose destruction it hears of
    Group group(nullptr, "G");
    Item x(&group, "x");
    log.watch(group, "G");
    const int changes = group.changes;
    group.addChild(&x);
    group.insertChildAt(0, &x);
    QCOMPARE(group.children().size(), 1);
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(group.changes, changes);
}

void TestContainers::insertChildMovesAmongSiblings_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("down") << 1 << 3 << QStringList { "a", "c", "b", "d" };
    QTest::newRow("to the end") << 1 << 4 << QStringList { "a", "c", "d", "b" };
    QTest::newRow("up") << 3 << 1 << QStringList { "a", "d", "b", "c" };
    QTest::newRow("same place") << 2 << 2 << QStringList { "a", "b", "c", "d" };
    QTest::newRow("beyond the end") << 0 << 5 << QStringList { "a", "b", "c", "d" };
    QTest::newRow("negative") << 2 << -1 << QStringList { "a", "b", "c", "d" };
}

void TestContainers::insertChildMovesAmongSiblings()
{
    QFETCH(int, from);
    QFETCH(int, position);
    QFETCH(QStringList, order);
    Group group(nullptr, "G");
    Item a(&group, "a"), b(&group, "b"), c(&group, "c"), d(&group, "d");
    group.insertChild(group.childAt(from), position);
    QCOMPARE(namesOf(group), order);
    QCOMPARE(group.count(), 4);

    // Only children of the container move.
    Item stranger(nullptr, "s");
    group.insertChild(&stranger, 0);
    QCOMPARE(namesOf(group), order);
}

void TestContainers::swapIgnoresOutOfRangePositions()
{
    Group group(nullptr, "G");
    Item a(&group, "a"), b(&group, "b"), c(&group, "c");
    const int changes = group.changes;
    group.swapChildren(1, 1);
    group.swapChildren(-1, 2);
    group.swapChildren(0, 3);
    QCOMPARE(group.changes, changes);
    group.swapChildren(0, 2);
    QCOMPARE(namesOf(group), (QStringList { "c", "b", "a" }));
    QCOMPARE(group.changes, changes + 1);
}

void TestContainers::insertChildAtClampsAndCounts()
{
    Group group(nullptr, "G");
    Item a(&group, "a"), b(&group, "b");
    Item loose(&group, "loose", false);
    Item front(nullptr, "front"), back(nullptr, "back"), boundary(nullptr, "boundary");
    group.insertChildAt(-5, &front);
    QCOMPARE(group.count(), 3);
    group.insertChildAt(99, &back);
    QCOMPARE(namesOf(group), (QStringList { "front", "a", "b", "loose", "back" }));
    QCOMPARE(group.count(), 3); // behind the counted children: not counted
    group.insertChildAt(3, &boundary);
    QCOMPARE(group.count(), 4); // right after the counted ones: counted
    QCOMPARE(back.parent(), static_cast<IContainer*>(&group));
}

void TestContainers::removeChildKeepsTheCountRight()
{
    Log log; // outlives the members, whose destruction it hears of
    Group group(nullptr, "G");
    Item a(&group, "a"), b(&group, "b");
    Item loose(&group, "loose", false);
    log.watch(group, "G");
    log.name(&a, "a");
    log.name(&loose, "loose");
    group.removeChild(&loose);
    QCOMPARE(group.count(), 2);
    QVERIFY(!loose.parent());
    group.removeChild(&a);
    QCOMPARE(group.count(), 1);
    QCOMPARE(log.lines, (QStringList { "removed G loose", "removed G a" }));

    Item stranger(nullptr, "s");
    group.removeChild(&stranger);
    QCOMPARE(log.lines.size(), 2);
}

void TestContainers::refusesToMakeCycles()
{
    Group top(nullptr, "top");
    Group middle(&top, "middle");
    Group bottom(&middle, "bottom");
    bottom.addChild(&bottom);
    bottom.addChild(&top);
    bottom.insertChildAt(0, &middle);
    QCOMPARE(bottom.count(), 0);
    QVERIFY(!top.parent());
    QCOMPARE(middle.parent(), static_cast<IContainer*>(&top));

    // A refused move leaves the member where it was.
    middle.moveTo(&bottom);
    QCOMPARE(middle.parent(), static_cast<IContainer*>(&top));
    QCOMPARE(top.count(), 1);
    QVERIFY(!top.canHold(nullptr));
    Item fresh(nullptr, "fresh");
    QVERIFY(bottom.canHold(&fresh));
    QVERIFY(bottom.canHold(&middle) == false);
}

void TestContainers::moveToWithAndWithoutPosition()
{
    Group a(nullptr, "A"), b(nullptr, "B");
    Item x(&a, "x"), y(&b, "y"), z(&b, "z");
    x.moveTo(&b, 1);
    QCOMPARE(namesOf(b), (QStringList { "y", "x", "z" }));
    QCOMPARE(a.count(), 0);
    QVERIFY(x.isDescendantOf(&b));
    QVERIFY(!x.isDescendantOf(&a));
    x.moveTo(&b, 0); // same parent: nothing
    QCOMPARE(x.indexInParent(), 1);
    x.moveTo(&a);
    QCOMPARE(namesOf(a), QStringList { "x" });
    x.moveTo(nullptr);
    QVERIFY(!x.parent());
    QCOMPARE(x.indexInParent(), -1);
    QCOMPARE(a.count(), 0);
}

void TestContainers::changeStateMarksElementContainerAncestors()
{
    Root root;
    Group top(&root, "top");
    Group middle(&top, "middle");
    HierarchyProxyContainer proxyNode(&middle);
    Group bottom(&proxyNode, "bottom");
    Group leaf(&bottom, "leaf");
    QCOMPARE(leaf.changeState(), 0);

    leaf.setChangeState(2);
    QCOMPARE(leaf.changeState(), 2);
    QCOMPARE(bottom.changeState(), 2);
    // The walk stops at the first parent that stands for no container.
    QCOMPARE(static_cast<IContainer&>(proxyNode).changeState(), 0);
    QCOMPARE(middle.changeState(), 0);

    middle.setChangeState(1);
    bottom.setChangeState(1);
    proxyNode.setTarget(&middle);
    leaf.setChangeState(0);
    leaf.setChangeState(2);
    QCOMPARE(static_cast<IContainer&>(proxyNode).changeState(), 2);
    QCOMPARE(middle.changeState(), 2);
    QCOMPARE(top.changeState(), 2);
    QCOMPARE(root.changeState(), 0); // a pure container has no object
}

void TestContainers::changeStateTwoOnAChangedContainerLeavesAncestors()
{
    Group top(nullptr, "top");
    Group child(&top, "child");
    child.setChangeState(2);
    QCOMPARE(top.changeState(), 2);
    top.setChangeState(0);
    child.setChangeState(2);
    QCOMPARE(top.changeState(), 0);
    child.setChangeState(1); // other states never touch the ancestors
    QCOMPARE(top.changeState(), 0);
    QCOMPARE(child.changeState(), 1);
}

void TestContainers::clearChildrenDetachesThem()
{
    Group group(nullptr, "G");
    Item a(&group, "a");
    Item loose(&group, "loose", false);
    const int changes = group.changes;
    group.clearChildren();
    QCOMPARE(group.count(), 0);
    QVERIFY(group.children().isEmpty());
    QVERIFY(!a.parent());
    QVERIFY(!loose.parent());
    QCOMPARE(group.changes, changes + 1);

    // A former child can be added again.
    group.addChild(&a);
    QCOMPARE(group.count(), 1);
}

void TestContainers::deleteAllChildrenDeletesTheCountedSubtree()
{
    Item::destroyed = 0;
    Group group(nullptr, "G");
    auto* sub = new Group(&group, "sub");
    new Item(sub, "deep");
    auto* deepLoose = new Item(sub, "deepLoose", false);
    new Item(&group, "a");
    auto* loose = new Item(&group, "loose", false);

    group.deleteAllChildren();
    QCOMPARE(Item::destroyed, 2); // "deep" and "a"
    QCOMPARE(group.count(), 0);
    QVERIFY(group.children().isEmpty());
    // Uncounted members are not deleted, but nothing points to the deleted containers.
    QVERIFY(!loose->parent());
    QVERIFY(!deepLoose->parent());
    delete loose;
    delete deepLoose;
}

void TestContainers::destroyedMemberLeavesItsParent()
{
    Log log; // outlives the members, whose destruction it hears of
    Group group(nullptr, "G");
    log.watch(group, "G");
    Item a(&group, "a");
    auto* b = new Item(&group, "b");
    log.name(b, "b");
    Item c(&group, "c");
    delete b;
    QCOMPARE(group.count(), 2);
    QCOMPARE(group.indexOf(&c), 1);
    QCOMPARE(log.lines.last(), QString("removed G b"));

    // A container that is itself a member leaves its parent too.
    auto* sub = new Group(&group, "sub");
    QCOMPARE(group.count(), 3);
    delete sub;
    QCOMPARE(group.count(), 2);
}

void TestContainers::destroyedContainerDetachesItsChildren()
{
    auto group = std::make_unique<Group>(nullptr, "G");
    Item a(group.get(), "a");
    Item loose(group.get(), "loose", false);
    HierarchyProxy proxy(group.get());
    auto pure = std::make_unique<Root>();
    Item b(pure.get(), "b");

    group.reset();
    pure.reset();
    QVERIFY(!a.parent());
    QVERIFY(!loose.parent());
    QVERIFY(!proxy.parent());
    QVERIFY(!b.parent());
    QCOMPARE(a.indexInParent(), -1);
    // The members are destroyed afterwards without touching the gone containers.
}

void TestContainers::walksVisitCountedMembersDepthFirst()
{
    Root root;
    Group g1(&root, "g1");
    Item a(&g1, "a");
    Group g2(&g1, "g2");
    Item b(&g2, "b");
    Item c(&root, "c");
    Item hidden(&root, "hidden", false);

    QList<IContainerObject*> all;
    collectContainerObjects(&root, all, 0);
    QStringList names;
    for (IContainerObject* member : all)
        names << member->object()->name();
    QCOMPARE(names, (QStringList { "g1", "a", "g2", "b", "c" }));

    QList<IContainerObject*> two;
    collectContainerObjects(&root, two, 2);
    QCOMPARE(two.size(), 4);
    QVERIFY(!two.contains(&b));

    QList<IContainerObject*> none;
    collectContainerObjects(nullptr, none, 0);
    QVERIFY(none.isEmpty());
}

void TestContainers::elementsWithDepth()
{
    Root root;
    Group g1(&root, "g1");
    Item a(&g1, "a");
    HierarchyProxy proxy(&g1);
    Group g2(&g1, "g2");
    Item b(&g2, "b");

    QHash<Element*, int> depths;
    collectElementsWithDepth(&root, depths, 0);
    QCOMPARE(depths.size(), 4);
    QCOMPARE(depths.value(&g1), 1);
    QCOMPARE(depths.value(&a), 2);
    QCOMPARE(depths.value(&b), 3);

    QHash<Element*, int> shallow;
    collectElementsWithDepth(&root, shallow, 1);
    QCOMPARE(shallow.keys(), QList<Element*> { &g1 });
}

void TestContainers::findElementAndProxy()
{
    Group top(nullptr, "top");
    Group sub(&top, "sub");
    Item deep(&sub, "deep");
    Item loose(&top, "loose", false);
    HierarchyProxyContainer proxyNode(&sub);
    HierarchyProxy proxy(&proxyNode);
    HierarchyProxy stranger;

    QCOMPARE(top.findElement("top"), static_cast<Element*>(&top));
    QCOMPARE(top.findElement("deep"), static_cast<Element*>(&deep));
    QVERIFY(!top.findElement("loose"));
    QVERIFY(!top.findElement("nothing"));

    QCOMPARE(top.findProxy(&proxy), static_cast<IProxy*>(&proxy));
    QCOMPARE(top.findProxy(&proxyNode), static_cast<IProxy*>(&proxyNode));
    QVERIFY(!top.findProxy(&stranger));
    QVERIFY(!top.findProxy(nullptr));
}

void TestContainers::nestingDepth()
{
    Group top(nullptr, "top");
    QCOMPARE(top.nestingDepth(0), 0);
    Group sub(&top, "sub");
    QCOMPARE(top.nestingDepth(0), 1);
    Item deep(&sub, "deep");
    QCOMPARE(top.nestingDepth(0), 2);
    QCOMPARE(top.nestingDepth(5), 7);
    QCOMPARE(top.nestingDepth(0), 2);
}

void TestContainers::objectPathByAncestorCount_data()
{
    QTest::addColumn<int>("ancestors");
    QTest::addColumn<QString>("path");
    QTest::newRow("none") << 0 << "object";
    QTest::newRow("one") << 1 << "object";
    QTest::newRow("two") << 2 << "/object";
    QTest::newRow("three") << 3 << "/parent/object";
    QTest::newRow("four") << 4 << "/grandparent/parent/object";
}

void TestContainers::objectPathByAncestorCount()
{
    QFETCH(int, ancestors);
    QFETCH(QString, path);
    const QStringList names { "great-great", "great", "grandparent", "parent" };
    std::vector<std::unique_ptr<Group>> chain;
    for (int i = names.size() - ancestors; i < names.size(); ++i)
        chain.push_back(
            std::make_unique<Group>(chain.empty() ? nullptr : chain.back().get(), names.at(i)));
    Item object(chain.empty() ? nullptr : chain.back().get(), "object");
    QCOMPARE(objectPath(&object), path);
    object.moveTo(nullptr); // leave before the chain goes
}

void TestContainers::topmostAncestorInSet()
{
    Group top(nullptr, "top");
    Group middle(&top, "middle");
    Item leaf(&middle, "leaf");
    QCOMPARE(model::topmostAncestorInSet({}, &leaf), static_cast<IContainerObject*>(&leaf));
    QCOMPARE(
        model::topmostAncestorInSet({ &middle }, &leaf), static_cast<IContainerObject*>(&middle));
    QCOMPARE(model::topmostAncestorInSet({ &middle, &top }, &leaf),
        static_cast<IContainerObject*>(&top));
    QCOMPARE(model::topmostAncestorInSet({ &leaf }, &leaf), static_cast<IContainerObject*>(&leaf));
}

QTEST_GUILESS_MAIN(TestContainers)
#include "tst_containers.moc"
