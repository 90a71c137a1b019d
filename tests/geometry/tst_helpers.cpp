// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/pointHelpers.h"
#include "geometry/numerics/numericHelpers.h"

#include <QtTest>

#include <cmath>

using geometry3D::Point;

class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void projectionOnSegmentSnapsToSteps_data()
    {
        QTest::addColumn<Point>("p");
        QTest::addColumn<double>("step");
        QTest::addColumn<Point>("expected");
        QTest::addColumn<double>("t");
        QTest::newRow("nearest multiple") << Point(8, 1, 0) << 3.0 << Point(9, 0, 0) << 0.9;
        QTest::newRow("rounds down") << Point(7.4, -1, 0) << 3.0 << Point(6, 0, 0) << 0.6;
        QTest::newRow("last interval snaps to the end")
            << Point(9.6, 1, 0) << 3.0 << Point(10, 0, 0) << 1.0;
        QTest::newRow("before the start") << Point(-2, 0, 0) << 3.0 << Point(0, 0, 0) << -0.2;
        QTest::newRow("beyond the end") << Point(12, 5, 0) << 3.0 << Point(10, 0, 0) << 1.2;
        QTest::newRow("no step") << Point(8, 1, 0) << 0.0 << Point(8, 0, 0) << 0.8;
        QTest::newRow("step dividing the length")
            << Point(9.9, 0, 3) << 2.5 << Point(10, 0, 0) << 1.0;
    }
    void projectionOnSegmentSnapsToSteps()
    {
        QFETCH(Point, p);
        QFETCH(double, step);
        QFETCH(Point, expected);
        QFETCH(double, t);
        double gotT = 0.0;
        COMPARE_POINTS(
            geometry3D::projectPointOnSegment(p, Point(0, 0, 0), Point(10, 0, 0), step, gotT),
            expected);
        QVERIFY(std::abs(gotT - t) < 1e-12);
    }

    void projectionOnLine()
    {
        double t = 0.0;
        COMPARE_POINTS(
            geometry3D::projectPointOnLine(Point(-3, 4, 1), Point(1, 1, 1), Point(3, 1, 1), t),
            Point(-3, 1, 1));
        QCOMPARE(t, -2.0);
    }

    void meansAndAngles()
    {
        QCOMPARE(geometry3D::midPoint(Point(1, 2, 3), Point(3, 2, 1)), Point(2, 2, 2));
        const Point points[] = { Point(0, 0, 0), Point(2, 0, 0), Point(1, 3, 6) };
        QCOMPARE(geometry3D::meanPoint(points, 3), Point(1, 1, 2));
        QCOMPARE(geometry3D::meanPoint(points, 0), Point());
        const double coordinates[] = { 0, 0, 0, 2, 0, 0, 1, 3, 6 };
        QCOMPARE(geometry3D::meanPoint(coordinates, 3), Point(1, 1, 2));
        QCOMPARE(geometry3D::meanPoint(coordinates, -1), Point());

        QCOMPARE(
            geometry3D::deflectionAngle(Point(0, 0, 0), Point(0.1, 0.1, 0.1), Point(0.3, 0.3, 0.3)),
            0.0);
        QVERIFY(std::abs(geometry3D::deflectionAngle(Point(0, 0, 0), Point(1, 0, 0), Point(1, 5, 0))
                    - M_PI / 2)
            < 1e-12);
        QVERIFY(std::abs(geometry3D::deflectionAngle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 0, 0))
                    - M_PI)
            < 1e-12);
    }

    void indexOfPoint()
    {
        const QVector<Point> points { Point(0, 0, 0), Point(1, 1, 1), Point(1, 1, 1.0001) };
        QCOMPARE(geometry3D::indexOfPoint(points, Point(1, 1, 1.00005), 0.001), 1);
        QCOMPARE(geometry3D::indexOfPoint(points, Point(5, 5, 5), 0.001), -1);
        QCOMPARE(geometry3D::indexOfPoint(QVector<Point>(), Point(), 1.0), -1);
        QCOMPARE(geometry3D::indexOfPoint(points.toList(), Point(0, 0, 0.5), 0.6), 0);
    }

    // Rounds to the nearest multiple of the step on both sides of zero.
    void roundToStep_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("expected");
        QTest::newRow("7.4") << 7.4 << 5.0 << 5.0;
        QTest::newRow("7.5") << 7.5 << 5.0 << 10.0;
        QTest::newRow("-7.4") << -7.4 << 5.0 << -5.0;
        QTest::newRow("-7.6") << -7.6 << 5.0 << -10.0;
        QTest::newRow("-2.4") << -2.4 << 5.0 << 0.0;
        QTest::newRow("-12.6 by 0.5") << -12.6 << 0.5 << -12.5;
        QTest::newRow("beyond int range") << 5e12 + 3 << 5.0 << 5e12 + 5;
        QTest::newRow("step 0") << 7.4 << 0.0 << 7.4;
        QTest::newRow("negative step") << 7.4 << -1.0 << 7.4;
    }
    void roundToStep()
    {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(double, expected);
        QCOMPARE(numerics::roundToStep(value, step), expected);
    }

    void smallNumbers()
    {
        QVERIFY(numerics::fuzzyEqual(1.0, 1.05, 0.1));
        QVERIFY(!numerics::fuzzyEqual(1.0, 1.5, 0.5));
        QCOMPARE(numerics::sign(-0.1), -1);
        QCOMPARE(numerics::sign(3.0), 1);
        QCOMPARE(numerics::sign(0.0), 0);
        QCOMPARE(numerics::factorial(0), 1);
        QCOMPARE(numerics::factorial(1), 1);
        QCOMPARE(numerics::factorial(-3), 1);
        QCOMPARE(numerics::factorial(5), 120);
        QCOMPARE(numerics::factorial(12), 479001600);
        QCOMPARE(numerics::factorial(13), -1);
    }

    void stringHash16()
    {
        QCOMPARE(numerics::stringHash16(QStringLiteral("abc")), 65035u);
        QCOMPARE(numerics::stringHash16(QString()), 56095u);
        QCOMPARE(numerics::stringHash16(QStringLiteral("{6f1c2d9e}")),
            numerics::stringHash16(QStringLiteral("{6f1c2d9e}")));
        QVERIFY(numerics::stringHash16(QStringLiteral("abd")) != 65035u);
    }

    // Whatever the C library's RAND_MAX, the numbers stay in [0, 1) and use the whole range.
    void randomUnitStaysBelowOne()
    {
        double lowest = 1.0;
        double highest = 0.0;
        for (int i = 0; i < 20000; ++i) {
            const double value = numerics::randomUnit();
            QVERIFY2(value >= 0.0 && value < 1.0, qPrintable(QString::number(value)));
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        QVERIFY(lowest < 0.01);
        QVERIFY(highest > 0.99);
    }
};

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
