// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/MinMaxD.h"
#include "geometry/numerics/Function1D.h"
#include "geometry/numerics/FunctionLinearSegments.h"

#include <QtTest>

#include <array>
#include <limits>

class TestFunctions1D : public QObject
{
    Q_OBJECT

private slots:
    void linearSegmentsValues_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("middle") << 5.0 << 50.0;
        QTest::newRow("last knot") << 10.0 << 100.0;
        QTest::newRow("first knot") << 0.0 << 0.0;
        QTest::newRow("before") << -1.0 << 0.0;
        QTest::newRow("after") << 11.0 << 0.0;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }
    void linearSegmentsValues()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        numerics::FunctionLinearSegments f;
        f.addPoint(10, 100);
        f.addPoint(0, 0);
        QCOMPARE(f.valueAt(x), expected);
    }

    void knotsStayOrderedAndUnique()
    {
        numerics::FunctionLinearSegments f;
        f.addPoint(0, 0);
        f.addPoint(10, 100);
        f.addPoint(5, 7);
        QCOMPARE(f.knots().size(), 3);
        QCOMPARE(f.knots().at(1).x, 5.0);
        f.addPoint(5, 9);
        QCOMPARE(f.knots().size(), 3);
        QCOMPARE(f.valueAt(5), 9.0);
        QCOMPARE(f.valueAt(7.5), 54.5);
        // Copies share knots until one changes.
        numerics::FunctionLinearSegments copy = f;
        copy.addPoint(20, 1);
        QCOMPARE(f.knots().size(), 3);
        QCOMPARE(copy.knots().size(), 4);
    }

    void singleOrNoKnotIsZero()
    {
        numerics::FunctionLinearSegments f;
        QCOMPARE(f.firstX(), std::numeric_limits<double>::max());
        QCOMPARE(f.lastX(), -std::numeric_limits<double>::max());
        QCOMPARE(f.valueAt(0), 0.0);
        f.addPoint(3, 8);
        QCOMPARE(f.valueAt(3), 0.0);
    }

    void sumUnitesKnots()
    {
        numerics::FunctionLinearSegments a, b;
        a.addPoint(0, 0);
        a.addPoint(10, 10);
        b.addPoint(5, 0);
        b.addPoint(15, 10);
        const numerics::FunctionLinearSegments sum = a + b;
        QCOMPARE(sum.knots().size(), 4);
        const double xs[] = { 0, 5, 10, 15 };
        const double ys[] = { 0, 5, 15, 10 };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sum.knots().at(i).x, xs[i]);
            QCOMPARE(sum.knots().at(i).y, ys[i]);
        }
        a += b;
        QCOMPARE(a.valueAt(12.5), 12.5);
    }

    void twoNodeLine()
    {
        const numerics::Function1DL2N grey(0, 255, -2047, 2048);
        QCOMPARE(grey.value(-2047), 0.0);
        QCOMPARE(grey.value(2048), 255.0);
        QCOMPARE(grey.value(0.5), 127.5);
        QCOMPARE(grey.value(2457.5), 280.5);
    }

    void lagrangeReproducesParabola()
    {
        const numerics::Function1DL f(
            vmp::Vector(3, std::array<double, 3> { 1, 4, 9 }.data()), 0, 2);
        QCOMPARE(f.nodes()[0], -1.0);
        QCOMPARE(f.nodes()[1], 0.0);
        QCOMPARE(f.nodes()[2], 1.0);
        QCOMPARE(f.value(1.5), 6.25);
        QCOMPARE(f.valueUnmapped(0.0), 4.0);
        const numerics::Function1DL constant(
            vmp::Vector(1, std::array<double, 1> { 3 }.data()), 0, 1);
        QCOMPARE(constant.value(0.7), 3.0);
    }

    void minMax()
    {
        basic::MinMaxD range;
        QCOMPARE(range.min, 0.0);
        QCOMPARE(range.max, 0.0);
        range.set(-1, 4);
        const basic::MinMaxD copy = range;
        QCOMPARE(copy.min, -1.0);
        QCOMPARE(copy.max, 4.0);
    }
};

QTEST_APPLESS_MAIN(TestFunctions1D)
#include "tst_functions1D.moc"
