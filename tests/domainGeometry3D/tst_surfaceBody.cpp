// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/surfaceBody.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "RenderScope.h"
#include "bodyTestSupport.h"
#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <functional>

using domainGeometry3D::Surface;
using geometry3D::Point;
using geometry3D::TriangleIndex;
using TriangleUv = Surface::TriangleUv;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

using BodyWriter = std::function<void(QDataStream&)>;

const QVector<Point> square { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0) };
const TriangleUv uvA { 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f };
const TriangleUv uvB { 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f };

QByteArray written(const Surface& surface, const Point& offset = Point())
{
    return bodyBytes(
        [&](QDataStream& stream) { QVERIFY(writeSurfaceBinary(surface, stream, offset)); });
}

bool readInto(Surface& surface, const QByteArray& bytes)
{
    return readBody(bytes, [&](QDataStream& stream) { return readSurfaceBinary(surface, stream); });
}

void writePoints(QDataStream& stream, const QVector<Point>& points)
{
    stream << qint32(points.size());
    for (const Point& p : points)
        stream << p.x << p.y << p.z;
}

void writeUv(QDataStream& stream, qint32 ordinal, const TriangleUv& uv)
{
    stream << ordinal;
    for (const float value : uv)
        stream << double(value);
}

/// A body over the square: the given loose triangles section (after its marker), then empty
/// faces, polygons and edges and no boxes.
QByteArray squareBody(const BodyWriter& looseSection)
{
    return bodyBytes([&](QDataStream& s) {
        s << qint32(501);
        writePoints(s, square);
        s << qint32(502);
        looseSection(s);
        s << qint32(503) << qint32(0) << qint32(504) << qint32(0) << qint32(505) << qint32(0)
          << false << false;
    });
}

/// A surface with loose triangles, faces, a polygon, edges, texture coordinates and both
/// oriented boxes: every section of the body carries something.
void buildFullSurface(Surface& surface)
{
    const QVector<Point> corners = boxCorners(Point(0, 0, 0), Point(2, 3, 4));
    QVector<int> indices = boxIndices();
    QVector<TriangleUv> uv;
    QVector<int> polygonNumbers;
    for (int t = 0; t < indices.size() / 3; ++t) {
        uv.append(t % 2 == 0 ? uvA : uvB);
        // The bottom's two triangles make a polygon.
        polygonNumbers.append(t < 2 ? 0 : -1);
    }
    surface.setMesh(corners, indices, uv, polygonNumbers, { { 0, 1, 2, 3 } }, 1e-5);
    // Two faces; the other six triangles stay loose.
    surface.addFace({ 4, 5 });
    surface.addFace({ 2, 3, 6, 7 });
    surface.computeEdges();
    surface.setOBB(makeOBB(Point(0, 0, 0), Point(2, 0, 0), Point(0, 3, 0), Point(0, 0, 4)));
    geometry2D::OBB plan;
    plan.setCorner(0, 0);
    plan.setAxis(0, 2, 0);
    plan.setAxis(1, 0, 3);
    plan.height = 4;
    surface.setOBB2D(plan);
}

} // namespace

class TestSurfaceBody : public QObject
{
    Q_OBJECT

private slots:
    void twoLooseTrianglesGiveTheLayoutOf166Bytes()
    {
        Surface surface(nullptr, "s", QString());
        surface.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        const QByteArray expected = bodyBytes([&](QDataStream& s) {
            s << qint32(501);
            writePoints(s, QVector<Point>(surface.points().cbegin(), surface.points().cend()));
            s << qint32(502) << qint32(2);
            for (const TriangleIndex& t : surface.triangles())
                s << qint32(t[0]) << qint32(t[1]) << qint32(t[2]);
            s << qint32(0) << qint32(503) << qint32(0) << qint32(504) << qint32(0) << qint32(505)
              << qint32(0) << quint8(0) << quint8(0);
        });
        QCOMPARE(expected.size(), 166);
        QCOMPARE(written(surface), expected);
    }

    void textureCoordinatesAreEntriesOfSixDoubles()
    {
        Surface surface(nullptr, "s", QString());
        surface.setMesh(square, { 0, 1, 2, 0, 2, 3 }, { uvA, uvB }, {}, {}, 1e-5);
        const QByteArray expected = bodyBytes([&](QDataStream& s) {
            s << qint32(501);
            writePoints(s, QVector<Point>(surface.points().cbegin(), surface.points().cend()));
            s << qint32(502) << qint32(2);
            for (const TriangleIndex& t : surface.triangles())
                s << qint32(t[0]) << qint32(t[1]) << qint32(t[2]);
            s << qint32(2);
            writeUv(s, 0, uvA);
            writeUv(s, 1, uvB);
            s << qint32(503) << qint32(0) << qint32(504) << qint32(0) << qint32(505) << qint32(0)
              << quint8(0) << quint8(0);
        });
        QCOMPARE(expected.size(), 166 + 2 * (4 + 6 * 8));
        QCOMPARE(written(surface), expected);

        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, expected));
        QCOMPARE(read.textureCoordinates(), (QVector<TriangleUv> { uvA, uvB }));
    }

    void boxIsStoredFaceByFaceAndReadBackSo()
    {
        RenderScope scope;
        Surface box(nullptr, "box", QString());
        box.setBox(boxCorners(Point(0, 0, 0), Point(2, 3, 4)));
        box.computeEdges();
        const QByteArray bytes = written(box);

        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        qint32 value = 0;
        in >> value;
        QCOMPARE(value, 501);
        in >> value;
        QCOMPARE(value, 8);
        in.skipRawData(8 * 24);
        qint32 marker = 0;
        qint32 loose = -1;
        qint32 looseUv = -1;
        qint32 faces = -1;
        in >> marker >> loose >> looseUv >> value >> faces;
        QCOMPARE(marker, 502);
        QCOMPARE(loose, 0);
        QCOMPARE(looseUv, 0);
        QCOMPARE(value, 503);
        QCOMPARE(faces, 6);
        for (int f = 0; f < 6; ++f) {
            qint32 count = 0;
            in >> count;
            QCOMPARE(count, 2);
            in.skipRawData(6 * 4);
            in >> count;
            QCOMPARE(count, 0);
        }
        qint32 polygons = -1;
        qint32 edges = -1;
        in >> marker >> polygons;
        QCOMPARE(marker, 504);
        QCOMPARE(polygons, 0);
        in >> marker >> edges;
        QCOMPARE(marker, 505);
        QCOMPARE(edges, 12);

        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, bytes));
        QCOMPARE(read.points(), box.points());
        QCOMPARE(read.triangles(), box.triangles());
        QCOMPARE(read.faceCount(), 6);
        QVERIFY(read.looseTriangles().isEmpty());
        for (int f = 0; f < 6; ++f) {
            QCOMPARE(read.faceRecord(f)->triangles, (QVector<int> { 2 * f, 2 * f + 1 }));
            QCOMPARE(read.faceRecord(f)->planarity, int(Surface::PlanarityUnknown));
            QCOMPARE(read.triangleOwners().at(2 * f), qint32(Surface::FaceOwnerBit | f));
        }
        QCOMPARE(read.edges(), box.edges());
        // A read surface is complete: all four chunks are there.
        QVERIFY(read.faceChunk() != 0);
        QVERIFY(read.edgeChunk() != 0);
        QVERIFY(read.wireframeChunk() != 0);
        QVERIFY(read.normalChunk() != 0);
        QCOMPARE(read.triangleNormals(), box.triangleNormals());
    }

    void polygonComesBackWithItsOwnersAndNoOutline()
    {
        Surface surface(nullptr, "s", QString());
        surface.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, { 0, 0 }, { { 0, 1, 2, 3 } }, 1e-5);
        QCOMPARE(surface.polygon(0)->outline.size(), 4);

        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, written(surface)));
        QCOMPARE(read.polygonCount(), 1);
        QCOMPARE(read.polygon(0)->triangles, (QVector<int> { 0, 1 }));
        QVERIFY(read.polygon(0)->outline.isEmpty());
        const qint32 owner = qint32(Surface::PolygonOwnerBit | 0u);
        QCOMPARE(read.triangleOwners(), (QVector<qint32> { owner, owner }));
        QVERIFY(read.looseTriangles().isEmpty());
    }

    void polygonOutlineOfABodyIsRead()
    {
        const QByteArray body = bodyBytes([](QDataStream& s) {
            s << qint32(501);
            writePoints(s, square);
            s << qint32(502) << qint32(0) << qint32(0) << qint32(503) << qint32(0);
            s << qint32(504) << qint32(1) << qint32(4) << qint32(3) << qint32(2) << qint32(1)
              << qint32(0) << qint32(1) << qint32(0) << qint32(1) << qint32(2) << qint32(0);
            s << qint32(505) << qint32(0) << false << false;
        });
        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, body));
        QCOMPARE(read.polygon(0)->outline, (QVector<int> { 3, 2, 1, 0 }));
        QCOMPARE(read.polygon(0)->triangles, (QVector<int> { 0 }));
    }

    void wrongFirstMarkerLeavesTheSurfaceUnchanged()
    {
        Surface surface(nullptr, "s", QString());
        surface.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        const std::vector<Point> points = surface.points();
        QByteArray body = written(surface);
        // The first int32 is big-endian: its last byte turns 501 into 500.
        body[3] = char(body.at(3) - 1);
        QVERIFY(!readInto(surface, body));
        QCOMPARE(surface.points(), points);
        QCOMPARE(surface.triangleCount(), 12);
        QCOMPARE(surface.faceCount(), 6);
    }

    void invalidLooseTriangleIsSkippedWithItsTextureCoordinates_data()
    {
        QTest::addColumn<QVector<int>>("corners");
        QTest::newRow("repeated corner") << QVector<int> { 0, 0, 1 };
        QTest::newRow("vertex beyond the list") << QVector<int> { 0, 1, 9 };
        QTest::newRow("negative vertex") << QVector<int> { -1, 1, 2 };
    }
    void invalidLooseTriangleIsSkippedWithItsTextureCoordinates()
    {
        QFETCH(QVector<int>, corners);
        const TriangleUv skipped { 9, 9, 9, 9, 9, 9 };
        const QByteArray body = squareBody([&](QDataStream& s) {
            s << qint32(3) << qint32(0) << qint32(1) << qint32(2);
            s << qint32(corners[0]) << qint32(corners[1]) << qint32(corners[2]);
            s << qint32(0) << qint32(2) << qint32(3);
            s << qint32(3);
            writeUv(s, 0, uvA);
            writeUv(s, 1, skipped);
            writeUv(s, 2, uvB);
        });
        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, body));
        QCOMPARE(read.triangles(),
            (QVector<TriangleIndex> { TriangleIndex(0, 1, 2), TriangleIndex(0, 2, 3) }));
        QCOMPARE(read.textureCoordinates(), (QVector<TriangleUv> { uvA, uvB }));
        QCOMPARE(read.looseTriangles(), (QVector<int> { 0, 1 }));
    }

    void textureCoordinatesFollowTheirOrdinals()
    {
        const QByteArray body = squareBody([](QDataStream& s) {
            s << qint32(2) << qint32(0) << qint32(1) << qint32(2) << qint32(0) << qint32(2)
              << qint32(3);
            s << qint32(2);
            writeUv(s, 1, uvB);
            writeUv(s, 0, uvA);
        });
        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, body));
        QCOMPARE(read.textureCoordinates(), (QVector<TriangleUv> { uvA, uvB }));
    }

    void textureCoordinatesThatDoNotMatchTheTrianglesAreDropped_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("fewer entries than triangles") << 1;
        QTest::newRow("more entries than triangles") << 3;
    }
    void textureCoordinatesThatDoNotMatchTheTrianglesAreDropped()
    {
        QFETCH(int, entries);
        const QByteArray body = squareBody([&](QDataStream& s) {
            s << qint32(2) << qint32(0) << qint32(1) << qint32(2) << qint32(0) << qint32(2)
              << qint32(3);
            s << qint32(entries);
            for (int i = 0; i < entries; ++i)
                writeUv(s, i, uvA);
        });
        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, body));
        QCOMPARE(read.triangleCount(), 2);
        QVERIFY(!read.hasTextureCoordinates());
    }

    void textureCoordinatesOfSomeSectionsOnlyAreDropped()
    {
        // Loose triangles with texture coordinates, a face without: no triangle keeps any.
        const QByteArray body = bodyBytes([](QDataStream& s) {
            s << qint32(501);
            writePoints(s, square);
            s << qint32(502) << qint32(1) << qint32(0) << qint32(1) << qint32(2) << qint32(1);
            writeUv(s, 0, uvA);
            s << qint32(503) << qint32(1) << qint32(1) << qint32(0) << qint32(2) << qint32(3)
              << qint32(0);
            s << qint32(504) << qint32(0) << qint32(505) << qint32(0) << false << false;
        });
        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, body));
        QCOMPARE(read.triangleCount(), 2);
        QCOMPARE(read.faceCount(), 1);
        QVERIFY(!read.hasTextureCoordinates());
    }

    void edgesThatNameNoVertexAreSkipped()
    {
        const QByteArray body = bodyBytes([](QDataStream& s) {
            s << qint32(501);
            writePoints(s, square);
            s << qint32(502) << qint32(0) << qint32(0) << qint32(503) << qint32(0) << qint32(504)
              << qint32(0);
            s << qint32(505) << qint32(3) << qint32(0) << qint32(1) << qint32(1) << qint32(4)
              << qint32(-1) << qint32(3) << false << false;
        });
        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, body));
        QCOMPARE(read.edges(), (QVector<Surface::Edge> { Surface::Edge(0, 1) }));
    }

    void offsetMovesVerticesAndBoxCorners()
    {
        Surface surface(nullptr, "s", QString());
        surface.setMesh(
            { Point(1, 2, 3), Point(2, 2, 3), Point(1, 3, 3) }, { 0, 1, 2 }, {}, {}, {}, 1e-5);
        QCOMPARE(surface.points().front(), Point(1, 2, 3));
        surface.setOBB(makeOBB(Point(1, 2, 3), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)));
        geometry2D::OBB plan;
        plan.setCorner(1, 2);
        plan.setAxis(0, 1, 0);
        plan.setAxis(1, 0, 1);
        surface.setOBB2D(plan);
        const QByteArray bytes = written(surface, Point(100, 200, 0));

        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        qint32 marker = 0;
        qint32 count = 0;
        Point first;
        in >> marker >> count >> first;
        QCOMPARE(first, Point(101, 202, 3));

        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, bytes));
        QCOMPARE(read.points().front(), Point(101, 202, 3));
        QVERIFY(read.hasOBB());
        QCOMPARE(read.obb().corner(), Point(101, 202, 3));
        QCOMPARE(read.obb().axis(1), Point(0, 1, 0));
        QVERIFY(read.hasOBB2D());
        QCOMPARE(read.obb2D().corner.x, 101.0);
        QCOMPARE(read.obb2D().corner.y, 202.0);
    }

    void everySectionRoundTrips()
    {
        RenderScope scope;
        Surface surface(nullptr, "s", QString());
        buildFullSurface(surface);
        QVERIFY(surface.faceCount() > 0);
        QCOMPARE(surface.polygonCount(), 1);
        QVERIFY(surface.edgeCount() > 0);

        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, written(surface)));
        QCOMPARE(read.points(), surface.points());
        QCOMPARE(read.faceCount(), surface.faceCount());
        QCOMPARE(read.polygonCount(), 1);
        QCOMPARE(read.triangleCount(), surface.triangleCount());
        QCOMPARE(read.edges(), surface.edges());
        QCOMPARE(read.obb().corner(), surface.obb().corner());
        QCOMPARE(read.obb().axis(2), surface.obb().axis(2));
        QCOMPARE(read.obb2D().axis(1).y, 3.0);
        QCOMPARE(read.obb2D().height, 4.0);
        // Triangles come back grouped: loose ones first, then face by face, then the polygon's;
        // each keeps its corners and texture coordinates.
        QVector<int> order = surface.looseTriangles();
        for (int f = 0; f < surface.faceCount(); ++f)
            order += surface.faceRecord(f)->triangles;
        order += surface.polygon(0)->triangles;
        QCOMPARE(order.size(), surface.triangleCount());
        for (int t = 0; t < order.size(); ++t) {
            QCOMPARE(read.triangles().at(t), surface.triangles().at(order.at(t)));
            QCOMPARE(read.textureCoordinates().at(t), surface.textureCoordinates().at(order.at(t)));
        }
        int number = surface.looseTriangles().size();
        for (int f = 0; f < read.faceCount(); ++f) {
            QCOMPARE(read.faceRecord(f)->triangles.size(), surface.faceRecord(f)->triangles.size());
            QCOMPARE(read.faceRecord(f)->triangles.first(), number);
            number += read.faceRecord(f)->triangles.size();
        }
        QCOMPARE(read.polygon(0)->triangles.first(), number);
    }

    void readerRejectsWhatWouldReachOutsideItsLists_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("texture ordinal beyond its section") << squareBody([](QDataStream& s) {
            s << qint32(1) << qint32(0) << qint32(1) << qint32(2) << qint32(1);
            writeUv(s, 1, uvA);
        });
        QTest::newRow("negative texture ordinal") << squareBody([](QDataStream& s) {
            s << qint32(1) << qint32(0) << qint32(1) << qint32(2) << qint32(1);
            writeUv(s, -1, uvA);
        });
        QTest::newRow("negative triangle count")
            << squareBody([](QDataStream& s) { s << qint32(-1) << qint32(0); });
        QTest::newRow("outline index beyond the vertices") << bodyBytes([](QDataStream& s) {
            s << qint32(501);
            writePoints(s, square);
            s << qint32(502) << qint32(0) << qint32(0) << qint32(503) << qint32(0);
            s << qint32(504) << qint32(1) << qint32(2) << qint32(0) << qint32(4) << qint32(0)
              << qint32(0);
            s << qint32(505) << qint32(0) << false << false;
        });
        QTest::newRow("negative outline index") << bodyBytes([](QDataStream& s) {
            s << qint32(501);
            writePoints(s, square);
            s << qint32(502) << qint32(0) << qint32(0) << qint32(503) << qint32(0);
            s << qint32(504) << qint32(1) << qint32(1) << qint32(-1) << qint32(0) << qint32(0);
            s << qint32(505) << qint32(0) << false << false;
        });
        QTest::newRow("wrong face marker") << bodyBytes([](QDataStream& s) {
            s << qint32(501);
            writePoints(s, square);
            s << qint32(502) << qint32(0) << qint32(0) << qint32(504) << qint32(0);
        });
    }
    void readerRejectsWhatWouldReachOutsideItsLists()
    {
        QFETCH(QByteArray, body);
        RenderScope scope;
        Surface read(nullptr, "r", QString());
        QVERIFY(!readInto(read, body));
        // What was read stays whole: loose list and texture coordinates match the triangles.
        QCOMPARE(
            read.looseTriangles().size() + read.faceTriangleCount() + read.polygonTriangleCount(),
            read.triangleCount());
        QVERIFY(!read.hasTextureCoordinates()
            || read.textureCoordinates().size() == read.triangleCount());
    }

    void sectionsReadBeforeAFailureStay()
    {
        RenderScope scope;
        Surface surface(nullptr, "s", QString());
        buildFullSurface(surface);
        QByteArray bytes = written(surface);
        // Cut the body inside its boxes: everything before them stays.
        bytes.chop(10);
        Surface read(nullptr, "r", QString());
        QVERIFY(!readInto(read, bytes));
        QCOMPARE(read.triangleCount(), surface.triangleCount());
        QCOMPARE(read.faceCount(), surface.faceCount());
        QCOMPARE(read.edges(), surface.edges());
        QCOMPARE(read.textureCoordinates().size(), read.triangleCount());
        QVERIFY(read.faceChunk() != 0);
        QVERIFY(read.edgeChunk() != 0);
    }

    void everyTruncationFails()
    {
        RenderScope scope;
        Surface surface(nullptr, "s", QString());
        buildFullSurface(surface);
        const QByteArray bytes = written(surface);
        for (int n = 0; n < bytes.size(); ++n) {
            Surface read(nullptr, "r", QString());
            if (readInto(read, bytes.left(n)))
                QFAIL(qPrintable(QStringLiteral("a body cut to %1 bytes was read").arg(n)));
        }
        Surface read(nullptr, "r", QString());
        QVERIFY(readInto(read, bytes));
    }

    void hugeCountsFailWithoutAllocating_data()
    {
        QTest::addColumn<QByteArray>("body");
        const qint32 huge = std::numeric_limits<qint32>::max();
        const qint32 large = 50'000'000;
        QTest::newRow("vertices") << bodyBytes([&](QDataStream& s) { s << qint32(501) << huge; });
        QTest::newRow("vertices, large")
            << bodyBytes([&](QDataStream& s) { s << qint32(501) << large; });
        QTest::newRow("loose triangles")
            << squareBody([&](QDataStream& s) { s << huge << qint32(0); });
        QTest::newRow("texture coordinates")
            << squareBody([&](QDataStream& s) { s << qint32(0) << large; });
        auto afterLoose = [](const BodyWriter& rest) {
            return bodyBytes([&](QDataStream& s) {
                s << qint32(501);
                writePoints(s, square);
                s << qint32(502) << qint32(0) << qint32(0);
                rest(s);
            });
        };
        QTest::newRow("faces") << afterLoose(
            [&](QDataStream& s) { s << qint32(503) << huge << qint32(0); });
        QTest::newRow("face triangles") << afterLoose(
            [&](QDataStream& s) { s << qint32(503) << qint32(1) << huge << qint32(0); });
        QTest::newRow("polygons") << afterLoose([&](QDataStream& s) {
            s << qint32(503) << qint32(0) << qint32(504) << huge << qint32(0);
        });
        QTest::newRow("outline") << afterLoose([&](QDataStream& s) {
            s << qint32(503) << qint32(0) << qint32(504) << qint32(1) << large << qint32(0);
        });
        QTest::newRow("edges") << afterLoose([&](QDataStream& s) {
            s << qint32(503) << qint32(0) << qint32(504) << qint32(0) << qint32(505) << large;
        });
    }
    void hugeCountsFailWithoutAllocating()
    {
        QFETCH(QByteArray, body);
        Surface read(nullptr, "r", QString());
        bool answer = true;
        QVERIFY2(readsWithinMemory([&] { return readInto(read, body); }, answer),
            "the reader allocated for a count the stream cannot hold");
        QVERIFY(!answer);
    }
};

QTEST_GUILESS_MAIN(TestSurfaceBody)
#include "tst_surfaceBody.moc"
