// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingBackend.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "xqtgl/overlays/OverlayPainterOptions.h"
#include "xqtgl/overlays/labels.h"
#include "xqtgl/overlays/sceneOverlays.h"
#include "xqtgl/text/StrokeGlyph.h"
#include "xqtgl/view/xQGLLocation.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace xqtgl;

namespace {

const Matrix4f identity = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };

/// One immediate list of a frame: colour, width and its vertices.
struct LineList
{
    Rgba color;
    float width;
    std::vector<Vector3f> vertices;
};

std::vector<LineList> lineLists(const RenderCommands& frame)
{
    std::vector<LineList> lists;
    for (const DrawRecord& record : frame.records(0)) {
        LineList list { record.color, record.width, {} };
        for (std::uint32_t i = 0; i < record.count; ++i) {
            const float* v = frame.vertices + 8 * frame.indices[record.first + i];
            list.vertices.push_back({ v[0], v[1], v[2] });
        }
        lists.push_back(list);
    }
    return lists;
}

/// A location whose global coordinates are the model's shifted by (1000, 2000, 0) and whose
/// geographic position is (x / 100, y / 100).
class ShiftedLocation : public xQGLLocation
{
public:
    geometry2D::Point geoToModel(double latitude, double longitude) const override
    {
        return geometry2D::Point(latitude * 100, longitude * 100);
    }
    basic::GeoLocation modelToGeo(double x, double y) const override
    {
        return basic::GeoLocation(x / 100, y / 100);
    }
    geometry2D::Point geoToGlobal(double latitude, double longitude) const override
    {
        return geometry2D::Point(latitude * 100 + 1000, longitude * 100 + 2000);
    }
    geometry3D::Point globalToModel(double x, double y, double z) const override
    {
        return geometry3D::Point(x - 1000, y - 2000, z);
    }
    geometry3D::Point modelToGlobal(double x, double y, double z) const override
    {
        return geometry3D::Point(x + 1000, y + 2000, z);
    }
};

} // namespace

Q_DECLARE_METATYPE(geometry3D::BoundingBox)

/// The aids the view records into its frame (grid, scene box, axes cross, 3D text), the boxed
/// labels it paints over its picture, and the tooltip painters' options.
class TestViewOverlays : public QObject
{
    Q_OBJECT

private slots:
    void gridAreaAndLists_data();
    void gridAreaAndLists();
    void gridLinesLieOnMultiplesOfTheSpacing();
    void gridIsSkippedForInvalidOrHugeBoxes_data();
    void gridIsSkippedForInvalidOrHugeBoxes();
    void unusableSpacingRecordsNothing_data();
    void unusableSpacingRecordsNothing();
    void sceneBoxHasTwelveEdges();
    void axesCrossHasThreeAxesWithLetters();
    void text3DIsPlacedLikeTheRenderStoreText();
    void fullBufferDropsTheRemainingLines();
    void infoBoxLinesFollowTheSwitches();
    void emptyInfoTextGivesOnlyTheCoordinateLines();
    void infoBoxSitsAboveRightOfThePoint();
    void labelBoxHasTheGradient();
    void overlayOptionsSignalRealChanges();
    void overlayOptionsCopy();
};

void TestViewOverlays::gridAreaAndLists_data()
{
    QTest::addColumn<geometry3D::BoundingBox>("box");
    QTest::addColumn<double>("eyeHeight");
    QTest::addColumn<QRectF>("area"); // x, y, width, height of the covered rectangle
    QTest::addColumn<bool>("xAxisLine");
    QTest::addColumn<bool>("yAxisLine");
    QTest::addColumn<QVector<int>>("lineCounts"); // lines of each grid list

    // Margin 2 (half of 3 is below the minimum): 25 + 8 fine lines, 3 + 1 bold ones.
    QTest::newRow("small box, low eye")
        << geometry3D::BoundingBox(0, 3, 0, 20, 0, 5) << 200.0 << QRectF(-2, -2, 7, 24) << true
        << true << QVector<int> { 33, 4 };
    QTest::newRow("small box, high eye")
        << geometry3D::BoundingBox(0, 3, 0, 20, 0, 5) << 300.0 << QRectF(-2, -2, 7, 24) << true
        << true << QVector<int> { 4 };
    // Margin 50: no axis line; 201 + 201 fine lines, 21 + 21 bold ones.
    QTest::newRow("far box, low eye")
        << geometry3D::BoundingBox(1000, 1100, 1000, 1100, 0, 0) << 200.0
        << QRectF(950, 950, 200, 200) << false << false << QVector<int> { 402, 42 };
    QTest::newRow("far box, high eye")
        << geometry3D::BoundingBox(1000, 1100, 1000, 1100, 0, 0) << 300.0
        << QRectF(950, 950, 200, 200) << false << false << QVector<int> { 42 };
    // The margin stops at 500.
    QTest::newRow("large box") << geometry3D::BoundingBox(-2000, 2000, -3000, 3000, 0, 0) << 1000.0
                               << QRectF(-2500, -3500, 5000, 7000) << true << true
                               << QVector<int> { 501 + 701 };
}

void TestViewOverlays::gridAreaAndLists()
{
    QFETCH(geometry3D::BoundingBox, box);
    QFETCH(double, eyeHeight);
    QFETCH(QRectF, area);
    QFETCH(bool, xAxisLine);
    QFETCH(bool, yAxisLine);
    QFETCH(QVector<int>, lineCounts);

    GridArea grid;
    QVERIFY(groundGridArea(box, grid));
    QCOMPARE(grid.minX, area.left());
    QCOMPARE(grid.maxX, area.right());
    QCOMPARE(grid.minY, area.top());
    QCOMPARE(grid.maxY, area.bottom());

    RecordingBackend backend(4096, 8192);
    RenderCommands frame(64);
    backend.beginFrame(frame, 800, 600, identity, identity);
    recordGroundGrid(backend, frame, box, eyeHeight, 1.0, 10.0);
    const std::vector<LineList> lists = lineLists(frame);
    const std::size_t axisLines = (xAxisLine ? 1 : 0) + (yAxisLine ? 1 : 0);
    QCOMPARE(lists.size(), axisLines + lineCounts.size());

    std::size_t next = 0;
    if (xAxisLine) {
        QCOMPARE(lists[next].color, Rgba({ 0.8f, 1.0f, 0.8f, 1.0f }));
        QCOMPARE(lists[next].width, 2.0f);
        QCOMPARE(lists[next].vertices,
            std::vector<Vector3f>({ { float(area.left()), 0, 0 }, { float(area.right()), 0, 0 } }));
        ++next;
    }
    if (yAxisLine) {
        QCOMPARE(lists[next].color, Rgba({ 0.8f, 0.8f, 1.0f, 1.0f }));
        QCOMPARE(lists[next].vertices,
            std::vector<Vector3f>({ { 0, float(area.top()), 0 }, { 0, float(area.bottom()), 0 } }));
        ++next;
    }
    if (lineCounts.size() == 2) {
        QCOMPARE(lists[next].color, Rgba({ 0.9f, 0.9f, 0.9f, 1.0f }));
        QCOMPARE(lists[next].width, 1.0f);
        QCOMPARE(lists[next + 1].color, Rgba({ 0.7f, 0.7f, 0.7f, 1.0f }));
        QCOMPARE(lists[next + 1].width, 1.5f);
    } else {
        QCOMPARE(lists[next].color, Rgba({ 0.8f, 0.8f, 0.8f, 1.0f }));
        QCOMPARE(lists[next].width, 1.0f);
    }
    for (int i = 0; i < lineCounts.size(); ++i)
        QCOMPARE(int(lists[next + i].vertices.size()), 2 * lineCounts[i]);
}

void TestViewOverlays::gridLinesLieOnMultiplesOfTheSpacing()
{
    RecordingBackend backend;
    RenderCommands frame;
    backend.beginFrame(frame, 800, 600, identity, identity);
    backend.beginLineList(frame, { 1, 1, 1, 1 }, 1);
    recordGridLines(backend, frame, GridArea { -2.5, 12.0, -7.5, 7.5 }, 5.0);
    backend.endDrawList(frame);
    const std::vector<Vector3f> vertices = lineLists(frame).at(0).vertices;
    // y at -5, 0, 5 across x; then x at 0, 5, 10 across y (a multiple on the border counts).
    const std::vector<Vector3f> expected = { { -2.5f, -5, 0 }, { 12, -5, 0 }, { -2.5f, 0, 0 },
        { 12, 0, 0 }, { -2.5f, 5, 0 }, { 12, 5, 0 }, { 0, -7.5f, 0 }, { 0, 7.5f, 0 },
        { 5, -7.5f, 0 }, { 5, 7.5f, 0 }, { 10, -7.5f, 0 }, { 10, 7.5f, 0 } };
    QCOMPARE(vertices, expected);

    backend.beginFrame(frame, 800, 600, identity, identity);
    backend.beginLineList(frame, { 1, 1, 1, 1 }, 1);
    recordGridLines(backend, frame, GridArea { 0, 10, -10, 10 }, 10.0);
    backend.endDrawList(frame);
    // Both ends of a range on multiples: y -10, 0, 10 and x 0, 10.
    QCOMPARE(lineLists(frame).at(0).vertices.size(), std::size_t(10));
}

void TestViewOverlays::gridIsSkippedForInvalidOrHugeBoxes_data()
{
    QTest::addColumn<geometry3D::BoundingBox>("box");
    QTest::newRow("empty") << geometry3D::BoundingBox();
    QTest::newRow("wider than 1e10") << geometry3D::BoundingBox(0, 2e10, 0, 1, 0, 1);
    QTest::newRow("deeper than 1e10") << geometry3D::BoundingBox(0, 1, -1e10, 1e10, 0, 1);
}

void TestViewOverlays::gridIsSkippedForInvalidOrHugeBoxes()
{
    QFETCH(geometry3D::BoundingBox, box);
    GridArea area;
    QVERIFY(!groundGridArea(box, area));
    RecordingBackend backend;
    RenderCommands frame;
    backend.beginFrame(frame, 800, 600, identity, identity);
    recordGroundGrid(backend, frame, box, 1.0, 1.0, 10.0);
    QCOMPARE(frame.recordCount(0), 0u);
}

void TestViewOverlays::unusableSpacingRecordsNothing_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("vertices");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("negative") << -1.0 << 0;
    QTest::newRow("not a number") << std::nan("") << 0;
    QTest::newRow("infinite") << HUGE_VAL << 0;
    // Far more lines than the buffer holds: it fills up, and counting stops there.
    QTest::newRow("tiny") << 1e-9 << 1024;
}

void TestViewOverlays::unusableSpacingRecordsNothing()
{
    QFETCH(double, spacing);
    QFETCH(int, vertices);
    RecordingBackend backend;
    RenderCommands frame;
    backend.beginFrame(frame, 800, 600, identity, identity);
    recordGridLines(backend, frame, GridArea { -10, 10, -10, 10 }, spacing);
    QCOMPARE(int(frame.vertexCount), vertices);
}

void TestViewOverlays::sceneBoxHasTwelveEdges()
{
    RecordingBackend backend;
    RenderCommands frame;
    backend.beginFrame(frame, 800, 600, identity, identity);
    recordSceneBox(backend, frame, geometry3D::BoundingBox(0, 1, 0, 2, 0, 3));
    const std::vector<LineList> lists = lineLists(frame);
    QCOMPARE(lists.size(), std::size_t(1));
    QCOMPARE(lists[0].color, Rgba({ 0.8f, 0.8f, 0.8f, 1.0f }));
    QCOMPARE(lists[0].width, 2.0f);
    QCOMPARE(lists[0].vertices.size(), std::size_t(24));
    // Every edge runs along one axis over the whole box.
    float lengths = 0;
    for (std::size_t i = 0; i < 24; i += 2) {
        const Vector3f& a = lists[0].vertices[i];
        const Vector3f& b = lists[0].vertices[i + 1];
        int axes = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (a[axis] != b[axis])
                ++axes;
            lengths += std::abs(a[axis] - b[axis]);
        }
        QCOMPARE(axes, 1);
    }
    QCOMPARE(lengths, 4.0f * (1 + 2 + 3));

    backend.beginFrame(frame, 800, 600, identity, identity);
    recordSceneBox(backend, frame, geometry3D::BoundingBox());
    QCOMPARE(frame.recordCount(0), 0u);
}

void TestViewOverlays::axesCrossHasThreeAxesWithLetters()
{
    RecordingBackend backend;
    RenderCommands frame;
    backend.beginFrame(frame, 800, 600, identity, identity);
    recordAxesCross(backend, frame);
    const std::vector<LineList> lists = lineLists(frame);
    QCOMPARE(lists.size(), std::size_t(6));
    const Rgba colors[3] = { { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 1, 1 } };
    const Vector3f ends[3] = { { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 } };
    const char letters[3] = { 'Z', 'X', 'Y' };
    for (int axis = 0; axis < 3; ++axis) {
        const LineList& line = lists[2 * axis];
        const LineList& label = lists[2 * axis + 1];
        QCOMPARE(line.color, colors[axis]);
        QCOMPARE(label.color, colors[axis]);
        QCOMPARE(line.width, 3.0f);
        QCOMPARE(label.width, 3.0f);
        QCOMPARE(line.vertices, std::vector<Vector3f>({ { 0, 0, 0 }, ends[axis] }));
        QCOMPARE(int(label.vertices.size()), strokeGlyphVertexCount(letters[axis]));
        // The letter stands a tenth of a unit tall beyond the end of its axis.
        for (const Vector3f& v : label.vertices) {
            const float along = v[0] * ends[axis][0] + v[1] * ends[axis][1] + v[2] * ends[axis][2];
            QVERIFY2(along > 1.0f && along < 1.25f, qPrintable(QString::number(along)));
        }
    }
    // "Z" lies unturned at the height 1.1, mirrored in y by the scale.
    for (const Vector3f& v : lists[1].vertices) {
        QCOMPARE(v[2], 1.1f);
        QVERIFY(v[1] <= 0.05f + 1e-6f);
    }
}

void TestViewOverlays::text3DIsPlacedLikeTheRenderStoreText()
{
    RecordingBackend backend;
    RenderCommands frame;
    backend.beginFrame(frame, 800, 600, identity, identity);
    backend.beginLineList(frame, { 0, 0, 0, 1 }, 1);
    recordText3D(backend, frame, "AA", { 1, 2, 3 }, { 0, 0, float(M_PI / 2) }, { 2, 2, 2 });
    backend.endDrawList(frame);
    const std::vector<Vector3f> vertices = lineLists(frame).at(0).vertices;
    const StrokeGlyph glyph('A');
    QCOMPARE(int(vertices.size()), 2 * glyph.count);
    // Turned a quarter about z: glyph x runs along model y, glyph y along -x; the second letter
    // is one advance (times the scale) further along.
    for (int i = 0; i < glyph.count; ++i) {
        const float gx = glyph.vertices[i][0];
        const float gy = glyph.vertices[i][1];
        QVERIFY(std::abs(vertices[i][0] - (1 - 2 * gy)) < 1e-5f);
        QVERIFY(std::abs(vertices[i][1] - (2 + 2 * gx)) < 1e-5f);
        QCOMPARE(vertices[i][2], 3.0f);
        QVERIFY(std::abs(vertices[glyph.count + i][1] - (vertices[i][1] + 2)) < 1e-5f);
    }

    // drawText3D goes through the installed backend, and does nothing without one.
    RenderBackend::setInstance(nullptr);
    backend.beginFrame(frame, 800, 600, identity, identity);
    drawText3D(frame, "A", { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 });
    QCOMPARE(frame.vertexCount, 0u);
    RenderBackend::setInstance(&backend);
    drawText3D(frame, "A", { 0, 0, 0 }, { 0, 0, 0 }, { 1, 1, 1 });
    QCOMPARE(int(frame.vertexCount), glyph.count);
    RenderBackend::setInstance(nullptr);
}

void TestViewOverlays::fullBufferDropsTheRemainingLines()
{
    RecordingBackend backend(10, 20);
    RenderCommands frame;
    backend.beginFrame(frame, 800, 600, identity, identity);
    recordGroundGrid(backend, frame, geometry3D::BoundingBox(0, 3, 0, 20, 0, 5), 1.0, 1.0, 10.0);
    QCOMPARE(frame.vertexCount, 10u);
    // The lists after the full buffer are closed empty.
    const std::vector<LineList> lists = lineLists(frame);
    QCOMPARE(lists.size(), std::size_t(4));
    QCOMPARE(lists[2].vertices.size(), std::size_t(6));
    QCOMPARE(lists[3].vertices.size(), std::size_t(0));
}

void TestViewOverlays::infoBoxLinesFollowTheSwitches()
{
    xQGLWidgetOptions options;
    ShiftedLocation location;
    const geometry3D::Point point(1, 2, 3);
    // The defaults show the global coordinates only.
    QVector<InfoBoxLine> lines = infoBoxLines("Wall\n\nNorth", point, options, &location);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].text, QStringLiteral("Wall"));
    QCOMPARE(lines[0].color, QColor(Qt::black));
    QCOMPARE(lines[1].text, QStringLiteral("North"));
    QCOMPARE(lines[2].text, pointText(geometry3D::Point(1001, 2002, 3), 2));
    QCOMPARE(lines[2].color, QColor(Qt::darkGreen));

    options.setModelXYZ(true);
    options.setGpsXY(true);
    options.setDecimalPlaces(3);
    lines = infoBoxLines(QString(), point, options, &location);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].text, pointText(point, 3));
    QCOMPARE(lines[0].color, QColor(Qt::blue));
    QCOMPARE(lines[1].color, QColor(Qt::darkGreen));
    QCOMPARE(lines[2].text,
        QStringLiteral("Lat: %L1 / Lon: %L2").arg(0.01, 0, 'f', 10).arg(0.02, 0, 'f', 10));
    QCOMPARE(lines[2].color, QColor(Qt::darkRed));

    // Without a location only the model coordinates can be shown.
    lines = infoBoxLines(QString(), point, options, nullptr);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].color, QColor(Qt::blue));
}

void TestViewOverlays::emptyInfoTextGivesOnlyTheCoordinateLines()
{
    xQGLWidgetOptions options;
    options.setGlobalXYZ(false);
    QVERIFY(infoBoxLines(QString(), { 1, 2, 3 }, options, nullptr).isEmpty());
    options.setModelXYZ(true);
    const QVector<InfoBoxLine> lines = infoBoxLines("\n", { 1, 2, 3 }, options, nullptr);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].text,
        QStringLiteral("( %L1 / %L2 / %L3 )")
            .arg(1.0, 0, 'f', 2)
            .arg(2.0, 0, 'f', 2)
            .arg(3.0, 0, 'f', 2));
}

void TestViewOverlays::infoBoxSitsAboveRightOfThePoint()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        paintInfoBox(&painter, QPoint(50, 150), { { "first", Qt::black }, { "second", Qt::blue } });
    }
    // The box starts right of and above the point, never below or left of it.
    QCOMPARE(QColor(image.pixel(56, 138)), QColor(250, 250, 250));
    QCOMPARE(QColor(image.pixel(45, 138)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(60, 152)), QColor(Qt::black));
    // Two lines stack upwards above the point.
    int top = 138;
    while (top > 0 && QColor(image.pixel(56, top - 1)) != QColor(Qt::black))
        --top;
    QVERIFY2(top < 150 - 8 - 20, qPrintable(QString::number(top)));

    // Nothing for no lines.
    QImage blank(50, 50, QImage::Format_RGB32);
    blank.fill(Qt::black);
    QPainter painter(&blank);
    paintInfoBox(&painter, QPoint(0, 50), {});
    painter.end();
    QCOMPARE(QColor(blank.pixel(10, 35)), QColor(Qt::black));
}

void TestViewOverlays::labelBoxHasTheGradient()
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        drawLabelBox(nullptr, &painter, QRect(10, 10, 80, 80), 10, QString(), QColor(255, 0, 0),
            QColor(0, 0, 255));
    }
    const QColor top(image.pixel(50, 13));
    const QColor bottom(image.pixel(50, 87));
    QVERIFY2(top.red() > 200 && top.blue() < 50, qPrintable(top.name()));
    QVERIFY2(bottom.blue() > 200 && bottom.red() < 50, qPrintable(bottom.name()));
}

void TestViewOverlays::overlayOptionsSignalRealChanges()
{
    OverlayPainterOptions options;
    QCOMPARE(options.maxItems(), 25);
    QCOMPARE(options.borderWidthSelected(), 5);
    QCOMPARE(options.widthThumbs(), 100);
    QSignalSpy changed(&options, &OverlayPainterOptions::changed);
    options.setMaxItems(25);
    QCOMPARE(changed.count(), 0);
    options.setMaxItems(30);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<OverlayPainterOptions*>(), &options);
    options.setBorderWidthSelected(5);
    options.setWidthThumbs(100);
    QCOMPARE(changed.count(), 1);
    options.setBorderWidthSelected(2);
    options.setWidthThumbs(64);
    QCOMPARE(changed.count(), 3);
}

void TestViewOverlays::overlayOptionsCopy()
{
    OverlayPainterOptions options;
    options.setMaxItems(7);
    options.setBorderWidthSelected(1);
    options.setWidthThumbs(48);
    const OverlayPainterOptions copy(options);
    QCOMPARE(copy.maxItems(), 7);
    QCOMPARE(copy.borderWidthSelected(), 1);
    QCOMPARE(copy.widthThumbs(), 48);
    QVERIFY(!copy.parent());
}

QTEST_MAIN(TestViewOverlays)
#include "tst_viewOverlays.moc"
