// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/RangeD.h"
#include "basic/RangeTreeNode.h"

#include <QLocale>
#include <QtTest>

using basic::RangeD;
using basic::RangeTreeIterator;
using basic::RangeTreeNode;

Q_DECLARE_METATYPE(RangeD)

class TestRanges : public QObject
{
    Q_OBJECT

private slots:
    void defaultRangeIsEmptyUntilExtended();
    void constructorOrdersBounds();
    void overlapAndIntersection_data();
    void overlapAndIntersection();
    void containmentFlagsNarrowTheTest();
    void orderingIsByMinimumThenMaximum();
    void textUsesLocaleAndPrecision();

    void itemsGoToTheDeepestNodeTheyStraddle();
    void narrowNodesAreNotSplit();
    void walkIsPreOrderAndEndsForGood();
    void emptyTreeWalksNothing();
};

void TestRanges::defaultRangeIsEmptyUntilExtended()
{
    RangeD range;
    QVERIFY(!range.isValid());
    QCOMPARE(range.toString(), QString());
    range.extend(3.5);
    QVERIFY(range.isValid());
    QCOMPARE(range, RangeD(3.5, 3.5));
    range.extend(-1.0);
    range.extend(2.0);
    QCOMPARE(range, RangeD(-1.0, 3.5));
}

void TestRanges::constructorOrdersBounds()
{
    const RangeD range(5, 2);
    QCOMPARE(range.minimum, 2.0);
    QCOMPARE(range.maximum, 5.0);
    QVERIFY(RangeD(4, 4).isValid());
}

void TestRanges::overlapAndIntersection_data()
{
    QTest::addColumn<RangeD>("a");
    QTest::addColumn<RangeD>("b");
    QTest::addColumn<bool>("overlapTouching");
    QTest::addColumn<bool>("overlapStrict");
    QTest::addColumn<RangeD>("intersection");

    QTest::newRow("touching") << RangeD(0, 1) << RangeD(1, 2) << true << false << RangeD(1, 1);
    QTest::newRow("apart") << RangeD(0, 1) << RangeD(2, 3) << false << false << RangeD();
    QTest::newRow("crossing") << RangeD(0, 2) << RangeD(1, 3) << true << true << RangeD(1, 2);
    QTest::newRow("nested") << RangeD(0, 10) << RangeD(2, 3) << true << true << RangeD(2, 3);
}

void TestRanges::overlapAndIntersection()
{
    QFETCH(RangeD, a);
    QFETCH(RangeD, b);
    QFETCH(bool, overlapTouching);
    QFETCH(bool, overlapStrict);
    QFETCH(RangeD, intersection);

    QCOMPARE(a.overlaps(b, true), overlapTouching);
    QCOMPARE(b.overlaps(a, true), overlapTouching);
    QCOMPARE(a.overlaps(b, false), overlapStrict);
    QCOMPARE(b.overlaps(a, false), overlapStrict);
    QCOMPARE(RangeD::intersected(a, b), intersection);
    QCOMPARE(RangeD::intersected(b, a), intersection);
    QCOMPARE(RangeD::intersected(a, b).isValid(), overlapTouching);
}

void TestRanges::containmentFlagsNarrowTheTest()
{
    const RangeD unit(0, 1);
    QCOMPARE(unit.contains(0, true), 0);
    QCOMPARE(unit.contains(0, false), 1);
    QCOMPARE(unit.contains(0.5, true), 1);
    QCOMPARE(unit.contains(1.5, false), 0);

    QVERIFY(unit.containsRange(RangeD(0, 1), false));
    QVERIFY(!unit.containsRange(RangeD(0, 1), true));
    QVERIFY(unit.containsRange(RangeD(0.2, 0.8), true));
    QVERIFY(!unit.containsRange(RangeD(0.5, 1.5), false));
}

void TestRanges::orderingIsByMinimumThenMaximum()
{
    QVERIFY(RangeD(0, 5) < RangeD(1, 2));
    QVERIFY(RangeD(1, 2) < RangeD(1, 3));
    QVERIFY(!(RangeD(1, 3) < RangeD(1, 3)));
    QVERIFY(!(RangeD(1, 3) < RangeD(1, 2)));
}

void TestRanges::textUsesLocaleAndPrecision()
{
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(RangeD(1.5, 2).toString(2), QStringLiteral("[1.50;2.00]"));
    QCOMPARE(RangeD(1.5, 2).toString(), QStringLiteral("[1.500000;2.000000]"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(RangeD(-1.5, 0).toString(1), QStringLiteral("[-1,5;0,0]"));
    QLocale::setDefault(saved);
}

void TestRanges::itemsGoToTheDeepestNodeTheyStraddle()
{
    RangeTreeNode root(10, RangeD(0, 100));
    const RangeTreeNode::Items* lowLow = root.insert(1, RangeD(10, 20));
    const RangeTreeNode::Items* atRoot = root.insert(2, RangeD(40, 60));
    const RangeTreeNode::Items* fromCentre = root.insert(3, RangeD(50, 60));
    const RangeTreeNode::Items* high = root.insert(4, RangeD(70, 80));
    const RangeTreeNode::Items* toCentre = root.insert(5, RangeD(30, 50));

    QCOMPARE(atRoot, root.items());
    QCOMPARE(fromCentre, root.items());
    QCOMPARE(*root.items(), (RangeTreeNode::Items { 2, 3 }));

    const RangeTreeNode* lower = root.child(0);
    QVERIFY(lower);
    QCOMPARE(lower->range(), RangeD(0, 50));
    QCOMPARE(lower->centre(), 25.0);
    const RangeTreeNode* lowerLower = lower->child(0);
    QVERIFY(lowerLower);
    QCOMPARE(lowerLower->range(), RangeD(0, 25));
    QCOMPARE(lowLow, lowerLower->items());
    QCOMPARE(*lowerLower->items(), RangeTreeNode::Items { 1 });

    // [30, 50] ends exactly at the root's centre: lower half, then the upper quarter [25, 50].
    const RangeTreeNode* lowerUpper = lower->child(1);
    QVERIFY(lowerUpper);
    QCOMPARE(lowerUpper->range(), RangeD(25, 50));
    QCOMPARE(toCentre, lowerUpper->items());

    const RangeTreeNode* upper = root.child(1);
    QVERIFY(upper);
    QCOMPARE(upper->range(), RangeD(50, 100));
    QCOMPARE(high, upper->items());
    QCOMPARE(*upper->items(), RangeTreeNode::Items { 4 });
    QVERIFY(!upper->child(0) && !upper->child(1));
}

void TestRanges::narrowNodesAreNotSplit()
{
    RangeTreeNode root(10, RangeD(0, 32));
    root.insert(1, RangeD(1, 2));
    // [0, 16] is still wide enough to split, its half [0, 8] is not.
    const RangeTreeNode* quarter = root.child(0)->child(0);
    QVERIFY(quarter);
    QCOMPARE(quarter->range(), RangeD(0, 8));
    QVERIFY(!quarter->child(0) && !quarter->child(1));
    QCOMPARE(*quarter->items(), RangeTreeNode::Items { 1 });

    QCOMPARE(root.insert(-1, RangeD(1, 2)), root.items());
}

void TestRanges::walkIsPreOrderAndEndsForGood()
{
    RangeTreeNode root(10, RangeD(0, 100));
    root.insert(1, RangeD(10, 20));
    root.insert(2, RangeD(40, 60));
    root.insert(4, RangeD(70, 80));
    root.insert(5, RangeD(30, 50));
    root.insert(6, RangeD(85, 90));

    const std::vector<const RangeTreeNode::Items*> expected {
        root.items(),
        root.child(0)->items(),
        root.child(0)->child(0)->items(),
        root.child(0)->child(1)->items(),
        root.child(1)->items(),
        root.child(1)->child(1)->items(),
    };
    QVERIFY(root.child(0)->items()->empty());
    RangeTreeIterator it(&root);
    std::vector<const RangeTreeNode::Items*> walked;
    while (const RangeTreeNode::Items* items = it.next())
        walked.push_back(items);
    QCOMPARE(walked.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(walked[i], expected[i]);
    QVERIFY(!it.next());
    QVERIFY(!it.next());
}

void TestRanges::emptyTreeWalksNothing()
{
    RangeTreeNode root(1, RangeD(0, 1));
    RangeTreeIterator it(&root);
    QVERIFY(!it.next());
    RangeTreeIterator none(nullptr);
    QVERIFY(!none.next());
}

QTEST_GUILESS_MAIN(TestRanges)
#include "tst_ranges.moc"
