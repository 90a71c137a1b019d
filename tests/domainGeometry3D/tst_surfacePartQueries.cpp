// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/variantMap.h"
#include "domainGeometry3D/measure/surfacePartQueries.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "elementTestSupport.h"

#include <QtTest>

#include <memory>

using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

/// Separate right triangles with legs 1 and the sizes, in the plane z = 0, all loose.
std::unique_ptr<Surface> looseTriangles(const QVector<double>& sizes)
{
    QVector<Point> points;
    QVector<int> indices;
    for (int i = 0; i < sizes.size(); ++i) {
        const double x = 3.0 * i;
        const int first = points.size();
        points << Point(x, 0, 0) << Point(x + 1, 0, 0) << Point(x, sizes.at(i), 0);
        indices << first << first + 1 << first + 2;
    }
    auto s = std::make_unique<Surface>(nullptr, "s", "S");
    s->setMesh(points, indices, {}, {}, {}, 1e-5);
    return s;
}

QVariantList areasOf(const QString& json)
{
    return basic::jsonToVariantMap(json).value(QStringLiteral("spList")).toList();
}

} // namespace

/// The part-area list and the curved-part flag that the geometry data provider publishes.
class TestSurfacePartQueries : public QObject
{
    Q_OBJECT

private slots:
    void boxListsItsSixFaces()
    {
        Surface box(nullptr, "box", "Box");
        box.setBox(boxCorners(Point(0, 0, 0), Point(2, 2, 2)));
        QCOMPARE(domainGeometry3D::surfacePartAreaList(&box),
            QStringLiteral("{\"spList\":[4,4,4,4,4,4]}"));
    }

    void partsAreListedUpToTwentyFive_data()
    {
        QTest::addColumn<int>("faces");
        QTest::addColumn<int>("loose");
        QTest::addColumn<bool>("listed");
        QTest::newRow("20 faces and 5 loose triangles") << 20 << 5 << true;
        QTest::newRow("20 faces and 6 loose triangles") << 20 << 6 << false;
        QTest::newRow("26 loose triangles") << 0 << 26 << false;
    }

    void partsAreListedUpToTwentyFive()
    {
        QFETCH(int, faces);
        QFETCH(int, loose);
        QFETCH(bool, listed);
        auto surface = looseTriangles(QVector<double>(faces + loose, 1.0));
        for (int f = 0; f < faces; ++f)
            surface->addFace({ f });
        QCOMPARE(surface->faceCount(), faces);
        QCOMPARE(surface->looseTriangles().size(), loose);
        const QString json = domainGeometry3D::surfacePartAreaList(surface.get());
        if (listed) {
            QCOMPARE(areasOf(json), QVector<QVariant>(faces + loose, 0.5).toList());
        } else {
            QCOMPARE(json, QStringLiteral("{\"msg\":\"More than 25 surface parts.\"}"));
        }
    }

    void facesThenPolygonsThenLooseTriangles()
    {
        // Triangle areas 0.5, 1 and 1.5; the last is a polygon, the first stays loose, the
        // middle one a face.
        const QVector<Point> points { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0),
            Point(3, 0, 0), Point(4, 0, 0), Point(3, 2, 0), Point(6, 0, 0), Point(7, 0, 0),
            Point(6, 3, 0) };
        Surface surface(nullptr, "s", "S");
        surface.setMesh(
            points, { 0, 1, 2, 3, 4, 5, 6, 7, 8 }, {}, { -1, -1, 0 }, { { 6, 7, 8 } }, 1e-5);
        surface.addFace({ 1 });
        QCOMPARE(areasOf(domainGeometry3D::surfacePartAreaList(&surface)),
            QVariantList({ 1.0, 1.5, 0.5 }));
    }

    void surfaceWithoutPartsGivesAnEmptyList()
    {
        Surface empty(nullptr, "e", "E");
        QCOMPARE(domainGeometry3D::surfacePartAreaList(&empty), QStringLiteral("{\"spList\":[]}"));
        QCOMPARE(domainGeometry3D::surfacePartAreaList(nullptr), QStringLiteral("{\"spList\":[]}"));
    }

    void planarFacesAreNotCurved()
    {
        Surface box(nullptr, "box", "Box");
        box.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        for (int f = 0; f < box.faceCount(); ++f)
            QCOMPARE(box.faceRecord(f)->planarity, int(Surface::PlanarityUnknown));
        QVERIFY(!domainGeometry3D::hasCurvedSurfacePart(&box));
        // The states computed on the way stay.
        for (int f = 0; f < box.faceCount(); ++f)
            QCOMPARE(box.faceRecord(f)->planarity, int(Surface::Planar));
        QVERIFY(!domainGeometry3D::hasCurvedSurfacePart(nullptr));
    }

    void bentFaceIsCurvedAndEndsTheSearch()
    {
        // Three faces of two triangles each: flat, bent by 45 degrees along x = 1, flat.
        QVector<Point> points { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0),
            Point(2, 0, 1), Point(2, 1, 1) };
        QVector<int> indices { 0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2 };
        for (const double z : { 5.0, 10.0 }) {
            const int first = points.size();
            points << Point(0, 0, z) << Point(1, 0, z) << Point(1, 1, z) << Point(0, 1, z);
            indices << first << first + 1 << first + 2 << first << first + 2 << first + 3;
        }
        Surface surface(nullptr, "s", "S");
        surface.setMesh(points, indices, {}, {}, {}, 1e-5);
        surface.addFace({ 4, 5 });
        surface.addFace({ 0, 1, 2, 3 });
        surface.addFace({ 6, 7 });
        QVERIFY(domainGeometry3D::hasCurvedSurfacePart(&surface));
        QCOMPARE(surface.faceRecord(0)->planarity, int(Surface::Planar));
        QCOMPARE(surface.faceRecord(1)->planarity, int(Surface::NotPlanar));
        QCOMPARE(surface.faceRecord(2)->planarity, int(Surface::PlanarityUnknown));
    }
};

QTEST_APPLESS_MAIN(TestSurfacePartQueries)
#include "tst_surfacePartQueries.moc"
