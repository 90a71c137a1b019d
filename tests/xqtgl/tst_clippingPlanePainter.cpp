// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingBackend.h"
#include "support/geometryTestSupport.h"
#include "xqtgl/painters/ClippingPlanePainter.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QtTest>

#include <algorithm>

using namespace xqtgl;
using geometry3D::Point;

namespace {

const Matrix4f identity = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
const Rgba red { 1, 0, 0, 1 };
const Rgba green { 0, 1, 0, 1 };
const Rgba blue { 0, 0, 1, 1 };
const Rgba yellow { 1, 1, 0, 1 };

/// The rectangle from (0, 0, z) 3 along x and 1 along y, with a marker in corner A.
ClippingPlaneQuad horizontalQuad(int plane, double z)
{
    ClippingPlaneQuad quad;
    quad.plane = plane;
    quad.cornerA = Point(0, 0, z);
    quad.cornerB = Point(3, 0, z);
    quad.cornerC = Point(3, 1, z);
    quad.cornerD = Point(0, 1, z);
    quad.centre = Point(1.5, 0.5, z);
    quad.normal = Point(0, 0, plane == 4 ? 1 : -1);
    quad.markers.append({ Point(0, 0, z), Point(0.25, 0, z), Point(0, 0.25, z) });
    return quad;
}

/// The vertices of a record, in order.
QVector<Point> vertices(const RenderCommands& frame, const DrawRecord& record)
{
    QVector<Point> result;
    for (std::uint32_t k = 0; k < record.count; ++k) {
        const float* vertex = frame.vertices + 8 * std::size_t(frame.indices[record.first + k]);
        result.append(Point(vertex[0], vertex[1], vertex[2]));
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(xqtgl::Rgba)

/// The clipping-plane rectangles recorded into a frame: nothing while the handler updates,
/// colours and widths by plane and hover, the drag cross from edge to edge, and the translucent
/// surfaces after everything else.
class TestClippingPlanePainter : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void newPainterHasTheHandlersDefaults();
    void nothingWhileUpdatingOrWithoutQuads();
    void hoveredPlaneIsYellowWithAWiderOutline();
    void planeColoursFollowTheAxes_data();
    void planeColoursFollowTheAxes();
    void quadRecordsItsPartsInOrder();
    void dragCrossReachesFromEdgeToEdge();
    void dragCrossOnlyOnTheDraggedPlane();
    void translucentSurfacesComeLast();
    void fastFramesRecordTheSame();

private:
    void record(ClippingPlanePainter& painter, bool fast = false)
    {
        m_backend.beginFrame(m_frame, 800, 600, identity, identity);
        if (fast)
            painter.renderFast(m_frame, m_options);
        else
            painter.render(m_frame, m_options);
    }
    const std::vector<DrawRecord>& records() const { return m_frame.records(0); }

    RecordingBackend m_backend;
    RenderCommands m_frame { 1024 };
    xQGLWidgetOptions m_options;
};

void TestClippingPlanePainter::init() { RenderBackend::setInstance(&m_backend); }

void TestClippingPlanePainter::newPainterHasTheHandlersDefaults()
{
    const ClippingPlanePainter painter(nullptr);
    QCOMPARE(painter.fillColor(), QColor(85, 170, 255, 25));
    QCOMPARE(painter.hoveredPlane(), -1);
    QCOMPARE(painter.draggedPlane(), -1);
    QVERIFY(!painter.dragPoint());
    QVERIFY(!painter.isUpdating());
    QVERIFY(painter.quads().isEmpty());
    QCOMPARE(painter.name(), QString("xQGLPainter"));
}

void TestClippingPlanePainter::nothingWhileUpdatingOrWithoutQuads()
{
    ClippingPlanePainter painter(nullptr);
    record(painter);
    QVERIFY(records().empty());

    painter.setQuads({ { 4, horizontalQuad(4, 1) } });
    painter.setUpdating(true);
    record(painter);
    QVERIFY(records().empty());

    painter.setUpdating(false);
    record(painter);
    QVERIFY(!records().empty());

    painter.clearQuads();
    record(painter);
    QVERIFY(records().empty());
}

void TestClippingPlanePainter::hoveredPlaneIsYellowWithAWiderOutline()
{
    ClippingPlanePainter painter(nullptr);
    painter.setQuads({ { 4, horizontalQuad(4, 1) }, { 5, horizontalQuad(5, 3) } });
    painter.setHoveredPlane(4);
    record(painter);
    // Per quad: markers, outline, centre lines, handle; then the two surfaces.
    QCOMPARE(records().size(), std::size_t(10));
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(records()[k].color, yellow);
        QCOMPARE(records()[4 + k].color, red);
    }
    QCOMPARE(records()[1].width, 2.0f);
    QCOMPARE(records()[5].width, 1.0f);
    QCOMPARE(records()[2].width, 1.0f);
}

void TestClippingPlanePainter::planeColoursFollowTheAxes_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<Rgba>("color");
    QTest::newRow("0") << 0 << green;
    QTest::newRow("1") << 1 << green;
    QTest::newRow("2") << 2 << blue;
    QTest::newRow("3") << 3 << blue;
    QTest::newRow("4") << 4 << red;
    QTest::newRow("5") << 5 << red;
    // Any other index takes the fill colour, opaque.
    QTest::newRow("7") << 7 << Rgba { 0.2f, 0.4f, 0.6f, 1.0f };
}

void TestClippingPlanePainter::planeColoursFollowTheAxes()
{
    QFETCH(int, plane);
    QFETCH(Rgba, color);
    ClippingPlanePainter painter(nullptr);
    painter.setFillColor(QColor::fromRgbF(0.2, 0.4, 0.6, 0.1));
    painter.setQuads({ { plane, horizontalQuad(plane, 0) } });
    record(painter);
    QCOMPARE(records().size(), std::size_t(5));
    for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 4; ++c)
            QVERIFY(qAbs(records()[k].color[c] - color[c]) < 1e-6f);
    }
}

void TestClippingPlanePainter::quadRecordsItsPartsInOrder()
{
    ClippingPlanePainter painter(nullptr);
    painter.setQuads({ { 4, horizontalQuad(4, 2) } });
    record(painter);
    QCOMPARE(records().size(), std::size_t(5));

    QCOMPARE(records()[0].primitive, std::uint32_t(PrimitiveTriangles));
    QCOMPARE(vertices(m_frame, records()[0]),
        QVector<Point>({ Point(0, 0, 2), Point(0.25, 0, 2), Point(0, 0.25, 2) }));

    QCOMPARE(records()[1].primitive, std::uint32_t(PrimitiveLines));
    QCOMPARE(vertices(m_frame, records()[1]),
        QVector<Point>({ Point(0, 0, 2), Point(3, 0, 2), Point(3, 0, 2), Point(3, 1, 2),
            Point(3, 1, 2), Point(0, 1, 2), Point(0, 1, 2), Point(0, 0, 2) }));

    // The centre lines join the middles of opposite edges.
    QCOMPARE(vertices(m_frame, records()[2]),
        QVector<Point>({ Point(1.5, 0, 2), Point(1.5, 1, 2), Point(3, 0.5, 2), Point(0, 0.5, 2) }));

    QCOMPARE(records()[3].primitive, std::uint32_t(PrimitivePoints));
    QCOMPARE(records()[3].width, 12.0f);
    QCOMPARE(vertices(m_frame, records()[3]), QVector<Point>({ Point(1.5, 0.5, 2) }));

    QCOMPARE(records()[4].primitive, std::uint32_t(PrimitiveTriangles));
    // Two triangles over the diagonal A-C.
    const QVector<Point> surface = vertices(m_frame, records()[4]);
    QCOMPARE(surface.size(), 6);
    QCOMPARE(surface.count(Point(0, 0, 2)), 2);
    QCOMPARE(surface.count(Point(3, 1, 2)), 2);
    QCOMPARE(surface.count(Point(3, 0, 2)), 1);
    QCOMPARE(surface.count(Point(0, 1, 2)), 1);
    QCOMPARE(records()[4].color[3], float(25 / 255.0));
}

void TestClippingPlanePainter::dragCrossReachesFromEdgeToEdge()
{
    ClippingPlanePainter painter(nullptr);
    painter.setQuads({ { 4, horizontalQuad(4, 0) }, { 5, horizontalQuad(5, 5) } });
    const Point dragged(1, 0.25, 0);
    painter.setDragPoint(&dragged);
    painter.setDraggedPlane(4);
    record(painter);
    // Quad 4 gains a point list and a line list.
    QCOMPARE(records().size(), std::size_t(4 + 2 + 4 + 2));
    QCOMPARE(records()[4].primitive, std::uint32_t(PrimitivePoints));
    QCOMPARE(records()[4].width, 12.0f);
    QCOMPARE(vertices(m_frame, records()[4]), QVector<Point>({ dragged }));
    const QVector<Point> cross = vertices(m_frame, records()[5]);
    QCOMPARE(cross.size(), 4);
    QVERIFY(nearlyEqual(cross[0], Point(0, 0.25, 0), 1e-6));
    QVERIFY(nearlyEqual(cross[1], Point(3, 0.25, 0), 1e-6));
    QVERIFY(nearlyEqual(cross[2], Point(1, 0, 0), 1e-6));
    QVERIFY(nearlyEqual(cross[3], Point(1, 1, 0), 1e-6));
    QCOMPARE(records()[5].width, 1.0f);
}

void TestClippingPlanePainter::dragCrossOnlyOnTheDraggedPlane()
{
    ClippingPlanePainter painter(nullptr);
    painter.setQuads({ { 4, horizontalQuad(4, 0) } });
    painter.setDraggedPlane(4);
    record(painter);
    QCOMPARE(records().size(), std::size_t(5));
    const Point dragged(1, 0.5, 0);
    painter.setDragPoint(&dragged);
    painter.setDraggedPlane(5);
    record(painter);
    QCOMPARE(records().size(), std::size_t(5));
}

void TestClippingPlanePainter::translucentSurfacesComeLast()
{
    ClippingPlanePainter painter(nullptr);
    painter.setQuads(
        { { 0, horizontalQuad(0, 0) }, { 2, horizontalQuad(2, 1) }, { 4, horizontalQuad(4, 2) } });
    const Point dragged(1, 0.5, 1);
    painter.setDragPoint(&dragged);
    painter.setDraggedPlane(2);
    record(painter);
    auto isSurface = [](const DrawRecord& record) { return isTransparentAlpha(record.color[3]); };
    const auto firstSurface = std::find_if(records().begin(), records().end(), isSurface);
    QCOMPARE(std::count_if(records().begin(), records().end(), isSurface), 3L);
    QVERIFY(std::all_of(firstSurface, records().end(), isSurface));
    // Sorting keeps them behind the opaque lists.
    m_backend.sortDrawLists(m_frame);
    const auto sortedFirst = std::find_if(records().begin(), records().end(), isSurface);
    QVERIFY(std::all_of(sortedFirst, records().end(), isSurface));
    QCOMPARE(std::distance(sortedFirst, records().end()), 3L);
}

void TestClippingPlanePainter::fastFramesRecordTheSame()
{
    ClippingPlanePainter painter(nullptr);
    painter.setQuads({ { 1, horizontalQuad(1, 0) } });
    record(painter);
    const std::size_t full = records().size();
    const QVector<Point> outline = vertices(m_frame, records()[1]);
    record(painter, true);
    QCOMPARE(records().size(), full);
    QCOMPARE(vertices(m_frame, records()[1]), outline);
}

QTEST_MAIN(TestClippingPlanePainter)
#include "tst_clippingPlanePainter.moc"
