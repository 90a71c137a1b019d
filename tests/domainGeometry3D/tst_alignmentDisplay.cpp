// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "geometry/geometry3D/STR.h"

#include "RenderScope.h"
#include "alignmentTestSupport.h"
#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

using domainGeometry3D::GeometryBoundedElement;
using domainGeometry3D::Material;
using domainGeometry3D::ObjectAlignment;
using domainGeometry3D::RenderTagAlignmentPolyline;
using domainGeometry3D::RenderTagConstructionLines;
using domainGeometry3D::RenderTagRegionBands;
using domainGeometry3D::RenderTagRegionLabels;
using domainGeometry3D::RenderTagStationLabels;
using domainGeometry3D::SceneGraph;
using geometry3D::Point;
using geometry3D::Segment;

namespace {

/// An alignment whose material a test can set, as the material operations of the domain do.
class MaterialAlignment : public ObjectAlignment
{
public:
    using ObjectAlignment::ObjectAlignment;
    void setMaterial(Material* material) { m_currentMaterial = material; }
};

/// Counts the calls of the change callback.
struct ChangeCounter
{
    static void changed(void* context, GeometryBoundedElement*)
    {
        ++static_cast<ChangeCounter*>(context)->calls;
    }
    int calls = 0;
};

/// Straight along +x from (0, 0, 0) to (100, 0, 0).
void buildStraight(ObjectAlignment& alignment, double start = 0.0, int version = 1)
{
    alignment.setGeometry(
        version, 1, { lineRecord(Point(0, 0, 0), Point(100, 0, 0), start) }, 0.0, 0.0);
}

/// A straight approach, then a quarter curve about (0, 10, 0) with its intersection point.
void buildWithCurve(ObjectAlignment& alignment)
{
    alignment.setGeometry(1, 1,
        { lineRecord(Point(-10, 0, 0), Point(0, 0, 0), 0.0),
            curveRecord(Point(0, 10, 0), 10.0, -M_PI / 2, 0.0, 6, true) },
        0.0, 0.0);
}

/// The stroke vertices that the store makes of the text with these parameters.
std::vector<Point> referenceText(xqtgl::RenderStore& store, const char* text,
    const xqtgl::Vector3f& position, float angleZ, float scale)
{
    const std::uint32_t entry = store.allocateEntry();
    store.addText(entry, QByteArray(text), position, { 0.0f, 0.0f, angleZ },
        { scale, scale, scale }, 0, 99, 0);
    std::vector<Point> result = chunksWithTag(store, entry, 99).at(0).vertices;
    store.releaseEntry(entry);
    return result;
}

std::uint32_t materialOf(const xqtgl::RenderStore& store, std::uint32_t entry, std::uint32_t tag)
{
    const std::vector<Chunk> chunks = chunksWithTag(store, entry, tag);
    return chunks.empty() ? 0 : chunks.front().material;
}

std::set<std::uint32_t> chunkNumbers(
    const xqtgl::RenderStore& store, std::uint32_t entry, std::uint32_t tag)
{
    std::set<std::uint32_t> result;
    for (const Chunk& chunk : chunksWithTag(store, entry, tag))
        result.insert(chunk.number);
    return result;
}

const float quarterTurnRight = static_cast<float>(-M_PI / 2);

} // namespace

class TestAlignmentDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void polylineIsOneChunkOfPieces()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(1, 1,
            { lineRecord(Point(0, 0, 0), Point(3, 4, 10)),
                lineRecord(Point(3, 4, 10), Point(3, 14, 10)) },
            0.0, 0.0);
        const std::vector<Chunk> polyline
            = chunksWithTag(scope.store, alignment.renderEntry(), RenderTagAlignmentPolyline);
        QCOMPARE(polyline.size(), std::size_t(1));
        QCOMPARE(polyline.front().number, alignment.polylineChunk());
        QCOMPARE(polyline.front().kind, std::uint32_t(xqtgl::PrimitiveLines));
        QCOMPARE(polyline.front().flags, std::uint32_t(xqtgl::RenderStore::ChunkInUse));
        QCOMPARE(polyline.front().vertexCount, 3u);
        const std::vector<Point> pieces { Point(0, 0, 0), Point(3, 4, 10), Point(3, 4, 10),
            Point(3, 14, 10) };
        QCOMPARE(polyline.front().vertices, pieces);
        // The polyline counts in the entry's box, the labels do not.
        QCOMPARE(scope.store.entryBoxMax(alignment.renderEntry())[2], 10.0f);
        QCOMPARE(scope.store.entryBoxMin(alignment.renderEntry())[1], 0.0f);
    }

    void versionTwoWithoutAlignmentParentDrawsRegionsOnly()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(2, 1,
            { lineRecord(Point(-10, 0, 0), Point(0, 0, 0), 0.0),
                curveRecord(Point(0, 10, 0), 10.0, -M_PI / 2, 0.0, 6, true) },
            0.0, 0.0);
        alignment.createRegion(QStringLiteral("R"), Qt::red, 0.0, 20.0, 0.0, 0.0, 1.0, 0.0);
        const std::uint32_t entry = alignment.renderEntry();
        QCOMPARE(alignment.polylineChunk(), 0u);
        QVERIFY(chunksWithTag(scope.store, entry, RenderTagAlignmentPolyline).empty());
        QVERIFY(chunksWithTag(scope.store, entry, RenderTagConstructionLines).empty());
        QVERIFY(chunksWithTag(scope.store, entry, RenderTagStationLabels).empty());
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionBands).size(), std::size_t(1));
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionLabels).size(), std::size_t(1));
    }

    void versionTwoInsideAnAlignmentIsShown()
    {
        RenderScope scope;
        ObjectAlignment parent(nullptr, QStringLiteral("p"), QStringLiteral("P"));
        ObjectAlignment child(&parent, QStringLiteral("c"), QStringLiteral("C"));
        buildStraight(child, 0.0, 2);
        QVERIFY(child.polylineChunk() != 0);
        QCOMPARE(chunksWithTag(scope.store, child.renderEntry(), RenderTagStationLabels).size(),
            std::size_t(1));
        parent.removeChild(&child);
    }

    void stationLabelRightOfTheSegmentStart()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment, 1234.5);
        const std::vector<Chunk> labels
            = chunksWithTag(scope.store, alignment.renderEntry(), RenderTagStationLabels);
        QCOMPARE(labels.size(), std::size_t(1));
        QCOMPARE(labels.front().number, std::uint32_t(alignment.segments().at(0).labelHandle));
        QCOMPARE(labels.front().flags,
            std::uint32_t(xqtgl::RenderStore::ChunkInUse | xqtgl::RenderStore::ChunkAuxiliary));
        // Default label size 2, no material yet.
        QCOMPARE(labels.front().material, 0u);
        QCOMPARE(labels.front().vertices,
            referenceText(
                scope.store, "1+234.50", { 0.0f, -1.0f, 0.001f }, quarterTurnRight, 2.0f));
    }

    void stationLabelsUseTheSceneGraphsSize()
    {
        RenderScope scope;
        SceneGraph scene;
        scene.setStationLabelSize(3.0);
        SceneGraph::setInstance(&scene);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment, 20.0);
        QCOMPARE(chunksWithTag(scope.store, alignment.renderEntry(), RenderTagStationLabels)
                     .front()
                     .vertices,
            referenceText(
                scope.store, "0+020.00", { 0.0f, -1.0f, 0.001f }, quarterTurnRight, 3.0f));
        SceneGraph::setInstance(nullptr);
    }

    void constructionLines_data()
    {
        QTest::addColumn<bool>("curve");
        QTest::addColumn<bool>("intersection");
        QTest::addColumn<int>("chunks");
        QTest::newRow("line: none") << false << false << 0;
        QTest::newRow("curve with centre and intersection point: both") << true << true << 2;
        QTest::newRow("curve without intersection point: to the centre") << true << false << 1;
    }

    void constructionLines()
    {
        QFETCH(bool, curve);
        QFETCH(bool, intersection);
        QFETCH(int, chunks);
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        if (curve) {
            alignment.setGeometry(1, 1,
                { curveRecord(Point(0, 10, 0), 10.0, -M_PI / 2, 0.0, 6, intersection) }, 0.0, 0.0);
        } else {
            buildStraight(alignment);
        }
        const std::vector<Chunk> lines
            = chunksWithTag(scope.store, alignment.renderEntry(), RenderTagConstructionLines);
        QCOMPARE(int(lines.size()), chunks);
        const Segment& segment = alignment.segments().at(0);
        QCOMPARE(segment.centreLineHandle != 0, curve);
        QCOMPARE(segment.controlLineHandle != 0, intersection);
        for (const Chunk& chunk : lines) {
            QCOMPARE(chunk.material, scope.table.defaults().lightGreyLine);
            QCOMPARE(chunk.flags & xqtgl::RenderStore::ChunkAuxiliary,
                std::uint32_t(xqtgl::RenderStore::ChunkAuxiliary));
            QCOMPARE(chunk.vertices.size(), std::size_t(4));
            const Point via = chunk.number == std::uint32_t(segment.centreLineHandle)
                ? *segment.centre
                : *segment.control;
            COMPARE_POINTS(chunk.vertices.at(0), *segment.start);
            COMPARE_POINTS(chunk.vertices.at(1), via);
            COMPARE_POINTS(chunk.vertices.at(2), via);
            COMPARE_POINTS(chunk.vertices.at(3), *segment.end);
        }
    }

    void regionBandBesideTheAxis_data()
    {
        QTest::addColumn<double>("offsetZ");
        QTest::newRow("level") << 0.0;
        QTest::newRow("raised") << 0.5;
    }

    void regionBandBesideTheAxis()
    {
        QFETCH(double, offsetZ);
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment);
        alignment.createRegion(
            QStringLiteral("R"), QColor(255, 0, 0), 10.0, 50.0, 3.0, offsetZ, 2.0, 0.0);
        const std::vector<Chunk> bands
            = chunksWithTag(scope.store, alignment.renderEntry(), RenderTagRegionBands);
        QCOMPARE(bands.size(), std::size_t(1));
        const Chunk& band = bands.front();
        QCOMPARE(band.kind, std::uint32_t(xqtgl::PrimitiveTriangles));
        QCOMPARE(band.flags & xqtgl::RenderStore::ChunkAuxiliary,
            std::uint32_t(xqtgl::RenderStore::ChunkAuxiliary));
        QCOMPARE(band.indexCount, 6u);
        double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
        for (const Point& p : band.vertices) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            QCOMPARE(float(p.z), float(offsetZ));
        }
        QCOMPARE(minY, -4.0);
        QCOMPARE(maxY, -2.0);
        QCOMPARE(minX, 10.0);
        QCOMPARE(maxX, 50.0);
        const std::vector<Chunk> labels
            = chunksWithTag(scope.store, alignment.renderEntry(), RenderTagRegionLabels);
        QCOMPARE(labels.size(), std::size_t(1));
        QCOMPARE(labels.front().vertices,
            referenceText(
                scope.store, "R", { 10.0f, -2.0f, float(0.01 + offsetZ) }, quarterTurnRight, 0.5f));
    }

    void bandFollowsBendsAndIsClippedToTheAlignment()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setGeometry(1, 1,
            { lineRecord(Point(0, 0, 0), Point(10, 0, 0), 0.0),
                lineRecord(Point(10, 0, 0), Point(10, 10, 0)) },
            0.0, 0.0);
        alignment.createRegion(QStringLiteral("R"), Qt::red, 0.0, 20.0, 0.0, 0.0, 2.0, 0.0);
        alignment.addRangeToRegion(alignment.regions().at(0)->id(), -50.0, 5.0);
        const Chunk band
            = chunksWithTag(scope.store, alignment.renderEntry(), RenderTagRegionBands).front();
        // Two quads; at the bend both edges turn with the bisector.
        QCOMPARE(band.indexCount, 12u);
        QVERIFY(nearlyEqual(band.vertices.at(0), Point(0, -1, 0), 1e-6));
        QVERIFY(nearlyEqual(band.vertices.at(1), Point(10 + M_SQRT1_2, -M_SQRT1_2, 0), 1e-6));
        QVERIFY(nearlyEqual(band.vertices.at(2), Point(0, 1, 0), 1e-6));
    }

    void labelColourFollowsDarkness_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("white");
        QTest::newRow("dark blue: white") << QColor(0, 0, 90) << true;
        QTest::newRow("red: black") << QColor(255, 0, 0) << false;
        QTest::newRow("black 160 exactly: black") << QColor(95, 95, 95) << false;
    }

    void labelColourFollowsDarkness()
    {
        QFETCH(QColor, color);
        QFETCH(bool, white);
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment);
        alignment.createRegion(QStringLiteral("R"), color, 0.0, 20.0, 0.0, 0.0, 1.0, 0.0);
        QCOMPARE(materialOf(scope.store, alignment.renderEntry(), RenderTagRegionLabels),
            white ? scope.table.defaults().textLight : scope.table.defaults().textDark);
    }

    void regionsOfOneRgbShareAColourEntry()
    {
        RenderScope scope;
        std::set<std::uint32_t> entries;
        {
            ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
            buildStraight(alignment);
            const QString first = alignment.createRegion(
                QStringLiteral("R1"), QColor(10, 200, 30, 128), 0.0, 20.0, 0.0, 0.0, 1.0, 0.0);
            const QString second = alignment.createRegion(
                QStringLiteral("R2"), QColor(10, 200, 30, 255), 30.0, 40.0, 0.0, 0.0, 1.0, 0.0);
            const QString third = alignment.createRegion(
                QStringLiteral("R3"), QColor(10, 200, 31), 50.0, 60.0, 0.0, 0.0, 1.0, 0.0);
            auto bandMaterial = [&](const QString& id) {
                return scope.store.assignedMaterial(alignment.region(id)->bandChunk());
            };
            QCOMPARE(bandMaterial(first), bandMaterial(second));
            QVERIFY(bandMaterial(first) != bandMaterial(third));
            const xqtgl::MaterialRecord* record = scope.table.get(bandMaterial(first));
            QVERIFY(record);
            QCOMPARE(record->kind, std::uint32_t(xqtgl::MaterialFlat));
            QCOMPARE(record->color[1], float(200 / 255.0));
            QCOMPARE(record->color[3], float(128 / 255.0));
            entries = { bandMaterial(first), bandMaterial(third) };
        }
        // The destroyed alignment gave its colours back.
        QVERIFY(entries.count(scope.table.allocate()) == 1);
        QVERIFY(entries.count(scope.table.allocate()) == 1);
    }

    void stationLabelSizeRebuildsOnlyLabels()
    {
        RenderScope scope;
        SceneGraph scene;
        scene.setStationLabelSize(1.0);
        SceneGraph::setInstance(&scene);
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildWithCurve(alignment);
        alignment.createRegion(QStringLiteral("R"), Qt::red, 0.0, 20.0, 0.0, 0.0, 1.0, 0.0);
        const std::uint32_t entry = alignment.renderEntry();
        const std::uint32_t polyline = alignment.polylineChunk();
        const std::set<std::uint32_t> lines
            = chunkNumbers(scope.store, entry, RenderTagConstructionLines);
        const std::set<std::uint32_t> band = chunkNumbers(scope.store, entry, RenderTagRegionBands);
        const std::set<std::uint32_t> regionLabels
            = chunkNumbers(scope.store, entry, RenderTagRegionLabels);
        const std::vector<Chunk> before = chunksWithTag(scope.store, entry, RenderTagStationLabels);
        QCOMPARE(before.size(), std::size_t(2));
        // The first segment starts at (-10, 0, 0) heading +x.
        const std::uint32_t firstLabel = std::uint32_t(alignment.segments().at(0).labelHandle);
        const xqtgl::Vector3f labelPosition { -10.0f, -1.0f, 0.001f };
        QCOMPARE(
            chunksWithTag(scope.store, entry, RenderTagStationLabels).front().number, firstLabel);
        QCOMPARE(before.front().vertices,
            referenceText(scope.store, "0+000.00", labelPosition, quarterTurnRight, 1.0f));

        ChangeCounter counter;
        alignment.setBoundsChangedCallback(&counter, &ChangeCounter::changed);
        alignment.setStationLabelSize(2.0);
        QVERIFY(counter.calls > 0);
        QCOMPARE(alignment.polylineChunk(), polyline);
        QCOMPARE(chunkNumbers(scope.store, entry, RenderTagConstructionLines), lines);
        QCOMPARE(chunkNumbers(scope.store, entry, RenderTagRegionBands), band);
        QCOMPARE(chunkNumbers(scope.store, entry, RenderTagRegionLabels), regionLabels);
        const std::vector<Chunk> labels = chunksWithTag(scope.store, entry, RenderTagStationLabels);
        QCOMPARE(labels.size(), std::size_t(2));
        QCOMPARE(labels.front().number, std::uint32_t(alignment.segments().at(0).labelHandle));
        QCOMPARE(labels.front().vertices,
            referenceText(scope.store, "0+000.00", labelPosition, quarterTurnRight, 2.0f));
        SceneGraph::setInstance(nullptr);
    }

    void materialColoursPolylineAndLabelsOnly()
    {
        RenderScope scope;
        Material material;
        MaterialAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        alignment.setMaterial(&material);
        buildWithCurve(alignment);
        alignment.createRegion(QStringLiteral("R"), Qt::red, 0.0, 20.0, 0.0, 0.0, 1.0, 0.0);
        const std::uint32_t entry = alignment.renderEntry();
        const std::uint32_t alignmentEntry = material.flatEntry(Material::FlatEntryAlignments);
        const std::uint32_t lineEntry = material.flatEntry(Material::FlatEntryLines);
        QVERIFY(alignmentEntry != 0 && lineEntry != 0 && alignmentEntry != lineEntry);
        // Built with the material.
        QCOMPARE(materialOf(scope.store, entry, RenderTagAlignmentPolyline), alignmentEntry);
        QCOMPARE(materialOf(scope.store, entry, RenderTagStationLabels), lineEntry);
        const std::uint32_t bandColour = materialOf(scope.store, entry, RenderTagRegionBands);

        ChangeCounter counter;
        alignment.setBoundsChangedCallback(&counter, &ChangeCounter::changed);
        Material other;
        alignment.updateRenderData(&other);
        QCOMPARE(counter.calls, 0);
        QCOMPARE(scope.store.assignedMaterial(alignment.polylineChunk()),
            other.flatEntry(Material::FlatEntryAlignments));
        for (const Chunk& label : chunksWithTag(scope.store, entry, RenderTagStationLabels))
            QCOMPARE(label.material, other.flatEntry(Material::FlatEntryLines));
        for (const Chunk& line : chunksWithTag(scope.store, entry, RenderTagConstructionLines))
            QCOMPARE(line.material, scope.table.defaults().lightGreyLine);
        QCOMPARE(materialOf(scope.store, entry, RenderTagRegionBands), bandColour);
        QCOMPARE(
            materialOf(scope.store, entry, RenderTagRegionLabels), scope.table.defaults().textDark);

        alignment.updateRenderData(nullptr);
        QCOMPARE(scope.store.assignedMaterial(alignment.polylineChunk()), 0u);
        QCOMPARE(materialOf(scope.store, entry, RenderTagStationLabels), 0u);
    }

    void rangeChangesRedrawTheRegionWithoutLeftovers()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment);
        const std::uint32_t entry = alignment.renderEntry();
        const QString id
            = alignment.createRegion(QStringLiteral("R"), Qt::red, 0.0, 10.0, 0.0, 0.0, 1.0, 0.0);
        alignment.addRangeToRegion(id, 20.0, 30.0);
        alignment.addRangeToRegion(id, 40.0, 50.0);
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionBands).size(), std::size_t(1));
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionBands).front().indexCount, 18u);
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionLabels).size(), std::size_t(3));
        // A range beyond the end draws nothing; the others stay.
        alignment.addRangeToRegion(id, 200.0, 300.0);
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionLabels).size(), std::size_t(3));
        alignment.removeRangeFromRegion(id, 5.0, 45.0);
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionLabels).size(), std::size_t(2));
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionBands).front().indexCount, 12u);

        QCOMPARE(alignment.removeAllRangesFromRegion(id), 3);
        QVERIFY(chunksWithTag(scope.store, entry, RenderTagRegionBands).empty());
        QVERIFY(chunksWithTag(scope.store, entry, RenderTagRegionLabels).empty());
        QCOMPARE(alignment.region(id)->bandChunk(), 0u);

        alignment.createRegion(QStringLiteral("S"), Qt::blue, 0.0, 10.0, 0.0, 0.0, 1.0, 0.0);
        alignment.removeAllRegions();
        QVERIFY(chunksWithTag(scope.store, entry, RenderTagRegionBands).empty());
        QVERIFY(chunksWithTag(scope.store, entry, RenderTagRegionLabels).empty());
        QVERIFY(alignment.polylineChunk() != 0);
    }

    void transformRedrawsEverything()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildStraight(alignment);
        alignment.createRegion(QStringLiteral("R"), Qt::red, 10.0, 50.0, 3.0, 0.0, 2.0, 0.0);
        geometry3D::STR move;
        move.reset();
        move.translation = Point(0, 100, 0);
        alignment.transform(move);
        const std::uint32_t entry = alignment.renderEntry();
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagAlignmentPolyline).front().vertices,
            (std::vector<Point> { Point(0, 100, 0), Point(100, 100, 0) }));
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagStationLabels).front().vertices,
            referenceText(
                scope.store, "0+000.00", { 0.0f, 99.0f, 0.001f }, quarterTurnRight, 2.0f));
        const Chunk band = chunksWithTag(scope.store, entry, RenderTagRegionBands).front();
        for (const Point& p : band.vertices)
            QVERIFY(p.y >= 96.0 && p.y <= 98.0);
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagRegionLabels).size(), std::size_t(1));
        QCOMPARE(alignment.stationStart(), 0.0);
    }

    void buildingAgainLeavesNoOldChunks()
    {
        RenderScope scope;
        ObjectAlignment alignment(nullptr, QStringLiteral("a"), QStringLiteral("A"));
        buildWithCurve(alignment);
        buildStraight(alignment);
        const std::uint32_t entry = alignment.renderEntry();
        QCOMPARE(
            chunksWithTag(scope.store, entry, RenderTagAlignmentPolyline).size(), std::size_t(1));
        QVERIFY(chunksWithTag(scope.store, entry, RenderTagConstructionLines).empty());
        QCOMPARE(chunksWithTag(scope.store, entry, RenderTagStationLabels).size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestAlignmentDisplay)
#include "tst_alignmentDisplay.moc"
