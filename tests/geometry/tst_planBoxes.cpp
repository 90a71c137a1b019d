// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry2D/BoundingBox.h"
#include "geometry/geometry2D/LineSegment.h"
#include "geometry/geometry2D/OBB.h"
#include "geometry/geometry3D/STR.h"

#include <QDataStream>
#include <QtTest>

#include <cmath>

using geometry2D::OBB;
using Point2 = geometry2D::Point;

namespace {

bool near2(const Point2& a, const Point2& b, double tolerance = 1e-9)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

QVector<Point2> turnedSquare(double degrees, const Point2& offset)
{
    const double a = degrees * M_PI / 180.0;
    const Point2 e0(std::cos(a), std::sin(a));
    const Point2 e1(-std::sin(a), std::cos(a));
    return { offset, offset + e0, offset + e0 + e1, offset + e1 };
}

double directionDegrees(const Point2& v)
{
    double degrees = std::atan2(v.y, v.x) * 180.0 / M_PI;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace

class TestPlanBoxes : public QObject
{
    Q_OBJECT

private slots:
    void boxGrowsFromEmpty()
    {
        geometry2D::BoundingBox box;
        QVERIFY(box.isEmpty());
        box.add(Point2(1, 2));
        QVERIFY(!box.isEmpty());
        QCOMPARE(box.minX, 1.0);
        QCOMPARE(box.maxX, 1.0);
        QCOMPARE(box.minY, 2.0);
        QCOMPARE(box.maxY, 2.0);
        box.add(Point2(-1, 5));
        QCOMPARE(box.minX, -1.0);
        QCOMPARE(box.maxY, 5.0);
        box.reset();
        QVERIFY(box.isEmpty());

        const geometry2D::BoundingBox segmentBox
            = geometry2D::LineSegment(Point2(3, -1), Point2(1, 4)).boundingBox();
        QCOMPARE(segmentBox.minX, 1.0);
        QCOMPARE(segmentBox.maxX, 3.0);
        QCOMPARE(segmentBox.minY, -1.0);
        QCOMPARE(segmentBox.maxY, 4.0);
    }

    void pointInBoxWithTolerance()
    {
        geometry2D::BoundingBox box;
        box.add(Point2(0, 0));
        box.add(Point2(2, 2));
        QVERIFY(Point2(2.05, 0).isInBox(box, 0.1));
        QVERIFY(!Point2(2.05, 0).isInBox(box, 0.01));
        QVERIFY(Point2(0, 0).isInBox(box, 0.0));
    }

    void fitAtFixedAngles()
    {
        const QVector<Point2> rectangle { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 0, 1 } };
        const OBB straight = OBB::fitAtAngle(rectangle, 0.0);
        QVERIFY(near2(straight.corner, Point2(0, 0)));
        QVERIFY(near2(straight.axes[0], Point2(2, 0)));
        QVERIFY(near2(straight.axes[1], Point2(0, 1)));
        QCOMPARE(straight.area(), 2.0);

        const OBB turned = OBB::fitAtAngle(rectangle, M_PI / 2);
        QVERIFY(near2(turned.corner, Point2(2, 0)));
        QVERIFY(near2(turned.axes[0], Point2(0, 1)));
        QVERIFY(near2(turned.axes[1], Point2(-2, 0)));
        QVERIFY(std::abs(turned.area() - 2.0) < 1e-12);
        QCOMPARE(turned.angle, 0.0);

        const OBB empty = OBB::fitAtAngle({}, 0.3);
        QVERIFY(!empty.isValid());
        QCOMPARE(empty.area(), 0.0);
    }

    void fullCircleFindsATurnedSquare_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::newRow("30 degrees") << 30.0;
        QTest::newRow("73 degrees") << 73.0;
        QTest::newRow("axis-parallel") << 0.0;
    }
    void fullCircleFindsATurnedSquare()
    {
        QFETCH(double, degrees);
        const OBB box = OBB::fitFullCircle(turnedSquare(degrees, Point2(5, -3)), 0.001);
        QVERIFY2(std::abs(box.area() - 1.0) < 0.001, qPrintable(QString::number(box.area())));
        const double direction = directionDegrees(box.axes[0]);
        double offset = std::fmod(direction - degrees + 360.0, 90.0);
        offset = std::min(offset, 90.0 - offset);
        QVERIFY2(offset < 0.1, qPrintable(QString::number(direction)));
    }

    void rangeSearchEndsWithoutAPositiveTolerance_data()
    {
        QTest::addColumn<double>("tolerance");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -1.0;
        QTest::newRow("not a number") << std::nan("");
    }
    void rangeSearchEndsWithoutAPositiveTolerance()
    {
        QFETCH(double, tolerance);
        const OBB box = OBB::fitInRange(turnedSquare(30, Point2()), 0.0, 2 * M_PI, tolerance, 8);
        QVERIFY(std::abs(box.area() - 1.0) < 1e-9);
    }

    void rangeNarrowerThanTheToleranceFitsAtItsMiddle()
    {
        const QVector<Point2> points = turnedSquare(30, Point2());
        const OBB box = OBB::fitInRange(points, 0.2, 0.3, 0.5, 8);
        const OBB middle = OBB::fitAtAngle(points, 0.25);
        QVERIFY(near2(box.axes[0], middle.axes[0]));
        QVERIFY(near2(box.corner, middle.corner));
    }

    void sidesAndValidity()
    {
        OBB box;
        QVERIFY(!box.isValid());
        box.setAxis(0, 3, 0);
        box.setAxis(1, Point2(0, 3));
        box.setAxis(2, 7, 7);
        QVERIFY(box.isValid());
        int index = -1;
        QCOMPARE(box.longSide(index), 3.0);
        QCOMPARE(index, 1);
        QCOMPARE(box.shortSide(index), 3.0);
        QCOMPARE(index, 1);
        box.setAxis(0, 0, -4);
        QCOMPARE(box.longSide(index), 4.0);
        QCOMPARE(index, 0);
        QCOMPARE(box.shortSide(index), 3.0);
        QCOMPARE(index, 1);
        QCOMPARE(box.axis(1), Point2(0, 3));
    }

    void streamFormWithOffset()
    {
        OBB box;
        box.setCorner(1, 2);
        box.height = 3;
        box.setAxis(0, 4, 0);
        box.setAxis(1, 0, 5);
        box.angle = 0.7;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_8);
            box.write(out, Point2(10, 20));
        }
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        QVector<double> values(7);
        for (double& v : values)
            in >> v;
        QCOMPARE(values, (QVector<double> { 11, 22, 3, 4, 0, 0, 5 }));

        QDataStream again(bytes);
        again.setVersion(QDataStream::Qt_4_8);
        OBB read;
        QVERIFY(read.read(again));
        QCOMPARE(read.corner, Point2(11, 22));
        QCOMPARE(read.height, 3.0);
        QCOMPARE(read.axes[1], Point2(0, 5));
        QCOMPARE(read.angle, 0.0);

        QDataStream shortStream(bytes.left(20));
        QVERIFY(!OBB().read(shortStream));
    }

    void transformTurnsAboutTheVertical()
    {
        OBB box;
        box.setCorner(1, 0);
        box.setAxis(0, 2, 0);
        box.setAxis(1, 0, 1);
        box.height = 2;
        box.angle = 0.25;
        geometry3D::STR str;
        str.reset();
        str.translation = geometry3D::Point(0, 0, 5);
        str.scale = geometry3D::Point(1, 1, 1.5);
        // A quarter turn about z in row-vector form: x goes to y.
        const double quarter[9] = { 0, 1, 0, -1, 0, 0, 0, 0, 1 };
        str.rotation = vmp::aMatrix(3, 3, quarter);
        box.transform(str);
        QVERIFY(near2(box.corner, Point2(0, 1)));
        QVERIFY(near2(box.axes[0], Point2(0, 2)));
        QVERIFY(near2(box.axes[1], Point2(-1, 0)));
        QCOMPARE(box.height, 3.0);
        QCOMPARE(box.angle, 0.25);
        QVERIFY(std::abs(box.area() - 2.0) < 1e-12);
    }
};

QTEST_APPLESS_MAIN(TestPlanBoxes)
#include "tst_planBoxes.moc"
