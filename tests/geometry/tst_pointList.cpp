// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/PointList.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

using geometry3D::Point;
using Points = QVector<Point>;

class TestPointList : public QObject
{
    Q_OBJECT

private slots:
    void merging_data();
    void merging();
    void finalisedListRefusesPoints();
    void mergedIndexOutsideOrBeforeFinalising();
    void repeatedFinalisingUsesAllPoints();
};

void TestPointList::merging_data()
{
    QTest::addColumn<Points>("added");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<Points>("unique");
    QTest::addColumn<QVector<int>>("merged");

    QTest::newRow("negative tolerance keeps insertion order")
        << Points { Point(5, 0, 0), Point(0, 0, 0), Point(5, 0, 0) } << -1.0
        << Points { Point(5, 0, 0), Point(0, 0, 0), Point(5, 0, 0) } << QVector<int> { 0, 1, 2 };
    QTest::newRow("zero tolerance sorts by distance to the first, ties in insertion order")
        << Points { Point(0, 0, 0), Point(3, 0, 0), Point(0, 1, 0), Point(1, 0, 0), Point(0, 0, 0) }
        << 0.0
        << Points { Point(0, 0, 0), Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0), Point(3, 0, 0) }
        << QVector<int> { 0, 4, 2, 3, 1 };
    QTest::newRow("close point merges into the earlier one")
        << Points { Point(0, 0, 0), Point(1, 0, 0), Point(1.0005, 0, 0) } << 0.001
        << Points { Point(0, 0, 0), Point(1, 0, 0) } << QVector<int> { 0, 1, 1 };
    QTest::newRow("exactly the tolerance apart stays separate")
        << Points { Point(0, 0, 0), Point(0.5, 0, 0) } << 0.5
        << Points { Point(0, 0, 0), Point(0.5, 0, 0) } << QVector<int> { 0, 1 };
    QTest::newRow("merging is not transitive")
        << Points { Point(0, 0, 0), Point(0.8, 0, 0), Point(1.6, 0, 0) } << 1.0
        << Points { Point(0, 0, 0), Point(1.6, 0, 0) } << QVector<int> { 0, 0, 1 };
    // Equal distances to the first point but far apart: the sort must not stop the comparison
    // early, and the point added later in the other direction must not merge.
    QTest::newRow("same distance to the first, different places")
        << Points { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0), Point(10.0001, 0, 0),
               Point(0, 10.0002, 0) }
        << 0.01 << Points { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0) }
        << QVector<int> { 0, 1, 2, 1, 2 };
    QTest::newRow("empty list") << Points {} << 0.1 << Points {} << QVector<int> {};
}

void TestPointList::merging()
{
    QFETCH(Points, added);
    QFETCH(double, tolerance);
    QFETCH(Points, unique);
    QFETCH(QVector<int>, merged);

    geometry3D::PointList list;
    for (int i = 0; i < added.size(); ++i)
        QCOMPARE(list.addPoint(added.at(i).x, added.at(i).y, added.at(i).z), i);
    const Points result = list.uniquePoints(tolerance);
    QCOMPARE(result, unique);
    QCOMPARE(list.tolerance(), tolerance);
    for (int i = 0; i < added.size(); ++i) {
        QCOMPARE(list.mergedIndex(i), merged.at(i));
        // Every point maps to a unique point within the tolerance of it.
        QVERIFY(added.at(i).distance(result.at(merged.at(i))) < qMax(tolerance, 1e-300)
            || added.at(i) == result.at(merged.at(i)));
    }
}

void TestPointList::finalisedListRefusesPoints()
{
    geometry3D::PointList list;
    QCOMPARE(list.addPoint(Point(1, 2, 3)), 0);
    list.uniquePoints(0.1);
    QCOMPARE(list.addPoint(Point(4, 5, 6)), -1);
    QCOMPARE(list.addPoint(4, 5, 6), -1);
    QCOMPARE(list.size(), 1);
}

void TestPointList::mergedIndexOutsideOrBeforeFinalising()
{
    geometry3D::PointList list;
    QCOMPARE(list.tolerance(), -1.0);
    list.addPoint(0, 0, 0);
    list.addPoint(1, 0, 0);
    QCOMPARE(list.mergedIndex(0), -1); // not finalised yet
    list.uniquePoints(-1);
    QCOMPARE(list.mergedIndex(1), 1);
    QCOMPARE(list.mergedIndex(-1), -1);
    QCOMPARE(list.mergedIndex(2), -1);
}

void TestPointList::repeatedFinalisingUsesAllPoints()
{
    geometry3D::PointList list;
    list.addPoint(0, 0, 0);
    list.addPoint(0.5, 0, 0);
    list.addPoint(2, 0, 0);
    QCOMPARE(list.uniquePoints(1.0).size(), 2);
    QCOMPARE(list.mergedIndex(1), 0);
    QCOMPARE(list.uniquePoints(0.1), (Points { Point(0, 0, 0), Point(0.5, 0, 0), Point(2, 0, 0) }));
    QCOMPARE(list.mergedIndex(1), 1);
}

QTEST_GUILESS_MAIN(TestPointList)
#include "tst_pointList.moc"
