// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/textKeys.h"
#include "geometry/geometry3D/STR.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>

using domainGeometry3D::ObjectText;
using domainGeometry3D::RenderTagMain;
using domainGeometry3D::TextItem;
using geometry3D::Point;
using geometry3D::STR;

Q_DECLARE_METATYPE(QVector<Point>)

namespace {

const double quarter = M_PI / 2.0;

/// An item with the text, size and angle about z at the vertex.
TextItem item(const QString& text, double size, int vertex, double angleZ = 0.0)
{
    TextItem result;
    result.setText(text);
    result.setSize(size);
    result.setVertexIndex(vertex);
    result.setRotation(angleZ);
    return result;
}

/// Rows of the placement, for comparing with QCOMPARE.
QVector<Point> placementRows(const TextItem& item)
{
    QVector<Point> rows;
    for (int i = 0; i < 3; ++i) {
        rows.append(Point(item.placement()(i, 0), item.placement()(i, 1), item.placement()(i, 2)));
    }
    return rows;
}

void compareRows(const QVector<Point>& actual, const QVector<Point>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        COMPARE_POINTS(actual.at(i), expected.at(i));
}

/// The glyph vertices of the item's chunk, in drawing order.
std::vector<Point> drawnVertices(const RenderScope& scope, const ObjectText& text, int i)
{
    for (const Chunk& chunk : chunksWithTag(scope.store, text.renderEntry(), RenderTagMain)) {
        if (chunk.number == text.textItem(i).renderChunk())
            return chunk.vertices;
    }
    return {};
}

/// Identity, then the rotation (row-vector form) about x by ax, then about z by az.
STR tiltThenTurn(double ax, double az)
{
    const STR x = rotation(0, ax, Point());
    const STR z = rotation(2, az, Point());
    STR t;
    t.reset();
    t.rotation = x.rotation * z.rotation;
    return t;
}

} // namespace

/// Texts in space: their placement, boxes, transformations, variant-map form and render chunks.
class TestObjectText : public QObject
{
    Q_OBJECT

private slots:
    void quarterTurnAboutZ();
    void tinyAngleIsStoredButLeavesThePlacement();
    void quarterTurns_data();
    void quarterTurns();
    void settersAccumulateThePlacement();
    void boxOfTextRectangle_data();
    void boxOfTextRectangle();
    void scaleMultipliesSizeByLargerPlanFactor();
    void closePositionsShareOneVertexThatMovesOnce();
    void transformMovesTheBox();
    void transformTurnsTextsWithTheirVertices_data();
    void transformTurnsTextsWithTheirVertices();
    void transformedPlacementAfterTurnAndTilt();
    void variantMapRoundTrip();
    void itemWithUnknownVertexIsSkipped();
    void readWithoutVertexListChangesNothing();
    void itemsWithoutVertexAreRefused();
    void chunksCarryTheLineColour();
    void itemCopiedFromAnotherElementLeavesItsChunkAlone();
    void outsideLatin1BecomesQuestionMarks();
};

void TestObjectText::quarterTurnAboutZ()
{
    TextItem text;
    text.setRotation(quarter);
    QCOMPARE(text.rotationZ(), quarter);
    compareRows(placementRows(text), { Point(0, 1, 0), Point(-1, 0, 0), Point(0, 0, 1) });
}

void TestObjectText::tinyAngleIsStoredButLeavesThePlacement()
{
    TextItem text;
    text.setRotation(1e-7);
    QCOMPARE(text.rotationZ(), 1e-7);
    QVERIFY(text.placement().isIdentity(0.0));
}

void TestObjectText::quarterTurns_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QVector<Point>>("rows");
    QTest::newRow("about x") << 0
                             << QVector<Point> { Point(1, 0, 0), Point(0, 0, 1), Point(0, -1, 0) };
    QTest::newRow("about y") << 1
                             << QVector<Point> { Point(0, 0, -1), Point(0, 1, 0), Point(1, 0, 0) };
    QTest::newRow("about z") << 2
                             << QVector<Point> { Point(0, 1, 0), Point(-1, 0, 0), Point(0, 0, 1) };
}

void TestObjectText::quarterTurns()
{
    QFETCH(int, axis);
    QFETCH(QVector<Point>, rows);
    TextItem text;
    if (axis == 0)
        text.setRotationX(quarter);
    else if (axis == 1)
        text.setRotationY(quarter);
    else
        text.setRotation(quarter);
    compareRows(placementRows(text), rows);
    // The row-vector form turns the text direction x the right way round the axis.
    QCOMPARE(text.rotationX(), axis == 0 ? quarter : 0.0);
    QCOMPARE(text.rotationY(), axis == 1 ? quarter : 0.0);
    QCOMPARE(text.rotationZ(), axis == 2 ? quarter : 0.0);
}

void TestObjectText::settersAccumulateThePlacement()
{
    TextItem text;
    text.setRotation(quarter);
    text.setRotation(quarter);
    // Two quarter turns make a half turn, while only the last angle is kept.
    QCOMPARE(text.rotationZ(), quarter);
    compareRows(placementRows(text), { Point(-1, 0, 0), Point(0, -1, 0), Point(0, 0, 1) });
}

void TestObjectText::boxOfTextRectangle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<Point>("minimum");
    QTest::addColumn<Point>("maximum");
    QTest::newRow("along x") << 0.0 << Point(10, 0, 5) << Point(16, 2, 5);
    QTest::newRow("turned a quarter") << quarter << Point(8, 0, 5) << Point(10, 6, 5);
}

void TestObjectText::boxOfTextRectangle()
{
    QFETCH(double, angle);
    QFETCH(Point, minimum);
    QFETCH(Point, maximum);
    RenderScope scope;
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(10, 0, 5) });
    QCOMPARE(text.addTextItem(item("abc", 2.0, 0, angle)), 0);
    text.computeBoundingBox();
    const geometry3D::BoundingBox& box = *text.boundingBoxPtr();
    COMPARE_POINTS(Point(box.minX, box.minY, box.minZ), minimum);
    COMPARE_POINTS(Point(box.maxX, box.maxY, box.maxZ), maximum);
}

void TestObjectText::scaleMultipliesSizeByLargerPlanFactor()
{
    RenderScope scope;
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(1, 1, 1), Point(2, 2, 2) });
    text.addTextItem(item("a", 1.5, 0));
    text.addTextItem(item("b", 2.0, 1));
    STR t;
    t.reset();
    t.scale = Point(2, 3, 1);
    text.transform(t);
    QCOMPARE(text.textItem(0).size(), 4.5);
    QCOMPARE(text.textItem(1).size(), 6.0);
    COMPARE_POINTS(text.itemPosition(text.textItem(1)), Point(4, 6, 2));
}

void TestObjectText::closePositionsShareOneVertexThatMovesOnce()
{
    RenderScope scope;
    ObjectText text(nullptr, "t", "t");
    const QVariantMap item1 { { "c", "a" }, { "h", 1.0 }, { "vIndex", 0 } };
    const QVariantMap item2 { { "c", "b" }, { "h", 1.0 }, { "vIndex", 1 } };
    QVERIFY(
        text.readGeometry({ { "vertexList", QVariantList { 5.25, 1.0, 2.0, 5.25, 1.0, 2.000004 } },
            { "text", QVariantList { item1, item2 } } }));
    QCOMPARE(text.pointCount(), 1);
    QCOMPARE(text.itemCount(), 2);
    QCOMPARE(text.textItem(0).vertexIndex(), text.textItem(1).vertexIndex());
    const Point before = text.points().front();
    text.transform(rotation(2, 0.0, Point(1, 0, 0)));
    QCOMPARE(text.points().front().x, before.x + 1.0);
    QCOMPARE(text.points().front().y, before.y);
    QCOMPARE(text.points().front().z, before.z);
}

void TestObjectText::transformMovesTheBox()
{
    RenderScope scope;
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(10, 0, 5) });
    text.addTextItem(item("abc", 2.0, 0));
    text.computeBoundingBox();
    text.transform(rotation(2, 0.0, Point(5, 1, 0)));
    const geometry3D::BoundingBox& box = *text.boundingBoxPtr();
    COMPARE_POINTS(Point(box.minX, box.minY, box.minZ), Point(15, 1, 5));
    COMPARE_POINTS(Point(box.maxX, box.maxY, box.maxZ), Point(21, 3, 5));
}

void TestObjectText::transformTurnsTextsWithTheirVertices_data()
{
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("ay");
    QTest::addColumn<double>("az");
    QTest::addColumn<STR>("transformation");
    const Point shift(3, -2, 7);
    QTest::newRow("turned about z, tilted about x")
        << 0.0 << 0.0 << quarter << rotation(0, quarter, shift);
    QTest::newRow("turned about z, turned about z") << 0.0 << 0.0 << 0.4 << rotation(2, 1.1, shift);
    QTest::newRow("tilted about x, turned about y")
        << 0.7 << 0.0 << 0.0 << rotation(1, -0.6, shift);
    QTest::newRow("all angles, tilted and turned") << 0.3 << -0.2 << 0.5 << tiltThenTurn(0.8, -1.3);
    QTest::newRow("quarter turn about y, tilted about x")
        << 0.0 << quarter << 0.0 << rotation(0, 0.4, shift);
}

void TestObjectText::transformTurnsTextsWithTheirVertices()
{
    QFETCH(double, ax);
    QFETCH(double, ay);
    QFETCH(double, az);
    QFETCH(STR, transformation);
    RenderScope scope;
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(10, 1, 5) });
    TextItem turned = item("LT", 2.0, 0);
    turned.setRotationX(ax);
    turned.setRotationY(ay);
    turned.setRotation(az);
    text.addTextItem(turned);
    const std::vector<Point> before = drawnVertices(scope, text, 0);
    QVERIFY(!before.empty());

    text.transform(transformation);

    // A turn keeps sizes, so the text must be drawn exactly where the transformation moves the
    // strokes it was drawn with.
    const std::vector<Point> after = drawnVertices(scope, text, 0);
    QCOMPARE(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        Point expected = before[i];
        transformation.apply(expected);
        if (!nearlyEqual(after[i], expected, 1e-4))
            QCOMPARE(after[i], expected);
    }
}

void TestObjectText::transformedPlacementAfterTurnAndTilt()
{
    RenderScope scope;
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(0, 0, 0) });
    text.addTextItem(item("a", 1.0, 0, quarter));
    text.transform(rotation(0, quarter, Point()));
    // The text direction (1, 0, 0) first turned to +y, then tilted up to +z; its up direction
    // stays -x.
    compareRows(
        placementRows(text.textItem(0)), { Point(0, 0, 1), Point(-1, 0, 0), Point(0, -1, 0) });
    // The angles say the same: Rz · Ry · Rx turns x to +z and y to -x.
    const TextItem& moved = text.textItem(0);
    const double cx = std::cos(moved.rotationX()), sx = std::sin(moved.rotationX());
    const double cy = std::cos(moved.rotationY()), sy = std::sin(moved.rotationY());
    const double cz = std::cos(moved.rotationZ()), sz = std::sin(moved.rotationZ());
    COMPARE_POINTS(Point(cz * cy, sz * cy, -sy), Point(0, 0, 1));
    COMPARE_POINTS(Point(cz * sy * sx - sz * cx, sz * sy * sx + cz * cx, cy * sx), Point(-1, 0, 0));
}

void TestObjectText::variantMapRoundTrip()
{
    RenderScope scope;
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(1.5, 2, 3), Point(-4, 5.25, 6) });
    TextItem first = item("North", 0.75, 0, 0.5);
    first.setRotationX(0.1);
    text.addTextItem(first);
    TextItem second = item("Süd", 1.25, 1, -1.0);
    second.setRotationY(0.2);
    text.addTextItem(second);

    const QVariantMap map = text.writeGeometry();
    QCOMPARE(map.value("vertexList").toList().size(), 6);
    const QVariantList items = map.value("text").toList();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).toMap().value("vIndex").toInt(), 0);
    QCOMPARE(items.at(1).toMap().value("vIndex").toInt(), 1);

    ObjectText read(nullptr, "r", "r");
    QVERIFY(read.readGeometry(map));
    QCOMPARE(read.itemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const TextItem& original = text.textItem(i);
        const TextItem& copy = read.textItem(i);
        QCOMPARE(copy.text(), original.text());
        QCOMPARE(copy.size(), original.size());
        QCOMPARE(copy.rotationX(), original.rotationX());
        QCOMPARE(copy.rotationY(), original.rotationY());
        QCOMPARE(copy.rotationZ(), original.rotationZ());
        QCOMPARE(read.itemPosition(copy), text.itemPosition(original));
        QVERIFY(copy.renderChunk() != 0);
    }
}

void TestObjectText::itemWithUnknownVertexIsSkipped()
{
    ObjectText text(nullptr, "t", "t");
    const QVariantMap good { { "c", "a" }, { "h", 2.0 }, { "vIndex", 1 } };
    const QVariantMap bad { { "c", "b" }, { "h", 2.0 }, { "vIndex", 5 } };
    QVERIFY(text.readGeometry({ { "vertexList", QVariantList { 0, 0, 0, 10, 0, 0 } },
        { "text", QVariantList { bad, good } } }));
    QCOMPARE(text.itemCount(), 1);
    QCOMPARE(text.textItem(0).text(), QStringLiteral("a"));
    COMPARE_POINTS(text.itemPosition(text.textItem(0)), Point(10, 0, 0));
}

void TestObjectText::readWithoutVertexListChangesNothing()
{
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(1, 2, 3) });
    text.addTextItem(item("kept", 1.0, 0));
    QVERIFY(!text.readGeometry({ { "text", QVariantList {} } }));
    QCOMPARE(text.itemCount(), 1);
    QCOMPARE(text.pointCount(), 1);
}

void TestObjectText::itemsWithoutVertexAreRefused()
{
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(1, 2, 3) });
    QCOMPARE(text.addTextItem(item("none", 1.0, -1)), -1);
    QCOMPARE(text.addTextItem(item("beyond", 1.0, 1)), -1);
    QCOMPARE(text.itemCount(), 0);
}

void TestObjectText::chunksCarryTheLineColour()
{
    RenderScope scope;
    domainGeometry3D::Material first;
    domainGeometry3D::Material second;
    ObjectText text(nullptr, "t", "t");
    text.setMaterial(&first);
    text.setVertices({ Point(0, 0, 0), Point(5, 0, 0) });
    text.addTextItem(item("ab", 1.0, 0));
    text.addTextItem(item("cd", 1.0, 1));
    const std::vector<Chunk> chunks = chunksWithTag(scope.store, text.renderEntry(), RenderTagMain);
    QCOMPARE(chunks.size(), std::size_t(2));
    for (const Chunk& chunk : chunks) {
        QCOMPARE(chunk.kind, std::uint32_t(xqtgl::PrimitiveLines));
        QCOMPARE(chunk.material, first.flatEntry(domainGeometry3D::Material::FlatEntryLines));
    }
    text.setMaterial(&second);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(scope.store.assignedMaterial(text.textItem(i).renderChunk()),
            second.flatEntry(domainGeometry3D::Material::FlatEntryLines));
    }
    // Redrawing replaces the chunks instead of adding to them.
    text.updateDerivedData();
    QCOMPARE(chunkCount(scope.store, text.renderEntry()), 2);
}

void TestObjectText::itemCopiedFromAnotherElementLeavesItsChunkAlone()
{
    RenderScope scope;
    ObjectText source(nullptr, "s", "s");
    source.setVertices({ Point(0, 0, 0) });
    source.addTextItem(item("abc", 1.0, 0));
    const std::uint32_t sourceChunk = source.textItem(0).renderChunk();
    QVERIFY(sourceChunk != 0);

    ObjectText target(nullptr, "t", "t");
    target.setVertices({ Point(0, 0, 0) });
    QCOMPARE(target.addTextItem(source.textItem(0)), 0);
    QVERIFY(target.textItem(0).renderChunk() != sourceChunk);
    QCOMPARE(scope.store.firstChunk(source.renderEntry()), sourceChunk);
    QCOMPARE(chunkCount(scope.store, source.renderEntry()), 1);
    QCOMPARE(chunkCount(scope.store, target.renderEntry()), 1);
}

void TestObjectText::outsideLatin1BecomesQuestionMarks()
{
    RenderScope scope;
    ObjectText text(nullptr, "t", "t");
    text.setVertices({ Point(0, 0, 0) });
    text.addTextItem(item(QStringLiteral("\u20ac"), 1.0, 0));
    ObjectText reference(nullptr, "r", "r");
    reference.setVertices({ Point(0, 0, 0) });
    reference.addTextItem(item(QStringLiteral("?"), 1.0, 0));
    QCOMPARE(drawnVertices(scope, text, 0), drawnVertices(scope, reference, 0));
    QVERIFY(!drawnVertices(scope, text, 0).empty());
}

QTEST_GUILESS_MAIN(TestObjectText)
#include "tst_objectText.moc"
