// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"

#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>
#include <memory>

using domainGeometry3D::Surface;
using geometry3D::Float3;
using geometry3D::Point;

namespace {

double radians(double degrees) { return degrees * M_PI / 180.0; }

std::unique_ptr<Surface> box(const Point& minimum, const Point& size)
{
    auto s = std::make_unique<Surface>(nullptr, "box", QString());
    s->setBox(boxCorners(minimum, size));
    return s;
}

/// Two unit boxes side by side in one mesh, the second one taller by the step.
std::unique_ptr<Surface> steppedBlock(double step)
{
    QVector<Point> vertices = boxCorners(Point(0, 0, 0), Point(1, 1, 1));
    vertices += boxCorners(Point(1, 0, 0), Point(1, 1, 1 + step));
    QVector<int> indices = boxIndices();
    for (const int i : boxIndices())
        indices.append(i + 8);
    auto s = std::make_unique<Surface>(nullptr, "block", QString());
    s->setMesh(vertices, indices, {}, {}, {}, 1e-5);
    return s;
}

/// A flat right triangle of area 0.5 in the plane through the origin with the normal.
QVector<Point> tiltedTriangle(double degreesFromVertical)
{
    const double a = radians(degreesFromVertical);
    // Turned about x: the normal goes from z towards -y.
    const Point u(1, 0, 0);
    const Point v(0, std::cos(a), std::sin(a));
    return { Point(0, 0, 0), u, v };
}

} // namespace

class TestSurfaceMeasures : public QObject
{
    Q_OBJECT

private slots:
    void unitCube()
    {
        auto cube = box(Point(0, 0, 0), Point(1, 1, 1));
        QCOMPARE(domainGeometry3D::computeVolume(*cube), 1.0);
        QCOMPARE(cube->area(), 6.0);
        COMPARE_POINTS(cube->centroid(), Point(0.5, 0.5, 0.5));
        cube->flipOrientation();
        QCOMPARE(domainGeometry3D::computeVolume(*cube), -1.0);
        QCOMPARE(cube->area(), 6.0);
    }

    void measuresFarFromTheOrigin()
    {
        // Georeferenced coordinates: the volume of a 1 x 2 x 3 box stays exact to 1e-6.
        auto far = box(Point(4512345.5, 5412345.25, 312.0), Point(1, 2, 3));
        QVERIFY(std::abs(domainGeometry3D::computeVolume(*far) - 6.0) < 1e-6);
        QVERIFY(nearlyEqual(far->centroid(), Point(4512346.0, 5412346.25, 313.5), 1e-6));
    }

    void orientationAreasOfAUnitCube()
    {
        auto cube = box(Point(0, 0, 0), Point(1, 1, 1));
        QCOMPARE(cube->topArea(radians(45)), 1.0);
        QCOMPARE(cube->baseArea(radians(45)), 1.0);
        // The sides have n.z = 0: between 0 and 89 degrees only the top counts, between 91 and
        // 180 only the base.
        QCOMPARE(cube->slantedArea(radians(0), radians(89)), 1.0);
        QCOMPARE(cube->slantedArea(radians(91), radians(180)), 1.0);
        // Both bounds are inclusive.
        QCOMPARE(cube->slantedArea(0.0, 0.0), 1.0);
        QCOMPARE(cube->topContactArea(radians(45)), 1.0);
        QCOMPARE(cube->baseContactArea(radians(45)), 1.0);
    }

    void slantedAreas_data()
    {
        QTest::addColumn<double>("tilt");
        QTest::addColumn<double>("minAngle");
        QTest::addColumn<double>("maxAngle");
        QTest::addColumn<double>("area");
        QTest::newRow("30 degrees in 20..40") << 30.0 << 20.0 << 40.0 << 0.5;
        QTest::newRow("30 degrees not in 35..60") << 30.0 << 35.0 << 60.0 << 0.0;
        QTest::newRow("60 degrees in 45..90") << 60.0 << 45.0 << 90.0 << 0.5;
        QTest::newRow("120 degrees, facing down, in 90..135") << 120.0 << 90.0 << 135.0 << 0.5;
    }

    void slantedAreas()
    {
        QFETCH(double, tilt);
        QFETCH(double, minAngle);
        QFETCH(double, maxAngle);
        QFETCH(double, area);
        Surface s(nullptr, "s", QString());
        s.setMesh(tiltedTriangle(tilt), { 0, 1, 2 }, {}, {}, {}, 1e-5);
        QVERIFY(std::abs(s.slantedArea(radians(minAngle), radians(maxAngle)) - area) < 1e-12);
        // 45 degrees from the vertical is the line between top and slanted.
        QCOMPARE(s.topArea(radians(45)) > 0.0, tilt < 45.0);
        QCOMPARE(s.baseArea(radians(45)) > 0.0, tilt > 135.0);
    }

    void steppedBlockTopContact_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("top");
        QTest::newRow("0.005 apart: both levels") << 0.005 << 2.0;
        QTest::newRow("0.02 apart: the higher one") << 0.02 << 1.0;
    }

    void steppedBlockTopContact()
    {
        QFETCH(double, step);
        QFETCH(double, top);
        auto block = steppedBlock(step);
        QVERIFY(std::abs(block->topContactArea(radians(45)) - top) < 1e-12);
        QCOMPARE(block->topArea(radians(45)), 2.0);
        QCOMPARE(block->baseContactArea(radians(45)), 2.0);
    }

    void noPartsGiveZero()
    {
        Surface empty(nullptr, "s", QString());
        QCOMPARE(empty.partAreaMin(), 0.0);
        QCOMPARE(empty.partAreaMax(), 0.0);
        QCOMPARE(empty.topPartAreaMin(radians(45)), 0.0);
        QCOMPARE(empty.topPartAreaMax(radians(45)), 0.0);
        QCOMPARE(empty.basePartAreaMin(radians(45)), 0.0);
        QCOMPARE(empty.basePartAreaMax(radians(45)), 0.0);
        double minimum = -1.0;
        double maximum = -1.0;
        empty.partAreaRangeInDirection(minimum, maximum, Float3 { 0, 0, 1 }, radians(10));
        QCOMPARE(minimum, 0.0);
        QCOMPARE(maximum, 0.0);
        QCOMPARE(empty.area(), 0.0);
        QCOMPARE(domainGeometry3D::computeVolume(empty), 0.0);
    }

    void partAreasOfABox()
    {
        // Faces of 2 (bottom and top), 3 (the sides across y) and 6 (the sides across x).
        auto b = box(Point(0, 0, 0), Point(1, 2, 3));
        QCOMPARE(b->faceArea(0), 2.0);
        QCOMPARE(b->faceArea(5), 2.0);
        QCOMPARE(b->partAreaMin(), 2.0);
        QCOMPARE(b->partAreaMax(), 6.0);
        QCOMPARE(b->topPartAreaMin(radians(45)), 2.0);
        QCOMPARE(b->topPartAreaMax(radians(45)), 2.0);
        QCOMPARE(b->basePartAreaMax(radians(45)), 2.0);
        double minimum = 0.0;
        double maximum = 0.0;
        b->partAreaRangeInDirection(minimum, maximum, Float3 { 1, 0, 0 }, radians(10));
        QCOMPARE(minimum, 6.0);
        QCOMPARE(maximum, 6.0);
        QCOMPARE(b->faceAreaInDirection(0, Float3 { 0, 0, -1 }, radians(10)), 2.0);
        QCOMPARE(b->faceAreaInDirection(0, Float3 { 0, 0, 1 }, radians(10)), 0.0);
        // A zero direction counts every triangle only for angles beyond 90 degrees.
        QCOMPARE(b->faceAreaInDirection(1, Float3 { 0, 0, 0 }, radians(91)), 3.0);
        QCOMPARE(b->faceAreaInDirection(1, Float3 { 0, 0, 0 }, radians(89)), 0.0);
    }

    void partsAreFacesPolygonsAndLooseTriangles()
    {
        // A polygon of the two bottom triangles (area 2), two loose top triangles (1 each) and
        // the sides as faces (3 and 6).
        QVector<int> polygonNumbers(12, -1);
        polygonNumbers[0] = 0;
        polygonNumbers[1] = 0;
        Surface s(nullptr, "s", QString());
        s.setMesh(boxCorners(Point(0, 0, 0), Point(1, 2, 3)), boxIndices(), {}, polygonNumbers,
            { { 0, 3, 2, 1 } }, 1e-5);
        for (int side = 0; side < 4; ++side)
            s.addFace({ 4 + 2 * side, 5 + 2 * side });
        QCOMPARE(s.looseTriangles(), (QVector<int> { 2, 3 }));
        QCOMPARE(s.polygonArea(0), 2.0);
        QCOMPARE(s.polygonAreaInDirection(0, Float3 { 0, 0, -1 }, radians(1)), 2.0);
        QCOMPARE(s.partAreaMin(), 1.0);
        QCOMPARE(s.partAreaMax(), 6.0);
        QCOMPARE(s.topPartAreaMin(radians(45)), 1.0);
        QCOMPARE(s.topPartAreaMax(radians(45)), 1.0);
        QCOMPARE(s.basePartAreaMin(radians(45)), 2.0);
        double minimum = 0.0;
        double maximum = 0.0;
        s.partAreaRangeInDirection(minimum, maximum, Float3 { 0, 0, 1 }, radians(10));
        QCOMPARE(minimum, 1.0);
        QCOMPARE(maximum, 1.0);
    }

    void centroidWithoutAreaIsTheMeanOfTheVertices()
    {
        Surface s(nullptr, "s", QString());
        s.setMesh({ Point(0, 0, 0), Point(2, 0, 0), Point(2, 4, 0), Point(0, 4, 6) }, {}, {}, {},
            { { 0, 1, 2, 3 } }, 1e-5);
        QCOMPARE(s.triangleCount(), 0);
        COMPARE_POINTS(s.centroid(), Point(1, 2, 1.5));
        COMPARE_POINTS(Surface(nullptr, "e", QString()).centroid(), Point(0, 0, 0));
    }

    void centroidIsAreaWeighted()
    {
        // A unit square at x 0..1 and a square four times larger at x 10..12.
        Surface s(nullptr, "s", QString());
        s.setMesh({ Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0), Point(10, 0, 0),
                      Point(12, 0, 0), Point(12, 2, 0), Point(10, 2, 0) },
            { 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7 }, {}, {}, {}, 1e-5);
        COMPARE_POINTS(s.centroid(), Point((0.5 + 4 * 11.0) / 5, (0.5 + 4 * 1.0) / 5, 0));
    }

    void obbFaceContactAreas_data()
    {
        QTest::addColumn<double>("extraZ");
        QTest::newRow("extra area on the top") << 3.0;
        QTest::newRow("extra area on the bottom") << 0.0;
    }

    void obbFaceContactAreas()
    {
        // A 1 x 2 x 3 box and a square of 0.5 lying on its top or its bottom face: whichever face
        // of the pair has more area comes first.
        QFETCH(double, extraZ);
        auto b = box(Point(0, 0, 0), Point(1, 2, 3));
        Surface extra(nullptr, "extra", QString());
        const double side = std::sqrt(0.5);
        extra.setMesh({ Point(0.1, 0.1, extraZ), Point(0.1 + side, 0.1, extraZ),
                          Point(0.1 + side, 0.1 + side, extraZ), Point(0.1, 0.1 + side, extraZ) },
            { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        const geometry3D::OBB obb
            = makeOBB(Point(0, 0, 0), Point(1, 0, 0), Point(0, 2, 0), Point(0, 0, 3));
        const std::array<double, 6> areas
            = domainGeometry3D::obbFaceContactAreas({ b.get(), &extra }, obb);
        const double expected[6] = { 6, 6, 3, 3, 2.5, 2 };
        for (int i = 0; i < 6; ++i)
            QVERIFY2(std::abs(areas[std::size_t(i)] - expected[i]) < 1e-9,
                qPrintable(QStringLiteral("value %1: %2").arg(i).arg(areas[std::size_t(i)])));

        // Triangles across the faces, or along them but off them, count nowhere.
        Surface off(nullptr, "off", QString());
        off.setMesh({ Point(0.2, 0.2, 1.5), Point(0.8, 0.2, 1.5), Point(0.8, 0.8, 1.7),
                        Point(0.2, 0.8, 1.5) },
            { 0, 1, 2, 0, 1, 3 }, {}, {}, {}, 1e-5);
        QCOMPARE(off.triangleCount(), 2);
        const std::array<double, 6> none = domainGeometry3D::obbFaceContactAreas({ &off }, obb);
        for (const double value : none)
            QCOMPARE(value, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestSurfaceMeasures)
#include "tst_surfaceMeasures.moc"
