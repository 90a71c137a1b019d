// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/builders/objectBuilders.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "model/objects/IContainer.h"

#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>
#include <memory>

using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

const double sqrt2 = std::sqrt(2.0);
const double sqrt6 = std::sqrt(6.0);

/// Area of the regular polygon of n sides inscribed in the circle of the radius.
double polygonArea(int n, double radius)
{
    return 0.5 * n * radius * radius * std::sin(2.0 * M_PI / n);
}

Point cornerOf(const Surface& s, int triangle, int corner)
{
    return s.points()[static_cast<std::size_t>(s.triangles().at(triangle)[corner])];
}

/// Every triangle's normal points away from the axis through start and end, as far as it leans.
bool facesOutwards(const Surface& s, const Point& start, const Point& end)
{
    const Point axis = (end - start).normalized();
    for (int t = 0; t < s.triangleCount(); ++t) {
        const Point c = (cornerOf(s, t, 0) + cornerOf(s, t, 1) + cornerOf(s, t, 2)) / 3.0;
        const double along = (c - start).dot(axis);
        Point away = c - (start + axis * along);
        // Cap triangles lie across the axis: they face away from the body's middle instead.
        if (away.length() < 1e-9 || std::abs(along) < 1e-9
            || std::abs(along - (end - start).length()) < 1e-9)
            away = axis * (along - 0.5 * (end - start).length());
        const geometry3D::Float3& n = s.triangleNormals().at(t);
        if (!(Point(n[0], n[1], n[2]).dot(away) > 0.0))
            return false;
    }
    return true;
}

} // namespace

class TestObjectBuilders : public QObject
{
    Q_OBJECT

private slots:
    void boxFromCentre()
    {
        model::IContainer parent;
        Surface* box = domainGeometry3D::createBoxSurfaceFromCentre(
            &parent, "box-1", Point(0, 0, 0), 2, 4, 6);
        QVERIFY(box);
        QCOMPARE(box->parent(), &parent);
        QCOMPARE(box->id(), QString("box-1"));
        QCOMPARE(box->name(), QString("newObject"));
        QCOMPARE(box->pointCount(), 8);
        QCOMPARE(box->triangleCount(), 12);
        QCOMPARE(box->faceCount(), 6);
        QCOMPARE(box->edgeCount(), 12);
        COMPARE_POINTS(box->boundingBox()->minPoint(), Point(-1, -2, -3));
        COMPARE_POINTS(box->boundingBox()->corner(6), Point(1, 2, 3));
        QCOMPARE(domainGeometry3D::computeVolume(*box), 48.0);
        // The lower ring counter-clockwise from the minimum corner, then the upper ring.
        COMPARE_POINTS(box->points()[0], Point(-1, -2, -3));
        COMPARE_POINTS(box->points()[1], Point(1, -2, -3));
        COMPARE_POINTS(box->points()[6], Point(1, 2, 3));
        parent.deleteAllChildren();
    }

    void boxNeedsEightCorners_data()
    {
        QTest::addColumn<int>("corners");
        QTest::addColumn<bool>("built");
        QTest::newRow("7") << 7 << false;
        QTest::newRow("8") << 8 << true;
        QTest::newRow("9") << 9 << false;
    }

    void boxNeedsEightCorners()
    {
        QFETCH(int, corners);
        QFETCH(bool, built);
        QVector<Point> points = boxCorners(Point(0, 0, 0), Point(1, 1, 1));
        points.resize(corners);
        std::unique_ptr<Surface> box(
            domainGeometry3D::createBoxSurface(nullptr, "b", points, "Slab"));
        QCOMPARE(box != nullptr, built);
        if (box) {
            QCOMPARE(box->name(), QString("Slab"));
            QCOMPARE(box->triangleCount(), 12);
        }
    }

    void linesFromIndexPairs_data()
    {
        QTest::addColumn<QVector<Point>>("points");
        QTest::addColumn<QVector<int>>("indices");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("built");
        const QVector<Point> two = { Point(0, 0, 0), Point(3, 4, 0) };
        QTest::newRow("two points, one line") << two << QVector<int> { 0, 1 } << 1 << true;
        QTest::newRow("one point") << two.mid(0, 1) << QVector<int> { 0, 0 } << 0 << false;
        QTest::newRow("no indices") << two << QVector<int>() << 0 << false;
        QVector<Point> close = two;
        close.append(Point(3, 4, 1e-6));
        QTest::newRow("a line whose ends merge is dropped")
            << close << QVector<int> { 0, 1, 1, 2 } << 1 << true;
    }

    void linesFromIndexPairs()
    {
        QFETCH(QVector<Point>, points);
        QFETCH(QVector<int>, indices);
        QFETCH(int, lines);
        QFETCH(bool, built);
        model::IContainer parent;
        domainGeometry3D::ObjectLines* l
            = domainGeometry3D::createObjectLines(&parent, "l", points, indices, 1e-5);
        QCOMPARE(l != nullptr, built);
        QCOMPARE(parent.children().size(), built ? 1 : 0);
        if (l) {
            QCOMPARE(l->parent(), &parent);
            QCOMPARE(l->name(), QString("newLines"));
            QCOMPARE(l->lineCount(), lines);
            QCOMPARE(l->totalLength(), 5.0);
        }
        parent.deleteAllChildren();
    }

    void surfaceFromTriangles_data()
    {
        QTest::addColumn<QVector<Point>>("points");
        QTest::addColumn<QVector<int>>("indices");
        QTest::addColumn<int>("triangles");
        QTest::addColumn<bool>("built");
        const QVector<Point> three = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
        QTest::newRow("one triangle") << three << QVector<int> { 0, 1, 2 } << 1 << true;
        QTest::newRow("two points") << three.mid(0, 2) << QVector<int> { 0, 1, 0 } << 0 << false;
        QTest::newRow("no indices") << three << QVector<int>() << 0 << false;
        QVector<Point> close = three;
        close.append(Point(1, 0, 1e-6));
        QTest::newRow("a triangle whose corners merge is dropped")
            << close << QVector<int> { 0, 1, 2, 1, 3, 2 } << 1 << true;
    }

    void surfaceFromTriangles()
    {
        QFETCH(QVector<Point>, points);
        QFETCH(QVector<int>, indices);
        QFETCH(int, triangles);
        QFETCH(bool, built);
        std::unique_ptr<Surface> s(
            domainGeometry3D::createSurface(nullptr, "s", points, indices, 1e-5));
        QCOMPARE(s != nullptr, built);
        if (!s)
            return;
        QCOMPARE(s->name(), QString("newObject"));
        QCOMPARE(s->triangleCount(), triangles);
        QVERIFY(!s->parent());
    }

    void cylinderAlongZ()
    {
        std::unique_ptr<Surface> c(domainGeometry3D::createSurfaceFromCylinder(
            nullptr, "c", Point(0, 0, 0), Point(0, 0, 10), 1.0, 24, true, true));
        QVERIFY(c);
        QCOMPARE(c->name(), QString("newObject"));
        QCOMPARE(c->pointCount(), 24 * 2 + 2);
        QCOMPARE(c->triangleCount(), 24 * 4);
        COMPARE_POINTS(c->points()[0], Point(1, 0, 0));
        // The first side triangle runs from the first circle point to the next one, counter-
        // clockwise seen from above.
        const double step = 2.0 * M_PI / 24;
        COMPARE_POINTS(cornerOf(*c, 0, 0), Point(1, 0, 0));
        QVERIFY(nearlyEqual(cornerOf(*c, 0, 1), Point(std::cos(step), std::sin(step), 0), 1e-12));
        QVERIFY(facesOutwards(*c, Point(0, 0, 0), Point(0, 0, 10)));
        QVERIFY(std::abs(domainGeometry3D::computeVolume(*c) - 10 * polygonArea(24, 1)) < 1e-9);
        int code = 0;
        QVERIFY(c->checkClosedShell(code));
        QCOMPARE(code, 1);
    }

    void cylinderCaps_data()
    {
        QTest::addColumn<bool>("capStart");
        QTest::addColumn<bool>("capEnd");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("triangles");
        QTest::addColumn<double>("openAt");
        QTest::newRow("no caps") << false << false << 48 << 48 << -1.0;
        QTest::newRow("only the start") << true << false << 49 << 72 << 10.0;
        // The end centre then takes the first index after the rings.
        QTest::newRow("only the end") << false << true << 49 << 72 << 0.0;
        QTest::newRow("both") << true << true << 50 << 96 << -1.0;
    }

    void cylinderCaps()
    {
        QFETCH(bool, capStart);
        QFETCH(bool, capEnd);
        QFETCH(int, points);
        QFETCH(int, triangles);
        QFETCH(double, openAt);
        std::unique_ptr<Surface> c(domainGeometry3D::createSurfaceFromCylinder(
            nullptr, "c", Point(0, 0, 0), Point(0, 0, 10), 1.0, 24, capStart, capEnd));
        QVERIFY(c);
        QCOMPARE(c->pointCount(), points);
        QCOMPARE(c->triangleCount(), triangles);
        QVector<Surface::Edge> boundary;
        c->boundaryEdges(boundary);
        const int rings = (capStart ? 0 : 1) + (capEnd ? 0 : 1);
        QCOMPARE(boundary.size(), 24 * rings);
        if (rings == 1) {
            for (const Surface::Edge& e : boundary)
                QCOMPARE(c->points()[static_cast<std::size_t>(e.first)].z, openAt);
        }
    }

    void twoSidesMakeThree()
    {
        std::unique_ptr<Surface> c(domainGeometry3D::createSurfaceFromCylinder(
            nullptr, "c", Point(0, 0, 0), Point(0, 0, 1), 1.0, 2, false, false));
        QVERIFY(c);
        QCOMPARE(c->pointCount(), 6);
        QCOMPARE(c->triangleCount(), 6);
    }

    void noBodyWithoutLength_data()
    {
        QTest::addColumn<Point>("end");
        QTest::addColumn<double>("radius");
        QTest::newRow("start and end coincide") << Point(0, 0, 0) << 1.0;
        QTest::newRow("axis below 1e-8") << Point(1e-9, -1e-9, 1e-8) << 1.0;
        QTest::newRow("radius 1e-9") << Point(0, 0, 10) << 1e-9;
        QTest::newRow("radius -1e-9") << Point(0, 0, 10) << -1e-9;
    }

    void noBodyWithoutLength()
    {
        QFETCH(Point, end);
        QFETCH(double, radius);
        model::IContainer parent;
        QVERIFY(!domainGeometry3D::createSurfaceFromCylinder(
            &parent, "c", Point(0, 0, 0), end, radius, 24, true, true));
        QVERIFY(!domainGeometry3D::createSurfaceFromCone(
            &parent, "k", Point(0, 0, 0), end, radius, 24, true));
        QCOMPARE(parent.children().size(), 0);
    }

    void coneWithBase()
    {
        std::unique_ptr<Surface> k(domainGeometry3D::createSurfaceFromCone(
            nullptr, "k", Point(0, 0, 0), Point(0, 0, 10), 1.0, 24, true));
        QVERIFY(k);
        QCOMPARE(k->pointCount(), 26);
        QCOMPARE(k->triangleCount(), 48);
        QVERIFY(facesOutwards(*k, Point(0, 0, 0), Point(0, 0, 10)));
        std::unique_ptr<Surface> open(domainGeometry3D::createSurfaceFromCone(
            nullptr, "k", Point(0, 0, 0), Point(0, 0, 10), 1.0, 24, false));
        QCOMPARE(open->pointCount(), 25);
        QCOMPARE(open->triangleCount(), 24);
    }

    void frameOfAnAxisWithoutZeroComponent()
    {
        // No component exceeds its predecessor: u = (-2, 1, 1)/sqrt6 and v = a x u.
        std::unique_ptr<Surface> c(domainGeometry3D::createSurfaceFromCylinder(
            nullptr, "c", Point(0, 0, 0), Point(1, 1, 1), 1.0, 24, true, true));
        QVERIFY(c);
        const Point u(-2 / sqrt6, 1 / sqrt6, 1 / sqrt6);
        const Point v(0, -1 / sqrt2, 1 / sqrt2);
        const double step = 2.0 * M_PI / 24;
        QVERIFY(nearlyEqual(cornerOf(*c, 0, 0), u, 1e-12));
        QVERIFY(nearlyEqual(cornerOf(*c, 0, 1), u * std::cos(step) + v * std::sin(step), 1e-12));
        QVERIFY(facesOutwards(*c, Point(0, 0, 0), Point(1, 1, 1)));
    }

    void closedBodiesEncloseAPositiveVolume_data()
    {
        QTest::addColumn<Point>("start");
        QTest::addColumn<Point>("end");
        QTest::newRow("up") << Point(0, 0, 0) << Point(0, 0, 2);
        QTest::newRow("down") << Point(0, 0, 0) << Point(0, 0, -2);
        QTest::newRow("x") << Point(1, 2, 3) << Point(3, 2, 3);
        QTest::newRow("-y") << Point(0, 0, 0) << Point(0, -2, 0);
        QTest::newRow("in the y-z plane") << Point(0, 0, 0) << Point(0, -1.2, 1.6);
        QTest::newRow("(1, 1, 1)") << Point(0, 0, 0) << Point(1, 1, 1);
        QTest::newRow("(-1, -1, -1)") << Point(0, 0, 0) << Point(-1, -1, -1);
        QTest::newRow("largest first") << Point(0, 0, 0) << Point(2, -1, 0.5);
        QTest::newRow("largest last") << Point(0, 0, 0) << Point(-0.3, 0.2, 1.9);
        QTest::newRow("far from the origin")
            << Point(4512345.5, 5412345.25, 312.0) << Point(4512346.5, 5412344.25, 313.0);
    }

    void closedBodiesEncloseAPositiveVolume()
    {
        QFETCH(Point, start);
        QFETCH(Point, end);
        const double length = (end - start).length();
        const double radius = 0.5;
        std::unique_ptr<Surface> cylinder(domainGeometry3D::createSurfaceFromCylinder(
            nullptr, "c", start, end, radius, 24, true, true));
        std::unique_ptr<Surface> cone(
            domainGeometry3D::createSurfaceFromCone(nullptr, "k", start, end, radius, 24, true));
        QVERIFY(cylinder && cone);
        const double base = polygonArea(24, radius);
        QVERIFY(std::abs(domainGeometry3D::computeVolume(*cylinder) - base * length) < 1e-6);
        QVERIFY(std::abs(domainGeometry3D::computeVolume(*cone) - base * length / 3) < 1e-6);
        QVERIFY(facesOutwards(*cylinder, start, end));
        QVERIFY(facesOutwards(*cone, start, end));
        int code = 0;
        QVERIFY(cylinder->checkClosedShell(code));
        QVERIFY(cone->checkClosedShell(code));
    }
};

QTEST_GUILESS_MAIN(TestObjectBuilders)
#include "tst_objectBuilders.moc"
