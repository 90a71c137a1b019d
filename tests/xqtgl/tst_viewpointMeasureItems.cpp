// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/measure/ViewpointMeasureItems.h"

#include <QtTest>

using namespace xqtgl;
using geometry3D::Point;

namespace {

geometry3D::TessellatedPolygon square(bool tessellated)
{
    geometry3D::TessellatedPolygon polygon;
    polygon.points = { { 0, 0, 1 }, { 2, 0, 1 }, { 2, 2, 1 }, { 0, 2, 1 } };
    if (tessellated)
        polygon.triangles = { { 0, 1, 2 }, { 0, 2, 3 } };
    return polygon;
}

/// One of everything: two points, a line, a tessellated and an open polygon, a face and a
/// dimension.
ViewpointMeasureItems sample()
{
    ViewpointMeasureItems items;
    items.points = { { 1, 2, 3 }, { -4, 5.5, 0 } };
    items.lines = { MeasureLine({ 0, 0, 0 }, { 1, 1, 1 }) };
    items.polygons = { square(true), square(false) };
    auto face = std::make_unique<geometry3D::Face>();
    face->setGeometry(
        { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } }, { { 0, 1, 2 }, { 0, 2, 3 } });
    face->computeBoundaryEdges();
    items.faces.push_back(std::move(face));
    items.dimensions.push_back(MeasureDimension({ 0, 0, 0 }, { 0, 0, 3 }));
    return items;
}

QVariantMap pointMap(double x, double y, double z)
{
    return { { "x", x }, { "y", y }, { "z", z } };
}

} // namespace

/// The measure items of a viewpoint: their key/value form in both directions, copies, and the
/// treatment of entries that are incomplete or name triangles beyond their points.
class TestViewpointMeasureItems : public QObject
{
    Q_OBJECT

private slots:
    void allFiveListsRoundTrip();
    void emptyItemsWriteAnEmptyMap();
    void readingTwiceDoublesTheLists();
    void faceTriangleBeyondThePointsIsDropped();
    void nonPlanarPolygonReadsBackUntriangulated();
    void incompleteEntries();
    void excludedKeysReachTheDimensionsOnly();
    void copiesAreDeep();
    void copyToReplacesTheTarget();
};

void TestViewpointMeasureItems::allFiveListsRoundTrip()
{
    const ViewpointMeasureItems items = sample();
    const QVariantMap map = items.write();
    QCOMPARE(map.keys(),
        QStringList(
            { "miDimensionList", "miFaceList", "miLineList", "miPointList", "miPolygonList" }));
    const QVariantList polygons = map.value("miPolygonList").toList();
    QCOMPARE(polygons.size(), 2);
    QCOMPARE(polygons[0].toMap().value("miPolygonIsTesselated").toBool(), true);
    QCOMPARE(polygons[1].toMap().value("miPolygonIsTesselated").toBool(), false);

    ViewpointMeasureItems back;
    QVERIFY(back.read(map));
    QCOMPARE(back.points, items.points);
    QCOMPARE(back.lines, items.lines);
    QCOMPARE(back.polygons.size(), 2);
    QCOMPARE(back.polygons[0].points, items.polygons[0].points);
    // The stored triangles are not written: the outline is triangulated again.
    QCOMPARE(back.polygons[0].triangles.size(), 2);
    QVERIFY(qAbs(back.polygons[0].area() - 4.0) < 1e-9);
    QCOMPARE(back.polygons[1].points, items.polygons[1].points);
    QVERIFY(back.polygons[1].triangles.isEmpty());
    QCOMPARE(back.faces.size(), std::size_t(1));
    QCOMPARE(back.faces[0]->points, items.faces[0]->points);
    QCOMPARE(back.faces[0]->triangles, items.faces[0]->triangles);
    QCOMPARE(back.faces[0]->edges.size(), 4);
    QCOMPARE(back.dimensions.size(), std::size_t(1));
    QCOMPARE(back.dimensions[0].point2(), Point(0, 0, 3));
    QCOMPARE(back.dimensions[0].length(), 3.0);
    QCOMPARE(back.write(), map);
}

void TestViewpointMeasureItems::emptyItemsWriteAnEmptyMap()
{
    ViewpointMeasureItems items;
    QVERIFY(items.isEmpty());
    QVERIFY(items.write().isEmpty());
    QVERIFY(!items.read(QVariantMap()));
    QVERIFY(!items.read({ { "unrelated", 1 } }));
    QVERIFY(items.isEmpty());
}

void TestViewpointMeasureItems::readingTwiceDoublesTheLists()
{
    const QVariantMap map = sample().write();
    ViewpointMeasureItems items;
    QVERIFY(items.read(map));
    QVERIFY(items.read(map));
    QCOMPARE(items.points.size(), 4);
    QCOMPARE(items.lines.size(), 2);
    QCOMPARE(items.polygons.size(), 4);
    QCOMPARE(items.faces.size(), std::size_t(2));
    QCOMPARE(items.dimensions.size(), std::size_t(2));
}

void TestViewpointMeasureItems::faceTriangleBeyondThePointsIsDropped()
{
    const QVariantList points { pointMap(0, 0, 0), pointMap(1, 0, 0), pointMap(1, 1, 0),
        pointMap(0, 1, 0) };
    const QVariantList triangles {
        QVariantMap { { "p1", 0u }, { "p2", 1u }, { "p3", 2u } },
        QVariantMap { { "p1", 0u }, { "p2", 2u }, { "p3", 4u } },
        QVariantMap { { "p1", 0u }, { "p2", 2u }, { "p3", 4294967295u } },
        QVariantMap { { "p2", 2u }, { "p3", 3u } },
    };
    const QVariantMap face { { "miFacePointList", points }, { "miFaceTriangleList", triangles } };
    ViewpointMeasureItems items;
    QVERIFY(items.read({ { "miFaceList", QVariantList { face } } }));
    QCOMPARE(items.faces.size(), std::size_t(1));
    // The missing index reads as 0; the triangles naming 4 and 2^32 - 1 are gone.
    const QVector<geometry3D::TriangleIndex> expected { { 0, 1, 2 }, { 0, 2, 3 } };
    QCOMPARE(items.faces[0]->triangles, expected);
    QCOMPARE(items.faces[0]->edges.size(), 4);
}

void TestViewpointMeasureItems::nonPlanarPolygonReadsBackUntriangulated()
{
    ViewpointMeasureItems items;
    geometry3D::TessellatedPolygon bent = square(true);
    bent.points[2].z = 3.0;
    items.polygons = { bent };
    const QVariantMap map = items.write();
    QVERIFY(map.value("miPolygonList").toList()[0].toMap().value("miPolygonIsTesselated").toBool());
    ViewpointMeasureItems back;
    QVERIFY(back.read(map));
    QCOMPARE(back.polygons.size(), 1);
    QCOMPARE(back.polygons[0].points, bent.points);
    QVERIFY(back.polygons[0].triangles.isEmpty());
}

void TestViewpointMeasureItems::incompleteEntries()
{
    // Entries that are not maps still give a point, a line and a dimension, at the origin.
    ViewpointMeasureItems items;
    QVERIFY(items.read(
        { { "miPointList", QVariantList { 5 } }, { "miLineList", QVariantList { "text" } },
            { "miDimensionList", QVariantList { QVariant() } } }));
    QCOMPARE(items.points, QVector<Point>({ Point() }));
    QCOMPARE(items.lines, QVector<MeasureLine>({ MeasureLine() }));
    QCOMPARE(items.dimensions.size(), std::size_t(1));

    // A point map with some coordinates keeps the others at 0.
    items.clear();
    QVERIFY(items.read({ { "miPointList", QVariantList { QVariantMap { { "y", 2.0 } } } } }));
    QCOMPARE(items.points, QVector<Point>({ Point(0, 2, 0) }));

    // Polygons without both keys or without corners, faces without points or triangles: skipped.
    items.clear();
    const QVariantList points { pointMap(0, 0, 0), pointMap(1, 0, 0), pointMap(1, 1, 0) };
    const QVariantMap skipped {
        { "miPolygonList",
            QVariantList { QVariantMap { { "miPolygonPointList", points } },
                QVariantMap { { "miPolygonPointList", QVariantList() },
                    { "miPolygonIsTesselated", true } } } },
        { "miFaceList",
            QVariantList { QVariantMap { { "miFacePointList", points } },
                QVariantMap {
                    { "miFacePointList", points }, { "miFaceTriangleList", QVariantList() } } } },
    };
    QVERIFY(!items.read(skipped));
    QVERIFY(items.isEmpty());
}

void TestViewpointMeasureItems::excludedKeysReachTheDimensionsOnly()
{
    const QVariantMap map = sample().write({ "dimensionPoint2", "miPointList" });
    QVERIFY(map.contains("miPointList"));
    const QVariantMap dimension = map.value("miDimensionList").toList()[0].toMap();
    QCOMPARE(dimension.keys(), QStringList({ "dimensionPoint1" }));
}

void TestViewpointMeasureItems::copiesAreDeep()
{
    const ViewpointMeasureItems items = sample();
    const ViewpointMeasureItems copy(items);
    QCOMPARE(copy.faces.size(), std::size_t(1));
    QVERIFY(copy.faces[0].get() != items.faces[0].get());
    QCOMPARE(copy.faces[0]->points, items.faces[0]->points);
    QCOMPARE(copy.write(), items.write());

    ViewpointMeasureItems assigned;
    assigned = items;
    QVERIFY(assigned.faces[0].get() != items.faces[0].get());
    QCOMPARE(assigned.write(), items.write());
}

void TestViewpointMeasureItems::copyToReplacesTheTarget()
{
    ViewpointMeasureItems target;
    target.points = { { 9, 9, 9 } };
    target.dimensions.push_back(MeasureDimension({ 1, 1, 1 }, { 2, 2, 2 }));
    const ViewpointMeasureItems items = sample();
    items.copyTo(target);
    QCOMPARE(target.points, items.points);
    QCOMPARE(target.dimensions.size(), std::size_t(1));
    QCOMPARE(target.dimensions[0].point1(), Point(0, 0, 0));
    QCOMPARE(target.write(), items.write());

    target.clear();
    QVERIFY(target.isEmpty());
    // Copying onto itself keeps everything.
    ViewpointMeasureItems self = sample();
    self.copyTo(self);
    QCOMPARE(self.write(), sample().write());
}

QTEST_MAIN(TestViewpointMeasureItems)
#include "tst_viewpointMeasureItems.moc"
