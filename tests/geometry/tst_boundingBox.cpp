// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/LineSegment.h"

#include <QtTest>

#include <limits>

using geometry3D::BoundingBox;
using geometry3D::Point;

Q_DECLARE_METATYPE(geometry3D::BoundingBox)

class TestBoundingBox : public QObject
{
    Q_OBJECT

private slots:
    void emptyBoxGrowsToItsFirstPoint()
    {
        BoundingBox box;
        QVERIFY(!box.isValid());
        QVERIFY(box.corners().isEmpty());
        QCOMPARE(box.minX, std::numeric_limits<double>::max());
        QCOMPARE(box.maxZ, -std::numeric_limits<double>::max());

        box.extend(Point(1, 2, 3));
        QVERIFY(box.isValid());
        QCOMPARE(box.minPoint(), Point(1, 2, 3));
        QCOMPARE(box.center(), Point(1, 2, 3));
        QCOMPARE(box.volume(), 0.0);

        const BoundingBox before = box;
        box.extend(BoundingBox());
        QVERIFY(box == before);
        box.extend(BoundingBox(-1, 0, 0, 5, 3, 4));
        QVERIFY(box == BoundingBox(-1, 1, 0, 5, 3, 4));

        box.clear();
        QVERIFY(!box.isValid());
    }

    void enlarge_data()
    {
        QTest::addColumn<BoundingBox>("box");
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<BoundingBox>("expected");
        QTest::newRow("empty becomes a cube")
            << BoundingBox() << 1.0 << true << BoundingBox(-1, 1, -1, 1, -1, 1);
        QTest::newRow("grows") << BoundingBox(0, 1, 0, 2, 0, 3) << 0.5 << true
                               << BoundingBox(-0.5, 1.5, -0.5, 2.5, -0.5, 3.5);
        QTest::newRow("shrinks") << BoundingBox(0, 4, 0, 4, 0, 4) << -1.0 << true
                                 << BoundingBox(1, 3, 1, 3, 1, 3);
        QTest::newRow("shrunk past itself becomes empty")
            << BoundingBox(0, 1, 0, 1, 0, 1) << -1.0 << false << BoundingBox();
        QTest::newRow("one flat axis is enough")
            << BoundingBox(0, 10, 0, 10, 0, 1) << -0.6 << false << BoundingBox();
        QTest::newRow("empty with a negative margin stays empty")
            << BoundingBox() << -1.0 << false << BoundingBox();
    }
    void enlarge()
    {
        QFETCH(BoundingBox, box);
        QFETCH(double, margin);
        QFETCH(bool, valid);
        QFETCH(BoundingBox, expected);
        box.enlarge(margin);
        QCOMPARE(box.isValid(), valid);
        QVERIFY(box == expected);
    }

    void cornersFollowTheNumbering()
    {
        const BoundingBox box(0, 1, 10, 11, 20, 21);
        const QList<Point> corners = box.corners();
        QCOMPARE(corners.size(), 8);
        QCOMPARE(corners.at(0), Point(0, 10, 20));
        QCOMPARE(corners.at(2), Point(1, 11, 20));
        QCOMPARE(corners.at(3), Point(0, 11, 20));
        QCOMPARE(corners.at(5), Point(1, 10, 21));
        QCOMPARE(corners.at(7), Point(0, 11, 21));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(box.corner(i), corners.at(i));
        QCOMPARE(box.corner(8), Point());
        QCOMPARE(box.corner(-1), Point());
        QCOMPARE(box.diagonal(), std::sqrt(3.0));
        QCOMPARE(box.volume(), 1.0);
    }

    void containsAndIntersection()
    {
        const BoundingBox box(0, 1, 0, 1, 0, 1);
        QVERIFY(box.contains(Point(1, 1, 1), 0.0));
        QVERIFY(!box.contains(Point(1.1, 0.5, 0.5), 0.0));
        QVERIFY(box.contains(Point(1.1, 0.5, 0.5), 0.1));

        const BoundingBox overlap = box.intersection(BoundingBox(0.5, 2, -1, 0.5, 0, 1));
        QVERIFY(overlap == BoundingBox(0.5, 1, 0, 0.5, 0, 1));
        QVERIFY(!box.intersection(BoundingBox(2, 3, 2, 3, 2, 3)).isValid());

        QVERIFY(box.isEqual(BoundingBox(0.25, 1, 0, 1, 0, 0.75), 0.25));
        QVERIFY(!box.isEqual(BoundingBox(0.5, 1, 0, 1, 0, 1), 0.25));
    }

    void overlapWithContainmentRule_data()
    {
        QTest::addColumn<BoundingBox>("a");
        QTest::addColumn<BoundingBox>("b");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<bool>("containment");
        QTest::addColumn<bool>("expected");
        const BoundingBox unit(0, 1, 0, 1, 0, 1);
        const BoundingBox inner(0.25, 0.75, 0.25, 0.75, 0.25, 0.75);
        QTest::newRow("inside, containment off") << inner << unit << 0.0 << false << false;
        QTest::newRow("outside of inside, off") << unit << inner << 0.0 << false << false;
        QTest::newRow("inside, containment on") << inner << unit << 0.0 << true << true;
        QTest::newRow("equal boxes") << unit << unit << 0.0 << false << true;
        QTest::newRow("partial overlap")
            << unit << BoundingBox(0.5, 2, 0.5, 2, 0.5, 2) << 0.0 << false << true;
        QTest::newRow("apart") << unit << BoundingBox(2, 3, 0, 1, 0, 1) << 0.0 << true << false;
        QTest::newRow("touching faces")
            << unit << BoundingBox(1, 2, 0, 1, 0, 1) << 0.0 << false << true;
        QTest::newRow("touching needs positive overlap")
            << unit << BoundingBox(1, 2, 0, 1, 0, 1) << 0.01 << false << false;
        QTest::newRow("negative tolerance bridges a gap")
            << unit << BoundingBox(1.05, 2, 0, 1, 0, 1) << -0.1 << true << true;
    }
    void overlapWithContainmentRule()
    {
        QFETCH(BoundingBox, a);
        QFETCH(BoundingBox, b);
        QFETCH(double, tolerance);
        QFETCH(bool, containment);
        QFETCH(bool, expected);
        QCOMPARE(geometry3D::boxesOverlap(a, b, tolerance, containment), expected);
    }

    void gapsBetweenBoxes()
    {
        const BoundingBox unit(0, 1, 0, 1, 0, 1);
        QCOMPARE(unit.distance(BoundingBox(2, 3, 3, 4, 1, 2)), std::sqrt(5.0));
        QCOMPARE(BoundingBox(2, 3, 3, 4, 1, 2).distance(unit), std::sqrt(5.0));
        QCOMPARE(unit.distance(BoundingBox(0.5, 3, 0.5, 4, 0.5, 2)), 0.0);
        QCOMPARE(unit.horizontalDistance(BoundingBox(4, 5, 0, 1, 100, 200)), 3.0);
    }

    void boxesOfTrianglesAndSegments()
    {
        QVERIFY(BoundingBox::fromTriangle(Point(1, 5, 0), Point(-1, 2, 3), Point(0, 0, -2))
            == BoundingBox(-1, 1, 0, 5, -2, 3));
        const QList<geometry3D::LineSegment> segments {
            { Point(0, 0, 0), Point(1, 2, 3) },
            { Point(-4, 1, 1), Point(0, 9, -1) },
        };
        QVERIFY(BoundingBox::fromSegments(segments) == BoundingBox(-4, 1, 0, 9, -1, 3));
        QVERIFY(!BoundingBox::fromSegments({}).isValid());
    }

    void keyValueForm()
    {
        const BoundingBox box(1, 2, 3, 4, 5, 6);
        const QVariantMap map = box.write(QStringList { "maxZ" });
        QCOMPARE(map.size(), 5);
        QCOMPARE(map.value("minY").toDouble(), 3.0);
        QVERIFY(!map.contains("maxZ"));

        BoundingBox read(0, 0, 0, 0, 0, 9);
        QVERIFY(read.read(map));
        QVERIFY(read == BoundingBox(1, 2, 3, 4, 5, 9));

        const BoundingBox before = read;
        QVERIFY(!read.read(QVariantMap { { "x", 1.0 } }));
        QVERIFY(read == before);
    }
};

QTEST_GUILESS_MAIN(TestBoundingBox)
#include "tst_boundingBox.moc"
