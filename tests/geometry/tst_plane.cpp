// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Plane.h"

#include <QtTest>

using geometry3D::BoundingBox;
using geometry3D::Plane;
using geometry3D::Point;

Q_DECLARE_METATYPE(geometry3D::Plane)

class TestPlane : public QObject
{
    Q_OBJECT

private slots:
    void planeThroughThreePoints()
    {
        const Plane plane(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
        QCOMPARE(plane.normal(), Point(0, 0, 1));
        QCOMPARE(plane.d(), 0.0);
        QCOMPARE(plane.signedDistance(Point(0, 0, 2)), 2.0);
        QCOMPARE(plane.classify(0, 0, 2, 1e-5), Plane::Front);

        // Clockwise seen from +z: the normal points down.
        const Plane flipped(Point(0, 0, 5), Point(0, 1, 5), Point(1, 0, 5));
        QCOMPARE(flipped.normal(), Point(0, 0, -1));
        QCOMPARE(flipped.d(), -5.0);
        QCOMPARE(flipped.signedDistance(Point(3, 3, 4)), 1.0);

        const Plane tilted(Point(1, 0, 0), Point(0, 2, 0), Point(0, 0, 3));
        for (const Point& p : { Point(1, 0, 0), Point(0, 2, 0), Point(0, 0, 3) })
            QVERIFY(std::abs(tilted.signedDistance(p)) < 1e-12);
        QVERIFY(std::abs(tilted.normal().length() - 1.0) < 1e-12);
    }

    void constructionsNormalise()
    {
        const Plane fromNormal(Point(0, 0, 4), 3.0);
        QCOMPARE(fromNormal.normal(), Point(0, 0, 1));
        QCOMPARE(fromNormal.d(), 3.0);

        const Plane throughPoint(Point(1, 2, 3), Point(0, 2, 0));
        QCOMPARE(throughPoint.d(), 2.0);

        Plane plane;
        plane.setCoefficients(0, 3, 4, 10);
        QCOMPARE(plane.normal(), Point(0, 0.6, 0.8));
        QCOMPARE(plane.d(), 10.0); // stored as given
        plane.setPoint(Point(0, 5, 5));
        QCOMPARE(plane.d(), 7.0);
        plane.setNormal(Point(2, 0, 0));
        QCOMPARE(plane.normal(), Point(1, 0, 0));
        QCOMPARE(plane.d(), 7.0);
        plane.set(Point(4, 4, 4), Point(0, -1, 0));
        QCOMPARE(plane.d(), -4.0);

        COMPARE_POINTS(throughPoint.project(Point(5, 7, 9)), Point(5, 2, 9));
    }

    void classification_data()
    {
        QTest::addColumn<double>("z");
        QTest::addColumn<int>("side");
        QTest::newRow("front") << 0.2 << int(Plane::Front);
        QTest::newRow("back") << -0.2 << int(Plane::Back);
        QTest::newRow("at the tolerance") << 0.125 << int(Plane::OnPlane);
        QTest::newRow("at minus the tolerance") << -0.125 << int(Plane::OnPlane);
        QTest::newRow("on") << 0.0 << int(Plane::OnPlane);
    }
    void classification()
    {
        QFETCH(double, z);
        QFETCH(int, side);
        const Plane plane(Point(0, 0, 1), 0.0);
        QCOMPARE(int(plane.classify(3, -2, z, 0.125)), side);
    }

    void triangleSides()
    {
        const Plane plane(Point(0, 0, 1), 0.0);
        const Point on(0, 0, 0);
        const Point up1(1, 0, 1);
        const Point up2(0, 1, 2);
        const Point down(1, 1, -1);
        QCOMPARE(plane.classifyTriangle(on, up1, up2, false, 1e-5), Plane::Front);
        QCOMPARE(plane.classifyTriangle(on, up1, up2, true, 1e-5), Plane::Crossing);
        QCOMPARE(plane.classifyTriangle(up1, on, up2, false, 1e-5), Plane::Front);
        QCOMPARE(plane.classifyTriangle(up1, up2, down, false, 1e-5), Plane::Crossing);
        QCOMPARE(plane.classifyTriangle(on, on, on, false, 1e-5), Plane::OnPlane);
        QCOMPARE(plane.classifyTriangle(on, down, down, false, 1e-5), Plane::Back);
    }

    void boxesAgainstThePlane()
    {
        const Plane plane(Point(0, 0, 1), 0.5);
        QVERIFY(plane.intersects(BoundingBox(0, 1, 0, 1, 0, 1)));
        QCOMPARE(plane.classifyBox(BoundingBox(0, 1, 0, 1, 0, 1)), Plane::Crossing);
        QCOMPARE(plane.classifyBox(BoundingBox(0, 1, 0, 1, 1, 2)), Plane::Front);
        QCOMPARE(plane.classifyBox(BoundingBox(0, 1, 0, 1, -2, -1)), Plane::Back);
        const Plane diagonal(Point(1, 1, 0), 0.0);
        QVERIFY(diagonal.intersects(BoundingBox(-1, 0, 0, 1, 0, 1)));
        QVERIFY(!diagonal.intersects(BoundingBox(0.1, 1, 0.1, 1, 0, 1)));
    }

    // Planes are the same when their normals are parallel and alike in direction and their
    // distances agree, not when a sum of the two differences happens to be small.
    void equality_data()
    {
        QTest::addColumn<Plane>("a");
        QTest::addColumn<Plane>("b");
        QTest::addColumn<bool>("equal");
        const Plane base(Point(0, 0, 1), 2.0);
        QTest::newRow("same") << base << Plane(Point(0, 0, 3), 2.0) << true;
        QTest::newRow("within tolerance") << base << Plane(Point(0, 1e-7, 1), 2.0 + 1e-6) << true;
        QTest::newRow("tilted, same distance") << base << Plane(Point(0, 1, 1), 2.0) << false;
        QTest::newRow("tilt offset by distance")
            << base << Plane(Point(0, 0.6, 0.8), 2.0 + 0.6) << false;
        QTest::newRow("opposite normal") << base << Plane(Point(0, 0, -1), -2.0) << false;
        QTest::newRow("opposite normal, same distance")
            << base << Plane(Point(0, 0, -1), 2.0) << false;
        QTest::newRow("parallel, other distance") << base << Plane(Point(0, 0, 1), 2.1) << false;
        QTest::newRow("default plane") << Plane() << Plane() << false;
    }
    void equality()
    {
        QFETCH(Plane, a);
        QFETCH(Plane, b);
        QFETCH(bool, equal);
        QCOMPARE(a.equals(b), equal);
        QCOMPARE(b.equals(a), equal);
    }

    void segmentIntersection()
    {
        const Plane plane(Point(0, 0, 1), 1.0);
        Point out;
        QVERIFY(plane.intersectSegment(Point(1, 2, 0), Point(1, 2, 4), out, 0.0));
        QCOMPARE(out, Point(1, 2, 1));
        QVERIFY(!plane.intersectSegment(Point(0, 0, 2), Point(0, 0, 4), out, 0.0));

        // The plane meets the line at s = 1 + t/2: accepted, although beyond the end point.
        const double t = 0.1;
        QVERIFY(plane.intersectSegment(Point(0, 0, -1), Point(0, 0, 1 - 0.1), out, t));
        QVERIFY(out.z > 0.9);
        COMPARE_POINTS(out, Point(0, 0, 1));

        // Parallel segments never intersect, even lying in the plane.
        QVERIFY(!plane.intersectSegment(Point(0, 0, 1), Point(5, 0, 1), out, 0.0));
    }

    void lineIntersection()
    {
        Point out;
        QVERIFY(geometry3D::intersectLinePlane(
            Point(0, 0, 3), Point(0, 0, 1), Point(1, 1, 0), Point(2, 2, 1), out, 1e-5));
        COMPARE_POINTS(out, Point(4, 4, 3));
        QVERIFY(!geometry3D::intersectLinePlane(
            Point(0, 0, 3), Point(0, 0, 1), Point(1, 1, 0), Point(1, 1, 0), out, 1e-5));
        QVERIFY(!geometry3D::intersectLinePlane(
            Point(0, 0, 3), Point(0, 0, 1), Point(1, 1, 0), Point(2, 2, 0), out, 1e-5));
    }

    void pointsBehindPlanes()
    {
        const QList<Plane> planes { Plane(Point(0, 0, 1), 1.0), Plane(Point(1, 0, 0), 1.0) };
        const QVector<Point> behind { Point(0, 0, 0), Point(-5, 3, -2) };
        QVERIFY(geometry3D::pointsBehindPlanes(behind, planes, 1e-5, false));
        QVERIFY(!geometry3D::pointsBehindPlanes(
            behind + QVector<Point> { Point(0, 0, 2) }, planes, 1e-5, false));
        const QVector<Point> onPlane { Point(0, 0, 1) };
        QVERIFY(!geometry3D::pointsBehindPlanes(onPlane, planes, 1e-5, false));
        QVERIFY(geometry3D::pointsBehindPlanes(onPlane, planes, 1e-5, true));
        QVERIFY(!geometry3D::pointsBehindPlanes(behind, {}, 1e-5, true));
        QVERIFY(!geometry3D::pointsBehindPlanes({}, planes, 1e-5, true));
    }

    void keyValueForm()
    {
        QVERIFY(Plane().write().isEmpty());
        const QVariantMap map = Plane(Point(0, 0, 2), 3.0).write(QStringList { "d" });
        QCOMPARE(map.size(), 3);
        QCOMPARE(map.value("nz").toDouble(), 1.0);

        Plane plane(Point(1, 0, 0), 4.0);
        QVERIFY(plane.read(QVariantMap { { "d", 9.0 } }));
        QCOMPARE(plane.normal(), Point(1, 0, 0));
        QCOMPARE(plane.d(), 9.0);
        QVERIFY(plane.read(QVariantMap { { "nx", 0.0 }, { "ny", 0.0 }, { "nz", -5.0 } }));
        QCOMPARE(plane.normal(), Point(0, 0, -1));
        QCOMPARE(plane.d(), 9.0);
        // Two of three normal keys are not enough.
        QVERIFY(!plane.read(QVariantMap { { "nx", 1.0 }, { "ny", 0.0 } }));
        QCOMPARE(plane.normal(), Point(0, 0, -1));
    }
};

QTEST_GUILESS_MAIN(TestPlane)
#include "tst_plane.moc"
