// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Ray.h"

#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <memory>

using domainGeometry3D::RayHit;
using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

enum Measure { Facing, Contact, Part };

/// A box of 2 (x, its length) by 1 (y, its width) by 3 (z, its height) with its oriented box.
/// Without the LH sides (the two sides across y) it is left open there.
std::unique_ptr<Surface> box213(bool withLhSides)
{
    QVector<int> indices = boxIndices();
    if (!withLhSides) {
        // Triangles 4, 5 (y = 0) and 8, 9 (y = 1).
        indices.remove(24, 6);
        indices.remove(12, 6);
    }
    auto s = std::make_unique<Surface>(nullptr, "box", QString());
    if (withLhSides)
        s->setBox(boxCorners(Point(0, 0, 0), Point(2, 1, 3)));
    else
        s->setMesh(boxCorners(Point(0, 0, 0), Point(2, 1, 3)), indices, {}, {}, {}, 1e-6);
    s->setOBB(makeOBB(Point(0, 0, 0), Point(2, 0, 0), Point(0, 1, 0), Point(0, 0, 3)));
    return s;
}

QVector<double> measure(const Surface& surface, Measure kind)
{
    QVector<double> areas;
    switch (kind) {
    case Facing:
        surface.areasFacingBoxSides(areas);
        break;
    case Contact:
        surface.contactAreasOnBoxSides(areas);
        break;
    case Part:
        surface.partAreasFacingBoxSides(areas);
        break;
    }
    return areas;
}

void compareAreas(const QVector<double>& actual, const QVector<double>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        QVERIFY2(qAbs(actual.at(i) - expected.at(i)) < 1e-9,
            qPrintable(QStringLiteral("value %1: %2 instead of %3")
                           .arg(i)
                           .arg(actual.at(i))
                           .arg(expected.at(i))));
}

} // namespace

class TestSurfaceBoxSides : public QObject
{
    Q_OBJECT

private slots:
    void areasBySide_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QVector<double>>("expected");
        const QVector<double> closed { 6, 6, 3, 3, 2, 2 };
        const QVector<double> open { 0, 0, 3, 3, 2, 2 };
        QTest::newRow("facing, closed box") << int(Facing) << true << closed;
        QTest::newRow("contact, closed box") << int(Contact) << true << closed;
        QTest::newRow("part, closed box") << int(Part) << true << closed;
        QTest::newRow("facing, open LH sides") << int(Facing) << false << open;
        QTest::newRow("contact, open LH sides") << int(Contact) << false << open;
        // Without faces every triangle is a part of its own, half of its side.
        QTest::newRow("part, open LH sides")
            << int(Part) << false << QVector<double> { 0, 0, 1.5, 1.5, 1, 1 };
    }

    void areasBySide()
    {
        QFETCH(int, kind);
        QFETCH(bool, closed);
        QFETCH(QVector<double>, expected);
        compareAreas(measure(*box213(closed), Measure(kind)), expected);
    }

    void largerSideOfAPairComesFirst()
    {
        // One face of 4 on the top and two faces of 1 and 2 on the bottom: parts of the LW pair
        // give the largest (4) and the smallest positive (1) over both sides.
        auto s = std::make_unique<Surface>(nullptr, "plates", QString());
        const QVector<Point> vertices { Point(0, 0, 1), Point(2, 0, 1), Point(2, 2, 1),
            Point(0, 2, 1), Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0),
            Point(1, 0, 0), Point(2, 0, 0), Point(2, 2, 0), Point(1, 2, 0) };
        s->setMesh(vertices, { 0, 1, 2, 2, 3, 0, 4, 6, 5, 6, 4, 7, 8, 10, 9, 10, 8, 11 }, {}, {},
            {}, -1.0);
        s->addFace({ 0, 1 });
        s->addFace({ 2, 3 });
        s->addFace({ 4, 5 });
        s->setOBB(makeOBB(Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0), Point(0, 0, 1)));
        const QVector<double> parts = measure(*s, Part);
        QCOMPARE(parts.size(), 6);
        QCOMPARE(parts.at(4), 4.0);
        QCOMPARE(parts.at(5), 1.0);
        const QVector<double> facing = measure(*s, Facing);
        QCOMPARE(facing.at(4), 4.0);
        QCOMPARE(facing.at(5), 3.0);
    }

    void nothingWithoutABox()
    {
        Surface s(nullptr, "box", QString());
        s.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        QVERIFY(!s.hasOBB());
        for (const Measure kind : { Facing, Contact, Part })
            QVERIFY(measure(s, kind).isEmpty());
    }

    void rayHitsTheNearestTriangle()
    {
        auto cube = box213(true);
        const geometry3D::Ray ray(Point(0.5, 0.5, -1), Point(0, 0, 1));
        const RayHit hit = cube->intersectRay(ray, nullptr, 0, 1e-9);
        QVERIFY(hit.hit);
        COMPARE_POINTS(hit.point, Point(0.5, 0.5, 0));
        QCOMPARE(cube->triangleCorners(hit.triangle).a.z, 0.0);
    }

    void rayPassesOverAClippedHit()
    {
        // The plane keeps z >= 0.5: the bottom hit lies behind it, the top one is taken.
        auto cube = box213(true);
        const geometry3D::Plane plane(Point(0, 0, 0.5), Point(0, 0, 1));
        const geometry3D::Ray ray(Point(0.5, 0.5, -1), Point(0, 0, 1));
        const RayHit hit = cube->intersectRay(ray, &plane, 1, 1e-9);
        QVERIFY(hit.hit);
        COMPARE_POINTS(hit.point, Point(0.5, 0.5, 3));
        QCOMPARE(cube->triangleCorners(hit.triangle).a.z, 3.0);
    }

    void rayFromInsideHitsOnlyAhead()
    {
        auto cube = box213(true);
        const geometry3D::Ray ray(Point(0.5, 0.5, 1), Point(0, 0, -1));
        const RayHit hit = cube->intersectRay(ray, nullptr, 0, 1e-9);
        QVERIFY(hit.hit);
        COMPARE_POINTS(hit.point, Point(0.5, 0.5, 0));
    }

    void missKeepsTheInitialRecord()
    {
        auto cube = box213(true);
        const geometry3D::Ray ray(Point(5, 5, -1), Point(0, 0, 1));
        const RayHit hit = cube->intersectRay(ray, nullptr, 0, 1e-9);
        QVERIFY(!hit.hit);
        QCOMPARE(hit.triangle, -1);
        COMPARE_POINTS(hit.point, Point(5, 5, -1));
        Surface empty(nullptr, "empty", QString());
        QVERIFY(!empty.intersectRay(ray, nullptr, 0, 1e-9).hit);
    }
};

QTEST_APPLESS_MAIN(TestSurfaceBoxSides)
#include "tst_surfaceBoxSides.moc"
