// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/scene/sceneMaterials.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderStore.h"
#include "xqtgl/view/visualisationMode.h"

#include "projectTestSupport.h"

#include <QtTest>

#include <cmath>

using namespace domainGeometry3D;

namespace {

std::uint32_t entryOf(const model::Element* element) { return SceneGraph::entryNumberOf(element); }

/// A project with one model holding the boxes "a", "b" and "c".
struct StatusFixture : ProjectFixture
{
    StatusFixture()
    {
        model = modelWithBoxes("m1", { "a", "b", "c" });
        project->addGeometryModel(model);
        a = static_cast<Surface*>(model->repository().findElement("a"));
        b = static_cast<Surface*>(model->repository().findElement("b"));
        c = static_cast<Surface*>(model->repository().findElement("c"));
    }
    std::uint32_t flags(const model::Element* element) const
    {
        return scene.entryFlags(entryOf(element));
    }

    Model* model = nullptr;
    Surface* a = nullptr;
    Surface* b = nullptr;
    Surface* c = nullptr;
};

xqtgl::Rgba colourOf(std::uint32_t record)
{
    return xqtgl::MaterialTable::instance()->get(record)->color;
}

float widthOf(std::uint32_t record) { return xqtgl::MaterialTable::instance()->get(record)->width; }

} // namespace

/// The status of geometric elements lives in their scene-graph entries: the project's status
/// queries and setters read and write the entry flags, the scene graph's change lists become the
/// project's signals once per tick, and new painter options colour the material table.
class TestProjectElementStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statesComeFromTheEntries();
    void elementsWithoutEntryAnswerZero();
    void statusWordWithoutViewIsOne();
    void lockingAListLocksEntriesOnly();
    void lockingAnElementLocksBothAndUnselects();
    void lockElementsTakesElementsOnly();
    void forceUpdateEmitsAtOnce();
    void hideAndShowBetweenTicksEmitsOnce();
    void signalsComeInTheirOrder();
    void wireMode();
    void operationsOnAllEntriesKeepToTheTag();
    void collectHiddenAndLocked();
    void fastPaintReachesTheSceneGraph();
    void visualisationModeReachesTheSceneGraph();
    void equalPainterOptionsRefreshAndEmit();
    void newSelectionColourKeepsAlphaAndOtherVersionSlot();
    void lockAndEdgeColours();
    void edgeWidth_data();
    void edgeWidth();
    void alignmentWidthAndScales();
};

void TestProjectElementStatus::initTestCase()
{
    qRegisterMetaType<domainGeometry3DGL::PainterOptions>();
}

void TestProjectElementStatus::statesComeFromTheEntries()
{
    StatusFixture f;
    QCOMPARE(f.project->visibility(f.a), 1);
    QCOMPARE(f.project->selection(f.a), -1);
    QCOMPARE(f.project->lockState(f.a), -1);
    QCOMPARE(f.project->flag16State(f.a), -1);

    f.scene.selectEntry(entryOf(f.a));
    f.scene.hideEntry(entryOf(f.b));
    QCOMPARE(f.project->selection(f.a), 1);
    QCOMPARE(f.project->visibility(f.b), -1);
    // The elements' own status words are not where the state is kept.
    QVERIFY(!f.a->isSelected());

    // A part hidden by the painter options counts as not visible.
    domainGeometry3DGL::PainterOptions options = f.project->painterOptions();
    options.drawNegative = false;
    f.a->setOpening(true);
    f.project->setPainterOptions(options);
    QCOMPARE(f.project->visibility(f.a), -1);
}

void TestProjectElementStatus::elementsWithoutEntryAnswerZero()
{
    StatusFixture f;
    Surface loose(nullptr, "loose", "loose");
    QCOMPARE(f.project->selection(&loose), 0);
    QCOMPARE(f.project->visibility(&loose), 0);
    QCOMPARE(f.project->lockState(&loose), 0);
    QCOMPARE(f.project->flag16State(&loose), 0);
    QCOMPARE(f.project->selection(nullptr), 0);
    f.project->setElementVisible(&loose, false);
    f.project->setElementSelected(nullptr, true);
    f.project->setElementLocked(nullptr, true);

    // A number beyond the table is no entry either.
    loose.setSceneEntry(f.scene.entryCount() + 1);
    QCOMPARE(f.project->selection(&loose), 0);
    f.project->setElementSelected(&loose, true);
    loose.setSceneEntry(0);

    SelectionSetsContainer set(nullptr, "s", "s");
    QCOMPARE(f.project->selection(&set), 0);
    QCOMPARE(f.project->status(&set), 1u);
}

void TestProjectElementStatus::statusWordWithoutViewIsOne()
{
    StatusFixture f;
    f.scene.selectEntry(entryOf(f.a));
    QCOMPARE(f.project->status(f.a), 1u);
    QCOMPARE(f.project->status(nullptr), 0u);
}

void TestProjectElementStatus::lockingAListLocksEntriesOnly()
{
    StatusFixture f;
    f.project->setLocked({ f.a, f.b }, true);
    QVERIFY(f.flags(f.a) & SceneGraph::Locked);
    QVERIFY(f.flags(f.b) & SceneGraph::Locked);
    QVERIFY(!(f.flags(f.c) & SceneGraph::Locked));
    QCOMPARE(f.project->lockState(f.a), 1);
    QVERIFY(!f.a->isLocked());
    QVERIFY(!f.b->isLocked());

    f.project->setLocked({ f.a }, false);
    QCOMPARE(f.project->lockState(f.a), -1);
}

void TestProjectElementStatus::lockingAnElementLocksBothAndUnselects()
{
    StatusFixture f;
    f.project->setElementSelected(f.a, true);
    QCOMPARE(f.project->selection(f.a), 1);
    QSignalSpy locked(f.project.get(), &model::IProject::lockChangeFinished);
    f.project->setElementLocked(f.a, true);
    QVERIFY(f.a->isLocked());
    QVERIFY(f.flags(f.a) & SceneGraph::Locked);
    QCOMPARE(f.project->selection(f.a), -1);
    f.tick();
    QCOMPARE(locked.count(), 1);

    f.project->setElementLocked(f.a, false);
    QVERIFY(!f.a->isLocked());
    QCOMPARE(f.project->lockState(f.a), -1);
}

void TestProjectElementStatus::lockElementsTakesElementsOnly()
{
    StatusFixture f;
    f.project->lockElements({ f.a, nullptr, f.project.get() });
    QVERIFY(f.a->isLocked());
    QCOMPARE(f.project->lockState(f.a), 1);
    QCOMPARE(f.project->lockState(f.b), -1);
}

void TestProjectElementStatus::forceUpdateEmitsAtOnce()
{
    StatusFixture f;
    QSignalSpy visibility(f.project.get(), &model::IProject::visibilityChangeFinished);
    f.project->setVisible({ f.a, f.b }, false);
    QCOMPARE(visibility.count(), 0);
    f.project->forceUpdate();
    QCOMPARE(visibility.count(), 1);
    QCOMPARE(f.project->visibility(f.a), -1);

    // Without it the signal waits for the tick.
    f.project->setVisible({ f.a }, true);
    f.project->updateTick(0.016);
    QCOMPARE(visibility.count(), 1);
    f.tick();
    QCOMPARE(visibility.count(), 2);
    f.tick();
    QCOMPARE(visibility.count(), 2);
}

void TestProjectElementStatus::hideAndShowBetweenTicksEmitsOnce()
{
    StatusFixture f;
    QSignalSpy visibility(f.project.get(), &model::IProject::visibilityChangeFinished);
    f.project->setElementVisible(f.a, false);
    f.project->showElement(f.a, true);
    f.tick();
    QCOMPARE(visibility.count(), 1);
    QCOMPARE(f.project->visibility(f.a), 1);
}

void TestProjectElementStatus::signalsComeInTheirOrder()
{
    StatusFixture f;
    QStringList order;
    connect(f.project.get(), &model::IProject::selectionChangeFinished,
        [&order] { order << "selection"; });
    connect(f.project.get(), &model::IProject::visibilityChangeFinished,
        [&order] { order << "visibility"; });
    connect(f.project.get(), &model::IProject::lockChangeFinished, [&order] { order << "lock"; });
    f.project->setElementLocked(f.c, true);
    f.project->setElementVisible(f.b, false);
    f.project->setSelected({ f.a }, true);
    f.tick();
    QCOMPARE(order, QStringList({ "selection", "visibility", "lock" }));
}

void TestProjectElementStatus::wireMode()
{
    StatusFixture f;
    QSignalSpy wire(f.project.get(), &Project::wireModeChanged);
    f.project->setFlag16({ f.a, f.b }, true);
    QCOMPARE(f.project->flag16State(f.a), -1);
    f.scene.updateTick();
    QCOMPARE(wire.count(), 0);

    f.project->setElementFlag16(f.a, true);
    QCOMPARE(f.project->flag16State(f.a), 1);
    QVERIFY(f.flags(f.a) & SceneGraph::WireMode);
    // Announced from within the scene graph's processing, before the project's tick.
    f.scene.updateTick();
    QCOMPARE(wire.count(), 1);
    f.project->setElementFlag16(f.a, false);
    f.project->forceUpdate();
    QCOMPARE(wire.count(), 2);
    QCOMPARE(f.project->flag16State(f.a), -1);
}

void TestProjectElementStatus::operationsOnAllEntriesKeepToTheTag()
{
    StatusFixture f;
    f.project->setAllSelected(true);
    QCOMPARE(f.project->selection(f.a), 1);
    QCOMPARE(f.project->selection(f.c), 1);
    f.project->setAllLocked(true);
    QCOMPARE(f.project->lockState(f.b), 1);
    QCOMPARE(f.project->selection(f.b), -1);
    f.project->setAllLocked(false);
    QCOMPARE(f.project->lockState(f.b), -1);
    f.project->setAllSelected(true);
    f.project->setAllSelected(false);
    QCOMPARE(f.project->selection(f.a), -1);

    f.project->setSceneGraphKey("other version");
    f.project->setAllVisible(false);
    QCOMPARE(f.project->visibility(f.a), 1);
    f.project->setSceneGraphKey(QString());
    f.project->setAllVisible(false);
    QCOMPARE(f.project->visibility(f.a), -1);
    QCOMPARE(f.project->visibility(f.model->modelRoot()), -1);
}

void TestProjectElementStatus::collectHiddenAndLocked()
{
    StatusFixture f;
    f.project->setElementVisible(f.b, false);
    QSet<model::Element*> hidden;
    f.project->collectHidden(hidden);
    QCOMPARE(hidden, QSet<model::Element*>({ f.b }));

    QSet<model::Element*> visible;
    f.project->collectVisible(visible);
    QCOMPARE(visible, QSet<model::Element*>({ f.a, f.c, f.model->modelRoot() }));

    // Without a view every element's status word is 1, so the tree walks find nothing locked.
    f.project->setElementLocked(f.a, true);
    QSet<GeometricElement*> locked;
    f.project->collectLockedGeometricElements(locked);
    QVERIFY(locked.isEmpty());
}

void TestProjectElementStatus::fastPaintReachesTheSceneGraph()
{
    StatusFixture f;
    f.viewOptions.setLineStepFastPaint(5);
    f.project->onFastPaintChanged(true);
    QVERIFY(f.scene.fastPaint());
    QCOMPARE(f.scene.lineStepFastPaint(), 5);
    f.project->onFastPaintChanged(false);
    QVERIFY(!f.scene.fastPaint());

    // The view's options can switch fast painting off.
    f.viewOptions.setEnableFastPaint(false);
    f.project->onFastPaintChanged(true);
    QVERIFY(!f.scene.fastPaint());
}

void TestProjectElementStatus::visualisationModeReachesTheSceneGraph()
{
    StatusFixture f;
    xqtgl::setVisualisationMode(2);
    f.project->onVisualizationModeChanged(QStringLiteral("anything"));
    QCOMPARE(f.scene.visualisationMode(), 2);
    xqtgl::setVisualisationMode(0);
    f.project->onVisualizationModeChanged(QString());
    QCOMPARE(f.scene.visualisationMode(), 0);
}

void TestProjectElementStatus::equalPainterOptionsRefreshAndEmit()
{
    StatusFixture f;
    const SceneMaterials m = currentSceneMaterials();
    xqtgl::MaterialRecord* selected = f.table.get(m.selectedMaterial);
    // A record changed behind the project's back stays as it is: equal options touch no record.
    selected->color = { 0.25f, 0.5f, 0.75f, 1.0f };
    selected->width = 7.0f;

    // The scene graph refreshes every entry: a draw bit cleared behind its back comes back.
    xqtgl::RenderStore& store = f.store;
    const std::uint32_t chunk = store.firstChunk(f.scene.entryRenderIndex(entryOf(f.a)));
    QVERIFY(chunk);
    QVERIFY(store.chunkFlags(chunk) & xqtgl::RenderStore::ChunkInUse);
    store.setChunkFlags(chunk, xqtgl::RenderStore::ChunkInUse, false);
    QSignalSpy options(f.project.get(), &Project::optionsChanged);
    f.project->setPainterOptions(f.project->painterOptions());
    QCOMPARE(options.count(), 1);
    QCOMPARE(selected->color, (xqtgl::Rgba { 0.25f, 0.5f, 0.75f, 1.0f }));
    QCOMPARE(selected->width, 7.0f);
    QVERIFY(store.chunkFlags(chunk) & xqtgl::RenderStore::ChunkInUse);

    // The slot of the options widget does the same.
    f.project->onOptionsWidgetChanged(f.project->painterOptions());
    QCOMPARE(options.count(), 2);
}

void TestProjectElementStatus::newSelectionColourKeepsAlphaAndOtherVersionSlot()
{
    StatusFixture f;
    const SceneMaterials m = currentSceneMaterials();
    const xqtgl::Rgba otherVersion = colourOf(m.selectedOtherVersionMaterial);
    const float lineWidth = widthOf(m.selectedLineMaterial);
    f.table.get(m.selectedMaterial)->color[3] = 0.5f;

    domainGeometry3DGL::PainterOptions options = f.project->painterOptions();
    options.selectionColor = basic::Color3(0.1f, 0.2f, 0.3f);
    QSignalSpy changed(f.project.get(), &Project::optionsChanged);
    f.project->setPainterOptions(options);
    for (const std::uint32_t record : { m.selectedMaterial, m.selectedLineMaterial,
             m.selectedPointMaterial, m.selectedCloudMaterial }) {
        QCOMPARE(colourOf(record)[0], 0.1f);
        QCOMPARE(colourOf(record)[1], 0.2f);
        QCOMPARE(colourOf(record)[2], 0.3f);
    }
    QCOMPARE(colourOf(m.selectedMaterial)[3], 0.5f);
    QCOMPARE(widthOf(m.selectedLineMaterial), lineWidth);
    QCOMPARE(colourOf(m.selectedOtherVersionMaterial), otherVersion);
    QCOMPARE(f.project->painterOptions().selectionColor, basic::Color3(0.1f, 0.2f, 0.3f));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<domainGeometry3DGL::PainterOptions>().selectionColor,
        basic::Color3(0.1f, 0.2f, 0.3f));
}

void TestProjectElementStatus::lockAndEdgeColours()
{
    StatusFixture f;
    const SceneMaterials m = currentSceneMaterials();
    domainGeometry3DGL::PainterOptions options = f.project->painterOptions();
    options.lockColor = basic::Color3(0.9f, 0.0f, 0.0f);
    options.edgesColor = basic::Color3(0.0f, 0.0f, 0.9f);
    f.project->setPainterOptions(options);
    for (const std::uint32_t record :
        { m.lockedMaterial, m.lockedLineMaterial, m.lockedPointMaterial, m.lockedCloudMaterial })
        QCOMPARE(colourOf(record)[0], 0.9f);
    QCOMPARE(colourOf(m.edgeMaterial)[2], 0.9f);
    QVERIFY(colourOf(m.compositeEdgeMaterial)[2] != 0.9f);
}

void TestProjectElementStatus::edgeWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("expected");
    QTest::newRow("3") << 3 << 3.0f;
    QTest::newRow("0") << 0 << 1.0f;
    QTest::newRow("negative") << -2 << 1.0f;
}

void TestProjectElementStatus::edgeWidth()
{
    QFETCH(int, width);
    QFETCH(float, expected);
    StatusFixture f;
    const SceneMaterials m = currentSceneMaterials();
    const float highlight = widthOf(m.selectedCompositeEdgeMaterial);
    domainGeometry3DGL::PainterOptions options = f.project->painterOptions();
    options.edgesWidth = 2;
    f.project->setPainterOptions(options);
    options.edgesWidth = width;
    f.project->setPainterOptions(options);
    for (const std::uint32_t record :
        { m.edgeMaterial, m.compositeEdgeMaterial, m.selectedEdgeMaterial })
        QCOMPARE(widthOf(record), expected);
    QCOMPARE(widthOf(m.selectedCompositeEdgeMaterial), highlight);
}

void TestProjectElementStatus::alignmentWidthAndScales()
{
    StatusFixture f;
    Material* material = f.material(f.model);
    domainGeometry3DGL::PainterOptions options = f.project->painterOptions();
    options.alignmentsWidth = 9;
    options.scaleFactorNormals = 3.5;
    options.alignmentsLabelScaleFactor = 4.0;
    f.project->setPainterOptions(options);
    QCOMPARE(widthOf(material->flatEntry(Material::FlatEntryAlignments)), 9.0f);
    QCOMPARE(f.scene.normalsLength(), 3.5);
    QCOMPARE(f.scene.stationLabelSize(), 4.0);

    // An unordered scale counts as a change.
    options.scaleFactorNormals = std::nan("");
    f.project->setPainterOptions(options);
    QVERIFY(std::isnan(f.scene.normalsLength()));
}

QTEST_MAIN(TestProjectElementStatus)
#include "tst_projectElementStatus.moc"
