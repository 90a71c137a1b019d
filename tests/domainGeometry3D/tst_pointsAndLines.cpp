// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "geometry/geometry3D/STR.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

using domainGeometry3D::Material;
using domainGeometry3D::ObjectLines;
using domainGeometry3D::ObjectPoint;
using geometry3D::Point;

namespace {

/// Counts the calls of the bounds-changed callback.
struct BoundsCounter
{
    static void changed(void* context, domainGeometry3D::GeometryBoundedElement*)
    {
        ++static_cast<BoundsCounter*>(context)->calls;
    }
    int calls = 0;
};

/// The two ends of every line, in line order.
QVector<Point> lineEnds(const ObjectLines& lines)
{
    QVector<Point> ends;
    for (const ObjectLines::Line& line : lines.lines()) {
        ends << lines.points()[line.first] << lines.points()[line.second];
    }
    return ends;
}

const Point pointA(0, 0, 0);
const Point pointB(1, 0, 0);
const Point pointC(0.000004, 0.000003, 0); // 5e-6 from A

} // namespace

/// Point elements and line sets: their geometry, variant form and render chunks.
class TestPointsAndLines : public QObject
{
    Q_OBJECT

private slots:
    void setLines_data();
    void setLines();
    void setLinesRebuildsBoxAndChunk();
    void pointReadsOnlyThreeCoordinates_data();
    void pointReadsOnlyThreeCoordinates();
    void pointWritesItsPosition();
    void pointChunkFollowsPositionAndMaterial();
    void linesRoundTripThroughTheirMap();
    void readingLinesDropsWhatNamesNoVertex();
    void materialWithoutChunkChangesNothing();
    void transformMovesLinesAndChunk();
    void copyLinesFrom();
    void totalLength();
};

void TestPointsAndLines::setLines_data()
{
    QTest::addColumn<QVector<Point>>("points");
    QTest::addColumn<QVector<int>>("indices");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("vertexCount");
    QTest::addColumn<QVector<Point>>("ends");

    const QVector<Point> three { pointA, pointB, Point(2, 2, 2) };
    QTest::newRow("merged ends collapse a line")
        << QVector<Point>({ pointA, pointB, pointC }) << QVector<int>({ 0, 1, 1, 2, 0, 2 }) << 1e-5
        << 2 << QVector<Point>({ pointA, pointB, pointB, pointA });
    QTest::newRow("negative tolerance merges nothing")
        << three << QVector<int>({ 0, 1, 1, 2 }) << -1.0 << 4
        << QVector<Point>({ pointA, pointB, pointB, Point(2, 2, 2) });
    QTest::newRow("odd trailing index ignored")
        << three << QVector<int>({ 0, 1, 2 }) << 1e-5 << 3 << QVector<Point>({ pointA, pointB });
    QTest::newRow("index equal to the point count")
        << three << QVector<int>({ 0, 1, 1, 3, 2, 0 }) << 1e-5 << 3
        << QVector<Point>({ pointA, pointB, Point(2, 2, 2), pointA });
    QTest::newRow("negative index") << three << QVector<int>({ -1, 1, 1, 2 }) << 1e-5 << 2
                                    << QVector<Point>({ pointB, Point(2, 2, 2) });
    QTest::newRow("no indices") << three << QVector<int>() << 1e-5 << 0 << QVector<Point>();
}

void TestPointsAndLines::setLines()
{
    QFETCH(QVector<Point>, points);
    QFETCH(QVector<int>, indices);
    QFETCH(double, tolerance);
    QFETCH(int, vertexCount);
    QFETCH(QVector<Point>, ends);

    RenderScope scope;
    ObjectLines lines(nullptr, "l", "l");
    lines.setLines(points, indices, tolerance);
    QCOMPARE(lines.pointCount(), vertexCount);
    QCOMPARE(lines.lineCount(), ends.size() / 2);
    const QVector<Point> actual = lineEnds(lines);
    QCOMPARE(actual.size(), ends.size());
    for (int i = 0; i < ends.size(); ++i)
        QVERIFY2(nearlyEqual(actual.at(i), ends.at(i), 1e-5), qPrintable(QString::number(i)));
    for (const ObjectLines::Line& line : lines.lines())
        QVERIFY(line.first != line.second);
}

void TestPointsAndLines::setLinesRebuildsBoxAndChunk()
{
    RenderScope scope;
    Material material(nullptr, "m", "m");
    ObjectLines lines(nullptr, "l", "l");
    BoundsCounter counter;
    lines.setBoundsChangedCallback(&counter, &BoundsCounter::changed);
    lines.setMaterial(&material);
    lines.setLines({ Point(0, 0, 0), Point(3, 4, 0), Point(3, 4, 2) }, { 0, 1, 1, 2 }, 1e-5);

    QCOMPARE(counter.calls, 1);
    QCOMPARE(*lines.boundingBoxPtr(), geometry3D::BoundingBox(0, 3, 0, 4, 0, 2));
    const std::vector<Chunk> chunks
        = chunksWithTag(scope.store, lines.renderEntry(), domainGeometry3D::RenderTagMain);
    QCOMPARE(chunks.size(), std::size_t(1));
    QCOMPARE(chunks[0].number, lines.renderChunk());
    QCOMPARE(chunks[0].kind, std::uint32_t(xqtgl::PrimitiveLines));
    QCOMPARE(chunks[0].flags, std::uint32_t(xqtgl::RenderStore::ChunkInUse));
    QCOMPARE(chunks[0].vertexCount, std::uint32_t(3));
    QCOMPARE(chunks[0].indexCount, std::uint32_t(4));
    QCOMPARE(chunks[0].material, material.flatEntry(Material::FlatEntryLines));
    const QVector<Point> ends = lineEnds(lines);
    QCOMPARE(chunks[0].vertices, std::vector<Point>(ends.begin(), ends.end()));

    // Replacing the lines replaces the chunk; no lines leave none.
    lines.setLines({ Point(0, 0, 0) }, { 0, 0 }, 1e-5);
    QCOMPARE(lines.lineCount(), 0);
    QCOMPARE(lines.renderChunk(), std::uint32_t(0));
    QCOMPARE(chunkCount(scope.store, lines.renderEntry()), 0);
    QCOMPARE(counter.calls, 2);
}

void TestPointsAndLines::pointReadsOnlyThreeCoordinates_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<bool>("read");

    QTest::newRow("two numbers") << QVariantMap({ { "vertex", QVariantList({ 1, 2 }) } }) << false;
    QTest::newRow("four numbers") << QVariantMap({ { "vertex", QVariantList({ 1, 2, 3, 4 }) } })
                                  << false;
    QTest::newRow("no vertex") << QVariantMap({ { "vertexList", QVariantList({ 1, 2, 3 }) } })
                               << false;
    QTest::newRow("three numbers")
        << QVariantMap({ { "vertex", QVariantList({ 1, 2, 3 }) } }) << true;
    QTest::newRow("three texts") << QVariantMap({ { "vertex", QVariantList({ "1", "2.0", "3" }) } })
                                 << true;
}

void TestPointsAndLines::pointReadsOnlyThreeCoordinates()
{
    QFETCH(QVariantMap, map);
    QFETCH(bool, read);

    RenderScope scope;
    ObjectPoint point(nullptr, "p", "p");
    QCOMPARE(point.readGeometry(map), read);
    QCOMPARE(point.pointCount(), read ? 1 : 0);
    if (read) {
        COMPARE_POINTS(point.position(), Point(1, 2, 3));
        QVERIFY(point.renderChunk() != 0);
    }
}

void TestPointsAndLines::pointWritesItsPosition()
{
    RenderScope scope;
    ObjectPoint point(nullptr, "p", "p");
    QVERIFY(point.writeGeometry().isEmpty());
    point.setPosition(Point(0.1, -2, 1e7 + 0.25));
    const QVariantMap map = point.writeGeometry();
    QCOMPARE(map.keys(), QStringList({ "vertex" }));
    QCOMPARE(map.value("vertex").toList(), QVariantList({ 0.1, -2.0, 1e7 + 0.25 }));

    ObjectPoint copy(nullptr, "q", "q");
    QVERIFY(copy.readGeometry(map));
    QCOMPARE(copy.position(), point.position());
    QCOMPARE(copy.triangleCount(), 0);
    QCOMPARE(copy.lineCount(), 0);
}

void TestPointsAndLines::pointChunkFollowsPositionAndMaterial()
{
    RenderScope scope;
    Material material(nullptr, "m", "m");
    ObjectPoint point(nullptr, "p", "p");
    BoundsCounter counter;
    point.setBoundsChangedCallback(&counter, &BoundsCounter::changed);
    point.setMaterial(&material); // no chunk yet: nothing to colour
    QCOMPARE(chunkCount(scope.store, point.renderEntry()), 0);

    point.setPosition(Point(1, 2, 3));
    QCOMPARE(counter.calls, 1);
    QCOMPARE(*point.boundingBoxPtr(), geometry3D::BoundingBox(1, 1, 2, 2, 3, 3));
    std::vector<Chunk> chunks
        = chunksWithTag(scope.store, point.renderEntry(), domainGeometry3D::RenderTagMain);
    QCOMPARE(chunks.size(), std::size_t(1));
    QCOMPARE(chunks[0].kind, std::uint32_t(xqtgl::PrimitivePoints));
    QCOMPARE(chunks[0].vertexCount, std::uint32_t(1));
    QCOMPARE(chunks[0].material, material.flatEntry(Material::FlatEntryPoints));
    QCOMPARE(chunks[0].vertices, std::vector<Point>({ Point(1, 2, 3) }));

    point.transform(rotation(2, 0.0, Point(1, 0, 0)));
    COMPARE_POINTS(point.position(), Point(2, 2, 3));
    QCOMPARE(counter.calls, 2);
    chunks = chunksWithTag(scope.store, point.renderEntry(), domainGeometry3D::RenderTagMain);
    QCOMPARE(chunks.size(), std::size_t(1));
    QCOMPARE(chunks[0].vertices, std::vector<Point>({ Point(2, 2, 3) }));
    QCOMPARE(point.boundingBoxPtr()->minX, 2.0);
}

void TestPointsAndLines::linesRoundTripThroughTheirMap()
{
    RenderScope scope;
    ObjectLines lines(nullptr, "l", "l");
    lines.setLines({ Point(0, 0, 0), Point(3, 4, 0), Point(3, 4, 2) }, { 0, 1, 1, 2 }, 1e-5);
    const QVariantMap map = lines.writeGeometry();
    QCOMPARE(map.keys(), QStringList({ "lineList", "vertexList" }));
    QCOMPARE(map.value("vertexList").toList().size(), 9);
    QCOMPARE(map.value("lineList").toList().size(), 4);
    QCOMPARE(map.value("lineList").toList().first().type(), QVariant::Int);

    ObjectLines copy(nullptr, "c", "c");
    QVERIFY(copy.readGeometry(map));
    QCOMPARE(copy.points(), lines.points());
    QCOMPARE(copy.lines(), lines.lines());
    // Box and chunk are left to the caller.
    QVERIFY(!copy.hasBoundingBox());
    QCOMPARE(copy.renderChunk(), std::uint32_t(0));
    copy.updateDerivedData();
    QVERIFY(copy.renderChunk() != 0);
}

void TestPointsAndLines::readingLinesDropsWhatNamesNoVertex()
{
    RenderScope scope;
    ObjectLines lines(nullptr, "l", "l");
    QVERIFY(!lines.readGeometry({ { "lineList", QVariantList({ 0, 1 }) } }));

    // Vertices 1 and 3 merge; the trailing coordinate and the trailing index are ignored.
    const QVariantMap map { { "vertexList",
                                QVariantList({ 0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 0, 0.000001, 9 }) },
        { "lineList", QVariantList({ 0, 1, 1, 3, 2, 4, -1, 0, 2, 1, 7 }) } };
    QVERIFY(lines.readGeometry(map));
    QCOMPARE(lines.pointCount(), 3);
    QCOMPARE(lineEnds(lines),
        QVector<Point>({ Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0), Point(1, 0, 0) }));

    ObjectLines withoutLines(nullptr, "w", "w");
    QVERIFY(withoutLines.readGeometry({ { "vertexList", QVariantList({ 1, 2, 3 }) } }));
    QCOMPARE(withoutLines.pointCount(), 1);
    QCOMPARE(withoutLines.lineCount(), 0);
}

void TestPointsAndLines::materialWithoutChunkChangesNothing()
{
    RenderScope scope;
    Material material(nullptr, "m", "m");
    ObjectLines lines(nullptr, "l", "l");
    QVERIFY(lines.readGeometry({ { "vertexList", QVariantList({ 0, 0, 0, 1, 1, 1 }) },
        { "lineList", QVariantList({ 0, 1 }) } }));
    QCOMPARE(lines.renderChunk(), std::uint32_t(0));

    lines.setMaterial(&material);
    QCOMPARE(chunkCount(scope.store, lines.renderEntry()), 0);
    lines.rebuildRenderData();
    QVERIFY(lines.renderChunk() != 0);
    QCOMPARE(scope.store.assignedMaterial(lines.renderChunk()),
        material.flatEntry(Material::FlatEntryLines));
    QVERIFY(material.flatEntry(Material::FlatEntryLines) != 0);
}

void TestPointsAndLines::transformMovesLinesAndChunk()
{
    RenderScope scope;
    ObjectLines lines(nullptr, "l", "l");
    lines.setLines({ Point(0, 0, 0), Point(1, 0, 0) }, { 0, 1 }, 1e-5);
    lines.transform(rotation(2, M_PI / 2, Point(0, 0, 5)));
    COMPARE_POINTS(lines.points()[1], Point(0, 1, 5));
    const std::vector<Chunk> chunks
        = chunksWithTag(scope.store, lines.renderEntry(), domainGeometry3D::RenderTagMain);
    QCOMPARE(chunks.size(), std::size_t(1));
    QVERIFY(nearlyEqual(chunks[0].vertices[1], Point(0, 1, 5), 1e-6));
}

void TestPointsAndLines::copyLinesFrom()
{
    RenderScope scope;
    ObjectLines source(nullptr, "s", "s");
    source.setLines({ Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0) }, { 0, 1, 1, 2 }, 1e-5);
    ObjectLines copy(nullptr, "c", "c");
    copy.setLines({ Point(5, 5, 5), Point(6, 6, 6) }, { 0, 1 }, 1e-5);
    copy.copyLinesFrom(&source);
    QCOMPARE(copy.points(), source.points());
    QCOMPARE(copy.lines(), source.lines());
    QCOMPARE(scope.store.indexCount(copy.renderChunk()), std::uint32_t(4));

    copy.copyLinesFrom(nullptr);
    copy.copyLinesFrom(&copy);
    QCOMPARE(copy.lineCount(), 2);
}

void TestPointsAndLines::totalLength()
{
    RenderScope scope;
    ObjectLines lines(nullptr, "l", "l");
    QCOMPARE(lines.totalLength(), 0.0);
    lines.setLines({ Point(0, 0, 0), Point(3, 4, 0), Point(3, 4, 2) }, { 0, 1, 1, 2 }, 1e-5);
    QCOMPARE(lines.totalLength(), 7.0);
}

QTEST_GUILESS_MAIN(TestPointsAndLines)
#include "tst_pointsAndLines.moc"
