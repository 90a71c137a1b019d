// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/lines/ObjectLines.h"

#include "alignmentTestSupport.h"
#include "sceneGraphTestSupport.h"

#include <QtTest>

#include <atomic>
#include <thread>

using domainGeometry3D::PickResult;
using domainGeometry3D::SceneGraph;
using domainGeometry3D::Surface;
using geometry3D::Point;
using xqtgl::Vector3f;
using xqtgl::Vector4f;

Q_DECLARE_METATYPE(Vector3f)
Q_DECLARE_METATYPE(QVector<Vector4f>)

namespace {

bool near(const Vector3f& a, const Vector3f& b)
{
    for (int k = 0; k < 3; ++k) {
        if (std::abs(a[k] - b[k]) > 1e-5f)
            return false;
    }
    return true;
}

PickResult pick(const SceneGraph& scene, const Vector3f& origin, Vector3f direction,
    const QVector<Vector4f>& clipPlanes = {})
{
    return scene.pickByRay(
        origin, direction, clipPlanes.constData(), std::uint32_t(clipPlanes.size()));
}

domainGeometry3D::ObjectLines* lineSet(
    SceneFixture& f, const QVector<Point>& points, const QVector<int>& indices)
{
    auto* lines
        = f.make<domainGeometry3D::ObjectLines>(nullptr, QStringLiteral("l"), QStringLiteral("l"));
    lines->setLines(points, indices, 1e-5);
    lines->setMaterial(&f.material);
    return lines;
}

} // namespace

/// Ray picking of triangles and segments, selection by ray, the normal of selected surfaces, and
/// picks from worker threads while the GUI thread changes the scene.
class TestScenePicking : public QObject
{
    Q_OBJECT

private slots:
    void rayHitsTheNearestTriangle_data();
    void rayHitsTheNearestTriangle();
    void directionIsNormalisedForTheCaller();
    void parallelRayMissesTheTriangle();
    void equalDistancesKeepTheFirstEntry();
    void hiddenAndFixedSurfacesAreNotPicked();
    void nearestSegmentIsPicked_data();
    void nearestSegmentIsPicked();
    void alignmentSegmentsArePicked();
    void clippedSegmentPointsAreSkipped();
    void selectByRaySelectsTheHitEntry();
    void selectedSurfaceGivesItsNormal();
    void workerPicksStaySoundWhileTheSceneChanges();
};

void TestScenePicking::rayHitsTheNearestTriangle_data()
{
    QTest::addColumn<Vector3f>("origin");
    QTest::addColumn<Vector3f>("direction");
    QTest::addColumn<QVector<Vector4f>>("clipPlanes");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<Vector3f>("point");

    QTest::newRow("near face") << Vector3f { 0.5f, 0.5f, 5.0f } << Vector3f { 0, 0, -1 }
                               << QVector<Vector4f>() << true << Vector3f { 0.5f, 0.5f, 1.0f };
    // Keeping z <= 0.5 takes the near face away; the far face is hit.
    QTest::newRow("clip plane between the faces")
        << Vector3f { 0.5f, 0.5f, 5.0f } << Vector3f { 0, 0, -1 }
        << QVector<Vector4f> { { 0, 0, -1, 0.5f } } << true << Vector3f { 0.5f, 0.5f, 0.0f };
    QTest::newRow("clip plane keeping nothing of the cube")
        << Vector3f { 0.5f, 0.5f, 5.0f } << Vector3f { 0, 0, -1 }
        << QVector<Vector4f> { { 0, 0, 1, -3.0f } } << false << Vector3f {};
    QTest::newRow("from inside, upwards")
        << Vector3f { 0.5f, 0.5f, 0.5f } << Vector3f { 0, 0, 1 } << QVector<Vector4f>() << true
        << Vector3f { 0.5f, 0.5f, 1.0f };
    QTest::newRow("from inside, downwards")
        << Vector3f { 0.5f, 0.5f, 0.5f } << Vector3f { 0, 0, -1 } << QVector<Vector4f>() << true
        << Vector3f { 0.5f, 0.5f, 0.0f };
    QTest::newRow("pointing away") << Vector3f { 0.5f, 0.5f, 5.0f } << Vector3f { 0, 0, 1 }
                                   << QVector<Vector4f>() << false << Vector3f {};
    QTest::newRow("beside the cube") << Vector3f { 3.0f, 0.5f, 5.0f } << Vector3f { 0, 0, -1 }
                                     << QVector<Vector4f>() << false << Vector3f {};
}

void TestScenePicking::rayHitsTheNearestTriangle()
{
    QFETCH(Vector3f, origin);
    QFETCH(Vector3f, direction);
    QFETCH(QVector<Vector4f>, clipPlanes);
    QFETCH(bool, hit);
    QFETCH(Vector3f, point);
    SceneFixture f;
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("far away"), Point(50, 50, 50)), 0, 0);
    Surface* cube = f.box(nullptr, QStringLiteral("cube"));
    const std::uint32_t n = f.scene.insertSurface(cube, 0, 0);
    const PickResult result = pick(f.scene, origin, direction, clipPlanes);
    QCOMPARE(result.hit, hit);
    if (!hit) {
        QCOMPARE(result.entryNumber, 0u);
        QCOMPARE(result.element, nullptr);
        return;
    }
    QCOMPARE(result.entryNumber, n);
    QCOMPARE(result.element, cube);
    QCOMPARE(result.primitiveKind, std::int32_t(xqtgl::PrimitiveTriangles));
    QVERIFY2(near(result.point, point),
        qPrintable(QStringLiteral("%1 %2 %3")
                       .arg(result.point[0])
                       .arg(result.point[1])
                       .arg(result.point[2])));
    // The triangle named is the one hit.
    const xqtgl::RenderStore& store = *xqtgl::RenderStore::instance();
    const std::uint32_t chunk = cube->faceChunk();
    const float* p = store.positions(chunk);
    const std::uint32_t* index = store.indices(chunk) + 3 * result.primitiveIndex;
    for (int k = 0; k < 3; ++k)
        QCOMPARE(p[3 * index[k] + 2], point[2]);
}

void TestScenePicking::directionIsNormalisedForTheCaller()
{
    SceneFixture f;
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("cube")), 0, 0);
    Vector3f direction { 0.0f, 0.0f, -4.0f };
    const PickResult result = f.scene.pickByRay({ 0.5f, 0.5f, 5.0f }, direction, nullptr, 0);
    QVERIFY(result.hit);
    QCOMPARE(direction, (Vector3f { 0.0f, 0.0f, -1.0f }));
    Vector3f lineDirection { 3.0f, 0.0f, 4.0f };
    f.scene.pickLineByRay({ 0, 0, 0 }, lineDirection, nullptr, 0);
    QVERIFY(near(lineDirection, { 0.6f, 0.0f, 0.8f }));
}

void TestScenePicking::parallelRayMissesTheTriangle()
{
    SceneFixture f;
    auto* triangle = f.make<Surface>(nullptr, QStringLiteral("t"), QStringLiteral("t"));
    triangle->setMesh(
        { Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0) }, { 0, 1, 2 }, {}, {}, {}, 1e-5);
    f.scene.insertSurface(triangle, 0, 0);
    // Along the triangle's plane, straight through it.
    QVERIFY(!pick(f.scene, { -1.0f, 0.5f, 0.0f }, { 1, 0, 0 }).hit);
    QVERIFY(pick(f.scene, { 0.5f, 0.5f, 1.0f }, { 0, 0, -1 }).hit);
}

void TestScenePicking::equalDistancesKeepTheFirstEntry()
{
    SceneFixture f;
    Surface* first = f.box(nullptr, QStringLiteral("first"));
    Surface* second = f.box(nullptr, QStringLiteral("second"));
    f.scene.insertSurface(first, 0, 0);
    f.scene.insertSurface(second, 0, 0);
    QCOMPARE(pick(f.scene, { 0.5f, 0.5f, 5.0f }, { 0, 0, -1 }).element, first);
}

void TestScenePicking::hiddenAndFixedSurfacesAreNotPicked()
{
    SceneFixture f;
    Surface* hidden = f.box(nullptr, QStringLiteral("hidden"), Point(0, 0, 2));
    Surface* fixed = f.box(nullptr, QStringLiteral("fixed"), Point(0, 0, 1.5));
    Surface* below = f.box(nullptr, QStringLiteral("below"));
    f.scene.insertSurface(hidden, 0, 0);
    f.scene.insertSurface(fixed, SceneGraph::Fixed, 0);
    f.scene.insertSurface(below, 0, 0);
    f.scene.hideEntry(1);
    QCOMPARE(pick(f.scene, { 0.5f, 0.5f, 5.0f }, { 0, 0, -1 }).element, below);
}

void TestScenePicking::nearestSegmentIsPicked_data()
{
    QTest::addColumn<QVector<Point>>("points");
    QTest::addColumn<QVector<int>>("indices");
    QTest::addColumn<int>("segment");
    QTest::addColumn<Vector3f>("point");

    // The ray runs from the origin along +x.
    QTest::newRow("the nearer of two segments")
        << QVector<Point> { Point(5, -1, 3), Point(5, 1, 3), Point(8, -1, 1), Point(8, 1, 1) }
        << QVector<int> { 0, 1, 2, 3 } << 1 << Vector3f { 8.0f, 0.0f, 1.0f };
    QTest::newRow("a segment behind the origin does not win")
        << QVector<Point> { Point(-5, -1, 0), Point(-5, 1, 0), Point(5, 0, 2), Point(5, 1, 2) }
        << QVector<int> { 0, 1, 2, 3 } << 1 << Vector3f { 5.0f, 0.0f, 2.0f };
    QTest::newRow("however far away")
        << QVector<Point> { Point(0, 100, 0), Point(1, 100, 0) } << QVector<int> { 0, 1 } << 0
        << Vector3f { 0.0f, 100.0f, 0.0f };
    QTest::newRow("nearest point at a segment end")
        << QVector<Point> { Point(2, 1, 0), Point(2, 3, 0) } << QVector<int> { 0, 1 } << 0
        << Vector3f { 2.0f, 1.0f, 0.0f };
}

void TestScenePicking::nearestSegmentIsPicked()
{
    QFETCH(QVector<Point>, points);
    QFETCH(QVector<int>, indices);
    QFETCH(int, segment);
    QFETCH(Vector3f, point);
    SceneFixture f;
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("not a line")), 0, 0);
    auto* lines = lineSet(f, points, indices);
    const std::uint32_t n = f.scene.insertLines(lines, 0, 0);
    Vector3f direction { 1, 0, 0 };
    const PickResult result = f.scene.pickLineByRay({ 0, 0, 0 }, direction, nullptr, 0);
    QVERIFY(result.hit);
    QCOMPARE(result.entryNumber, n);
    QCOMPARE(result.element, lines);
    QCOMPARE(result.primitiveKind, std::int32_t(xqtgl::PrimitiveLines));
    QCOMPARE(result.primitiveIndex, segment);
    QVERIFY(near(result.point, point));
}

void TestScenePicking::alignmentSegmentsArePicked()
{
    SceneFixture f;
    auto* alignment = f.make<domainGeometry3D::ObjectAlignment>(
        nullptr, QStringLiteral("a"), QStringLiteral("a"));
    alignment->setGeometry(1, 1, { lineRecord(Point(0, 5, 0), Point(10, 5, 0)) }, 0.0, 0.0);
    const std::uint32_t n = f.scene.insertAlignment(alignment, 0, 0);
    Vector3f direction { 0, 1, 0 };
    const PickResult result = f.scene.pickLineByRay({ 3, 0, 0 }, direction, nullptr, 0);
    QVERIFY(result.hit);
    QCOMPARE(result.entryNumber, n);
    QVERIFY(near(result.point, { 3.0f, 5.0f, 0.0f }));
}

void TestScenePicking::clippedSegmentPointsAreSkipped()
{
    SceneFixture f;
    auto* lines = lineSet(
        f, { Point(5, -1, 0), Point(5, 1, 0), Point(9, -1, 2), Point(9, 1, 2) }, { 0, 1, 2, 3 });
    f.scene.insertLines(lines, 0, 0);
    const Vector4f keepBeyond7 { 1, 0, 0, -7.0f };
    Vector3f direction { 1, 0, 0 };
    const PickResult result = f.scene.pickLineByRay({ 0, 0, 0 }, direction, &keepBeyond7, 1);
    QCOMPARE(result.primitiveIndex, 1);
    QVERIFY(near(result.point, { 9.0f, 0.0f, 2.0f }));
}

void TestScenePicking::selectByRaySelectsTheHitEntry()
{
    SceneFixture f;
    Surface* cube = f.box(nullptr, QStringLiteral("cube"));
    Surface* other = f.box(nullptr, QStringLiteral("other"), Point(4, 0, 0));
    f.scene.insertSurface(cube, 0, 0);
    f.scene.insertSurface(other, 0, 0);
    const Vector3f direction { 0, 0, -7 };
    f.scene.selectByRay({ 0.5f, 0.5f, 5.0f }, direction, false);
    QVERIFY(f.scene.isEntrySelected(1));
    QVERIFY(!f.scene.isEntrySelected(2));
    // A miss selects nothing.
    f.scene.selectByRay({ 20.0f, 0.5f, 5.0f }, direction, false);
    QCOMPARE(f.scene.selectionStatistics(0)[0], 1u);
}

void TestScenePicking::selectedSurfaceGivesItsNormal()
{
    SceneFixture f;
    Surface* cube = f.box(nullptr, QStringLiteral("cube"));
    f.scene.insertSurface(cube, 0, 0);
    const Point onTop(0.5, 0.5, 1.0);
    const Point eye(0.5, 0.5, 10.0);
    QCOMPARE(f.scene.selectedSurfaceNormal(onTop, eye).dimension(), 3);
    QCOMPARE(f.scene.selectedSurfaceNormal(onTop, eye)[2], 0.0);
    f.scene.selectEntry(1);
    const vmp::Vector normal = f.scene.selectedSurfaceNormal(onTop, eye);
    QCOMPARE(normal[0], 0.0);
    QCOMPARE(normal[1], 0.0);
    QCOMPARE(normal[2], 1.0);
}

void TestScenePicking::workerPicksStaySoundWhileTheSceneChanges()
{
    SceneFixture f;
    // Cubes along x; a ray from above at cube i's place can only hit cube i, at z = 1. The scene
    // grows past the table's first storage while the worker picks, and removals move entries
    // between slots.
    const int cubeCount = 3000;
    std::vector<Surface*> cubes;
    for (int i = 0; i < cubeCount; ++i)
        cubes.push_back(f.box(nullptr, QString::number(i), Point(2 * i, 0, 0)));

    std::atomic<bool> done { false };
    std::atomic<int> picks { 0 };
    std::atomic<int> unsound { 0 };
    std::thread worker([&]() {
        while (!done.load() || picks.load() < 100) {
            const int i = (picks.load() * 7) % cubeCount;
            Vector3f direction { 0, 0, -1 };
            const PickResult result
                = f.scene.pickByRay({ 2.0f * i + 0.5f, 0.5f, 5.0f }, direction, nullptr, 0);
            if (result.hit
                && (result.element != cubes[std::size_t(i)]
                    || std::abs(result.point[2] - 1.0f) > 1e-5f))
                ++unsound;
            ++picks;
        }
    });
    for (int round = 0; round < 40; ++round) {
        for (int i = round % 3; i < cubeCount; i += 3)
            f.scene.insertSurface(cubes[std::size_t(i)], 0, 0);
        f.scene.selectionAction(0, 0);
        f.scene.visibilityAction(3, 0);
        f.scene.visibilityAction(0, 0);
        while (f.scene.entryCount() > 10)
            f.scene.removeEntry(f.scene.entryCount() / 3 + 1);
        f.scene.selectionAction(6, 0);
        f.scene.update();
    }
    done = true;
    worker.join();
    QVERIFY(picks.load() >= 100);
    QCOMPARE(unsound.load(), 0);
}

QTEST_GUILESS_MAIN(TestScenePicking)
#include "tst_scenePicking.moc"
