// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/variantMap.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

using domainGeometry3D::Surface;
using geometry3D::Point;
using TriangleUv = Surface::TriangleUv;

namespace {

const QVector<Point> square { Point(0, 0, 0), Point(2, 0, 0), Point(2, 1, 0), Point(0, 1, 0) };
const TriangleUv uvA { 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f };
const TriangleUv uvB { 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f };

QVariantList doubles(std::initializer_list<double> values)
{
    QVariantList list;
    for (const double v : values)
        list << v;
    return list;
}

/// The corner coordinates of every triangle in order.
QVector<Point> cornerPoints(const Surface& surface)
{
    QVector<Point> corners;
    for (const geometry3D::TriangleIndex& t : surface.triangles()) {
        for (int k = 0; k < 3; ++k)
            corners.append(surface.points()[static_cast<std::size_t>(t[k])]);
    }
    return corners;
}

} // namespace

class TestSurfaceVariantMap : public QObject
{
    Q_OBJECT

private slots:
    void twoTrianglesWriteTheirListsAndNoUv()
    {
        Surface surface(nullptr, "s", QString());
        surface.setMesh(square, { 0, 1, 2, 0, 2, 3 }, {}, {}, {}, 1e-5);
        const QVariantMap map = surface.writeGeometry();
        const QVariantList vertices = map.value(QStringLiteral("vertexList")).toList();
        QCOMPARE(vertices.size(), 12);
        for (const QVariant& v : vertices)
            QCOMPARE(v.userType(), int(QMetaType::Double));
        QCOMPARE(vertices.at(3).toDouble(), surface.points()[1].x);
        QCOMPARE(vertices.at(11).toDouble(), surface.points()[3].z);
        const QVariantList triangles = map.value(QStringLiteral("triangleList")).toList();
        QCOMPARE(triangles.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(triangles.at(i).userType(), int(QMetaType::Int));
            QCOMPARE(triangles.at(i).toInt(), surface.triangles().at(i / 3)[i % 3]);
        }
        QVERIFY(map.contains(QStringLiteral("faceList")));
        QVERIFY(map.value(QStringLiteral("faceList")).toList().isEmpty());
        QVERIFY(!map.contains(QStringLiteral("uv")));
    }

    void boxFacesAreListsOfTriangleNumbers()
    {
        Surface box(nullptr, "box", QString());
        box.setBox(boxCorners(Point(0, 0, 0), Point(1, 2, 3)));
        const QVariantList faces = box.writeGeometry().value(QStringLiteral("faceList")).toList();
        QCOMPARE(faces.size(), 6);
        for (int f = 0; f < 6; ++f) {
            const QVariantList numbers = faces.at(f).toList();
            QCOMPARE(numbers.size(), 2);
            QCOMPARE(numbers.at(0).userType(), int(QMetaType::UInt));
            QCOMPARE(numbers.at(0).toUInt(), uint(2 * f));
            QCOMPARE(numbers.at(1).toUInt(), uint(2 * f + 1));
        }
    }

    void textureCoordinatesAreWrittenAsDoubles()
    {
        Surface surface(nullptr, "s", QString());
        surface.setMesh(square, { 0, 1, 2, 0, 2, 3 }, { uvA, uvB }, {}, {}, 1e-5);
        const QVariantList uv = surface.writeGeometry().value(QStringLiteral("uv")).toList();
        QCOMPARE(uv.size(), 12);
        QCOMPARE(uv.at(0).userType(), int(QMetaType::Double));
        QCOMPARE(uv.at(9).toDouble(), double(uvB[3]));
    }

    void mapWithoutVertexListIsRefused()
    {
        Surface surface(nullptr, "s", QString());
        surface.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        QVERIFY(!surface.readGeometry(
            { { QStringLiteral("triangleList"), QVariantList { 0, 1, 2 } } }));
        QCOMPARE(surface.triangleCount(), 12);
        QCOMPARE(surface.pointCount(), 8);
    }

    void mapWithoutTrianglesGivesAnEmptySurface()
    {
        Surface surface(nullptr, "s", QString());
        surface.setBox(boxCorners(Point(0, 0, 0), Point(1, 1, 1)));
        QVERIFY(surface.readGeometry(
            { { QStringLiteral("vertexList"), doubles({ 0, 0, 0, 1, 0, 0, 1, 1, 0 }) } }));
        QCOMPARE(surface.pointCount(), 0);
        QCOMPARE(surface.triangleCount(), 0);
        QCOMPARE(surface.faceCount(), 0);
    }

    void upperCaseUvReadsLikeLowerCase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("uv") << QStringLiteral("uv");
        QTest::newRow("UV") << QStringLiteral("UV");
    }
    void upperCaseUvReadsLikeLowerCase()
    {
        QFETCH(QString, key);
        QVariantList uv;
        for (const TriangleUv& entry : { uvA, uvB }) {
            for (const float value : entry)
                uv << double(value);
        }
        Surface surface(nullptr, "s", QString());
        QVERIFY(surface.readGeometry({
            { QStringLiteral("vertexList"), doubles({ 0, 0, 0, 2, 0, 0, 2, 1, 0, 0, 1, 0 }) },
            { QStringLiteral("triangleList"), QVariantList { 0, 1, 2, 0, 2, 3 } },
            { key, uv },
        }));
        QCOMPARE(surface.textureCoordinates(), (QVector<TriangleUv> { uvA, uvB }));
    }

    void incompleteTrailingGroupsAreIgnored()
    {
        Surface surface(nullptr, "s", QString());
        QVERIFY(surface.readGeometry({
            { QStringLiteral("vertexList"), doubles({ 0, 0, 0, 2, 0, 0, 2, 1, 0, 5 }) },
            { QStringLiteral("triangleList"), QVariantList { 0, 1, 2, 0 } },
            { QStringLiteral("uv"), doubles({ 0, 0, 1, 0, 1, 1, 7 }) },
        }));
        QCOMPARE(surface.pointCount(), 3);
        QCOMPARE(surface.triangleCount(), 1);
        QCOMPARE(surface.textureCoordinates(), (QVector<TriangleUv> { uvA }));
    }

    void triangleNamingNoVertexIsDroppedWithItsUv()
    {
        Surface surface(nullptr, "s", QString());
        QVariantList uv;
        for (const TriangleUv& entry : { uvA, uvB }) {
            for (const float value : entry)
                uv << double(value);
        }
        QVERIFY(surface.readGeometry({
            { QStringLiteral("vertexList"), doubles({ 0, 0, 0, 2, 0, 0, 2, 1, 0 }) },
            { QStringLiteral("triangleList"), QVariantList { 0, 1, 7, 0, 1, 2 } },
            { QStringLiteral("uv"), uv },
        }));
        QCOMPARE(surface.triangleCount(), 1);
        QCOMPARE(surface.textureCoordinates(), (QVector<TriangleUv> { uvB }));
    }

    void elementTypeNamesOpenings_data()
    {
        QTest::addColumn<bool>("opening");
        QTest::addColumn<QString>("type");
        QTest::newRow("surface") << false << QStringLiteral("surface");
        QTest::newRow("opening") << true << QStringLiteral("opening");
    }
    void elementTypeNamesOpenings()
    {
        QFETCH(bool, opening);
        QFETCH(QString, type);
        Surface surface(nullptr, "id-1", "Wall");
        surface.setOpening(opening);
        const QVariantMap map = surface.write();
        QCOMPARE(map.value(QStringLiteral("ElementType")).toString(), type);
        QCOMPARE(map.value(QStringLiteral("ID")).toString(), QStringLiteral("id-1"));
        QCOMPARE(map.value(QStringLiteral("Name")).toString(), QStringLiteral("Wall"));
        QVERIFY(!surface.write({ QStringLiteral("ElementType") })
                     .contains(QStringLiteral("ElementType")));
        QVERIFY(!surface.read(map));
    }

    void roundTripKeepsCornersAndTextureCoordinates_data()
    {
        QTest::addColumn<bool>("throughJson");
        QTest::newRow("map") << false;
        QTest::newRow("JSON") << true;
    }
    void roundTripKeepsCornersAndTextureCoordinates()
    {
        QFETCH(bool, throughJson);
        Surface surface(nullptr, "s", QString());
        const QVector<Point> corners = boxCorners(Point(1e6, 2e6, 100), Point(2, 3, 4));
        QVector<TriangleUv> uv;
        for (int t = 0; t < 12; ++t)
            uv.append(t % 2 ? uvA : uvB);
        surface.setMesh(corners, boxIndices(), uv, {}, {}, 1e-5);
        surface.buildFaces(15.0, 0.1);
        QVariantMap map = surface.writeGeometry();
        if (throughJson)
            map = basic::jsonToVariantMap(basic::variantMapToJson(map));

        Surface read(nullptr, "r", QString());
        QVERIFY(read.readGeometry(map));
        QCOMPARE(cornerPoints(read), cornerPoints(surface));
        QCOMPARE(read.textureCoordinates(), surface.textureCoordinates());
        // Faces are not part of what is read.
        QCOMPARE(read.faceCount(), 0);
        QCOMPARE(read.looseTriangles().size(), 12);
    }
};

QTEST_GUILESS_MAIN(TestSurfaceVariantMap)
#include "tst_surfaceVariantMap.moc"
