// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"

#include "sceneGraphTestSupport.h"

#include <QtTest>

#include <cmath>
#include <functional>

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::SceneGraph;
using domainGeometry3D::SceneMaterials;
using domainGeometry3D::Surface;
using geometry3D::Point;
using xqtgl::RenderStore;

namespace {

/// A point cloud stand-in: a geometric element whose render entry holds the given number of
/// point blocks.
class TestCloud : public domainGeometry3D::GeometricElement
{
public:
    TestCloud(model::IContainer* parent, int blocks)
        : GeometricElement(parent, QStringLiteral("cloud"), QStringLiteral("cloud"))
    {
        for (int i = 0; i < blocks; ++i) {
            const float position[3] = { float(i), 0.0f, 0.0f };
            const std::uint32_t index = 0;
            RenderStore::instance()->addChunk(renderEntry(), xqtgl::PrimitivePoints, position,
                nullptr, nullptr, 1, &index, 1, 0, 9, 0);
        }
    }
    void updateDerivedData() override { }
    int triangleCount() const override { return 0; }
    int lineCount() const override { return 0; }
    QVariantMap writeGeometry() const override { return QVariantMap(); }
};

/// A line element from a to b with the fixture's material.
domainGeometry3D::ObjectLines* segment(
    SceneFixture& f, model::IContainer* parent, const Point& a, const Point& b)
{
    auto* lines
        = f.make<domainGeometry3D::ObjectLines>(parent, QStringLiteral("l"), QStringLiteral("l"));
    lines->setLines({ a, b }, { 0, 1 }, 1e-5);
    lines->setMaterial(&f.material);
    return lines;
}

/// What one case of the drawing table sets up before the chunk is looked at.
using Setup = std::function<void(SceneFixture&, std::uint32_t entry)>;
/// The material a chunk is expected to carry: from the special materials or its own.
using ExpectedMaterial = std::function<std::uint32_t(const SceneMaterials&, std::uint32_t own)>;

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(ExpectedMaterial)

/// The scene graph's entry table, its announcements once per tick, its boxes, its drawing with
/// culling, and the draw bits and materials it lays over the render data.
class TestSceneGraph : public QObject
{
    Q_OBJECT

private slots:
    void containerEntersItsTreeInOrder();
    void entriesTakeClassFlagsAndTag();
    void removingMovesTheLastEntry();
    void removingTheLastEntryOnlyShrinks();
    void fullTableLeavesTheElementWithoutEntry();
    void enteringAnElementAgainKeepsItsEntry();
    void clearGivesEveryElementEntryZero();
    void invalidEntriesAreIgnored();
    void renderDataChangesWaitForTheTick();

    void tickAnnouncesEachChangeOnceInOrder();
    void unchangedSceneBoxIsAnnouncedOnce();
    void emptySceneAnnouncesNoBox();
    void removedReceiversAreNotCalled();
    void versionsChangeDrawingWithoutAnnouncement();

    void sceneBoxSpansEntriesWithGeometry();
    void boxesOfVisibleAndSelectedEntries();
    void collectionsSkipFixedEntries();

    void emptySceneRecordsNothing();
    void smallChunksAreDropped_data();
    void smallChunksAreDropped();
    void chunksOutsideTheFrustumAreCulled();
    void pickDrawingSkipsLockedWireAndNeverPicked();

    void drawBitsAndMaterials_data();
    void drawBitsAndMaterials();
    void selectedTrianglesShowTheirVersion_data();
    void selectedTrianglesShowTheirVersion();
    void fastPaintDrawsEveryEighthCloudBlock();
    void fastPaintKeepsTheLineStepWhileOn();
    void hiddenOpeningsAndParts_data();
    void hiddenOpeningsAndParts();
    void materialChangeIsLaidOverAgain();
    void wireModeColoursLinesUntilCleared();
};

void TestSceneGraph::containerEntersItsTreeInOrder()
{
    SceneFixture f;
    GeometricContainer* root = f.container(nullptr, QStringLiteral("root"));
    Surface* first = f.box(root, QStringLiteral("s1"));
    Surface* part1 = f.box(first, QStringLiteral("p1"));
    Surface* part2 = f.box(first, QStringLiteral("p2"));
    Surface* second = f.box(root, QStringLiteral("s2"));
    Surface* third = f.box(root, QStringLiteral("s3"));

    QCOMPARE(f.scene.insertElement(root, 0, 0), 1u);
    QCOMPARE(f.scene.entryCount(), 6u);
    const QList<model::Element*> expected { root, first, part1, part2, second, third };
    for (std::uint32_t n = 1; n <= 6; ++n) {
        QCOMPARE(f.scene.entryElement(n), expected.at(int(n - 1)));
        QCOMPARE(expected.at(int(n - 1))->sceneEntry(), n);
    }
}

void TestSceneGraph::entriesTakeClassFlagsAndTag()
{
    SceneFixture f;
    GeometricContainer* root = f.container(nullptr, QStringLiteral("root"));
    Surface* surface = f.box(root, QStringLiteral("s"));
    auto* lines = segment(f, root, Point(0, 0, 0), Point(1, 0, 0));
    auto* point
        = f.make<domainGeometry3D::ObjectPoint>(root, QStringLiteral("pt"), QStringLiteral("pt"));
    auto* generic
        = f.make<domainGeometry3D::GenericElement>(root, QStringLiteral("g"), QStringLiteral("g"));
    auto* proxy
        = f.make<domainGeometry3D::GeometricProxy>(root, QStringLiteral("x"), QStringLiteral("x"));
    f.scene.insertContainer(root, SceneGraph::Locked, 7);

    struct Expected
    {
        model::Element* element;
        std::int32_t type;
        bool geometry;
    };
    const Expected expected[] = { { root, SceneGraph::ContainerEntry, false },
        { surface, SceneGraph::SurfaceEntry, true }, { lines, SceneGraph::LinesEntry, true },
        { point, SceneGraph::PointEntry, true }, { generic, SceneGraph::GenericEntry, false },
        { proxy, SceneGraph::ProxyEntry, false } };
    QCOMPARE(f.scene.entryCount(), 6u);
    for (const Expected& e : expected) {
        const std::uint32_t n = SceneGraph::entryNumberOf(e.element);
        QCOMPARE(f.scene.entryType(n), e.type);
        QCOMPARE(f.scene.entryVersionTag(n), 7u);
        QVERIFY(f.scene.entryFlags(n) & SceneGraph::Shown);
        QVERIFY(f.scene.entryFlags(n) & SceneGraph::Locked);
        QCOMPARE(bool(f.scene.entryFlags(n) & SceneGraph::HasGeometry), e.geometry);
    }
    // The surface's bounds are those of its render data.
    const std::uint32_t s = SceneGraph::entryNumberOf(surface);
    QCOMPARE(f.scene.entryCenter(s), (xqtgl::Vector3f { 0.5f, 0.5f, 0.5f }));
    QCOMPARE(f.scene.entryHalfExtent(s), (xqtgl::Vector3f { 0.5f, 0.5f, 0.5f }));
    QCOMPARE(SceneGraph::entryNumberOf(nullptr), 0u);
}

void TestSceneGraph::removingMovesTheLastEntry()
{
    SceneFixture f;
    std::vector<Surface*> surfaces;
    for (int i = 0; i < 5; ++i) {
        surfaces.push_back(f.box(nullptr, QString::number(i), Point(i, 0, 0)));
        f.scene.insertSurface(surfaces.back(), 0, 0);
    }
    f.scene.update();
    const xqtgl::Vector3f lastCenter = f.scene.entryCenter(5);
    f.scene.removeEntry(3);
    QCOMPARE(f.scene.entryCount(), 4u);
    QCOMPARE(surfaces[2]->sceneEntry(), 0u);
    QCOMPARE(surfaces[4]->sceneEntry(), 3u);
    QCOMPARE(f.scene.entryElement(3), surfaces[4]);
    QCOMPARE(f.scene.entryCenter(3), lastCenter);
    QCOMPARE(f.scene.entryRenderIndex(3), surfaces[4]->renderEntry());
    QVERIFY(f.scene.pendingChanges() & SceneGraph::BoundsChange);
}

void TestSceneGraph::removingTheLastEntryOnlyShrinks()
{
    SceneFixture f;
    Surface* a = f.box(nullptr, QStringLiteral("a"));
    Surface* b = f.box(nullptr, QStringLiteral("b"));
    f.scene.insertSurface(a, 0, 0);
    f.scene.insertSurface(b, 0, 0);
    f.scene.removeEntry(2);
    QCOMPARE(f.scene.entryCount(), 1u);
    QCOMPARE(a->sceneEntry(), 1u);
    QCOMPARE(b->sceneEntry(), 0u);
    QCOMPARE(f.scene.entryElement(1), a);
}

void TestSceneGraph::fullTableLeavesTheElementWithoutEntry()
{
    SceneFixture f(3);
    std::vector<Surface*> surfaces;
    for (int i = 0; i < 4; ++i)
        surfaces.push_back(f.box(nullptr, QString::number(i)));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.scene.insertSurface(surfaces[std::size_t(i)], 0, 0), std::uint32_t(i + 1));
    QCOMPARE(f.scene.insertSurface(surfaces[3], 0, 0), 0u);
    QCOMPARE(f.scene.entryCount(), 3u);
    QCOMPARE(surfaces[3]->sceneEntry(), 0u);
    // An element without entry is not drawn.
    auto frame = unitCubeFrame();
    f.options.cullSmallGeometry = false;
    f.scene.drawScene(*frame);
    for (const xqtgl::DrawRecord& record : frame->records(0))
        QVERIFY(record.positions != RenderStore::instance()->positions(surfaces[3]->faceChunk()));
}

void TestSceneGraph::enteringAnElementAgainKeepsItsEntry()
{
    SceneFixture f;
    GeometricContainer* root = f.container(nullptr, QStringLiteral("root"));
    Surface* child = f.box(root, QStringLiteral("child"));
    f.scene.insertContainer(root, 0, 0);
    QCOMPARE(f.scene.entryCount(), 2u);
    // The model registers each element again after its container brought it in.
    QCOMPARE(f.scene.insertSurface(child, 0, 0), 2u);
    QCOMPARE(f.scene.insertElement(root, 0, 0), 1u);
    QCOMPARE(f.scene.entryCount(), 2u);
    QCOMPARE(child->sceneEntry(), 2u);

    // The existing entry is brought up to date: new render data shows in its bounds.
    child->setBox(boxCorners(Point(5, 5, 5), Point(2, 2, 2)));
    f.scene.insertSurface(child, 0, 0);
    QCOMPARE(f.scene.entryCenter(2), (xqtgl::Vector3f { 6.0f, 6.0f, 6.0f }));
    QVERIFY(!(f.scene.entryFlags(2) & SceneGraph::BoundsDirty));

    // Removing the element's one entry leaves nothing behind that still names it.
    f.scene.removeEntry(2);
    for (std::uint32_t n = 1; n <= f.scene.entryCount(); ++n)
        QVERIFY(f.scene.entryElement(n) != child);
}

void TestSceneGraph::clearGivesEveryElementEntryZero()
{
    SceneFixture f;
    Surface* a = f.box(nullptr, QStringLiteral("a"));
    Surface* b = f.box(nullptr, QStringLiteral("b"));
    f.scene.insertSurface(a, 0, 0);
    f.scene.insertSurface(b, 0, 0);
    f.scene.clear();
    QCOMPARE(f.scene.entryCount(), 0u);
    QCOMPARE(a->sceneEntry(), 0u);
    QCOMPARE(b->sceneEntry(), 0u);
    QVERIFY(f.scene.redrawNeeded());
    QCOMPARE(f.scene.pendingChanges(), 0u);

    // A new element takes entry 1; the old ones do not reach it any more.
    Surface* c = f.box(nullptr, QStringLiteral("c"));
    f.scene.insertSurface(c, 0, 0);
    f.scene.hideEntry(SceneGraph::entryNumberOf(a));
    f.scene.selectEntry(SceneGraph::entryNumberOf(b));
    QVERIFY(f.scene.isEntryVisible(1));
    QVERIFY(!f.scene.isEntrySelected(1));
}

void TestSceneGraph::invalidEntriesAreIgnored()
{
    SceneFixture f;
    Surface* a = f.box(nullptr, QStringLiteral("a"));
    f.scene.insertSurface(a, 0, 0);
    const std::uint32_t flags = f.scene.entryFlags(1);
    for (std::uint32_t n : { 0u, 2u, 99u }) {
        f.scene.selectEntry(n);
        f.scene.hideEntry(n);
        f.scene.lockEntry(n);
        f.scene.setWireMode(n);
        f.scene.removeEntry(n);
        f.scene.refreshEntry(n);
        QCOMPARE(f.scene.isValidEntry(n), false);
        QCOMPARE(f.scene.entryElement(n), nullptr);
    }
    QCOMPARE(f.scene.entryCount(), 1u);
    QCOMPARE(f.scene.entryFlags(1), flags);
}

void TestSceneGraph::renderDataChangesWaitForTheTick()
{
    SceneFixture f;
    Surface* a = f.box(nullptr, QStringLiteral("a"));
    f.scene.insertSurface(a, 0, 0);
    f.scene.update();
    a->setBox(boxCorners(Point(10, 0, 0), Point(2, 2, 2)));
    QVERIFY(f.scene.entryFlags(1) & SceneGraph::BoundsDirty);
    QCOMPARE(f.scene.entryCenter(1), (xqtgl::Vector3f { 0.5f, 0.5f, 0.5f }));
    AnnouncementLog log;
    log.attach(f.scene);
    f.scene.updateTick(0.016);
    QVERIFY(!(f.scene.entryFlags(1) & SceneGraph::BoundsDirty));
    QCOMPARE(f.scene.entryCenter(1), (xqtgl::Vector3f { 11.0f, 1.0f, 1.0f }));
    QCOMPARE(log.calls, QStringList({ "bounds", "scene" }));
}

void TestSceneGraph::tickAnnouncesEachChangeOnceInOrder()
{
    SceneFixture f;
    for (int i = 0; i < 6; ++i)
        f.scene.insertSurface(f.box(nullptr, QString::number(i)), 0, 0);
    f.scene.update();
    AnnouncementLog log;
    log.attach(f.scene);
    f.scene.selectEntry(1);
    f.scene.selectEntry(2);
    f.scene.hideEntry(3);
    f.scene.hideEntry(4);
    f.scene.lockEntry(5);
    f.scene.lockEntry(6);
    f.scene.updateTick(0.016);
    QCOMPARE(log.calls, QStringList({ "selection", "lock", "visibility", "scene" }));
    log.calls.clear();
    f.scene.updateTick(0.016);
    QVERIFY(log.calls.isEmpty());
}

void TestSceneGraph::unchangedSceneBoxIsAnnouncedOnce()
{
    SceneFixture f;
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("a")), 0, 0);
    AnnouncementLog log;
    log.attach(f.scene);
    f.scene.visibleBoundingBox();
    f.scene.visibleBoundingBox();
    QCOMPARE(log.calls, QStringList({ "bounds" }));
    f.scene.updateTick(0.0);
    QCOMPARE(log.calls.count(QStringLiteral("bounds")), 1);
}

void TestSceneGraph::emptySceneAnnouncesNoBox()
{
    SceneFixture f;
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("a")), 0, 0);
    f.scene.update();
    f.scene.clear();
    AnnouncementLog log;
    log.attach(f.scene);
    f.scene.visibleBoundingBox();
    QVERIFY(log.calls.isEmpty());
    const geometry3D::BoundingBox box = f.scene.boundingBox();
    QCOMPARE(box.minX, INFINITY);
    QCOMPARE(box.maxZ, -INFINITY);
    QVERIFY(!box.isValid());
}

void TestSceneGraph::removedReceiversAreNotCalled()
{
    SceneFixture f;
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("a")), 0, 0);
    f.scene.update();
    AnnouncementLog gone;
    AnnouncementLog staying;
    gone.attach(f.scene);
    staying.attach(f.scene);
    f.scene.removeCallbacks(&gone);
    f.scene.selectEntry(1);
    f.scene.update();
    QVERIFY(gone.calls.isEmpty());
    QCOMPARE(staying.calls, QStringList({ "selection", "scene" }));
}

void TestSceneGraph::versionsChangeDrawingWithoutAnnouncement()
{
    SceneFixture f;
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("a")), 0, 3);
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("b")), 0, 0);
    f.scene.update();
    AnnouncementLog log;
    log.attach(f.scene);
    f.scene.hideVersion(3);
    QVERIFY(!(f.scene.entryFlags(1) & SceneGraph::Drawn));
    QVERIFY(!f.scene.isEntryVisible(1));
    QVERIFY(f.scene.entryFlags(2) & SceneGraph::Drawn);
    f.scene.update();
    QCOMPARE(log.calls, QStringList({ "scene" }));
    f.scene.showVersion(3);
    QVERIFY(f.scene.entryFlags(1) & SceneGraph::Drawn);
}

void TestSceneGraph::sceneBoxSpansEntriesWithGeometry()
{
    SceneFixture f;
    GeometricContainer* root = f.container(nullptr, QStringLiteral("root"));
    f.box(root, QStringLiteral("a"), Point(0, 0, 0), Point(1, 1, 1));
    Surface* b = f.box(root, QStringLiteral("b"), Point(-3, 2, 0), Point(1, 1, 4));
    Surface* fixed = f.box(nullptr, QStringLiteral("fixed"), Point(100, 100, 100));
    f.scene.insertContainer(root, 0, 0);
    f.scene.insertSurface(fixed, SceneGraph::Fixed, 0);
    f.scene.hideEntry(SceneGraph::entryNumberOf(b));
    f.scene.update();
    // Hidden entries count, Fixed ones and containers do not.
    const geometry3D::BoundingBox box = f.scene.boundingBox();
    QCOMPARE(box, geometry3D::BoundingBox(-3, 1, 0, 3, 0, 4));
    QCOMPARE(f.scene.sceneHalfExtent(), (xqtgl::Vector3f { 2.0f, 1.5f, 2.0f }));
}

void TestSceneGraph::boxesOfVisibleAndSelectedEntries()
{
    SceneFixture f;
    GeometricContainer* composite = f.container(nullptr, QStringLiteral("c"), true);
    Surface* a = f.box(composite, QStringLiteral("a"), Point(0, 0, 0));
    Surface* b = f.box(nullptr, QStringLiteral("b"), Point(5, 0, 0));
    Surface* locked = f.box(nullptr, QStringLiteral("locked"), Point(-9, 0, 0));
    Surface* other = f.box(nullptr, QStringLiteral("other"), Point(0, 20, 0));
    f.scene.insertContainer(composite, 0, 0);
    f.scene.insertSurface(b, 0, 0);
    f.scene.insertSurface(locked, SceneGraph::Locked, 0);
    f.scene.insertSurface(other, 0, 4);

    QCOMPARE(f.scene.boundingBoxOfVisible(0), geometry3D::BoundingBox(0, 6, 0, 1, 0, 1));
    QCOMPARE(f.scene.boundingBoxOfVisible(4), geometry3D::BoundingBox(0, 1, 20, 21, 0, 1));
    QVERIFY(!f.scene.boundingBoxOfVisible(9).isValid());

    QVERIFY(!f.scene.boundingBoxOfSelected(0).isValid());
    // A selected composite adds its own box, which spans its parts.
    f.scene.selectEntry(SceneGraph::entryNumberOf(composite));
    QCOMPARE(f.scene.boundingBoxOfSelected(0), geometry3D::BoundingBox(0, 1, 0, 1, 0, 1));
    f.scene.selectEntry(SceneGraph::entryNumberOf(b));
    QCOMPARE(f.scene.boundingBoxOfSelected(0), geometry3D::BoundingBox(0, 6, 0, 1, 0, 1));
    Q_UNUSED(a)
}

void TestSceneGraph::collectionsSkipFixedEntries()
{
    SceneFixture f;
    Surface* shown = f.box(nullptr, QStringLiteral("shown"));
    Surface* hidden = f.box(nullptr, QStringLiteral("hidden"));
    Surface* fixed = f.box(nullptr, QStringLiteral("fixed"));
    Surface* otherTag = f.box(nullptr, QStringLiteral("other"));
    f.scene.insertSurface(shown, 0, 0);
    f.scene.insertSurface(hidden, 0, 0);
    f.scene.insertSurface(fixed, SceneGraph::Fixed, 0);
    f.scene.insertSurface(otherTag, 0, 1);
    f.scene.hideEntry(2);

    QSet<model::Element*> visible;
    f.scene.collectVisibleElements(visible, 0);
    QCOMPARE(visible, QSet<model::Element*>({ shown }));
    QSet<model::Element*> hiddenSet;
    f.scene.collectHiddenElements(hiddenSet, 0);
    QCOMPARE(hiddenSet, QSet<model::Element*>({ hidden }));
    QList<model::Element*> list;
    QCOMPARE(f.scene.visibleElements(list, 0), 4);
    QCOMPARE(list, QList<model::Element*>({ shown }));
}

void TestSceneGraph::emptySceneRecordsNothing()
{
    SceneFixture f;
    auto frame = unitCubeFrame();
    frame->recordFlag = true;
    f.scene.drawScene(*frame);
    f.scene.drawPickIds(*frame);
    QCOMPARE(frame->recordCount(0), 0u);
    QCOMPARE(frame->recordCount(2), 0u);
    QVERIFY(frame->recordFlag);

    // Entries none of which is drawn do not open the pass either.
    f.scene.insertSurface(f.box(nullptr, QStringLiteral("a")), 0, 0);
    f.scene.hideEntry(1);
    f.scene.drawScene(*frame);
    f.scene.drawPickIds(*frame);
    QCOMPARE(frame->recordCount(0), 0u);
    QVERIFY(frame->recordFlag);
}

void TestSceneGraph::smallChunksAreDropped_data()
{
    QTest::addColumn<float>("radius");
    QTest::addColumn<bool>("cullSmall");
    QTest::addColumn<bool>("drawn");
    const float threshold = 10.0f / 1920.0f;
    QTest::newRow("exactly the threshold, culling on") << threshold << true << false;
    QTest::newRow("exactly the threshold, culling off") << threshold << false << true;
    QTest::newRow("above the threshold") << 2.0f * threshold << true << true;
}

void TestSceneGraph::smallChunksAreDropped()
{
    QFETCH(float, radius);
    QFETCH(bool, cullSmall);
    QFETCH(bool, drawn);
    SceneFixture f;
    f.options.cullSmallGeometry = cullSmall;
    // A segment along x through the origin: its radius is its half-length, and with identity
    // matrices its projected size is exactly that.
    auto* lines = segment(f, nullptr, Point(-radius, 0, 0), Point(radius, 0, 0));
    f.scene.insertLines(lines, 0, 0);
    QCOMPARE(RenderStore::instance()->chunkRadius(lines->renderChunk()), radius);
    auto frame = unitCubeFrame();
    f.scene.drawScene(*frame);
    QCOMPARE(frame->recordCount(0), drawn ? 1u : 0u);
    QVERIFY(!frame->recordFlag);
}

void TestSceneGraph::chunksOutsideTheFrustumAreCulled()
{
    SceneFixture f;
    f.options.cullSmallGeometry = false;
    // Inside, crossing the right plane, and beyond it.
    auto* inside = segment(f, nullptr, Point(-0.5, 0, 0), Point(0.5, 0, 0));
    auto* crossing = segment(f, nullptr, Point(0.5, 0.1, 0), Point(1.5, 0.1, 0));
    auto* outside = segment(f, nullptr, Point(1.5, 0, 0), Point(2.5, 0, 0));
    for (auto* lines : { inside, crossing, outside })
        f.scene.insertLines(lines, 0, 0);
    auto frame = unitCubeFrame();
    f.scene.drawScene(*frame);
    QCOMPARE(frame->recordCount(0), 2u);
    const RenderStore& store = *RenderStore::instance();
    QCOMPARE(frame->records(0)[0].positions, store.positions(inside->renderChunk()));
    QCOMPARE(frame->records(0)[1].positions, store.positions(crossing->renderChunk()));
    // Scene chunks are recorded with the clipping planes on.
    QVERIFY(frame->records(0)[0].flags & xqtgl::DrawRecord::ClipPlanesOn);
}

void TestSceneGraph::pickDrawingSkipsLockedWireAndNeverPicked()
{
    SceneFixture f;
    f.options.cullSmallGeometry = false;
    const Point small(0.2, 0.2, 0.2);
    Surface* plain = f.box(nullptr, QStringLiteral("plain"), Point(0, 0, 0), small);
    Surface* locked = f.box(nullptr, QStringLiteral("locked"), Point(0.3, 0, 0), small);
    Surface* wire = f.box(nullptr, QStringLiteral("wire"), Point(-0.3, 0, 0), small);
    f.scene.insertSurface(plain, 0, 0);
    f.scene.insertSurface(locked, SceneGraph::Locked, 0);
    f.scene.insertSurface(wire, 0, 0);
    f.scene.setWireMode(3);
    f.options.drawTesselation = true;
    f.scene.selectEntry(1);
    // Edges and the triangle sides are drawn for the selected box but never picked.
    QVERIFY(isDrawBitSet(plain->edgeChunk()));
    QVERIFY(isDrawBitSet(plain->wireframeChunk()));

    auto frame = unitCubeFrame();
    f.scene.drawPickIds(*frame);
    QCOMPARE(frame->recordCount(2), 1u);
    const xqtgl::DrawRecord& record = frame->records(2)[0];
    QCOMPARE(record.colorCode, 1u);
    QCOMPARE(record.positions, RenderStore::instance()->positions(plain->faceChunk()));
    QCOMPARE(frame->recordCount(0), 0u);
}

void TestSceneGraph::drawBitsAndMaterials_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<std::uint32_t>("kind");
    QTest::addColumn<std::uint32_t>("role");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<ExpectedMaterial>("material");

    using namespace domainGeometry3D;
    const std::uint32_t triangles = xqtgl::PrimitiveTriangles;
    const std::uint32_t lines = xqtgl::PrimitiveLines;
    auto own = [](const SceneMaterials&, std::uint32_t own) { return own; };

    QTest::newRow("plain triangles") << Setup([](SceneFixture&, std::uint32_t) {}) << triangles
                                     << 0u << true << ExpectedMaterial(own);
    QTest::newRow("plain edges") << Setup([](SceneFixture&, std::uint32_t) {}) << lines << 1u
                                 << true
                                 << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) {
                                        return m.edgeMaterial;
                                    });
    QTest::newRow("edges off") << Setup([](SceneFixture& f, std::uint32_t n) {
        f.options.drawWired = false;
        f.scene.refreshEntry(n);
    }) << lines << 1u << false << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) {
        return m.edgeMaterial;
    });
    QTest::newRow("wire mode in mode 0: no triangles") << Setup(
        [](SceneFixture& f, std::uint32_t n) {
            f.options.drawWired = false;
            f.scene.setWireMode(n);
        }) << triangles << 0u << false << ExpectedMaterial(own);
    QTest::newRow("wire mode in mode 0: edges drawn in the edge material, edges off or not")
        << Setup([](SceneFixture& f, std::uint32_t n) {
               f.options.drawWired = false;
               f.scene.setWireMode(n);
           })
        << lines << 1u << true
        << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) { return m.edgeMaterial; });
    QTest::newRow("mode 2: edges in the wire material")
        << Setup([](SceneFixture& f, std::uint32_t) { f.scene.setVisualisationMode(2); }) << lines
        << 1u << true << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) {
               return m.wireLineMaterial;
           });
    QTest::newRow("mode 2: unselected triangles not drawn")
        << Setup([](SceneFixture& f, std::uint32_t) { f.scene.setVisualisationMode(2); })
        << triangles << 0u << false << ExpectedMaterial(own);
    QTest::newRow("mode 1: selected triangles keep their material") << Setup(
        [](SceneFixture& f, std::uint32_t n) {
            f.scene.setVisualisationMode(1);
            f.scene.selectEntry(n);
        }) << triangles << 0u << true << ExpectedMaterial(own);
    QTest::newRow("selected triangles of tag 0")
        << Setup([](SceneFixture& f, std::uint32_t n) { f.scene.selectEntry(n); }) << triangles
        << 0u << true << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) {
               return m.selectedMaterial;
           });
    QTest::newRow("selected edges")
        << Setup([](SceneFixture& f, std::uint32_t n) { f.scene.selectEntry(n); }) << lines << 1u
        << true << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) {
               return m.selectedEdgeMaterial;
           });
    QTest::newRow("locked triangles while locked ones are coloured")
        << Setup([](SceneFixture& f, std::uint32_t n) {
               f.scene.lockEntry(n);
               f.scene.setColorLocked(true);
           })
        << triangles << 0u << true << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) {
               return m.lockedMaterial;
           });
    QTest::newRow("locked triangles otherwise")
        << Setup([](SceneFixture& f, std::uint32_t n) { f.scene.lockEntry(n); }) << triangles << 0u
        << true << ExpectedMaterial(own);
    QTest::newRow("fast paint: unselected triangles not drawn")
        << Setup([](SceneFixture& f, std::uint32_t) { f.scene.setFastPaint(true, 1); }) << triangles
        << 0u << false << ExpectedMaterial(own);
    QTest::newRow("fast paint: edges in the fast-paint material")
        << Setup([](SceneFixture& f, std::uint32_t) { f.scene.setFastPaint(true, 1); }) << lines
        << 1u << true << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) {
               return m.fastPaintLineMaterial;
           });
    QTest::newRow("line step 6 drops edges of radius below 1")
        << Setup([](SceneFixture& f, std::uint32_t) { f.scene.setFastPaint(true, 6); }) << lines
        << 1u << false << ExpectedMaterial([](const SceneMaterials& m, std::uint32_t) {
               return m.fastPaintLineMaterial;
           });
    QTest::newRow("tesselation of an unselected entry") << Setup(
        [](SceneFixture& f, std::uint32_t n) {
            f.options.drawTesselation = true;
            f.scene.refreshEntry(n);
        }) << lines << 5u << false << ExpectedMaterial(own);
    QTest::newRow("tesselation of a selected entry") << Setup([](SceneFixture& f, std::uint32_t n) {
        f.options.drawTesselation = true;
        f.scene.selectEntry(n);
    }) << lines << 5u << true << ExpectedMaterial(own);
    QTest::newRow("fixed entries keep their own materials") << Setup(
        [](SceneFixture& f, std::uint32_t n) {
            f.scene.selectEntry(n);
            f.scene.setFixed(n);
            f.scene.refreshEntry(n);
        }) << triangles << 0u << true << ExpectedMaterial(own);
    QTest::newRow("fixed entries draw no normals") << Setup([](SceneFixture& f, std::uint32_t n) {
        f.options.drawNormalVectors = true;
        f.scene.selectEntry(n);
        f.scene.setFixed(n);
        f.scene.refreshEntry(n);
    }) << lines << 6u << false << ExpectedMaterial(own);
    QTest::newRow("hidden") << Setup([](SceneFixture& f, std::uint32_t n) { f.scene.hideEntry(n); })
                            << triangles << 0u << false << ExpectedMaterial(own);
}

void TestSceneGraph::drawBitsAndMaterials()
{
    QFETCH(Setup, setup);
    QFETCH(std::uint32_t, kind);
    QFETCH(std::uint32_t, role);
    QFETCH(bool, drawn);
    QFETCH(ExpectedMaterial, material);
    SceneFixture f;
    const std::uint32_t n = f.scene.insertSurface(f.box(nullptr, QStringLiteral("box")), 0, 0);
    setup(f, n);
    const std::uint32_t chunk = chunkOf(f.scene, n, kind, role);
    QVERIFY(chunk != 0);
    QCOMPARE(isDrawBitSet(chunk), drawn);
    const RenderStore& store = *RenderStore::instance();
    QCOMPARE(
        store.effectiveMaterial(chunk), material(f.materials(), store.assignedMaterial(chunk)));
    // Drawn follows the chunks.
    bool any = false;
    for (std::uint32_t c : entryChunks(f.scene, n))
        any = any || isDrawBitSet(c);
    QCOMPARE(bool(f.scene.entryFlags(n) & SceneGraph::Drawn), any);
}

void TestSceneGraph::selectedTrianglesShowTheirVersion_data()
{
    QTest::addColumn<std::uint32_t>("tag");
    QTest::addColumn<bool>("otherVersion");
    QTest::newRow("tag 0") << 0u << false;
    QTest::newRow("tag 7") << 7u << true;
}

void TestSceneGraph::selectedTrianglesShowTheirVersion()
{
    QFETCH(std::uint32_t, tag);
    QFETCH(bool, otherVersion);
    SceneFixture f;
    Surface* s = f.box(nullptr, QStringLiteral("s"));
    f.scene.selectEntry(f.scene.insertSurface(s, 0, tag));
    const SceneMaterials m = f.materials();
    QCOMPARE(RenderStore::instance()->effectiveMaterial(s->faceChunk()),
        otherVersion ? m.selectedOtherVersionMaterial : m.selectedMaterial);
}

void TestSceneGraph::fastPaintDrawsEveryEighthCloudBlock()
{
    SceneFixture f;
    auto* cloud = f.make<TestCloud>(nullptr, 20);
    const std::uint32_t n = f.scene.insertPointCloud(cloud, 0, 0);
    QCOMPARE(f.scene.entryType(n), std::int32_t(SceneGraph::PointCloudEntry));
    const std::vector<std::uint32_t> blocks = entryChunks(f.scene, n);
    QCOMPARE(blocks.size(), std::size_t(20));
    for (std::uint32_t c : blocks)
        QVERIFY(isDrawBitSet(c));
    f.scene.setFastPaint(true, 1);
    std::vector<int> drawn;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (isDrawBitSet(blocks[i]))
            drawn.push_back(int(i));
    }
    QCOMPARE(drawn, std::vector<int>({ 0, 8, 16 }));
    // Selected blocks take the cloud selection colour, except while painting fast.
    f.scene.setFastPaint(false, 1);
    f.scene.selectEntry(n);
    QCOMPARE(
        RenderStore::instance()->effectiveMaterial(blocks[3]), f.materials().selectedCloudMaterial);
}

void TestSceneGraph::fastPaintKeepsTheLineStepWhileOn()
{
    SceneFixture f;
    // Edges of a 2-unit box have a radius above 1, those of a unit box below.
    Surface* large = f.box(nullptr, QStringLiteral("large"), Point(0, 0, 0), Point(2, 2, 2));
    Surface* small = f.box(nullptr, QStringLiteral("small"));
    f.scene.insertSurface(large, 0, 0);
    f.scene.insertSurface(small, 0, 0);
    f.scene.setFastPaint(true, 1);
    // With step 1 no edge is dropped for its size.
    QVERIFY(isDrawBitSet(small->edgeChunk()));
    f.scene.setFastPaint(true, 5);
    QCOMPARE(f.scene.lineStepFastPaint(), 1);
    QVERIFY(isDrawBitSet(small->edgeChunk()));
    f.scene.setFastPaint(false, 6);
    f.scene.setFastPaint(true, 6);
    QCOMPARE(f.scene.lineStepFastPaint(), 6);
    QVERIFY(!isDrawBitSet(small->edgeChunk()));
    QVERIFY(isDrawBitSet(large->edgeChunk()));
}

void TestSceneGraph::hiddenOpeningsAndParts_data()
{
    QTest::addColumn<bool>("drawParts");
    QTest::addColumn<bool>("drawNegative");
    QTest::addColumn<bool>("wholeVisible");
    QTest::addColumn<bool>("partVisible");
    QTest::addColumn<bool>("openingVisible");
    QTest::newRow("parts and openings") << true << true << false << true << true;
    QTest::newRow("no openings") << true << false << false << true << false;
    QTest::newRow("no parts") << false << true << true << false << true;
}

void TestSceneGraph::hiddenOpeningsAndParts()
{
    QFETCH(bool, drawParts);
    QFETCH(bool, drawNegative);
    QFETCH(bool, wholeVisible);
    QFETCH(bool, partVisible);
    QFETCH(bool, openingVisible);
    SceneFixture f;
    f.options.drawParts = drawParts;
    f.options.drawNegative = drawNegative;
    Surface* whole = f.box(nullptr, QStringLiteral("whole"));
    Surface* part = f.box(whole, QStringLiteral("part"));
    Surface* opening = f.box(whole, QStringLiteral("opening"));
    opening->setOpening(true);
    f.scene.insertSurface(whole, 0, 0);
    QCOMPARE(f.scene.entryCount(), 3u);
    QCOMPARE(f.scene.isEntryVisible(1), wholeVisible);
    QCOMPARE(f.scene.isEntryVisible(2), partVisible);
    QCOMPARE(f.scene.isEntryVisible(3), openingVisible);
    QCOMPARE(bool(f.scene.entryFlags(1) & SceneGraph::Drawn), wholeVisible);
    QCOMPARE(f.scene.isHiddenByPainterOptions(3), !openingVisible);
    Q_UNUSED(part)
}

void TestSceneGraph::materialChangeIsLaidOverAgain()
{
    SceneFixture f;
    Surface* s = f.box(nullptr, QStringLiteral("s"));
    const std::uint32_t n = f.scene.insertSurface(s, 0, 0);
    f.scene.selectEntry(n);
    domainGeometry3D::Material other(nullptr, QStringLiteral("o"), QStringLiteral("o"));
    s->setMaterial(&other);
    // The element wrote its own material; the scene graph put the selection back over it.
    const RenderStore& store = *RenderStore::instance();
    QCOMPARE(store.assignedMaterial(s->faceChunk()), other.shadedEntry());
    QCOMPARE(store.effectiveMaterial(s->faceChunk()), f.materials().selectedMaterial);
    f.scene.unselectEntry(n);
    QCOMPARE(store.effectiveMaterial(s->faceChunk()), other.shadedEntry());
}

void TestSceneGraph::wireModeColoursLinesUntilCleared()
{
    SceneFixture f;
    auto* lines = segment(f, nullptr, Point(0, 0, 0), Point(1, 0, 0));
    const std::uint32_t n = f.scene.insertLines(lines, 0, 0);
    const RenderStore& store = *RenderStore::instance();
    const std::uint32_t own = store.assignedMaterial(lines->renderChunk());
    f.scene.setWireMode(n);
    QCOMPARE(store.effectiveMaterial(lines->renderChunk()), f.materials().wireLineMaterial);
    f.scene.clearWireMode(n);
    QCOMPARE(store.effectiveMaterial(lines->renderChunk()), own);
}

QTEST_GUILESS_MAIN(TestSceneGraph)
#include "tst_sceneGraph.moc"
