// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry2D/OBB.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/STR.h"
#include "geometry/geometry3D/frames.h"
#include "geometry/vmp/Vector.h"

#include <QDataStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(geometry3D::OBB)

using geometry3D::OBB;
using geometry3D::Point;

namespace {

OBB box(const Point& corner, const Point& a0, const Point& a1, const Point& a2)
{
    OBB result;
    result.setCorner(corner.x, corner.y, corner.z);
    result.setAxis(0, a0);
    result.setAxis(1, a1);
    result.setAxis(2, a2);
    return result;
}

OBB cube(const Point& corner, double side = 1.0)
{
    return box(corner, Point(side, 0, 0), Point(0, side, 0), Point(0, 0, side));
}

QVector<Point> cubePoints(const Point& corner, double side)
{
    QVector<Point> points;
    for (const Point& p : cube(corner, side).corners())
        points.append(p);
    return points;
}

} // namespace

class TestOrientedBox : public QObject
{
    Q_OBJECT

private slots:
    void newBoxIsEmptyAndLengthsFollowTheEdges()
    {
        OBB empty;
        QVERIFY(!empty.isValid());
        QCOMPARE(empty.volume(), 0.0);
        OBB b = cube(Point(1, 2, 3), 2);
        QVERIFY(b.isValid());
        QCOMPARE(b.volume(), 8.0);
        COMPARE_POINTS(b.center(), Point(2, 3, 4));
        b.setAxis(1, 0, 3, 4);
        QCOMPARE(b.axisLength(1), 5.0);
        b.setAxis(3, 9, 9, 9);
        QCOMPARE(b.axis(3), Point());
        QCOMPARE(b.axisLength(-1), 0.0);
        const QVector<Point> corners = cube(Point(0, 0, 0), 1).corners();
        QCOMPARE(corners.size(), 8);
        QCOMPARE(corners.at(2), Point(1, 1, 0));
        QCOMPARE(corners.at(5), Point(1, 0, 1));
        QCOMPARE(corners.at(7), Point(0, 1, 1));
        // Left-handed edges give a negative volume.
        QCOMPARE(box(Point(), Point(0, 1, 0), Point(1, 0, 0), Point(0, 0, 1)).volume(), -1.0);
    }

    void verticalLongAndShortEdges()
    {
        const OBB b = box(Point(), Point(4, 0, 0), Point(0, 2, 0), Point(0, 0, 3));
        int index = -1;
        QCOMPARE(b.height(&index), 3.0);
        QCOMPARE(index, 2);
        QCOMPARE(b.length(&index), 4.0);
        QCOMPARE(index, 0);
        QCOMPARE(b.width(&index), 2.0);
        QCOMPARE(index, 1);

        // Equal horizontal edges: length and width name the same edge.
        const OBB square = box(Point(), Point(2, 0, 0), Point(0, 2, 0), Point(0, 0, 1));
        int lengthIndex = -1, widthIndex = -2;
        square.length(&lengthIndex);
        square.width(&widthIndex);
        QCOMPARE(lengthIndex, widthIndex);
        int vertical = -1, longIndex = -1, shortIndex = -1;
        square.axisIndices(vertical, longIndex, shortIndex);
        QCOMPARE(vertical, 2);
        QCOMPARE(longIndex, 0);
        QCOMPARE(shortIndex, 1);

        // A lying box: the vertical edge is edge 0.
        const OBB lying = box(Point(), Point(0, 0, 1), Point(5, 0, 0), Point(0, 7, 0));
        lying.axisIndices(vertical, longIndex, shortIndex);
        QCOMPARE(vertical, 0);
        QCOMPARE(longIndex, 2);
        QCOMPARE(shortIndex, 1);
    }

    void directionsAndFacePlanes()
    {
        // Long edge along x (4), short along y (2), vertical 3.
        const OBB b = box(Point(1, 1, 1), Point(4, 0, 0), Point(0, 2, 0), Point(0, 0, 3));
        COMPARE_POINTS(b.direction(0, true), Point(0, -1, 0));
        COMPARE_POINTS(b.direction(1, false), Point(6, 0, 0));
        COMPARE_POINTS(b.direction(4, true), Point(0, 0, -1));
        COMPARE_POINTS(b.direction(5, true), Point(0, 0, 1));
        QCOMPARE(b.direction(6, true), Point());

        struct Expected
        {
            int kind;
            Point normal;
            double d;
        };
        const Expected planes[] = {
            { 0, Point(0, -1, 0), -1 }, // across the short edge, through the corner
            { 1, Point(-1, 0, 0), -5 }, // across the long edge, through the far face
            { 2, Point(0, -1, 0), -3 },
            { 3, Point(-1, 0, 0), -1 },
            { 4, Point(0, 0, -1), -1 },
            { 5, Point(0, 0, -1), -4 },
        };
        for (const Expected& e : planes) {
            const geometry3D::Plane plane = b.planeAcrossAxis(e.kind);
            COMPARE_POINTS(plane.normal(), e.normal);
            QVERIFY2(std::abs(plane.d() - e.d) < 1e-12, qPrintable(QString::number(e.kind)));
        }
        QCOMPARE(b.planeAcrossAxis(7).normal(), Point());
    }

    void enlargeGrowsRealEdgesOnBothSides()
    {
        OBB b = cube(Point(0, 0, 0));
        b.enlarge(2);
        COMPARE_POINTS(b.corner(), Point(-1, -1, -1));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(b.axisLength(i), 3.0);
        COMPARE_POINTS(b.axis(2), Point(0, 0, 3));

        OBB flat = box(Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0), Point());
        flat.enlarge(1);
        COMPARE_POINTS(flat.corner(), Point(-0.5, -0.5, 0));
        QCOMPARE(flat.axisLength(2), 0.0);
    }

    void transformMovesCornerAndEdges()
    {
        geometry3D::STR str;
        str.reset();
        str.scale = Point(2, 2, 2);
        str.translation = Point(1, 0, 0);
        const double quarter[9] = { 0, 1, 0, -1, 0, 0, 0, 0, 1 };
        str.rotation = vmp::aMatrix(3, 3, quarter);
        OBB b = box(Point(1, 0, 0), Point(1, 0, 0), Point(0, 2, 0), Point(0, 0, 1));
        b.transform(str);
        COMPARE_POINTS(b.corner(), Point(0, 3, 0));
        COMPARE_POINTS(b.axis(0), Point(0, 2, 0));
        COMPARE_POINTS(b.axis(1), Point(-4, 0, 0));
        QCOMPARE(b.axisLength(1), 4.0);
        QCOMPARE(b.axisLength(2), 2.0);
    }

    void fromPlanBoxKeepsEdgesCounterClockwise()
    {
        geometry2D::OBB plan;
        plan.setCorner(1, 2);
        plan.setAxis(0, 0, 3);
        plan.setAxis(1, 2, 0); // clockwise from edge 0
        plan.height = 4;
        plan.angle = 0.5;
        const OBB b = OBB::fromOBB2D(plan, 10);
        QCOMPARE(b.corner(), Point(1, 2, 10));
        QCOMPARE(b.axis(0), Point(2, 0, 0));
        QCOMPARE(b.axis(1), Point(0, 3, 0));
        QCOMPARE(b.axis(2), Point(0, 0, 4));
        QCOMPARE(b.angleZ, 0.5);
        QCOMPARE(b.volume(), 24.0);
    }

    void fitAtZeroAnglesIsTheAxisAlignedBox()
    {
        const QVector<Point> points { Point(1, 2, 3), Point(4, -1, 5), Point(2, 0, 9) };
        const OBB b = OBB::fitAtAngles(points, 0, 0, 0);
        QCOMPARE(b.corner(), Point(1, -1, 3));
        QCOMPARE(b.axis(0), Point(3, 0, 0));
        QCOMPARE(b.axis(1), Point(0, 3, 0));
        QCOMPARE(b.axis(2), Point(0, 0, 6));
        QCOMPARE(b.angleX, 0.0);
        QVERIFY(!OBB::fitAtAngles({}, 0.1, 0.2, 0.3).isValid());
    }

    void leastVolumeOfACubeIsItsVolume()
    {
        const OBB b = OBB::fitMinimalVolume(cubePoints(Point(2, 3, 4), 1), 0.001);
        QVERIFY2(
            std::abs(b.volume() - 1.0) < 1e-6, qPrintable(QString::number(b.volume(), 'g', 17)));
        COMPARE_POINTS(b.center(), Point(2.5, 3.5, 4.5));
    }

    void leastVolumeFindsATurnedBox()
    {
        // A 4 x 2 x 1 box turned by 20 degrees about z and 10 about x.
        const vmp::aMatrix turn = geometry3D::rotationMatrix(vmp::Vector(0, 0, 1), 20 * M_PI / 180)
            * geometry3D::rotationMatrix(vmp::Vector(1, 0, 0), 10 * M_PI / 180);
        QVector<Point> points;
        for (const Point& p :
            box(Point(), Point(4, 0, 0), Point(0, 2, 0), Point(0, 0, 1)).corners())
            points.append(Point(turn * vmp::Vector(p)));
        const double axisAligned = OBB::fitAtAngles(points, 0, 0, 0).volume();
        const OBB b = OBB::fitMinimalVolume(points, 0.0001);
        QVERIFY(axisAligned > 10.0);
        QVERIFY2(
            std::abs(b.volume() - 8.0) < 1e-3, qPrintable(QString::number(b.volume(), 'g', 17)));
    }

    void leastVolumeOfNothingIsTheDefaultBox()
    {
        const OBB b = OBB::fitMinimalVolume({}, 0.001);
        QVERIFY(!b.isValid());
        QCOMPARE(b.corner(), Point());
        QCOMPARE(b.angleX, 0.0);
    }

    void leastVolumeEndsWithoutAPositiveStep()
    {
        const OBB b = OBB::fitMinimalVolume(cubePoints(Point(0, 0, 0), 2), 0.0);
        QVERIFY(std::abs(b.volume() - 8.0) < 1e-6);
    }

    void refiningMovesOrShrinksTheCell()
    {
        const QVector<Point> points = cubePoints(Point(), 1);
        // Centred on the best angles: the cell shrinks to a third.
        const geometry3D::BoundingBox centred(-0.3, 0.3, -0.3, 0.3, -0.3, 0.3);
        const geometry3D::BoundingBox shrunk = OBB::refineAngleCell(points, centred, 0.01);
        QVERIFY(std::abs(shrunk.maxX - 0.1) < 1e-12);
        QVERIFY(std::abs(shrunk.minZ + 0.1) < 1e-12);
        // Off the best angles: the cell moves with its size.
        const geometry3D::BoundingBox off(0.2, 0.4, -0.1, 0.1, -0.1, 0.1);
        const geometry3D::BoundingBox moved = OBB::refineAngleCell(points, off, 0.01);
        QVERIFY(std::abs(moved.minX - 0.1) < 1e-12);
        QVERIFY(std::abs(moved.maxX - 0.3) < 1e-12);
        // Narrower than the tolerance: unchanged.
        QCOMPARE(OBB::refineAngleCell(points, off, 0.5), off);
    }

    void identicalBoxesOverlapFully()
    {
        const OBB a = cube(Point(0, 0, 0));
        double ratio = -1;
        QVERIFY(OBB::overlaps(a, a, ratio, false, 0.0));
        QCOMPARE(ratio, 1.0);
        // The epsilon widens the projections a little, so the ratio stays just below 1.
        QVERIFY(OBB::overlaps(a, a, ratio, false, 1e-6));
        QVERIFY(std::abs(ratio - 1.0) < 1e-5);
    }

    void boxesApartAlongAFaceAxis()
    {
        double ratio = -1;
        QVERIFY(!OBB::overlaps(cube(Point(0, 0, 0)), cube(Point(3, 0, 0)), ratio, false, 1e-6));
        QCOMPARE(ratio, 0.0);
        QVERIFY(!OBB::overlaps(cube(Point(0, 0, 0)), cube(Point(3, 0, 0)), ratio, true, 1e-6));
    }

    void partialOverlapGivesARatio()
    {
        double ratio = -1;
        QVERIFY(OBB::overlaps(cube(Point(0, 0, 0)), cube(Point(0.5, 0, 0)), ratio, false, 0.0));
        QVERIFY(std::abs(ratio - 0.5) < 1e-12);
        QVERIFY(OBB::overlaps(cube(Point(0, 0, 0), 4), cube(Point(1, 1, 1)), ratio, false, 0.0));
        QCOMPARE(ratio, 1.0);
    }

    void edgeEdgeSeparationNeedsTheCrossAxes()
    {
        // B is a unit cube turned by 45 degrees about (1, 1, 0), moved just beyond A along the
        // cross product of A's x edge and B's first edge, where the face axes still overlap.
        const vmp::aMatrix turn
            = geometry3D::rotationMatrix(vmp::Vector(Point(1, 1, 0).normalized()), M_PI / 4);
        Point edges[3];
        for (int j = 0; j < 3; ++j)
            edges[j] = Point(turn(0, j), turn(1, j), turn(2, j));
        const Point n = Point(1, 0, 0).cross(edges[0]).normalized();
        double reach = 0.5 * (std::abs(n.x) + std::abs(n.y) + std::abs(n.z));
        for (const Point& e : edges)
            reach += 0.5 * std::abs(n.dot(e));
        const Point centre = n * (reach + 0.01);
        const OBB a = cube(Point(-0.5, -0.5, -0.5));
        const OBB b
            = box(centre - (edges[0] + edges[1] + edges[2]) / 2.0, edges[0], edges[1], edges[2]);
        double ratio = -1;
        QVERIFY(OBB::overlaps(a, b, ratio, true, 1e-6));
        QVERIFY(ratio > 0.0);
        QVERIFY(!OBB::overlaps(a, b, ratio, false, 1e-6));
        QVERIFY(ratio > 0.0);
    }

    void boxesWithEdgesOfLengthZero_data()
    {
        QTest::addColumn<OBB>("degenerate");
        QTest::addColumn<OBB>("other");
        QTest::addColumn<bool>("overlap");
        const OBB flatSquare = box(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point());
        QTest::newRow("flat square below a cube") << flatSquare << cube(Point(0, 0, 5)) << false;
        QTest::newRow("flat square beside a cube") << flatSquare << cube(Point(3, 0, 0)) << false;
        QTest::newRow("flat square through a cube")
            << box(Point(-1, -1, 0.5), Point(3, 0, 0), Point(0, 3, 0), Point())
            << cube(Point(0, 0, 0)) << true;
        QTest::newRow("flat edge first")
            << box(Point(0, 0, 0), Point(), Point(0, 1, 0), Point(0, 0, 1)) << cube(Point(5, 0, 0))
            << false;
        const OBB segment = box(Point(0, 0, 0), Point(), Point(), Point(0, 0, 2));
        QTest::newRow("segment apart") << segment << cube(Point(2, 2, 0)) << false;
        QTest::newRow("segment through") << segment << cube(Point(-0.5, -0.5, 0.5)) << true;
        QTest::newRow("point apart") << OBB() << cube(Point(1, 1, 1)) << false;
        QTest::newRow("point inside")
            << box(Point(0.5, 0.5, 0.5), Point(), Point(), Point()) << cube(Point(0, 0, 0)) << true;
        QTest::newRow("two flat squares apart")
            << flatSquare << box(Point(0, 0, 1), Point(1, 0, 0), Point(0, 1, 0), Point()) << false;
    }
    void boxesWithEdgesOfLengthZero()
    {
        QFETCH(OBB, degenerate);
        QFETCH(OBB, other);
        QFETCH(bool, overlap);
        for (bool faceAxesOnly : { false, true }) {
            double ratio = -1;
            QCOMPARE(OBB::overlaps(degenerate, other, ratio, faceAxesOnly, 1e-6), overlap);
            QVERIFY(std::isfinite(ratio));
            QCOMPARE(OBB::overlaps(other, degenerate, ratio, faceAxesOnly, 1e-6), overlap);
            QVERIFY(std::isfinite(ratio));
        }
    }

    void binaryRecord()
    {
        OBB b = box(Point(1, 2, 3), Point(1, 0, 0), Point(0, 2, 0), Point(0, 0, 3));
        b.angleX = 0.1;
        b.angleY = 0.2;
        b.angleZ = 0.3;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_8);
            b.write(out, Point(100, 0, 0));
        }
        QCOMPARE(bytes.size(), 15 * 8);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        OBB read;
        QVERIFY(read.read(in));
        QCOMPARE(read.corner(), Point(101, 2, 3));
        QCOMPARE(read.angleY, 0.2);
        QCOMPARE(read.axis(2), Point(0, 0, 3));
        QCOMPARE(read.axisLength(1), 2.0);

        QDataStream shortStream(bytes.left(50));
        QVERIFY(!OBB().read(shortStream));
    }

    void xmlRoundTrip()
    {
        OBB b = box(
            Point(123456.789, -2.5, 1e-7), Point(1.0 / 3, 0, 0), Point(0, 2, 0), Point(0, 0, 3));
        b.angleZ = 0.7;
        QString text;
        QXmlStreamWriter writer(&text);
        b.writeXml(writer);
        QVERIFY(text.startsWith(QLatin1String("<geo3dOptBBox ref=\"123456.789 -2.5 1e-07\"")));
        QXmlStreamReader reader(text);
        reader.readNext();
        OBB read;
        read.angleZ = 0.25;
        QVERIFY(read.readXml(reader));
        QCOMPARE(read.corner(), b.corner());
        QCOMPARE(read.axis(0), b.axis(0));
        QCOMPARE(read.axisLength(0), 1.0 / 3);
        QCOMPARE(read.angleZ, 0.25);
    }

    void xmlReadingFillsMissingNumbersWithZero()
    {
        QXmlStreamReader reader(
            QStringLiteral("<geo3dOptBBox ref=\"1 2\" vx=\"1.5 0 0\" vy=\"0 x 4\" vz=\"0  3\"/>"));
        reader.readNext();
        OBB read;
        QVERIFY(read.readXml(reader));
        QCOMPARE(read.corner(), Point(1, 2, 0));
        QCOMPARE(read.axis(0), Point(1.5, 0, 0));
        QCOMPARE(read.axis(1), Point(0, 0, 4));
        // Single blanks separate the numbers, so a double blank leaves an empty (zero) part.
        QCOMPARE(read.axis(2), Point(0, 0, 3));
        QCOMPARE(read.axisLength(1), 4.0);

        QXmlStreamReader cut(QStringLiteral("<a><geo3dOptBBox ref=\"1 2 3\">"));
        OBB unfinished;
        QVERIFY(!unfinished.readXml(cut));
    }
};

QTEST_APPLESS_MAIN(TestOrientedBox)
#include "tst_orientedBox.moc"
