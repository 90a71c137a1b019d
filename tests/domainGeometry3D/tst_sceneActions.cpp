// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/MessageService.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricProxy.h"

#include "alignmentTestSupport.h"
#include "sceneGraphTestSupport.h"

#include <QtTest>

#include <functional>
#include <map>

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::ObjectAlignment;
using domainGeometry3D::SceneGraph;
using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

/// The steps of one case on an entry that starts Shown.
using Steps = std::function<void(SceneGraph&, std::uint32_t entry)>;

/// A scene for the actions: a plain container holding a surface, a composite holding a part, a
/// hidden surface, and a surface of another version (tag 3).
struct ActionScene
{
    explicit ActionScene(SceneFixture& f)
    {
        plain = f.container(nullptr, QStringLiteral("plain"));
        a = f.box(plain, QStringLiteral("a"));
        composite = f.container(nullptr, QStringLiteral("composite"), true);
        b = f.box(composite, QStringLiteral("b"));
        hidden = f.box(nullptr, QStringLiteral("hidden"));
        other = f.box(nullptr, QStringLiteral("other"));
        f.scene.insertContainer(plain, 0, 0);
        f.scene.insertContainer(composite, 0, 0);
        f.scene.insertSurface(hidden, 0, 0);
        f.scene.insertSurface(other, 0, 3);
        f.scene.hideEntry(hidden->sceneEntry());
        byName = { { "plain", plain }, { "a", a }, { "composite", composite }, { "b", b },
            { "hidden", hidden }, { "other", other } };
    }
    QStringList selected(const SceneGraph& scene) const
    {
        QStringList names;
        for (const auto& named : byName) {
            if (scene.isEntrySelected(named.second->sceneEntry()))
                names << named.first;
        }
        return names;
    }

    GeometricContainer* plain;
    Surface* a;
    GeometricContainer* composite;
    Surface* b;
    Surface* hidden;
    Surface* other;
    std::map<QString, model::Element*> byName;
};

/// Counts the element pointers posted on the message service.
struct PostCounter
{
    PostCounter()
    {
        connection = QObject::connect(&basic::graphicsItemMessageService(),
            &basic::MessageService::ptr, [this](void* element) { posted << element; });
    }
    ~PostCounter() { QObject::disconnect(connection); }
    QList<void*> posted;
    QMetaObject::Connection connection;
};

} // namespace

Q_DECLARE_METATYPE(Steps)

/// The state changes of single entries and subtrees, the composite and alignment rules of
/// selection, selection by list and frustum, the numbered actions and the statistics.
class TestSceneActions : public QObject
{
    Q_OBJECT

private slots:
    void singleEntryRules_data();
    void singleEntryRules();
    void lockingUnselectsAndAnnouncesBoth();
    void selectionsArePosted();
    void subtreeOperationsPassEntriesWithoutEntry();
    void partsSelectTheirComposite_data();
    void partsSelectTheirComposite();
    void allPartsOfTheComposite_data();
    void allPartsOfTheComposite();
    void toggleUnselectsThroughTheComposite();
    void compositeSelectionColoursItsPartsEdges();
    void segmentsSelectTheirAlignment();
    void segmentsCanBeSelectedThemselves();
    void frustumSelectsWhatLiesWhollyInside();
    void selectionActions_data();
    void selectionActions();
    void visibilityActions();
    void showOnlySelectedKeepsWhatLiesBelow();
    void toggleVisibilityShowsHiddenOpenings();
    void unknownActionsDoNothing();
    void statisticsCountSelectedEntries();
};

void TestSceneActions::singleEntryRules_data()
{
    QTest::addColumn<std::uint32_t>("flags");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<std::uint32_t>("expected");
    const std::uint32_t shown = SceneGraph::Shown;
    const std::uint32_t locked = SceneGraph::Locked;
    const std::uint32_t fixed = SceneGraph::Fixed;
    const std::uint32_t selected = SceneGraph::Selected;
    const std::uint32_t wire = SceneGraph::WireMode;

    QTest::newRow("select") << 0u << Steps([](SceneGraph& s, std::uint32_t n) { s.selectEntry(n); })
                            << (shown | selected);
    QTest::newRow("select a locked entry")
        << locked << Steps([](SceneGraph& s, std::uint32_t n) { s.selectEntry(n); })
        << (shown | locked);
    QTest::newRow("select a fixed entry")
        << fixed << Steps([](SceneGraph& s, std::uint32_t n) { s.selectEntry(n); })
        << (shown | fixed);
    QTest::newRow("unselect a fixed entry")
        << (fixed | selected) << Steps([](SceneGraph& s, std::uint32_t n) { s.unselectEntry(n); })
        << (shown | fixed);
    QTest::newRow("unselect a locked entry")
        << (locked | selected) << Steps([](SceneGraph& s, std::uint32_t n) { s.unselectEntry(n); })
        << (shown | locked);
    QTest::newRow("hide a locked entry")
        << locked << Steps([](SceneGraph& s, std::uint32_t n) { s.hideEntry(n); })
        << (shown | locked);
    QTest::newRow("show a hidden locked entry") << 0u << Steps([](SceneGraph& s, std::uint32_t n) {
        s.hideEntry(n);
        s.lockEntry(n);
        s.showEntry(n);
    }) << locked;
    QTest::newRow("hide a fixed entry")
        << fixed << Steps([](SceneGraph& s, std::uint32_t n) { s.hideEntry(n); })
        << (shown | fixed);
    QTest::newRow("lock a selected entry")
        << selected << Steps([](SceneGraph& s, std::uint32_t n) { s.lockEntry(n); })
        << (shown | locked);
    QTest::newRow("lock a fixed entry")
        << fixed << Steps([](SceneGraph& s, std::uint32_t n) { s.lockEntry(n); })
        << (shown | fixed);
    QTest::newRow("unlock") << locked
                            << Steps([](SceneGraph& s, std::uint32_t n) { s.unlockEntry(n); })
                            << shown;
    QTest::newRow("wire mode on a fixed entry")
        << fixed << Steps([](SceneGraph& s, std::uint32_t n) { s.setWireMode(n); })
        << (shown | fixed);
    QTest::newRow("wire mode on and off") << 0u << Steps([](SceneGraph& s, std::uint32_t n) {
        s.setWireMode(n);
        QVERIFY(s.entryFlags(n) & SceneGraph::WireMode);
        s.clearWireMode(n);
    }) << shown;
    QTest::newRow("lock a version") << 0u << Steps([](SceneGraph& s, std::uint32_t) {
        s.lockVersion(0);
        s.lockVersion(5);
    }) << (shown | locked);
    QTest::newRow("clear the wire mode of a version")
        << wire << Steps([](SceneGraph& s, std::uint32_t) { s.clearWireModeOfVersion(0); })
        << shown;
}

void TestSceneActions::singleEntryRules()
{
    QFETCH(std::uint32_t, flags);
    QFETCH(Steps, steps);
    QFETCH(std::uint32_t, expected);
    SceneFixture f;
    const std::uint32_t n = f.scene.insertSurface(f.box(nullptr, QStringLiteral("s")), flags, 0);
    steps(f.scene, n);
    QCOMPARE(f.scene.entryFlags(n) & ~std::uint32_t(SceneGraph::Drawn | SceneGraph::HasGeometry),
        expected);
    // Drawn follows the state: a shown box is drawn.
    QCOMPARE(bool(f.scene.entryFlags(n) & SceneGraph::Drawn), bool(expected & SceneGraph::Shown));
}

void TestSceneActions::lockingUnselectsAndAnnouncesBoth()
{
    SceneFixture f;
    const std::uint32_t n = f.scene.insertSurface(f.box(nullptr, QStringLiteral("s")), 0, 0);
    f.scene.selectEntry(n);
    f.scene.update();
    AnnouncementLog log;
    log.attach(f.scene);
    f.scene.lockEntry(n);
    f.scene.selectEntry(n);
    f.scene.update();
    QCOMPARE(log.calls, QStringList({ "selection", "lock", "scene" }));
    QVERIFY(!f.scene.isEntrySelected(n));
}

void TestSceneActions::selectionsArePosted()
{
    SceneFixture f;
    Surface* s = f.box(nullptr, QStringLiteral("s"));
    const std::uint32_t n = f.scene.insertSurface(s, 0, 0);
    PostCounter counter;
    f.scene.selectEntry(n);
    f.scene.selectEntry(n);
    f.scene.unselectEntry(n);
    f.scene.unselectEntry(n);
    QCOMPARE(counter.posted,
        QList<void*>({ static_cast<model::Element*>(s), static_cast<model::Element*>(s) }));
}

void TestSceneActions::subtreeOperationsPassEntriesWithoutEntry()
{
    SceneFixture f;
    GeometricContainer* root = f.container(nullptr, QStringLiteral("root"));
    GeometricContainer* middle = f.container(root, QStringLiteral("middle"));
    Surface* leaf = f.box(middle, QStringLiteral("leaf"));
    Surface* direct = f.box(root, QStringLiteral("direct"));
    f.scene.insertContainer(root, 0, 0);
    f.scene.removeEntry(middle->sceneEntry());
    f.scene.hideBelow(root);
    QVERIFY(f.scene.isEntryVisible(root->sceneEntry()));
    QVERIFY(!f.scene.isEntryVisible(leaf->sceneEntry()));
    QVERIFY(!f.scene.isEntryVisible(direct->sceneEntry()));
    f.scene.showBelow(root);
    QVERIFY(f.scene.isEntryVisible(leaf->sceneEntry()));
    f.scene.selectBelow(root);
    QVERIFY(f.scene.isEntrySelected(leaf->sceneEntry()));
    QVERIFY(f.scene.isEntrySelected(direct->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(root->sceneEntry()));
    f.scene.unselectBelow(root);
    QCOMPARE(f.scene.selectionStatistics(0)[0], 0u);
}

void TestSceneActions::partsSelectTheirComposite_data()
{
    QTest::addColumn<bool>("outermost");
    QTest::addColumn<QString>("selected");
    QTest::newRow("outermost") << true << "outer";
    QTest::newRow("nearest") << false << "inner";
}

void TestSceneActions::partsSelectTheirComposite()
{
    QFETCH(bool, outermost);
    QFETCH(QString, selected);
    SceneFixture f;
    f.options.selectCompositeParts = false;
    GeometricContainer* outer = f.container(nullptr, QStringLiteral("outer"), true);
    GeometricContainer* inner = f.container(outer, QStringLiteral("inner"), true);
    Surface* part = f.box(inner, QStringLiteral("part"));
    f.scene.insertContainer(outer, 0, 0);
    f.scene.hideEntry(outer->sceneEntry());
    f.scene.hideEntry(inner->sceneEntry());
    const std::uint32_t picked = part->sceneEntry();
    f.scene.selectEntries(&picked, 1, 0, true, outermost);
    GeometricContainer* expected = selected == QLatin1String("outer") ? outer : inner;
    GeometricContainer* notExpected = expected == outer ? inner : outer;
    QVERIFY(f.scene.isEntrySelected(expected->sceneEntry()));
    QVERIFY(f.scene.isEntryVisible(expected->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(notExpected->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(picked));

    // With parts selected themselves the part is selected, and a composite container picked
    // directly is not.
    f.scene.selectionAction(6, 0);
    f.options.selectCompositeParts = true;
    f.scene.selectEntries(&picked, 1, 0, true, outermost);
    const std::uint32_t container = inner->sceneEntry();
    f.scene.selectEntries(&container, 1, 0, true, outermost);
    QVERIFY(f.scene.isEntrySelected(picked));
    QVERIFY(!f.scene.isEntrySelected(container));
}

void TestSceneActions::allPartsOfTheComposite_data()
{
    QTest::addColumn<bool>("drawnOnly");
    QTest::addColumn<bool>("hiddenPartSelected");
    QTest::newRow("only the drawn parts") << true << false;
    QTest::newRow("every part") << false << true;
}

void TestSceneActions::allPartsOfTheComposite()
{
    QFETCH(bool, drawnOnly);
    QFETCH(bool, hiddenPartSelected);
    SceneFixture f;
    f.options.selectAllCompositeParts = true;
    f.options.selectVisibleCompPartsOnly = drawnOnly;
    // Otherwise the hidden part's edges would still be drawn with its visible composite.
    f.options.drawComposites = false;
    GeometricContainer* composite = f.container(nullptr, QStringLiteral("c"), true);
    Surface* picked = f.box(composite, QStringLiteral("picked"));
    Surface* sibling = f.box(composite, QStringLiteral("sibling"));
    Surface* hiddenPart = f.box(composite, QStringLiteral("hidden"));
    f.scene.insertContainer(composite, 0, 0);
    f.scene.hideEntry(hiddenPart->sceneEntry());
    f.scene.selectWithComposites(picked->sceneEntry(), true);
    QVERIFY(f.scene.isEntrySelected(picked->sceneEntry()));
    QVERIFY(f.scene.isEntrySelected(sibling->sceneEntry()));
    QCOMPARE(f.scene.isEntrySelected(hiddenPart->sceneEntry()), hiddenPartSelected);
    QVERIFY(!f.scene.isEntrySelected(composite->sceneEntry()));
}

void TestSceneActions::toggleUnselectsThroughTheComposite()
{
    SceneFixture f;
    f.options.selectCompositeParts = false;
    GeometricContainer* composite = f.container(nullptr, QStringLiteral("c"), true);
    Surface* part = f.box(composite, QStringLiteral("part"));
    Surface* loose = f.box(nullptr, QStringLiteral("loose"));
    f.scene.insertContainer(composite, 0, 0);
    f.scene.insertSurface(loose, 0, 0);
    const std::uint32_t picked[] = { part->sceneEntry(), loose->sceneEntry() };
    f.scene.selectEntries(picked, 2, 1, true, true);
    QVERIFY(f.scene.isEntrySelected(composite->sceneEntry()));
    QVERIFY(f.scene.isEntrySelected(loose->sceneEntry()));
    // Picking them again toggles both off: the part through its composite, the loose surface
    // by its own state.
    f.scene.selectEntries(picked, 2, 1, true, true);
    QVERIFY(!f.scene.isEntrySelected(composite->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(loose->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(part->sceneEntry()));
}

void TestSceneActions::compositeSelectionColoursItsPartsEdges()
{
    SceneFixture f;
    GeometricContainer* composite = f.container(nullptr, QStringLiteral("c"), true);
    Surface* part = f.box(composite, QStringLiteral("part"));
    f.scene.insertContainer(composite, 0, 0);
    const xqtgl::RenderStore& store = *xqtgl::RenderStore::instance();
    QCOMPARE(store.effectiveMaterial(part->edgeChunk()), f.materials().compositeEdgeMaterial);
    f.scene.selectEntry(composite->sceneEntry());
    QCOMPARE(
        store.effectiveMaterial(part->edgeChunk()), f.materials().selectedCompositeEdgeMaterial);
    f.scene.unselectEntry(composite->sceneEntry());
    QCOMPARE(store.effectiveMaterial(part->edgeChunk()), f.materials().compositeEdgeMaterial);
    // Hidden itself, the part's edges still show with its visible composite.
    f.scene.hideEntry(part->sceneEntry());
    QVERIFY(isDrawBitSet(part->edgeChunk()));
    QVERIFY(!isDrawBitSet(part->faceChunk()));
}

void TestSceneActions::segmentsSelectTheirAlignment()
{
    SceneFixture f;
    auto* alignment = f.make<ObjectAlignment>(nullptr, QStringLiteral("A"), QStringLiteral("A"));
    alignment->setGeometry(1, 1, { lineRecord(Point(0, 0, 0), Point(10, 0, 0)) }, 0.0, 0.0);
    auto* first = f.make<ObjectAlignment>(alignment, QStringLiteral("S1"), QStringLiteral("S1"));
    first->setGeometry(1, 1, { lineRecord(Point(0, 0, 0), Point(5, 0, 0)) }, 0.0, 0.0);
    first->setMaterial(&f.material);
    auto* second = f.make<ObjectAlignment>(alignment, QStringLiteral("S2"), QStringLiteral("S2"));
    f.scene.insertAlignment(alignment, 0, 0);
    QCOMPARE(f.scene.entryCount(), 3u);
    f.scene.selectEntry(second->sceneEntry());

    const std::uint32_t picked = first->sceneEntry();
    f.scene.selectEntries(&picked, 1, 1, true, true);
    QVERIFY(f.scene.isEntrySelected(alignment->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(first->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(second->sceneEntry()));
    // The segment's lines follow the selection of the alignment above it.
    const std::uint32_t segmentLines = chunkOf(f.scene, picked, xqtgl::PrimitiveLines, 2);
    QVERIFY(segmentLines != 0);
    const xqtgl::RenderStore& store = *xqtgl::RenderStore::instance();
    QCOMPARE(store.effectiveMaterial(segmentLines), f.materials().selectedLineMaterial);

    // Picking the segment again unselects the alignment.
    f.scene.selectEntries(&picked, 1, 1, true, true);
    QVERIFY(!f.scene.isEntrySelected(alignment->sceneEntry()));
    QCOMPARE(store.effectiveMaterial(segmentLines), store.assignedMaterial(segmentLines));
}

void TestSceneActions::segmentsCanBeSelectedThemselves()
{
    SceneFixture f;
    f.options.alignmentsSelectSegments = true;
    auto* alignment = f.make<ObjectAlignment>(nullptr, QStringLiteral("A"), QStringLiteral("A"));
    auto* segment = f.make<ObjectAlignment>(alignment, QStringLiteral("S"), QStringLiteral("S"));
    f.scene.insertAlignment(alignment, 0, 0);
    const std::uint32_t picked = segment->sceneEntry();
    f.scene.selectEntries(&picked, 1, 1, true, true);
    QVERIFY(f.scene.isEntrySelected(picked));
    QVERIFY(!f.scene.isEntrySelected(alignment->sceneEntry()));
}

void TestSceneActions::frustumSelectsWhatLiesWhollyInside()
{
    SceneFixture f;
    const Point size(0.3, 0.3, 0.3);
    Surface* inside = f.box(nullptr, QStringLiteral("inside"), Point(-0.5, -0.5, -0.5), size);
    Surface* across = f.box(nullptr, QStringLiteral("across"), Point(0.8, 0, 0), size);
    Surface* clippedAway
        = f.box(nullptr, QStringLiteral("clipped"), Point(0.6, -0.6, 0), Point(0.1, 0.1, 0.1));
    Surface* locked = f.box(nullptr, QStringLiteral("locked"), Point(0, 0.5, 0), size);
    Surface* outside = f.box(nullptr, QStringLiteral("outside"), Point(3, 0, 0), size);
    for (Surface* s : { inside, across, clippedAway, locked, outside })
        f.scene.insertSurface(s, 0, 0);
    f.scene.lockEntry(locked->sceneEntry());
    const xqtgl::FrustumPlanes frustum = xqtgl::frustumPlanes(identityMatrix());

    f.scene.selectInFrustum(frustum, nullptr, 0, false);
    QVERIFY(f.scene.isEntrySelected(inside->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(across->sceneEntry()));
    QVERIFY(f.scene.isEntrySelected(clippedAway->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(locked->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(outside->sceneEntry()));

    // A clipping plane keeping x <= 0.5: what lies beyond it does not count, and an entry all
    // of whose vertices it takes away is not selected.
    f.scene.selectionAction(6, 0);
    const xqtgl::Vector4f keep { -1.0f, 0.0f, 0.0f, 0.5f };
    f.scene.selectInFrustum(frustum, &keep, 1, false);
    QVERIFY(f.scene.isEntrySelected(inside->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(across->sceneEntry()));
    QVERIFY(!f.scene.isEntrySelected(clippedAway->sceneEntry()));

    // Keeping x <= 0.9 takes away the vertices of the box across the frustum that lie outside.
    const xqtgl::Vector4f keepBelow { -1.0f, 0.0f, 0.0f, 0.9f };
    f.scene.selectInFrustum(frustum, &keepBelow, 1, false);
    QVERIFY(f.scene.isEntrySelected(across->sceneEntry()));
}

void TestSceneActions::selectionActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("partsThemselves");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // Names in the order of ActionScene::byName (alphabetical).
    QTest::newRow("0 select all") << 0 << true << QStringList()
                                  << QStringList({ "a", "b", "composite", "hidden" });
    QTest::newRow("0 select all through composites")
        << 0 << false << QStringList() << QStringList({ "a", "composite", "hidden" });
    QTest::newRow("1 select visible")
        << 1 << true << QStringList({ "hidden" }) << QStringList({ "a", "b" });
    QTest::newRow("1 select visible through composites")
        << 1 << false << QStringList() << QStringList({ "a", "composite" });
    QTest::newRow("2 select visible geometric")
        << 2 << true << QStringList({ "composite" }) << QStringList({ "a", "b" });
    QTest::newRow("3 toggle") << 3 << true << QStringList({ "a", "other" })
                              << QStringList({ "b", "composite", "hidden", "other" });
    QTest::newRow("3 toggle through composites")
        << 3 << false << QStringList({ "a" }) << QStringList({ "composite", "hidden" });
    QTest::newRow("4 toggle visible") << 4 << true << QStringList({ "a", "hidden" })
                                      << QStringList({ "b", "composite", "hidden" });
    QTest::newRow("5 unselect all of the tag")
        << 5 << true << QStringList({ "a", "other" }) << QStringList({ "other" });
    QTest::newRow("6 unselect everything")
        << 6 << true << QStringList({ "a", "b", "other" }) << QStringList();
}

void TestSceneActions::selectionActions()
{
    QFETCH(int, action);
    QFETCH(bool, partsThemselves);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    SceneFixture f;
    ActionScene scene(f);
    for (const QString& name : before)
        f.scene.selectEntry(scene.byName.at(name)->sceneEntry());
    QCOMPARE(scene.selected(f.scene), before);
    f.options.selectCompositeParts = partsThemselves;
    f.scene.selectionAction(action, 0);
    QCOMPARE(scene.selected(f.scene), after);
}

void TestSceneActions::visibilityActions()
{
    SceneFixture f;
    ActionScene scene(f);
    auto visible = [&](model::Element* e) { return f.scene.isEntryVisible(e->sceneEntry()); };

    f.scene.visibilityAction(4, 0);
    QVERIFY(!visible(scene.a) && !visible(scene.plain) && !visible(scene.composite));
    QVERIFY(visible(scene.other));
    f.scene.visibilityAction(0, 0);
    QVERIFY(visible(scene.a) && visible(scene.hidden) && visible(scene.b));

    f.scene.selectEntry(scene.plain->sceneEntry());
    f.scene.visibilityAction(5, 0);
    QVERIFY(!visible(scene.plain) && !visible(scene.a));
    QVERIFY(visible(scene.b));
    f.scene.visibilityAction(1, 0);
    QVERIFY(visible(scene.plain) && visible(scene.a));

    f.scene.visibilityAction(4, 3);
    QVERIFY(!visible(scene.other));
    QVERIFY(visible(scene.a));
}

void TestSceneActions::showOnlySelectedKeepsWhatLiesBelow()
{
    SceneFixture f;
    ActionScene scene(f);
    f.scene.selectEntry(scene.plain->sceneEntry());
    f.scene.selectEntry(scene.hidden->sceneEntry());
    f.scene.visibilityAction(2, 0);
    auto visible = [&](model::Element* e) { return f.scene.isEntryVisible(e->sceneEntry()); };
    QVERIFY(visible(scene.plain));
    QVERIFY(visible(scene.a));
    QVERIFY(visible(scene.hidden));
    QVERIFY(!visible(scene.composite));
    QVERIFY(!visible(scene.b));
    QVERIFY(visible(scene.other));
}

void TestSceneActions::toggleVisibilityShowsHiddenOpenings()
{
    SceneFixture f;
    f.options.drawNegative = false;
    Surface* wall = f.box(nullptr, QStringLiteral("wall"));
    Surface* opening = f.box(wall, QStringLiteral("opening"));
    opening->setOpening(true);
    Surface* hidden = f.box(nullptr, QStringLiteral("hidden"));
    f.scene.insertSurface(wall, 0, 0);
    f.scene.insertSurface(hidden, 0, 0);
    f.scene.hideEntry(hidden->sceneEntry());
    QVERIFY(!f.scene.isEntryVisible(opening->sceneEntry()));

    f.scene.visibilityAction(3, 0);
    QVERIFY(!f.scene.isEntryVisible(wall->sceneEntry()));
    QVERIFY(f.scene.isEntryVisible(hidden->sceneEntry()));
    // Shown, but still hidden by the painter options.
    QVERIFY(f.scene.entryFlags(opening->sceneEntry()) & SceneGraph::Shown);
    QVERIFY(f.scene.isHiddenByPainterOptions(opening->sceneEntry()));
    QVERIFY(!f.scene.isEntryVisible(opening->sceneEntry()));
}

void TestSceneActions::unknownActionsDoNothing()
{
    SceneFixture f;
    ActionScene scene(f);
    f.scene.selectEntry(scene.a->sceneEntry());
    f.scene.update();
    std::vector<std::uint32_t> before;
    for (std::uint32_t n = 1; n <= f.scene.entryCount(); ++n)
        before.push_back(f.scene.entryFlags(n));
    f.scene.selectionAction(7, 0);
    f.scene.selectionAction(-1, 0);
    f.scene.visibilityAction(6, 0);
    f.scene.visibilityAction(-1, 0);
    for (std::uint32_t n = 1; n <= f.scene.entryCount(); ++n)
        QCOMPARE(f.scene.entryFlags(n), before[n - 1]);
    QCOMPARE(f.scene.pendingChanges(), 0u);
    QVERIFY(!f.scene.redrawNeeded());
}

void TestSceneActions::statisticsCountSelectedEntries()
{
    SceneFixture f;
    GeometricContainer* plain = f.container(nullptr, QStringLiteral("plain"));
    GeometricContainer* composite = f.container(nullptr, QStringLiteral("composite"), true);
    Surface* part = f.box(composite, QStringLiteral("part"));
    Surface* loose = f.box(nullptr, QStringLiteral("loose"));
    auto* generic = f.make<domainGeometry3D::GenericElement>(
        nullptr, QStringLiteral("g"), QStringLiteral("g"));
    auto* proxy = f.make<domainGeometry3D::GeometricProxy>(
        nullptr, QStringLiteral("x"), QStringLiteral("x"));
    Surface* fixed = f.box(nullptr, QStringLiteral("fixed"));
    Surface* other = f.box(nullptr, QStringLiteral("other"));
    f.scene.insertContainer(plain, 0, 0);
    f.scene.insertContainer(composite, 0, 0);
    f.scene.insertSurface(loose, 0, 0);
    f.scene.insertGeneric(generic, 0, 0);
    f.scene.insertProxy(proxy, 0, 0);
    f.scene.insertSurface(fixed, SceneGraph::Fixed | SceneGraph::Selected, 0);
    f.scene.insertSurface(other, 0, 2);
    for (model::Element* e : std::initializer_list<model::Element*> {
             plain, composite, part, loose, generic, proxy, other })
        f.scene.selectEntry(e->sceneEntry());
    QCOMPARE(
        f.scene.selectionStatistics(0), (SceneGraph::SelectionStatistics { 5, 2, 2, 1, 1, 1 }));
    QCOMPARE(
        f.scene.selectionStatistics(2), (SceneGraph::SelectionStatistics { 1, 1, 0, 0, 0, 0 }));
    QCOMPARE(f.scene.selectionStatistics(9), SceneGraph::SelectionStatistics {});
}

QTEST_GUILESS_MAIN(TestSceneActions)
#include "tst_sceneActions.moc"
