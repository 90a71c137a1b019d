// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/measure/faceDistances.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

constexpr double nothing = std::numeric_limits<double>::max();
const Point untouched(-7, -7, -7);

/// The unit square at the height as one face of two triangles (split along the diagonal from
/// (0, 0) to (1, 1)), facing up or down.
std::unique_ptr<Surface> squareFace(double z, bool up = true)
{
    auto s = std::make_unique<Surface>(nullptr, "square", "Square");
    const QVector<Point> corners { Point(0, 0, z), Point(1, 0, z), Point(1, 1, z), Point(0, 1, z) };
    s->setMesh(corners, up ? QVector<int> { 0, 1, 2, 0, 2, 3 } : QVector<int> { 0, 2, 1, 0, 3, 2 },
        {}, {}, {}, 1e-5);
    s->addFace({ 0, 1 });
    return s;
}

/// One large triangle over the origin at z = 0, facing up, as a face.
std::unique_ptr<Surface> triangleFace()
{
    auto s = std::make_unique<Surface>(nullptr, "triangle", "Triangle");
    s->setMesh(
        { Point(-10, -10, 0), Point(10, -10, 0), Point(0, 10, 0) }, { 0, 1, 2 }, {}, {}, {}, 1e-5);
    s->addFace({ 0 });
    return s;
}

} // namespace

/// Distances between faces and faces, segments and points for measuring, and the face and
/// normal lookups they rest on.
class TestFaceDistances : public QObject
{
    Q_OBJECT

private slots:
    void lookupsGiveNoneAtTheCount()
    {
        auto square = squareFace(0);
        QVERIFY(square->faceRecord(0));
        QVERIFY(!square->faceRecord(1));
        QVERIFY(!square->faceRecord(-1));
        QVERIFY(square->triangleNormal(1));
        QVERIFY(!square->triangleNormal(2));
        QVERIFY(!square->triangleNormal(-1));
        // The normal is writable in place.
        (*square->triangleNormal(0))[2] = -1.0f;
        QCOMPARE(square->triangleNormals().at(0)[2], -1.0f);
    }

    void pointToSquareFace_data()
    {
        QTest::addColumn<Point>("point");
        QTest::addColumn<double>("distance");
        QTest::addColumn<Point>("foot");
        QTest::newRow("in front, inside the outline: perpendicular")
            << Point(0.25, 0.6, 2) << 2.0 << Point(0.25, 0.6, 0);
        QTest::newRow("beside: the nearest outline edge")
            << Point(3, 0.5, 1) << std::sqrt(5.0) << Point(1, 0.5, 0);
        QTest::newRow("behind: no ray hit, the nearest edge")
            << Point(0.5, 0.1, -1) << std::sqrt(1.01) << Point(0.5, 0, 0);
        QTest::newRow("on the face") << Point(0.75, 0.25, 0) << 0.0 << Point(0.75, 0.25, 0);
    }

    void pointToSquareFace()
    {
        QFETCH(Point, point);
        QFETCH(double, distance);
        QFETCH(Point, foot);
        auto square = squareFace(0);
        Point onFace = untouched;
        QVERIFY(std::abs(domainGeometry3D::pointToFaceDistance(point, square.get(), 0, onFace)
                    - distance)
            < 1e-9);
        COMPARE_POINTS(onFace, foot);
    }

    void parallelFacesOneMetreApart()
    {
        auto lower = squareFace(0);
        auto upper = squareFace(1, false);
        Point onLower = untouched;
        Point onUpper = untouched;
        QVERIFY(std::abs(lower->faceToFaceDistance(0, *upper, 0, onLower, onUpper) - 1.0) < 1e-9);
        QVERIFY(std::abs(onLower.z) < 1e-9);
        QVERIFY(std::abs(onUpper.z - 1.0) < 1e-9);
        QVERIFY(std::abs(onUpper.x - onLower.x) < 1e-9 && std::abs(onUpper.y - onLower.y) < 1e-9);
    }

    void segmentToSquareFace_data()
    {
        QTest::addColumn<Point>("p");
        QTest::addColumn<Point>("q");
        QTest::addColumn<double>("distance");
        QTest::addColumn<Point>("onFace");
        QTest::addColumn<Point>("onSegment");
        QTest::newRow("above: the nearer end's ray")
            << Point(0.25, 0.6, 3) << Point(0.25, 0.6, 1) << 1.0 << Point(0.25, 0.6, 0)
            << Point(0.25, 0.6, 1);
        QTest::newRow("beside: segment to the nearest edge")
            << Point(2, 0.5, 0.5) << Point(2, 0.5, 1.5) << std::sqrt(1.25) << Point(1, 0.5, 0)
            << Point(2, 0.5, 0.5);
        QTest::newRow("a point as segment")
            << Point(2, 0.5, 0) << Point(2, 0.5, 0) << 1.0 << Point(1, 0.5, 0) << Point(2, 0.5, 0);
    }

    void segmentToSquareFace()
    {
        QFETCH(Point, p);
        QFETCH(Point, q);
        QFETCH(double, distance);
        QFETCH(Point, onFace);
        QFETCH(Point, onSegment);
        auto square = squareFace(0);
        Point face = untouched;
        Point segment = untouched;
        QVERIFY(std::abs(square->faceToSegmentDistance(0, p, q, face, segment) - distance) < 1e-9);
        COMPARE_POINTS(face, onFace);
        COMPARE_POINTS(segment, onSegment);
    }

    void segmentWhoseRaysAllHitIsMeasuredByTheRays()
    {
        // Both ends above the one triangle: the shorter ray answers, the edges do not count
        // (the segment's middle would lie closer to nothing here anyway).
        auto triangle = triangleFace();
        Point face = untouched;
        Point segment = untouched;
        QCOMPARE(
            triangle->faceToSegmentDistance(0, Point(0, 0, 2), Point(1, 0, 0.5), face, segment),
            0.5);
        COMPARE_POINTS(face, Point(1, 0, 0));
        COMPARE_POINTS(segment, Point(1, 0, 0.5));
    }

    void nothingMeasuredKeepsThePoints_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<bool>("withSurface");
        QTest::newRow("face at the count") << 1 << true;
        QTest::newRow("negative face") << -1 << true;
        QTest::newRow("no surface") << 0 << false;
    }

    void nothingMeasuredKeepsThePoints()
    {
        QFETCH(int, face);
        QFETCH(bool, withSurface);
        auto square = squareFace(0);
        auto other = squareFace(1);
        Point a = untouched;
        Point b = untouched;
        QCOMPARE(domainGeometry3D::pointToFaceDistance(
                     Point(0.5, 0.5, 1), withSurface ? square.get() : nullptr, face, a),
            nothing);
        if (withSurface) {
            QCOMPARE(square->faceToFaceDistance(face, *other, 0, a, b), nothing);
            QCOMPARE(other->faceToFaceDistance(0, *square, face, a, b), nothing);
            QCOMPARE(
                square->faceToSegmentDistance(face, Point(0, 0, 1), Point(1, 1, 1), a, b), nothing);
        }
        QCOMPARE(a, untouched);
        QCOMPARE(b, untouched);
    }
};

QTEST_APPLESS_MAIN(TestFaceDistances)
#include "tst_faceDistances.moc"
