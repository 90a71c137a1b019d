// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/interpolation.h"

#include <QtTest>

using basic::numerics::interpolateCubic;

class TestInterpolation : public QObject
{
    Q_OBJECT

private slots:
    void parabolaSamples_data();
    void parabolaSamples();
    void oneSampleIsConstant();
    void twoSamplesGiveAStraightLine();
    void noSamplesGiveZero();
    void passesThroughSamplesWithContinuousSlope();
    void missingValuesCountAsZero();
};

void TestInterpolation::parabolaSamples_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("first interval") << 0.5 << 0.375;
    QTest::newRow("middle sample") << 1.0 << 1.0;
    QTest::newRow("second interval") << 1.5 << 2.375;
    QTest::newRow("last sample") << 2.0 << 4.0;
    QTest::newRow("left of range") << -1.0 << 0.0;
    QTest::newRow("right of range") << 3.0 << 4.0;
}

void TestInterpolation::parabolaSamples()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(interpolateCubic(x, { 0, 1, 2 }, { 0, 1, 4 }), expected);
}

void TestInterpolation::oneSampleIsConstant()
{
    for (double x : { -10.0, 3.0, 3.000001, 10.0 })
        QCOMPARE(interpolateCubic(x, { 3 }, { 7 }), 7.0);
}

void TestInterpolation::twoSamplesGiveAStraightLine()
{
    for (double x : { 1.0, 1.25, 2.0, 2.5, 3.0 })
        QVERIFY(qFuzzyCompare(interpolateCubic(x, { 1, 3 }, { 10, 20 }), 10 + 5 * (x - 1)));
}

void TestInterpolation::noSamplesGiveZero() { QCOMPARE(interpolateCubic(1.0, {}, {}), 0.0); }

void TestInterpolation::passesThroughSamplesWithContinuousSlope()
{
    const QVector<double> positions { 0, 0.5, 2, 3, 5 };
    const QVector<double> values { 1, -2, 4, 4.5, 0 };
    for (int k = 0; k < positions.size(); ++k)
        QCOMPARE(interpolateCubic(positions[k], positions, values), values[k]);

    const double h = 1e-6;
    for (int k = 1; k + 1 < positions.size(); ++k) {
        const double x = positions[k];
        const double left
            = (interpolateCubic(x, positions, values) - interpolateCubic(x - h, positions, values))
            / h;
        const double right
            = (interpolateCubic(x + h, positions, values) - interpolateCubic(x, positions, values))
            / h;
        const double slope
            = (values[k + 1] - values[k - 1]) / (positions[k + 1] - positions[k - 1]);
        QVERIFY2(qAbs(left - slope) < 1e-4 && qAbs(right - slope) < 1e-4,
            qPrintable(
                QStringLiteral("at %1: %2 / %3 vs %4").arg(x).arg(left).arg(right).arg(slope)));
    }
}

void TestInterpolation::missingValuesCountAsZero()
{
    QCOMPARE(interpolateCubic(-1.0, { 0, 1 }, {}), 0.0);
    QCOMPARE(interpolateCubic(2.0, { 0, 1 }, { 5 }), 0.0);
}

QTEST_GUILESS_MAIN(TestInterpolation)
#include "tst_interpolation.moc"
