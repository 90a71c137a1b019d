// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/STR.h"
#include "geometry/geometry3D/frames.h"
#include "geometry/vmp/Vector.h"

#include <QtTest>

#include <cmath>

using geometry3D::Point;
using geometry3D::STR;
using vmp::aMatrix;

namespace {

aMatrix matrix3(std::initializer_list<double> rowMajor) { return aMatrix(3, 3, rowMajor.begin()); }

// Row-vector form of a turn by the angle about a unit axis: the transpose of the column form.
aMatrix rowRotation(const Point& axis, double angle)
{
    return geometry3D::rotationMatrix(vmp::Vector(axis), angle).transpose();
}

STR identity()
{
    STR str;
    str.reset();
    return str;
}

// Scale 2, move by (1, 0, 0), turn by 90 degrees about z (x goes to y).
STR example(bool reverse)
{
    STR str = identity();
    str.scale = Point(2, 2, 2);
    str.translation = Point(1, 0, 0);
    str.rotation = matrix3({ 0, 1, 0, -1, 0, 0, 0, 0, 1 });
    str.reverse = reverse;
    return str;
}

Point applied(const STR& str, Point p)
{
    str.apply(p);
    return p;
}

} // namespace

class TestTransformation : public QObject
{
    Q_OBJECT

private slots:
    void resetIsTheIdentityButDefaultIsNot()
    {
        const STR str = identity();
        QVERIFY(str.isIdentity(1e-9));
        QCOMPARE(applied(str, Point(1.5, -2, 3)), Point(1.5, -2, 3));
        QCOMPARE(str.rotationFlags(), 0);

        const STR zero;
        QVERIFY(!zero.isIdentity(1e-9));
        QCOMPARE(applied(zero, Point(1.5, -2, 3)), Point(0, 0, 0));
    }

    void scaleTranslateRotateInEitherOrder()
    {
        COMPARE_POINTS(applied(example(false), Point(1, 0, 0)), Point(0, 3, 0));
        COMPARE_POINTS(applied(example(true), Point(1, 0, 0)), Point(2, 2, 0));
    }

    void rotationTurnsAboutTheCentre()
    {
        STR str = example(false);
        str.scale = Point(1, 1, 1);
        str.translation = Point();
        str.centre = Point(1, 1, 7);
        COMPARE_POINTS(applied(str, Point(2, 1, 0)), Point(1, 2, 0));
    }

    void inverseMapsBack_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<Point>("point");
        QTest::newRow("example") << false << Point(1, 0, 0);
        QTest::newRow("reversed example") << true << Point(1, 0, 0);
        QTest::newRow("arbitrary point") << false << Point(-3.5, 7, 2.25);
    }
    void inverseMapsBack()
    {
        QFETCH(bool, reverse);
        QFETCH(Point, point);
        STR str = example(reverse);
        str.centre = Point(4, -1, 2);
        str.scale = Point(2, 0.5, 3);
        const Point moved = applied(str, point);
        QVERIFY(!nearlyEqual(moved, point));
        COMPARE_POINTS(applied(str.inverse(), moved), point);
        QCOMPARE(str.inverse().reverse, !reverse);
    }

    void exampleInverseTakesThePointHome()
    {
        COMPARE_POINTS(applied(example(false).inverse(), Point(0, 3, 0)), Point(1, 0, 0));
    }

    void identityToleranceCoversEveryPart()
    {
        STR str = identity();
        str.translation = Point(0, 0, 1e-4);
        QVERIFY(str.isIdentity(1e-3));
        QVERIFY(!str.isIdentity(1e-5));
        str = identity();
        str.scale.y = 1.001;
        QVERIFY(!str.isIdentity(1e-4));
        str = identity();
        str.rotation(1, 0) = 1e-3;
        QVERIFY(!str.isIdentity(1e-4));
    }

    void rotationFlags_data()
    {
        QTest::addColumn<Point>("axis");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("flags");
        QTest::newRow("no turn") << Point(0, 0, 1) << 0.0 << 0;
        QTest::newRow("quarter about z") << Point(0, 0, 1) << 90.0 << int(STR::AboutZ);
        QTest::newRow("half about z") << Point(0, 0, 1) << 180.0 << int(STR::AboutZ);
        QTest::newRow("small about z") << Point(0, 0, 1) << 0.5 << int(STR::AboutZ);
        QTest::newRow("quarter about x") << Point(1, 0, 0) << 90.0 << int(STR::AboutX);
        QTest::newRow("half about x") << Point(1, 0, 0) << 180.0 << int(STR::AboutX);
        QTest::newRow("quarter about y") << Point(0, 1, 0) << -90.0 << int(STR::AboutY);
        QTest::newRow("half about y") << Point(0, 1, 0) << 180.0 << int(STR::AboutY);
        QTest::newRow("tilted axis")
            << Point(1, 0, 1).normalized() << 40.0 << int(STR::AboutX | STR::AboutY | STR::AboutZ);
    }
    void rotationFlags()
    {
        QFETCH(Point, axis);
        QFETCH(double, degrees);
        QFETCH(int, flags);
        STR str = identity();
        str.rotation = rowRotation(axis, degrees * M_PI / 180.0);
        QCOMPARE(str.rotationFlags(), flags);
    }

    void mirroringIsNotLeftAlone()
    {
        STR str = identity();
        str.rotation(0, 0) = -1.0;
        QVERIFY(str.rotationFlags() != 0);
    }

    void axisAngleReadsTheRowVectorForm_data()
    {
        QTest::addColumn<Point>("axis");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<Point>("reference");
        QTest::addColumn<Point>("expectedAxis");
        QTest::addColumn<double>("expectedDegrees");
        QTest::newRow("quarter about z")
            << Point(0, 0, 1) << 90.0 << Point(0, 0, 1) << Point(0, 0, 1) << 90.0;
        QTest::newRow("quarter about z, reference down")
            << Point(0, 0, 1) << 90.0 << Point(0, 0, -1) << Point(0, 0, -1) << 270.0;
        QTest::newRow("oblique") << Point(1, 2, 2) / 3.0 << 50.0 << Point(0, 0, 1)
                                 << Point(1, 2, 2) / 3.0 << 50.0;
        QTest::newRow("negative trace")
            << Point(0, 1, 0) << 160.0 << Point(0, 1, 0) << Point(0, 1, 0) << 160.0;
        QTest::newRow("negative trace, oblique")
            << Point(2, -1, 2) / 3.0 << 170.0 << Point(1, 0, 0) << Point(2, -1, 2) / 3.0 << 170.0;
    }
    void axisAngleReadsTheRowVectorForm()
    {
        QFETCH(Point, axis);
        QFETCH(double, degrees);
        QFETCH(Point, reference);
        QFETCH(Point, expectedAxis);
        QFETCH(double, expectedDegrees);
        STR str = identity();
        str.rotation = rowRotation(axis, degrees * M_PI / 180.0);
        Point gotAxis;
        double angle = 0.0;
        QVERIFY(str.axisAngle(reference, gotAxis, angle));
        QVERIFY2(std::abs(angle * 180.0 / M_PI - expectedDegrees) < 1e-9,
            qPrintable(QString::number(angle * 180.0 / M_PI)));
        COMPARE_POINTS(gotAxis, expectedAxis);
    }

    void axisAngleOfTheExampleMatrixIsAQuarterTurn()
    {
        // The matrix that turns (1, 0, 0) into (0, 1, 0) in row-vector form.
        Point axis;
        double angle = 0.0;
        QVERIFY(example(false).axisAngle(Point(0, 0, 1), axis, angle));
        QVERIFY(std::abs(angle - M_PI / 2) < 1e-12);
        COMPARE_POINTS(axis, Point(0, 0, 1));
    }

    void axisAngleRefusesNonRotations()
    {
        STR str = identity();
        str.rotation = matrix3({ 2, 0, 0, 0, 1, 0, 0, 0, 1 });
        Point axis(7, 7, 7);
        double angle = 42.0;
        QVERIFY(!str.axisAngle(Point(0, 0, 1), axis, angle));
        QCOMPARE(axis, Point(7, 7, 7));
        QCOMPARE(angle, 42.0);

        QVERIFY(identity().axisAngle(Point(0, 1, 0), axis, angle));
        QCOMPARE(angle, 0.0);
        QCOMPARE(axis, Point(0, 1, 0));
    }

    void anglesOfSingleAxisTurns()
    {
        STR str = identity();
        str.rotation = rowRotation(Point(0, 0, 1), 0.3);
        QVERIFY(std::abs(str.angleZ() - 0.3) < 1e-12);
        str.rotation = rowRotation(Point(1, 0, 0), 0.4);
        QVERIFY(std::abs(str.angleX() - 0.4) < 1e-12);
        str.rotation = rowRotation(Point(0, 1, 0), 0.2);
        QVERIFY(std::abs(str.angleY() - 0.2) < 1e-12);
    }

    void copiesAreIndependent()
    {
        STR a = example(false);
        STR b(a);
        b.rotation(0, 1) = 5.0;
        b.scale.x = 9.0;
        QCOMPARE(a.rotation(0, 1), 1.0);
        QCOMPARE(a.scale.x, 2.0);
        b = a;
        QCOMPARE(b.rotation(0, 1), 1.0);
        b = b;
        QCOMPARE(b.rotation, a.rotation);
    }
};

QTEST_APPLESS_MAIN(TestTransformation)
#include "tst_transformation.moc"
