// SPDX-License-Identifier: GPL-3.0-or-later
// Where the clipping handler shows a plane, how far a dragged plane may go, and which plane a
// click on a surface places.
#include "support/geometryTestSupport.h"
#include "xqtgl/handlers/clippingFrames.h"
#include "xqtgl/painters/ClippingPlanePainter.h"

#include <QtTest>

#include <cmath>

using namespace xqtgl;
using geometry3D::BoundingBox;
using geometry3D::Plane;
using geometry3D::Point;


namespace {

/// The scene box of the tests: boxes from (-4, -1, 0) to (4, 1, 2), grown by 2.
const BoundingBox sceneBox(-6, 6, -3, 3, -2, 4);

} // namespace

class TestClippingFrames : public QObject
{
    Q_OBJECT

private slots:
    void quadSpansTheBox_data();
    void quadSpansTheBox();
    void noQuadWhereThePlaneMissesOrCutsCorners_data();
    void noQuadWhereThePlaneMissesOrCutsCorners();
    void handlesSitInTheCornersAlongTheEdges();
    void handlesGrowWithTheQuad();
    void constrainedPlaneStopsOnPartnerOrBox_data();
    void constrainedPlaneStopsOnPartnerOrBox();
    void clickPlacesTheMostOpposedPlane_data();
    void clickPlacesTheMostOpposedPlane();
    void clickWithoutSurfaceNormalPlacesNothing();
};

void TestClippingFrames::quadSpansTheBox_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Point>("normal");
    QTest::addColumn<double>("d");
    QTest::addColumn<Point>("a");
    QTest::addColumn<Point>("b");
    QTest::addColumn<Point>("c");
    QTest::addColumn<Point>("d0");

    // Upright planes run from where they cut the top face straight down to the bottom.
    QTest::newRow("x through the origin") << 0 << Point(1, 0, 0) << 0.0 << Point(0, -3, 4)
                                          << Point(0, 3, 4) << Point(0, 3, -2) << Point(0, -3, -2);
    QTest::newRow("-x at x = 2") << 1 << Point(-1, 0, 0) << -2.0 << Point(2, -3, 4)
                                 << Point(2, 3, 4) << Point(2, 3, -2) << Point(2, -3, -2);
    QTest::newRow("y at y = 1") << 2 << Point(0, 1, 0) << 1.0 << Point(6, 1, 4) << Point(-6, 1, 4)
                                << Point(-6, 1, -2) << Point(6, 1, -2);
    const double r = std::sqrt(0.5);
    QTest::newRow("diagonal") << 3 << Point(r, r, 0) << 0.0 << Point(3, -3, 4) << Point(-3, 3, 4)
                              << Point(-3, 3, -2) << Point(3, -3, -2);
    // Flat planes span the box at their height d * nz.
    QTest::newRow("z at 1") << 4 << Point(0, 0, 1) << 1.0 << Point(-6, -3, 1) << Point(6, -3, 1)
                            << Point(6, 3, 1) << Point(-6, 3, 1);
    QTest::newRow("-z at 3") << 5 << Point(0, 0, -1) << -3.0 << Point(-6, -3, 3) << Point(6, -3, 3)
                             << Point(6, 3, 3) << Point(-6, 3, 3);
    QTest::newRow("z at the top") << 4 << Point(0, 0, 1) << 4.0 << Point(-6, -3, 4)
                                  << Point(6, -3, 4) << Point(6, 3, 4) << Point(-6, 3, 4);
}

void TestClippingFrames::quadSpansTheBox()
{
    QFETCH(int, index);
    QFETCH(Point, normal);
    QFETCH(double, d);
    QFETCH(Point, a);
    QFETCH(Point, b);
    QFETCH(Point, c);
    QFETCH(Point, d0);
    ClippingPlaneQuad quad;
    QVERIFY(makeClippingPlaneQuad(Plane(normal, d), index, sceneBox, quad));
    QCOMPARE(quad.plane, index);
    COMPARE_POINTS(quad.cornerA, a);
    COMPARE_POINTS(quad.cornerB, b);
    COMPARE_POINTS(quad.cornerC, c);
    COMPARE_POINTS(quad.cornerD, d0);
    COMPARE_POINTS(quad.centre, (a + b + c + d0) / 4.0);
    COMPARE_POINTS(quad.normal, normal);
    QCOMPARE(quad.markers.size(), 4);
}

void TestClippingFrames::noQuadWhereThePlaneMissesOrCutsCorners_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Point>("normal");
    QTest::addColumn<double>("d");

    QTest::newRow("upright beside the box") << 0 << Point(1, 0, 0) << 7.0;
    QTest::newRow("upright touching the box") << 0 << Point(1, 0, 0) << -6.0;
    QTest::newRow("flat above the box") << 4 << Point(0, 0, 1) << 4.5;
    QTest::newRow("flat below the box") << 5 << Point(0, 0, -1) << 2.5;
    // Through two opposite corners of the top face: four edge hits, not two.
    QTest::newRow("through opposite corners") << 2 << Point(1, -2, 0).normalized() << 0.0;
}

void TestClippingFrames::noQuadWhereThePlaneMissesOrCutsCorners()
{
    QFETCH(int, index);
    QFETCH(Point, normal);
    QFETCH(double, d);
    ClippingPlaneQuad quad;
    quad.plane = 9;
    QVERIFY(!makeClippingPlaneQuad(Plane(normal, d), index, sceneBox, quad));
    QCOMPARE(quad.plane, 9);
    QVERIFY(quad.markers.isEmpty());
}

void TestClippingFrames::handlesSitInTheCornersAlongTheEdges()
{
    ClippingPlaneQuad quad;
    QVERIFY(makeClippingPlaneQuad(Plane(Point(1, 0, 0), 0.0), 0, sceneBox, quad));
    // Edges of 6 give a tenth of 0.6, raised to the least handle of 1. Corner order A, B, C, D;
    // each triangle runs along the corner's two edges into the quad.
    const Point e1(0, 1, 0); // A towards B
    const Point e2(0, 0, -1); // A towards D
    const QList<std::array<Point, 3>> expected { { quad.cornerA, quad.cornerA + e1,
                                                     quad.cornerA + e2 },
        { quad.cornerB, quad.cornerB + e2, quad.cornerB - e1 },
        { quad.cornerC, quad.cornerC - e1, quad.cornerC - e2 },
        { quad.cornerD, quad.cornerD - e2, quad.cornerD + e1 } };
    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 3; ++k)
            COMPARE_POINTS(quad.markers[j][k], expected[j][k]);
    }
}

void TestClippingFrames::handlesGrowWithTheQuad()
{
    ClippingPlaneQuad quad;
    QVERIFY(makeClippingPlaneQuad(
        Plane(Point(0, 0, 1), 0.0), 4, BoundingBox(0, 200, 0, 60, -1, 1), quad));
    // A tenth of the shorter side.
    COMPARE_POINTS(quad.markers[0][1], Point(6, 0, 0));
    COMPARE_POINTS(quad.markers[0][2], Point(0, 6, 0));
}

void TestClippingFrames::constrainedPlaneStopsOnPartnerOrBox_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Point>("normal");
    QTest::addColumn<double>("d");
    QTest::addColumn<bool>("partnerShown");
    QTest::addColumn<double>("partnerD");
    QTest::addColumn<double>("expected");

    // Planes 0 (x >= d) and 1 (x <= -d) leave nothing between them once d0 + d1 > 0.
    QTest::newRow("stops on its partner") << 0 << Point(1, 0, 0) << 7.0 << true << -5.0 << 5.0;
    QTest::newRow("partner still beyond") << 0 << Point(1, 0, 0) << 4.0 << true << -5.0 << 4.0;
    QTest::newRow("partner stop wins over the box")
        << 0 << Point(1, 0, 0) << 40.0 << true << -30.0 << 30.0;
    QTest::newRow("flat stops on its partner") << 4 << Point(0, 0, 1) << 3.0 << true << -2.0 << 2.0;
    // Without a shown partner, the box grown by another 0.5 holds the plane.
    QTest::newRow("upright beyond the box") << 0 << Point(1, 0, 0) << 9.0 << false << 0.0 << 6.5;
    QTest::newRow("upright before the box") << 0 << Point(1, 0, 0) << -9.0 << false << 0.0 << -6.5;
    QTest::newRow("facing -x beyond the box") << 1 << Point(-1, 0, 0) << 9.0 << false << 0.0 << 6.5;
    QTest::newRow("upright inside stays") << 2 << Point(0, 1, 0) << 3.2 << false << 0.0 << 3.2;
    QTest::newRow("flat above the box") << 4 << Point(0, 0, 1) << 7.0 << false << 0.0 << 4.5;
    QTest::newRow("flat below the box") << 4 << Point(0, 0, 1) << -7.0 << false << 0.0 << -2.5;
    QTest::newRow("facing down above the box")
        << 5 << Point(0, 0, -1) << -7.0 << false << 0.0 << -4.5;
}

void TestClippingFrames::constrainedPlaneStopsOnPartnerOrBox()
{
    QFETCH(int, index);
    QFETCH(Point, normal);
    QFETCH(double, d);
    QFETCH(bool, partnerShown);
    QFETCH(double, partnerD);
    QFETCH(double, expected);
    Plane plane(normal, d);
    const Plane partner(normal * -1.0, partnerD);
    constrainClippingPlane(plane, index, partnerShown ? &partner : nullptr, sceneBox);
    QCOMPARE(plane.d(), expected);
    COMPARE_POINTS(plane.normal(), normal);
}

void TestClippingFrames::clickPlacesTheMostOpposedPlane_data()
{
    QTest::addColumn<Point>("surfaceNormal");
    QTest::addColumn<int>("index");
    QTest::addColumn<Point>("planeNormal");

    QTest::newRow("wall facing +x") << Point(1, 0, 0) << 1 << Point(-1, 0, 0);
    QTest::newRow("wall facing -x") << Point(-1, 0, 0) << 0 << Point(1, 0, 0);
    QTest::newRow("wall facing +y") << Point(0, 1, 0) << 3 << Point(0, -1, 0);
    QTest::newRow("floor") << Point(0, 0, 1) << 5 << Point(0, 0, -1);
    QTest::newRow("ceiling") << Point(0, 0, -1) << 4 << Point(0, 0, 1);
    // Flat planes keep the surface's slope; upright ones are turned upright.
    QTest::newRow("roof") << Point(0.6, 0, 0.8) << 5 << Point(-0.6, 0, -0.8);
    QTest::newRow("overhang") << Point(0.6, 0, -0.8) << 4 << Point(-0.6, 0, 0.8);
    QTest::newRow("steep wall") << Point(0.8, 0, 0.6) << 1 << Point(-1, 0, 0);
    QTest::newRow("tie takes the first") << Point(1, 1, 0) << 1 << Point(-1, -1, 0).normalized();
    QTest::newRow("short normal") << Point(0, 0.01, 0) << 3 << Point(0, -1, 0);
}

void TestClippingFrames::clickPlacesTheMostOpposedPlane()
{
    QFETCH(Point, surfaceNormal);
    QFETCH(int, index);
    QFETCH(Point, planeNormal);
    const Point clicked(4, 0.5, 1);
    int placed = -1;
    Plane plane;
    QVERIFY(clippingPlaneOnSurface(clicked, surfaceNormal, placed, plane));
    QCOMPARE(placed, index);
    COMPARE_POINTS(plane.normal(), planeNormal);
    // The plane lies 0.05 in front of the surface and keeps the clicked point.
    QVERIFY(std::abs(plane.signedDistance(clicked) - 0.05) < 1e-12);
}

void TestClippingFrames::clickWithoutSurfaceNormalPlacesNothing()
{
    int index = 7;
    Plane plane(Point(0, 1, 0), 3.0);
    QVERIFY(!clippingPlaneOnSurface(Point(1, 2, 3), Point(0, 0, 0), index, plane));
    QCOMPARE(index, 7);
    QCOMPARE(plane.d(), 3.0);
}

QTEST_APPLESS_MAIN(TestClippingFrames)
#include "tst_clippingFrames.moc"
