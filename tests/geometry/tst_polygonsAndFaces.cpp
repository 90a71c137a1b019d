// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/Face.h"
#include "geometry/geometry3D/TessellatedPolygon.h"
#include "geometry/vmp/Vector.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <algorithm>
#include <cmath>

using geometry3D::Face;
using geometry3D::IndexEdge;
using geometry3D::Point;
using geometry3D::TessellatedPolygon;
using geometry3D::TriangleIndex;

Q_DECLARE_METATYPE(QVector<Point>)
Q_DECLARE_METATYPE(TriangleIndex)

namespace {

TessellatedPolygon polygon(const QVector<Point>& points)
{
    TessellatedPolygon result;
    result.points = points;
    return result;
}

const QVector<Point> unitSquare { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0) };

QVector<IndexEdge> sorted(QVector<IndexEdge> edges)
{
    std::sort(edges.begin(), edges.end());
    return edges;
}

// Two triangles sharing the edge from (0, 0, 0) to (1, 0, 0), the second tilted about it by the
// angle.
Face hinge(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    Face face;
    face.setGeometry(
        { Point(0, 0, 0), Point(1, 0, 0), Point(0.5, 1, 0), Point(0.5, -std::cos(a), std::sin(a)) },
        { TriangleIndex(0, 1, 2), TriangleIndex(1, 0, 3) });
    return face;
}

} // namespace

class TestPolygonsAndFaces : public QObject
{
    Q_OBJECT

private slots:
    void lengthsOfOpenAndClosedRings()
    {
        const TessellatedPolygon open = polygon(unitSquare);
        QVector<Point> closedPoints = unitSquare;
        closedPoints.append(unitSquare.first());
        const TessellatedPolygon closed = polygon(closedPoints);
        QCOMPARE(open.closedLength(), 4.0);
        QCOMPARE(open.length(), 3.0);
        QCOMPARE(closed.length(), 4.0);
        QCOMPARE(polygon({ Point(1, 1, 1) }).length(), 0.0);
        QCOMPARE(TessellatedPolygon().closedLength(), 0.0);
        QCOMPARE(open.centroid(), Point(0.5, 0.5, 0));
        QCOMPARE(TessellatedPolygon().centroid(), Point());
    }

    void newellNormal_data()
    {
        QTest::addColumn<QVector<Point>>("points");
        QTest::addColumn<Point>("normal");
        QVector<Point> closed = unitSquare;
        closed.append(unitSquare.first());
        QVector<Point> clockwise = unitSquare;
        std::reverse(clockwise.begin(), clockwise.end());
        QTest::newRow("open square") << unitSquare << Point(0, 0, 1);
        QTest::newRow("closed square") << closed << Point(0, 0, 1);
        QTest::newRow("clockwise") << clockwise << Point(0, 0, -1);
        QTest::newRow("wall") << QVector<Point> { Point(0, 0, 0), Point(2, 0, 0), Point(2, 0, 3),
            Point(0, 0, 3) } << Point(0, -1, 0);
        QTest::newRow("collinear")
            << QVector<Point> { Point(0, 0, 0), Point(1, 1, 1), Point(2, 2, 2) } << Point();
        QTest::newRow("two points") << QVector<Point> { Point(0, 0, 0), Point(1, 0, 0) } << Point();
    }
    void newellNormal()
    {
        QFETCH(QVector<Point>, points);
        QFETCH(Point, normal);
        const vmp::Vector n = polygon(points).normal();
        QCOMPARE(n.dimension(), 3);
        COMPARE_POINTS(Point(n), normal);
    }

    void planarity()
    {
        Point normal(9, 9, 9), centre(9, 9, 9);
        QVERIFY(polygon(unitSquare).planarityTest(normal, centre, 0.0));
        COMPARE_POINTS(normal, Point(0, 0, 1));
        COMPARE_POINTS(centre, Point(0.5, 0.5, 0));

        QVector<Point> lifted = unitSquare;
        lifted[2].z = 0.1;
        QVERIFY(!polygon(lifted).isPlanar(0.02));
        QVERIFY(polygon(lifted).isPlanar(1.0));

        QVector<Point> repeated = unitSquare;
        repeated.insert(2, unitSquare.at(2));
        QVERIFY(polygon(repeated).isPlanar(0.02));

        // An L-shaped (concave) outline is planar too.
        QVERIFY(polygon({ Point(0, 0, 0), Point(2, 0, 0), Point(2, 1, 0), Point(1, 1, 0),
                            Point(1, 2, 0), Point(0, 2, 0) })
                    .isPlanar(1e-9));

        // Three points are always planar and leave the outputs alone.
        normal = Point(7, 7, 7);
        QVERIFY(polygon({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 0, 5) })
                    .planarityTest(normal, centre, 0.0));
        QCOMPARE(normal, Point(7, 7, 7));

        // Every fan triangle degenerate: planar, with a zero normal rather than NaN.
        QVERIFY(polygon({ Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0), Point(3, 0, 0) })
                    .planarityTest(normal, centre, 0.02));
        QCOMPARE(normal, Point());
    }

    void areaComesFromTheTriangles()
    {
        TessellatedPolygon square = polygon(unitSquare);
        QCOMPARE(square.area(), 0.0);
        square.appendTriangle(TriangleIndex(0, 1, 2));
        square.appendTriangle(TriangleIndex(2, 3, 0));
        QCOMPARE(square.area(), 1.0);
    }

    void editing()
    {
        TessellatedPolygon p = polygon(unitSquare);
        p.appendTriangle(TriangleIndex(0, 1, 2));
        p.reverse();
        QCOMPARE(p.firstPoint(), Point(0, 1, 0));
        QCOMPARE(p.lastPoint(), Point(0, 0, 0));
        QCOMPARE(p.triangles.first(), TriangleIndex(0, 1, 2));
        p.lastPoint() = Point(5, 5, 5);
        QCOMPARE(p.points.last(), Point(5, 5, 5));
        p.removeLastPoint();
        QCOMPARE(p.points.size(), 3);
        TessellatedPolygon empty;
        empty.removeLastPoint();
        QVERIFY(empty.points.isEmpty());
    }

    void selfIntersectionIsFoundAndSplit()
    {
        const TessellatedPolygon bow
            = polygon({ Point(0, 0, 0), Point(1, 1, 0), Point(1, 0, 0), Point(0, 1, 0) });
        QVERIFY(bow.selfIntersects());
        const QVector<TessellatedPolygon> parts = bow.splitAtSelfIntersection();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).points,
            (QVector<Point> { Point(0, 0, 0), Point(0.5, 0.5, 0), Point(0, 1, 0) }));
        QCOMPARE(parts.at(1).points,
            (QVector<Point> { Point(1, 1, 0), Point(1, 0, 0), Point(0.5, 0.5, 0) }));
        QVERIFY(parts.at(0).triangles.isEmpty());
    }

    void simpleOutlinesDoNotIntersectThemselves()
    {
        const TessellatedPolygon triangle
            = polygon({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) });
        QVERIFY(!triangle.selfIntersects());
        QVERIFY(triangle.splitAtSelfIntersection().isEmpty());
        QVERIFY(!polygon(unitSquare).selfIntersects());
        QVERIFY(polygon(unitSquare).splitAtSelfIntersection().isEmpty());

        // Stored closed, the first and last segments touch in the repeated corner.
        QVector<Point> closed = unitSquare;
        closed.append(unitSquare.first());
        QVERIFY(polygon(closed).selfIntersects());
    }

    void repeatedPointTouchingAnotherSegment()
    {
        // The outline comes back onto its first segment at a repeated corner.
        const TessellatedPolygon p = polygon({ Point(0, 0, 0), Point(2, 0, 0), Point(2, 2, 0),
            Point(1, 0, 0), Point(1, 0, 0), Point(0, 2, 0) });
        QVERIFY(p.selfIntersects());
        const QVector<TessellatedPolygon> parts = p.splitAtSelfIntersection();
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts.at(0).points.size() < p.points.size());
        QVERIFY(parts.at(1).points.size() < p.points.size());
    }

    void boundaryEdgesOfIndexedTriangles()
    {
        QVector<IndexEdge> boundary, inner;
        geometry3D::findBoundaryEdges(
            { TriangleIndex(0, 1, 2), TriangleIndex(2, 3, 0) }, boundary, &inner);
        QCOMPARE(sorted(boundary), (QVector<IndexEdge> { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 } }));
        // The inner edge keeps the direction of its first triangle.
        QCOMPARE(inner, (QVector<IndexEdge> { { 2, 0 } }));

        // The same triangle twice in the same direction: all three edges are boundary edges.
        QVector<IndexEdge> twice;
        geometry3D::findBoundaryEdges({ TriangleIndex(0, 1, 2), TriangleIndex(0, 1, 2) }, twice);
        QCOMPARE(sorted(twice), (QVector<IndexEdge> { { 0, 1 }, { 1, 2 }, { 2, 0 } }));

        // Outputs are appended to; an edge from a corner to itself is left out, so the collapsed
        // triangle's two remaining edges cancel as an inner edge.
        QVector<IndexEdge> appended { { 7, 8 } };
        QVector<IndexEdge> innerAppended { { 9, 9 } };
        geometry3D::findBoundaryEdges({ TriangleIndex(4, 4, 5) }, appended, &innerAppended);
        QCOMPARE(appended, (QVector<IndexEdge> { { 7, 8 } }));
        QCOMPARE(innerAppended, (QVector<IndexEdge> { { 9, 9 }, { 4, 5 } }));
    }

    void countedBoundaryEdges_data()
    {
        QTest::addColumn<QVector<TriangleIndex>>("triangles");
        QTest::addColumn<QVector<IndexEdge>>("expected");

        QTest::newRow("square: the diagonal cancels")
            << QVector<TriangleIndex> { TriangleIndex(0, 1, 2), TriangleIndex(2, 3, 0) }
            << QVector<IndexEdge> { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 } };
        QTest::newRow("closed tetrahedron: nothing pending")
            << QVector<TriangleIndex> { TriangleIndex(0, 2, 1), TriangleIndex(0, 1, 3),
                   TriangleIndex(1, 2, 3), TriangleIndex(2, 0, 3) }
            << QVector<IndexEdge> {};
        // Unlike findBoundaryEdges, an edge pending twice is listed twice.
        QTest::newRow("same triangle twice: every edge twice")
            << QVector<TriangleIndex> { TriangleIndex(0, 1, 2), TriangleIndex(0, 1, 2) }
            << QVector<IndexEdge> { { 0, 1 }, { 0, 1 }, { 1, 2 }, { 1, 2 }, { 2, 0 }, { 2, 0 } };
        // Three triangles on one edge: two of them cancel, the third stays pending.
        QTest::newRow("three on one edge") << QVector<TriangleIndex> { TriangleIndex(0, 1, 2),
            TriangleIndex(1, 0, 3), TriangleIndex(0, 1, 4) }
                                           << QVector<IndexEdge> { { 0, 1 }, { 1, 2 }, { 2, 0 },
                                                  { 0, 3 }, { 3, 1 }, { 1, 4 }, { 4, 0 } };
        // The edge from a corner to itself is skipped; the other two cancel.
        QTest::newRow("collapsed triangle")
            << QVector<TriangleIndex> { TriangleIndex(4, 4, 5) } << QVector<IndexEdge> {};
    }

    void countedBoundaryEdges()
    {
        QFETCH(QVector<TriangleIndex>, triangles);
        QFETCH(QVector<IndexEdge>, expected);
        QVector<IndexEdge> edges { { 7, 8 } };
        geometry3D::countedBoundaryEdges(triangles, edges);
        QCOMPARE(edges.first(), IndexEdge(7, 8));
        QCOMPARE(sorted(edges.mid(1)), sorted(expected));
    }

    void faceKeepsOnlyValidTriangles()
    {
        Face face;
        face.setGeometry({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) },
            { TriangleIndex(0, 0, 1), TriangleIndex(0, 1, 5), TriangleIndex(-1, 1, 2),
                TriangleIndex(2, 0, 1) });
        QCOMPARE(face.triangles, (QVector<TriangleIndex> { TriangleIndex(2, 0, 1) }));
    }

    void faceBoundaryEdges()
    {
        Face single;
        single.setGeometry(
            { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { TriangleIndex(0, 1, 2) });
        single.computeBoundaryEdges();
        QCOMPARE(sorted(single.edges), (QVector<IndexEdge> { { 0, 1 }, { 1, 2 }, { 2, 0 } }));

        Face square;
        square.setGeometry(unitSquare, { TriangleIndex(0, 1, 2), TriangleIndex(2, 3, 0) });
        square.computeBoundaryEdges();
        QCOMPARE(
            sorted(square.edges), (QVector<IndexEdge> { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 } }));
        QCOMPARE(square.boundaryLength(), 4.0);
        QCOMPARE(square.area(), 1.0);
        QCOMPARE(square.closedLength(), 4.0);
    }

    void facePlanarityAtTheAngleLimits_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("planar");
        QTest::newRow("flat") << 0.0 << true;
        QTest::newRow("3 degrees apart") << 3.0 << true;
        QTest::newRow("5 degrees apart") << 5.0 << false;
    }
    void facePlanarityAtTheAngleLimits()
    {
        QFETCH(double, degrees);
        QFETCH(bool, planar);
        Face face = hinge(degrees);
        QCOMPARE(face.planarState(), Face::PlanarUnknown);
        QCOMPARE(face.isPlanar(), planar);
        QCOMPARE(face.planarState(), planar ? Face::Planar : Face::NotPlanar);
    }

    void trianglesFacingTheOtherWayCountAsPlanar()
    {
        Face face;
        face.setGeometry(
            { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0), Point(2, 0, 0) },
            { TriangleIndex(0, 1, 2), TriangleIndex(2, 3, 0), TriangleIndex(1, 4, 2) });
        QVERIFY(face.isPlanar());
    }

    void facePlanarityIsCachedUntilNewGeometry()
    {
        Face face = hinge(5.0);
        QVERIFY(!face.isPlanar());
        face.points[3] = Point(0.5, -1, 0);
        QVERIFY(!face.isPlanar()); // cached
        face.setGeometry(face.points, face.triangles);
        QVERIFY(face.isPlanar());
    }

    void faceWithoutTrianglesIsNotPlanar()
    {
        Face face;
        face.setGeometry(unitSquare, {});
        QVERIFY(!face.isPlanar());
        QCOMPARE(face.planarState(), Face::PlanarUnknown);
        // The outline test of the polygon value stays available.
        QVERIFY(face.isPlanar(0.02));
    }

    void degenerateTrianglesDoNotDecidePlanarity()
    {
        Face face;
        face.setGeometry({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(2, 0, 0) },
            { TriangleIndex(0, 1, 2), TriangleIndex(0, 1, 3) });
        QVERIFY(face.isPlanar());
    }

    void faceXmlRoundTrip()
    {
        Face face;
        face.setGeometry({ Point(0, 0, 0), Point(1.5, 0, 0), Point(0, 2.25, -1), Point(3, 3, 3) },
            { TriangleIndex(0, 1, 2), TriangleIndex(2, 1, 3) });
        QString text;
        QXmlStreamWriter writer(&text);
        QVERIFY(face.writeXml(writer));
        QVERIFY(text.startsWith(QLatin1String("<geo3dFace><geo3dPoint idx=\"0\"")));
        QVERIFY(text.contains(QLatin1String("<geo3dTriangle p1=\"2\" p2=\"1\" p3=\"3\"/>")));

        QXmlStreamReader reader(text);
        reader.readNext();
        Face read;
        int status = 0;
        read.readXml(status, reader);
        QCOMPARE(status, 1);
        QCOMPARE(read.points, face.points);
        QCOMPARE(read.triangles, face.triangles);
    }

    void faceXmlReadingFiltersTriangles()
    {
        QXmlStreamReader reader(QStringLiteral(
            "<geo3dFace><geo3dPoint idx=\"7\" X=\"0\" Y=\"0\" Z=\"0\"/>"
            "<geo3dPoint X=\"1\"/><other/><geo3dPoint Y=\"1\"/>"
            "<geo3dTriangle p1=\"1\" p2=\"2\"/><geo3dTriangle p1=\"0\" p2=\"1\" p3=\"9\"/>"
            "<geo3dTriangle p1=\"x\" p2=\"1\" p3=\"2\"/>"
            "<geo3dTriangle p1=\"4294967295\" p2=\"1\" p3=\"2\"/></geo3dFace>"));
        reader.readNext();
        Face face;
        int status = 0;
        face.readXml(status, reader);
        QCOMPARE(status, 1);
        QCOMPARE(face.points, (QVector<Point> { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }));
        QCOMPARE(face.triangles,
            (QVector<TriangleIndex> { TriangleIndex(1, 2, 0), TriangleIndex(0, 1, 2) }));
    }

    void faceXmlEndingEarlyLeavesTheFace()
    {
        Face face;
        face.setGeometry(unitSquare, { TriangleIndex(0, 1, 2) });
        QXmlStreamReader reader(QStringLiteral(
            "<geo3dFace><geo3dPoint X=\"5\" Y=\"5\" Z=\"5\"/><geo3dTriangle p1=\"0\""));
        reader.readNext();
        int status = 0;
        face.readXml(status, reader);
        QCOMPARE(status, -1);
        QCOMPARE(face.points, unitSquare);
        QCOMPARE(face.triangles.size(), 1);
    }
};

QTEST_APPLESS_MAIN(TestPolygonsAndFaces)
#include "tst_polygonsAndFaces.moc"
