// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/info/ObjectTooltipModel.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/project/CoordTransformationSchema.h"
#include "domainGeometry3D/project/ObjectHierarchyModel.h"
#include "domainGeometry3D/project/documentInfo.h"
#include "domainGeometry3D/project/versionTag.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderStore.h"

#include "projectTestSupport.h"

#include <QtTest>

using namespace domainGeometry3D;

namespace {

/// A selection set that counts its destructions.
class CountedSet : public SelectionSetsContainer
{
public:
    using SelectionSetsContainer::SelectionSetsContainer;
    ~CountedSet() override { ++destroyed; }
    static inline int destroyed = 0;
};

std::uint32_t entryOf(const model::Element* element) { return SceneGraph::entryNumberOf(element); }

} // namespace

/// The geometry project: its models in the scene graph under its version tag, the default model
/// with Fixed entries, removal, clearing and deleting, the document information and the change
/// lists it leaves behind.
class TestGeometryProject : public QObject
{
    Q_OBJECT

private slots:
    void firstProjectMakesTheRenderObjects();
    void versionTags_data();
    void versionTags();
    void constructedProject();
    void modelElementsGetEntries();
    void elementAddedLaterGetsAnEntry();
    void nullUnknownAndCurrentModelsChangeNothing();
    void removeModelTakesTheEntriesOut();
    void defaultModelEntriesAreFixed();
    void replacingTheDefaultModelRemovesItsEntries();
    void postProcessingModel();
    void modelLookups();
    void deleteObjectsAlwaysAnnouncesTheWorkingSet();
    void deleteObjectsForgetsTheObjectsEverywhere();
    void deletingDefaultModelObjectsRemovesTheirEntries();
    void clearProject();
    void documentInformation();
    void resettingTheTransformationSchemaUndoesIt();
    void destroyedProjectLeavesTheChangeLists();
};

void TestGeometryProject::firstProjectMakesTheRenderObjects()
{
    QVERIFY(!xqtgl::MaterialTable::instance());
    QVERIFY(!xqtgl::RenderStore::instance());
    testSupport::TestGlobalProject global;
    {
        Project project(&global);
        QVERIFY(xqtgl::MaterialTable::instance());
        QCOMPARE(
            xqtgl::MaterialTable::instance()->size(), xqtgl::MaterialTable::defaultEntryCount + 1);
        // The store is ready: a material takes its records, a surface its render data.
        Material material(nullptr, "m", "m");
        QVERIFY(material.shadedEntry() != 0);
        Surface surface(nullptr, "s", "s");
        surface.setBox(boxCorners(geometry3D::Point(0, 0, 0), geometry3D::Point(1, 1, 1)));
        surface.setMaterial(&material);
        QVERIFY(surface.renderEntry() != 0);
    }
    // They outlive the project; the test takes them down again for the ones that follow.
    QVERIFY(xqtgl::MaterialTable::instance());
    QVERIFY(xqtgl::RenderStore::instance());
    delete xqtgl::MaterialTable::instance();
    delete xqtgl::RenderStore::instance();
}

void TestGeometryProject::versionTags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("tag");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("abc") << QStringLiteral("abc") << 999494;
    QTest::newRow("A") << QStringLiteral("A") << 65;
    QTest::newRow("Latin-1 e acute") << QString(QChar(0xe9)) << -23;
}

void TestGeometryProject::versionTags()
{
    QFETCH(QString, name);
    QFETCH(qint32, tag);
    QCOMPARE(static_cast<qint32>(versionTag(name)), tag);
    ProjectFixture f;
    f.project->setSceneGraphKey(name);
    QCOMPARE(static_cast<qint32>(f.project->sceneGraphKey()), tag);
}

void TestGeometryProject::constructedProject()
{
    ProjectFixture f;
    Project& project = *f.project;
    QCOMPARE(project.domainType(), 1);
    QVERIFY(project.hasFlags(1));
    QCOMPARE(project.providerName(), QStringLiteral("Geometry Project"));
    QCOMPARE(project.priority(), 30);
    QCOMPARE(project.domainTexts().id, QStringLiteral("domainGeometry"));
    QCOMPARE(project.domainTexts().domainName, QStringLiteral("Geometry"));
    QCOMPARE(project.propertyTypeModel().name(), QStringLiteral("GEOMETRY"));
    QVERIFY(project.painterOptions().drawNegative);
    QCOMPARE(project.painterOptions().selectionColor, basic::Color3(0.0f, 1.0f, 0.0f));
    QCOMPARE(project.workingSet()->name(), QStringLiteral("WorkingSet"));
    QCOMPARE(project.objectHierarchy(), project.projectStructureModel());
    QCOMPARE(project.objectHierarchy()->rootContainer(), project.projectStructureRoot());
    QCOMPARE(project.secondObjectHierarchy()->rootContainer(),
        static_cast<model::IContainer*>(project.selectionSetRoot()));
    QVERIFY(project.projectStructureRoot()->id() != project.selectionSetRoot()->id());
    QVERIFY(!project.defaultModel());
    QCOMPARE(project.sceneGraphKey(), 0u);
    QVERIFY(xqtgl::MaterialTable::instance());
    QVERIFY(xqtgl::RenderStore::instance());
    QVERIFY(project.isObjectElement(project.selectionSetRoot()) == false);
}

void TestGeometryProject::modelElementsGetEntries()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);

    QCOMPARE(f.scene.entryCount(), 3u);
    for (model::Element* element : model->repository().elements()) {
        QVERIFY(f.scene.isValidEntry(entryOf(element)));
        QCOMPARE(f.scene.entryElement(entryOf(element)), element);
        QCOMPARE(f.scene.entryVersionTag(entryOf(element)), 0u);
        QVERIFY(!(f.scene.entryFlags(entryOf(element)) & SceneGraph::Fixed));
    }
    QCOMPARE(f.project->models(), QList<model::IModel*>({ model }));
    QCOMPARE(f.project->projectStructureRoot()->count(), 1);
    QCOMPARE(f.project->materialModel().materials(), model->materials());
    QVERIFY(f.project->projectStructureModel()->hasDocumentInfo(model->modelRoot()));
}

void TestGeometryProject::elementAddedLaterGetsAnEntry()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", {});
    f.project->addGeometryModel(model);
    QCOMPARE(f.scene.entryCount(), 1u);
    Surface* late = f.addBox(model, model->modelRoot(), "late");
    QCOMPARE(f.scene.entryCount(), 2u);
    QCOMPARE(f.scene.entryElement(entryOf(late)), static_cast<model::Element*>(late));

    // Leaving the repository takes the entry along.
    model->repository().removeElement(late);
    QCOMPARE(f.scene.entryCount(), 1u);
    QCOMPARE(entryOf(late), 0u);
}

void TestGeometryProject::nullUnknownAndCurrentModelsChangeNothing()
{
    ProjectFixture f;
    f.project->addGeometryModel(nullptr);
    QCOMPARE(f.scene.entryCount(), 0u);
    QVERIFY(f.project->models().isEmpty());

    Model* unknown = f.modelWithBoxes("unknown", { "a" });
    f.project->removeModel(unknown);
    f.project->removeModel(nullptr);
    QVERIFY(f.log.lines.isEmpty());

    auto* defaults = new Model("defaults");
    f.addBox(defaults, defaults->modelRoot(), "d");
    f.project->setDefaultModel(defaults);
    const std::uint32_t count = f.scene.entryCount();
    f.project->setDefaultModel(defaults);
    QCOMPARE(f.project->defaultModel(), defaults);
    QCOMPARE(f.scene.entryCount(), count);
}

void TestGeometryProject::removeModelTakesTheEntriesOut()
{
    ProjectFixture f;
    Model* first = f.modelWithBoxes("m1", { "a", "b" });
    Model* second = f.modelWithBoxes("m2", { "c" });
    f.project->addGeometryModel(first);
    f.project->addGeometryModel(second);
    QCOMPARE(f.scene.entryCount(), 5u);

    f.project->removeModel(first);
    QCOMPARE(f.scene.entryCount(), 2u);
    for (model::Element* element : first->repository().elements())
        QCOMPARE(entryOf(element), 0u);
    for (model::Element* element : second->repository().elements())
        QCOMPARE(f.scene.entryElement(entryOf(element)), element);
    QCOMPARE(f.log.lines, QStringList("Model removed."));
    QCOMPARE(f.project->models(), QList<model::IModel*>({ second }));
    QCOMPARE(f.project->projectStructureRoot()->count(), 1);
    QVERIFY(!f.project->projectStructureModel()->hasDocumentInfo(first->modelRoot()));

    // Later elements of the removed model stay out of the scene graph.
    f.addBox(first, first->modelRoot(), "late");
    QCOMPARE(f.scene.entryCount(), 2u);
}

void TestGeometryProject::defaultModelEntriesAreFixed()
{
    ProjectFixture f;
    auto* defaults = new Model("defaults");
    Surface* fixed = f.addBox(defaults, defaults->modelRoot(), "fixed");
    f.project->setDefaultModel(defaults);
    Model* model = f.modelWithBoxes("m1", { "a" });
    f.project->addGeometryModel(model);
    Surface* shown = static_cast<Surface*>(model->repository().findElement("a"));

    QVERIFY(f.scene.entryFlags(entryOf(fixed)) & SceneGraph::Fixed);
    QVERIFY(f.scene.entryFlags(entryOf(defaults->modelRoot())) & SceneGraph::Fixed);
    QCOMPARE(f.project->defaultModel()->project(), static_cast<model::IProject*>(f.project.get()));
    QVERIFY(f.project->materialModel().materials().contains(f.material(defaults)));
    QVERIFY(!f.project->models().contains(defaults));

    f.project->setAllVisible(false);
    f.project->forceUpdate();
    QVERIFY(f.scene.isEntryVisible(entryOf(fixed)));
    QVERIFY(!f.scene.isEntryVisible(entryOf(shown)));

    f.project->setAllVisible(true);
    f.project->forceUpdate();
    QSet<model::Element*> visible;
    f.project->collectVisible(visible);
    QVERIFY(visible.contains(shown));
    QVERIFY(visible.contains(model->modelRoot()));
    QVERIFY(!visible.contains(fixed));
    QVERIFY(!visible.contains(defaults->modelRoot()));
}

void TestGeometryProject::replacingTheDefaultModelRemovesItsEntries()
{
    ProjectFixture f;
    auto* first = new Model("first");
    Surface* old = f.addBox(first, first->modelRoot(), "old");
    f.project->setDefaultModel(first);
    const std::uint32_t oldEntry = entryOf(old);
    QVERIFY(f.scene.isValidEntry(oldEntry));
    QCOMPARE(f.scene.entryCount(), 2u);

    auto* second = new Model("second");
    Surface* now = f.addBox(second, second->modelRoot(), "now");
    f.project->setDefaultModel(second);
    // Only the new model's entries are left, each holding a live element of it.
    QCOMPARE(f.scene.entryCount(), 2u);
    QCOMPARE(f.scene.entryElement(entryOf(now)), static_cast<model::Element*>(now));
    QCOMPARE(f.scene.entryElement(entryOf(second->modelRoot())),
        static_cast<model::Element*>(second->modelRoot()));
    QCOMPARE(f.project->defaultModel(), second);
    // The old model's objects went through the application project.
    QCOMPARE(f.global.events, QStringList({ "begin", "end" }));

    f.project->setDefaultModel(nullptr);
    QCOMPARE(f.scene.entryCount(), 0u);
    QVERIFY(!f.project->defaultModel());
}

void TestGeometryProject::postProcessingModel()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("post", { "a" });
    testSupport::RecordingConsumer consumer;
    consumer.addPropertyProvider(f.project.get(), true);
    f.project->setPostProcessingModel(model);
    QCOMPARE(f.project->postProcessingModel(), model);
    QCOMPARE(model->project(), static_cast<model::IProject*>(f.project.get()));
    QCOMPARE(f.scene.entryCount(), 0u);
    QCOMPARE(consumer.typeUpdates.size(), 1);

    f.project->setPostProcessingModel(model);
    QCOMPARE(consumer.typeUpdates.size(), 1);
    f.project->setPostProcessingModel(nullptr);
    QVERIFY(!model->project());
    QCOMPARE(consumer.typeUpdates.size(), 2);
    consumer.removePropertyProvider(f.project.get());
}

void TestGeometryProject::modelLookups()
{
    ProjectFixture f;
    Model* first = f.modelWithBoxes("m1", { "a" });
    Model* second = f.modelWithBoxes("m2", { "b" });
    auto* container = new GeometricContainer(second->modelRoot(), "c", "c");
    second->repository().addElement(container);
    Surface* inner = f.addBox(second, container, "inner");
    first->setName("House");
    second->setName("House");
    f.project->addGeometryModel(first);
    f.project->addGeometryModel(second);

    QCOMPARE(f.project->geometryModels(), QList<Model*>({ first, second }));
    QCOMPARE(f.project->geometryModelByName("House"), first);
    QCOMPARE(f.project->geometryModelsByName("House"), QList<Model*>({ first, second }));
    QVERIFY(!f.project->geometryModelByName("house"));
    QCOMPARE(f.project->findGeometryModelOfElement(inner), second);
    QCOMPARE(f.project->findModelOfElement(inner), static_cast<model::IModel*>(second));
    QVERIFY(!f.project->findModelOfElement(nullptr));
    QVERIFY(f.project->isModelRootContainer(container));
    QVERIFY(!f.project->isModelRootContainer(inner));
    QVERIFY(!f.project->isModelRootContainer(nullptr));

    QList<GeometricElement*> elements;
    f.project->collectAllGeometricElements(elements);
    QCOMPARE(elements.size(), 3);
    QCOMPARE(elements.first()->id(), QStringLiteral("a"));
    QVERIFY(elements.contains(inner));

    QList<model::IModel*> found;
    QCOMPARE(f.project->countElementsByIds({ "a", "b", "inner", "x" }, found), 3);
    QCOMPARE(found, QList<model::IModel*>({ first, second }));

    QVERIFY(!f.project->isObjectElement(container));
    container->setComposite(true);
    QVERIFY(f.project->isObjectElement(container));
    QVERIFY(f.project->isObjectElement(inner));
}

void TestGeometryProject::deleteObjectsAlwaysAnnouncesTheWorkingSet()
{
    ProjectFixture f;
    QSignalSpy changed(f.project.get(), &Project::workingSetChanged);
    QSet<model::Element*> removed;
    QHash<QString, QSet<model::IProperty*>> taken;
    f.project->deleteObjects({}, removed, taken, nullptr);
    QCOMPARE(changed.count(), 1);
}

void TestGeometryProject::deleteObjectsForgetsTheObjectsEverywhere()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);
    auto* a = static_cast<Surface*>(model->repository().findElement("a"));
    auto* b = static_cast<Surface*>(model->repository().findElement("b"));

    auto* member = new GeometricProxy(f.project->workingSet(), "w", "w");
    member->setTarget(a);
    auto* other = new GeometricProxy(f.project->workingSet(), "w2", "w2");
    other->setTarget(b);
    auto* reference = new GeometricProxy(model->modelRoot(), "p", "p");
    reference->setTarget(a);
    f.project->tooltipModel().addObjectsToTooltip({ a, b }, 0);
    auto* schema
        = f.project->addTransformationSchema(std::make_unique<CoordTransformationSchema>());
    auto group = std::make_unique<CoordTransformationGroup>();
    group->elements = { a, b };
    CoordTransformationGroup* moved = schema->addGroup(std::move(group));

    QSignalSpy changed(f.project.get(), &Project::workingSetChanged);
    QSet<model::Element*> removed;
    QHash<QString, QSet<model::IProperty*>> taken;
    f.project->deleteObjects({ a }, removed, taken, nullptr);

    QCOMPARE(removed, QSet<model::Element*>({ a }));
    QCOMPARE(entryOf(a), 0u);
    QCOMPARE(f.scene.entryElement(entryOf(b)), static_cast<model::Element*>(b));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.project->workingSet()->count(), 1);
    QCOMPARE(f.project->workingSet()->childAt(0), static_cast<model::IContainerObject*>(other));
    QVERIFY(!reference->target());
    QCOMPARE(reference->targetId(), QStringLiteral("a"));
    QCOMPARE(moved->elements, QSet<GeometricElement*>({ b }));
    QCOMPARE(f.project->tooltipModel().elementsOfTemplate("name_id"), QSet<model::Element*>({ b }));
    QVERIFY(f.project->transformationSchemasChanged());
    delete a;
}

void TestGeometryProject::deletingDefaultModelObjectsRemovesTheirEntries()
{
    ProjectFixture f;
    auto* defaults = new Model("defaults");
    Surface* fixed = f.addBox(defaults, defaults->modelRoot(), "fixed");
    f.project->setDefaultModel(defaults);
    testSupport::RecordingProgress progress;
    QSet<model::Element*> removed;
    QHash<QString, QSet<model::IProperty*>> taken;
    f.project->deleteObjects({ fixed }, removed, taken, &progress);
    QVERIFY(removed.contains(fixed));
    QCOMPARE(entryOf(fixed), 0u);
    QCOMPARE(f.scene.entryCount(), 1u);
    QVERIFY(progress.context.isEmpty());
    delete fixed;
}

void TestGeometryProject::clearProject()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a" });
    f.project->addGeometryModel(model);
    auto* defaults = new Model("defaults");
    f.addBox(defaults, defaults->modelRoot(), "fixed");
    f.project->setDefaultModel(defaults);
    new CountedSet(f.project->selectionSetRoot(), "s1", "set 1");
    new CountedSet(f.project->selectionSetRoot(), "s2", "set 2");
    new GeometricProxy(f.project->workingSet(), "w", "w");
    f.project->addTransformationSchema(std::make_unique<CoordTransformationSchema>());
    f.project->locationData().setLatLon(50, 9);
    f.project->tooltipModel().addObjectsToTooltip({ model->modelRoot() }, 1);
    f.project->setSceneGraphKey("v");
    const std::uint32_t key = f.project->sceneGraphKey();
    CountedSet::destroyed = 0;

    QSignalSpy workingSet(f.project.get(), &Project::workingSetChanged);
    QSignalSpy location(&f.project->locationData(), &xqtgl::xQGLLocation::locationdataChanged);
    f.project->clearProject();

    QCOMPARE(CountedSet::destroyed, 2);
    QCOMPARE(f.project->selectionSetRoot()->count(), 0);
    QCOMPARE(f.project->workingSet()->count(), 0);
    QCOMPARE(workingSet.count(), 1);
    // The model left the project through the application project; its root belongs to it.
    QVERIFY(f.project->models().isEmpty());
    QCOMPARE(f.project->projectStructureRoot()->count(), 0);
    QVERIFY(model->modelRoot());
    QCOMPARE(model->modelRoot()->count(), 1);
    // The default model went with its Fixed entries.
    QVERIFY(!f.project->defaultModel());
    QCOMPARE(f.scene.entryCount(), 0u);
    QVERIFY(f.project->transformationSchemas().isEmpty());
    QVERIFY(!f.project->transformationSchemasChanged());
    QVERIFY(f.project->materialModel().materials().isEmpty());
    QVERIFY(f.project->tooltipModel().elementsOfTemplate("vol_area").isEmpty());
    QCOMPARE(
        f.project->tooltipModel().itemNames(), QStringList({ "Name, ID", "Volume, Area, ..." }));
    QCOMPARE(f.project->tooltipModel().activeIndex(), 0);
    QCOMPARE(location.count(), 1);
    QCOMPARE(f.project->locationData().lat(), 0.0);
    // The version tag and the painter options stay.
    QCOMPARE(f.project->sceneGraphKey(), key);
    QVERIFY(f.project->painterOptions().drawNegative);
}

void TestGeometryProject::documentInformation()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", {});
    model::MetaData& meta = model->metaData();
    meta.setSourceModelID("source-1");
    meta.setExportFormatVersion("2.1");
    meta.setProjectFileName("p.pfs");
    meta.setExportFileName("<b>house</b>.ifc");
    meta.setExportCreated(QDateTime(QDate(2020, 5, 17), QTime(10, 30, 0)));
    meta.setExportCreatedBy(QStringLiteral("J\u00fcrgen \u03a9mega"));
    f.project->addGeometryModel(model);

    const QString html = f.project->projectStructureModel()->documentInfo(model->modelRoot());
    QCOMPARE(html, documentInfoHtml(meta));
    QVERIFY(html.startsWith(
        "<p style='white-space:pre'><b>Project Document </b><table cellpadding=\"2\">"));
    QVERIFY(html.endsWith("</table></p>"));
    QVERIFY(html.contains("<tr><td>Source Model </td><td> source-1 </td></tr>"));
    QVERIFY(html.contains("<tr><td>Dataformat version </td><td> 2.1 </td></tr>"));
    QVERIFY(html.contains("<tr><td>Project File </td><td> p.pfs </td></tr>"));
    QVERIFY(html.contains("<tr><td>File </td><td> &lt;b&gt;house&lt;/b&gt;.ifc </td></tr>"));
    QVERIFY(html.contains("<tr><td>Created </td><td> 2020-05-17T10:30:00 </td></tr>"));
    QVERIFY(
        html.contains(QStringLiteral("<tr><td>Created by </td><td> J\u00fcrgen ?mega </td></tr>")));
    // The tree shows it as the root's tooltip.
    ObjectHierarchyModel* tree = f.project->projectStructureModel();
    const QModelIndex root = tree->index(0, 0);
    QCOMPARE(tree->data(root, Qt::ToolTipRole).toString(), html);
}

void TestGeometryProject::resettingTheTransformationSchemaUndoesIt()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a" });
    f.project->addGeometryModel(model);
    auto* a = static_cast<Surface*>(model->repository().findElement("a"));
    const geometry3D::BoundingBox before = *a->boundingBox();

    geometry3D::STR shift;
    shift.reset();
    shift.translation = geometry3D::Point(10, 0, 0);
    a->transform(shift);
    auto schema = std::make_unique<CoordTransformationSchema>("moved");
    auto group = std::make_unique<CoordTransformationGroup>();
    group->elements = { a };
    group->transformation = shift;
    schema->addGroup(std::move(group));
    f.project->setCurrentTransformationSchema(schema.get());

    QSignalSpy applied(f.project.get(), &Project::coordsTransformationApplied);
    f.project->resetCoordTransformationSchema();
    QCOMPARE(applied.count(), 1);
    QVERIFY(!applied.at(0).at(0).value<CoordTransformationSchema*>());
    QVERIFY(!f.project->currentTransformationSchema());
    QVERIFY(a->boundingBox()->isEqual(before, 1e-9));

    f.project->resetCoordTransformationSchema();
    QCOMPARE(applied.count(), 1);
}

void TestGeometryProject::destroyedProjectLeavesTheChangeLists()
{
    auto f = std::make_unique<ProjectFixture>();
    Model* model = f->modelWithBoxes("m1", { "a" });
    f->project->addGeometryModel(model);
    QVERIFY(f->scene.visibilityFinishedCallbacks.contains(f->project.get()));
    QVERIFY(f->scene.wireModeChangedCallbacks.contains(f->project.get()));
    auto* a = static_cast<Surface*>(model->repository().findElement("a"));
    f->project->setElementVisible(a, false);

    f->project.reset();
    QVERIFY(!f->scene.visibilityFinishedCallbacks.contains(nullptr));
    QCOMPARE(f->scene.visibilityFinishedCallbacks.size(), 0);
    QCOMPARE(f->scene.selectionFinishedCallbacks.size(), 0);
    QCOMPARE(f->scene.lockChangedCallbacks.size(), 0);
    QCOMPARE(f->scene.wireModeChangedCallbacks.size(), 0);
    // Its entries went with it, and a pending change reaches nobody.
    QCOMPARE(f->scene.entryCount(), 0u);
    f->scene.updateTick(0.016);
}

QTEST_MAIN(TestGeometryProject)
#include "tst_geometryProject.moc"
