// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/Project.h"

#include "basic/IProgress.h"
#include "basic/MessageService.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/cutting/CuttingObjectsModel.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/info/ObjectTooltipModel.h"
#include "domainGeometry3D/info/QuickInfoModel.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/CoordTransformationSchema.h"
#include "domainGeometry3D/project/ObjectHierarchyModel.h"
#include "domainGeometry3D/project/documentInfo.h"
#include "domainGeometry3D/project/painterMaterials.h"
#include "domainGeometry3D/project/versionTag.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "domainGeometry3D/scene/WireModeSchemaModel.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/utilities/elementCollection.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/project/IGlobalProject.h"
#include "model/repository/treeWalks.h"
#include "xqtgl/handlers/xQGLWidgetOverlayHandler.h"
#include "xqtgl/overlays/OverlayPainterOptions.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/render/RenderStore.h"
#include "xqtgl/view/visualisationMode.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace domainGeometry3D {

namespace {

/// The geometry domain's bit.
constexpr int geometryDomain = 1;
/// The capability bit every domain project sets.
constexpr unsigned projectFlag = 1;
/// The name of the interaction handler of the cutting tool, which holds on to cut elements.
const QString cuttingHandlerName = QStringLiteral("cutting");

/// The material table and the render store live as long as the process: the first geometry
/// project makes those that are missing, and no project deletes them.
void ensureRenderObjects()
{
    if (!xqtgl::MaterialTable::instance()) {
        auto* table = new xqtgl::MaterialTable;
        table->resetDefaults();
        xqtgl::MaterialTable::setInstance(table);
    }
    if (!xqtgl::RenderStore::instance()) {
        auto* store = new xqtgl::RenderStore;
        store->clear();
        xqtgl::RenderStore::setInstance(store);
    }
}

SceneGraph* scene() { return SceneGraph::instance(); }

/// The elements of the list that are geometric elements.
QList<model::Element*> elementsOf(const QList<model::IObject*>& objects)
{
    QList<model::Element*> elements;
    for (model::IObject* object : objects) {
        if (auto* element = dynamic_cast<model::Element*>(object))
            elements.append(element);
    }
    return elements;
}

/// Every element at any depth below the container, and the container when it is one.
void collectTreeElements(model::IContainer* container, QSet<model::Element*>& out)
{
    if (!container)
        return;
    if (auto* self = dynamic_cast<model::Element*>(container))
        out.insert(self);
    QList<model::IContainerObject*> members;
    model::collectContainerObjects(container, members, 0);
    for (model::IContainerObject* member : qAsConst(members)) {
        if (auto* element = dynamic_cast<model::Element*>(member))
            out.insert(element);
    }
}

} // namespace

const QString Project::providerNameText = QStringLiteral("Geometry Project");

Project::Project(model::IGlobalProject* globalProject, QObject* parent)
    : model::IProject(geometryDomain, globalProject, new model::ObjectToObjectSet, parent)
    , m_materialModel(std::make_unique<MaterialModel>(this))
    , m_colorSchemeModel(std::make_unique<ColorSchemeModel>(this))
    , m_wireModeSchemaModel(std::make_unique<WireModeSchemaModel>())
    , m_cuttingObjectsModel(std::make_unique<CuttingObjectsModel>(this))
    , m_tooltipModel(std::make_unique<ObjectTooltipModel>())
    , m_quickInfoModel(std::make_unique<QuickInfoModel>())
    , m_locationData(std::make_unique<domainGeometry::LocationData>())
    , m_overlayPainterOptions(std::make_unique<xqtgl::OverlayPainterOptions>())
{
    // The signals carry these types, also through queued connections.
    qRegisterMetaType<domainGeometry3DGL::PainterOptions>();
    qRegisterMetaType<CoordTransformationSchema*>();
    ensureRenderObjects();
    setDomainTexts();
    m_tooltipModel->setProject(this);
    m_quickInfoModel->setProject(this);

    // A later rename of the project does not rename the roots.
    m_projectStructureRoot
        = std::make_unique<GeometricContainer>(nullptr, basic::newUuidString(), name());
    m_projectStructureModel = std::make_unique<ObjectHierarchyModel>(
        m_projectStructureRoot.get(), QStringLiteral("ProjectStructure"), this);
    m_selectionSetRoot
        = std::make_unique<SelectionSetsContainer>(nullptr, basic::newUuidString(), name());
    m_selectionSetModel = std::make_unique<ObjectHierarchyModel>(
        m_selectionSetRoot.get(), QStringLiteral("SelSet"), this);
    m_workingSet = std::make_unique<GeometricContainer>(
        nullptr, basic::newUuidString(), QStringLiteral("WorkingSet"));

    addFlags(projectFlag);
    m_painterOptions.drawNegative = true;
    m_painterOptions.selectionColor = basic::Color3(0.0f, 1.0f, 0.0f);
    propertyTypeModel().setName(QStringLiteral("GEOMETRY"));
    propertyTypeModel().addPropertyProvider(this, false);
}

Project::~Project()
{
    // The scene graph outlives the project: nothing of the project may be reached through it
    // afterwards.
    if (SceneGraph* graph = scene()) {
        graph->removeCallbacks(this);
        if (m_defaultModel)
            removeModelEntries(m_defaultModel.get());
        for (Model* model : geometryModels())
            removeModelEntries(model);
    }
    for (Model* model : geometryModels()) {
        model->repository().setElementAddedCallback(nullptr);
        model->repository().setElementRemovedCallback(nullptr);
        model->setContainerTransformedCallback(nullptr, nullptr);
    }
    propertyTypeModel().removePropertyProvider(this);

    m_workingSet.reset();
    // The models' root containers belong to the models.
    m_projectStructureRoot->clearChildren();
    m_projectStructureModel.reset();
    m_projectStructureRoot.reset();
    m_selectionSetModel.reset();
    m_selectionSetRoot.reset();
    if (m_defaultModel) {
        removePropertyProvider(m_defaultModel.get());
        m_defaultModel.reset();
    }
    m_transformationSchemas.clear();
}

// --- As a domain project ---

model::IObjectHierarchy* Project::objectHierarchy() const { return m_projectStructureModel.get(); }

model::IObjectHierarchy* Project::secondObjectHierarchy() const
{
    return m_selectionSetModel.get();
}

model::IContainer* Project::createContainer(model::IObject*, const QString&) { return nullptr; }

void Project::setDomainTexts()
{
    model::DomainTexts& texts = mutableDomainTexts();
    texts.id = QStringLiteral("domainGeometry");
    texts.domainName = tr("Geometry");
    texts.itemName = tr("Object");
    texts.itemsName = tr("Objects");
    texts.itemsNameDative = tr("Objects", "Dative");
}

int Project::objectAccessRight(
    model::IContainerObject* object, const model::PropertyTypeKey& key) const
{
    if (object && dynamic_cast<SelectionSetsContainer*>(object->object()))
        return 6;
    return model::IProject::objectAccessRight(object, key);
}

bool Project::isObjectElement(const model::IObject* object) const
{
    const auto* container = dynamic_cast<const GeometricContainer*>(object);
    return !container || container->isComposite();
}

int Project::countElementsByIds(const QStringList& ids, QList<model::IModel*>& found) const
{
    const auto countIn = [&ids](const model::Repository& repository) {
        int count = 0;
        for (const QString& id : ids) {
            if (repository.findElement(id))
                ++count;
        }
        return count;
    };
    int total = 0;
    for (model::IModel* model : models()) {
        const int count = countIn(model->repository());
        if (count > 0)
            found.append(model);
        total += count;
    }
    if (m_defaultModel)
        total += countIn(m_defaultModel->repository());
    return total;
}

// --- Models ---

void Project::addGeometryModel(Model* model)
{
    if (!model)
        return;
    addModel(model);
    QCoreApplication::processEvents();
    m_materialModel->addMaterials(model->materials());
    if (GeometricContainer* root = model->modelRoot()) {
        if (SceneGraph* graph = scene())
            graph->insertContainer(root, 0, m_sceneGraphKey);
        updateDocumentInfo(model, root);
    }
    QCoreApplication::processEvents();

    installModelCallback(model);
    // Elements that join the model later get their entries, and leave the scene graph with the
    // model's repository, so no entry outlives its element.
    model->repository().setElementAddedCallback([this](model::Element* element) {
        if (SceneGraph* graph = scene())
            graph->insertElement(element, 0, m_sceneGraphKey);
    });
    model->repository().setElementRemovedCallback([](model::Element* element) {
        SceneGraph* graph = scene();
        const std::uint32_t entry = SceneGraph::entryNumberOf(element);
        if (graph && graph->isValidEntry(entry) && graph->entryElement(entry) == element)
            graph->removeEntry(entry);
    });
}

void Project::installModelCallback(Model* model)
{
    model->setContainerTransformedCallback(
        this, [](void* context, GeometricContainer*, const geometry3D::STR&) {
            Q_UNUSED(context)
            if (SceneGraph* graph = scene())
                graph->update();
        });
}

void Project::removeModelEntries(Model* model)
{
    SceneGraph* graph = scene();
    if (!graph || !model)
        return;
    QSet<model::Element*> elements;
    collectTreeElements(model->modelRoot(), elements);
    for (model::Element* element : model->repository().elements())
        elements.insert(element);
    for (model::Element* element : qAsConst(elements)) {
        const std::uint32_t entry = SceneGraph::entryNumberOf(element);
        // The number is read anew each time: a removal moves the last entry into its slot.
        if (graph->isValidEntry(entry) && graph->entryElement(entry) == element)
            graph->removeEntry(entry);
    }
}

void Project::removeModel(model::IModel* model)
{
    if (!model || !models().contains(model))
        return;
    m_projectStructureModel->startReset();
    if (model::IContainer* root = model->rootContainer())
        m_projectStructureRoot->removeChild(root);
    if (model::Element* rootElement = model->rootElement())
        m_projectStructureModel->removeDocumentInfo(rootElement);
    if (auto* geometryModel = dynamic_cast<Model*>(model)) {
        removeModelEntries(geometryModel);
        geometryModel->repository().setElementAddedCallback(nullptr);
        geometryModel->repository().setElementRemovedCallback(nullptr);
        geometryModel->setContainerTransformedCallback(nullptr, nullptr);
    }
    model::IProject::removeModel(model);
    m_projectStructureModel->finishReset();
    if (model::IGlobalProject* global = globalProject())
        global->message(QCoreApplication::translate("Project", "Model removed."));
}

void Project::dropDefaultModel()
{
    if (!m_defaultModel)
        return;
    removeModelEntries(m_defaultModel.get());
    removePropertyProvider(m_defaultModel.get());
    m_defaultModel->leaveProject();
    if (model::IGlobalProject* global = globalProject()) {
        QSet<model::IContainerObject*> objects;
        for (GeometricContainer* container : m_defaultModel->rootContainers())
            objects.insert(container);
        global->removeObjects(objects);
    }
    m_defaultModel.reset();
}

void Project::setDefaultModel(Model* model)
{
    if (model == m_defaultModel.get())
        return;
    dropDefaultModel();
    if (!model)
        return;
    installModelCallback(model);
    if (GeometricContainer* root = model->modelRoot()) {
        if (SceneGraph* graph = scene())
            graph->insertContainer(root, SceneGraph::Fixed, m_sceneGraphKey);
    }
    m_defaultModel.reset(model);
    model->setProject(this);
    addPropertyProvider(model, false);
    m_materialModel->addMaterials(model->materials());
}

void Project::setPostProcessingModel(Model* model)
{
    if (model == m_postProcessingModel)
        return;
    if (m_postProcessingModel) {
        removePropertyProvider(m_postProcessingModel);
        m_postProcessingModel->leaveProject();
    }
    m_postProcessingModel = model;
    if (model) {
        model->setProject(this);
        addPropertyProvider(model, false);
    }
    announcePropertyTypesChanged();
}

void Project::updateDocumentInfo(Model* model, model::Element* root)
{
    if (model && root)
        m_projectStructureModel->setDocumentInfo(root, documentInfoHtml(model->metaData()));
}

model::IModel* Project::findModelOfElement(const model::Element* element) const
{
    if (!element)
        return nullptr;
    for (model::IModel* model : models()) {
        if (model->repository().findElement(element->id()) == element)
            return model;
    }
    return nullptr;
}

Model* Project::findGeometryModelOfElement(const model::Element* element) const
{
    if (!element)
        return nullptr;
    for (Model* model : geometryModels()) {
        if (model->repository().findElement(element->id()) == element)
            return model;
    }
    return nullptr;
}

QList<Model*> Project::geometryModels() const
{
    QList<Model*> result;
    for (model::IModel* model : models()) {
        if (auto* geometryModel = dynamic_cast<Model*>(model))
            result.append(geometryModel);
    }
    return result;
}

Model* Project::geometryModelByName(const QString& name) const
{
    const QList<Model*> found = geometryModelsByName(name);
    return found.isEmpty() ? nullptr : found.first();
}

QList<Model*> Project::geometryModelsByName(const QString& name) const
{
    QList<Model*> result;
    for (Model* model : geometryModels()) {
        if (model->modelRoot() && model->modelRoot()->name() == name)
            result.append(model);
    }
    return result;
}

bool Project::isModelRootContainer(const model::IObject* object) const
{
    if (!object)
        return false;
    const QList<Model*> list = geometryModels();
    return std::any_of(list.cbegin(), list.cend(),
        [object](const Model* model) { return model->isRootContainer(object); });
}

bool Project::hasContainerTransformation(const model::IObject* object) const
{
    auto* container = dynamic_cast<GeometricContainer*>(const_cast<model::IObject*>(object));
    if (!container)
        return false;
    const QList<Model*> list = geometryModels();
    return std::any_of(list.cbegin(), list.cend(),
        [container](const Model* model) { return model->hasContainerTransformation(container); });
}

geometry3D::STR Project::containerTransformation(GeometricContainer* container) const
{
    for (Model* model : geometryModels()) {
        if (model->isRootContainer(container))
            return model->containerTransformation(container);
    }
    geometry3D::STR identity;
    identity.reset();
    return identity;
}

void Project::collectAllGeometricElements(QList<GeometricElement*>& out) const
{
    for (Model* model : geometryModels()) {
        GeometricContainer* root = model->modelRoot();
        if (!root)
            continue;
        for (int i = 0; i < root->count(); ++i) {
            model::IContainerObject* child = root->childAt(i);
            if (auto* element = dynamic_cast<GeometricElement*>(child))
                out.append(element);
            else if (auto* container = dynamic_cast<model::IContainer*>(child))
                collectGeometricElements(container, out, 2, 0);
        }
    }
}

// --- Materials ---

Model* Project::modelOfMaterial(Material* material, bool includeDefault) const
{
    if (!material)
        return nullptr;
    for (Model* model : geometryModels()) {
        if (model->hasMaterial(material))
            return model;
    }
    if (includeDefault && m_defaultModel && m_defaultModel->hasMaterial(material))
        return m_defaultModel.get();
    return nullptr;
}

QList<GeometricElement*> Project::allModelElements() const
{
    QList<GeometricElement*> elements;
    QList<Model*> list = geometryModels();
    if (m_defaultModel)
        list.prepend(m_defaultModel.get());
    for (Model* model : qAsConst(list))
        collectGeometricElements(model->modelRoot(), elements, 2, 0);
    return elements;
}

QList<GeometricElement*> Project::elementsWithMaterial(Material* material) const
{
    QList<GeometricElement*> result;
    if (!material)
        return result;
    const QList<GeometricElement*> elements = allModelElements();
    for (GeometricElement* element : elements) {
        if (element->material() == material)
            result.append(element);
    }
    return result;
}

// --- Removal ---

void Project::clearProject()
{
    m_projectStructureModel->startReset();
    m_selectionSetModel->startReset();
    model::IProject::clearProject();
    m_colorSchemeModel->clear();
    m_materialModel->clear();
    m_wireModeSchemaModel->clear();
    m_currentSchema = nullptr;
    m_transformationSchemas.clear();
    m_transformationSchemasChanged = false;
    m_cuttingObjectsModel->clear();
    resetCuttingHandler();
    m_projectStructureRoot->clearChildren();
    m_projectStructureModel->clear();
    m_selectionSetModel->clear();
    clearWorkingSet();
    m_tooltipModel->clear();
    m_quickInfoModel->clear();
    // The default model's Fixed entries go before the model does.
    dropDefaultModel();
    m_postProcessingModel = nullptr;
    m_selectionSetModel->finishReset();
    m_projectStructureModel->finishReset();
    m_locationData->reset();
}

void Project::deleteObjects(const QList<model::IObject*>& objects, QSet<model::Element*>& removed,
    QHash<QString, QSet<model::IProperty*>>& taken, basic::IProgress* progress)
{
    model::IProject::deleteObjects(objects, removed, taken, progress);
    m_tooltipModel->removeObjectsFromAllTooltips(objects);
    if (m_defaultModel) {
        if (progress)
            progress->setMessageContext(tr("Default Model. "));
        m_defaultModel->takeElements(objects, removed, taken, progress);
        if (progress)
            progress->setMessageContext(QString());
    }
    // The caller deletes what was removed: no entry may stay behind, Fixed ones of the default
    // model included.
    if (SceneGraph* graph = scene()) {
        for (model::Element* element : qAsConst(removed)) {
            const std::uint32_t entry = SceneGraph::entryNumberOf(element);
            if (graph->isValidEntry(entry) && graph->entryElement(entry) == element)
                graph->removeEntry(entry);
        }
    }
    m_colorSchemeModel->removeElements(objects);
    removeFromTransformationSchemas(objects);
    removeFromWorkingSet(objects);
    m_wireModeSchemaModel->removeElements(objects);
    unbindProxies(objects);
    m_cuttingObjectsModel->removeObjects(elementsOf(objects));
    resetCuttingHandler();
}

void Project::resetCuttingHandler()
{
    if (!m_view || m_view->navigationMode() != cuttingHandlerName)
        return;
    if (auto* handler = dynamic_cast<xqtgl::xQGLWidgetOverlayHandler*>(m_view->currentHandler()))
        handler->reset();
}

void Project::unbindProxies(const QList<model::IObject*>& objects)
{
    const QSet<model::IObject*> wanted(objects.cbegin(), objects.cend());
    QList<model::IContainerObject*> members;
    model::collectContainerObjects(m_projectStructureRoot.get(), members, 0);
    for (model::IContainerObject* member : qAsConst(members)) {
        auto* proxy = dynamic_cast<GeometricProxy*>(member);
        if (!proxy || !proxy->target() || !wanted.contains(proxy->target()))
            continue;
        const QString id = proxy->target()->id();
        proxy->setTarget(nullptr);
        proxy->setTargetId(id);
    }
}

// --- Working set ---

void Project::clearWorkingSet()
{
    m_workingSet->deleteAllChildren();
    emit workingSetChanged();
}

void Project::removeFromWorkingSet(const QList<model::IObject*>& objects)
{
    const QSet<model::IObject*> wanted(objects.cbegin(), objects.cend());
    QList<model::IContainerObject*> gone;
    for (int i = 0; i < m_workingSet->count(); ++i) {
        model::IContainerObject* child = m_workingSet->childAt(i);
        if (child && wanted.contains(child->object()))
            gone.append(child);
    }
    for (model::IContainerObject* child : qAsConst(gone)) {
        m_workingSet->removeChild(child);
        delete child;
    }
    emit workingSetChanged();
}

// --- Coordinate transformation schemas ---

QList<CoordTransformationSchema*> Project::transformationSchemas() const
{
    QList<CoordTransformationSchema*> list;
    for (const auto& schema : m_transformationSchemas)
        list.append(schema.get());
    return list;
}

CoordTransformationSchema* Project::addTransformationSchema(
    std::unique_ptr<CoordTransformationSchema> schema)
{
    if (!schema)
        return nullptr;
    m_transformationSchemas.push_back(std::move(schema));
    return m_transformationSchemas.back().get();
}

void Project::setCurrentTransformationSchema(CoordTransformationSchema* schema)
{
    m_currentSchema = schema;
}

void Project::removeFromTransformationSchemas(const QList<model::IObject*>& objects)
{
    if (m_currentSchema)
        m_currentSchema->removeElements(objects);
    for (const auto& schema : m_transformationSchemas)
        schema->removeElements(objects);
    m_transformationSchemasChanged = true;
}

void Project::resetCoordTransformationSchema()
{
    if (!m_currentSchema)
        return;
    m_currentSchema->undo();
    m_currentSchema = nullptr;
    emit coordsTransformationApplied(nullptr);
}

// --- Status ---

void Project::setSceneGraphKey(const QString& versionName)
{
    m_sceneGraphKey = versionTag(versionName);
}

void Project::registerSceneGraphCallbacks()
{
    SceneGraph* graph = scene();
    if (!graph)
        return;
    graph->visibilityFinishedCallbacks.add(
        this, [](void* project) { static_cast<Project*>(project)->markVisibilityChanged(); });
    graph->selectionFinishedCallbacks.add(
        this, [](void* project) { static_cast<Project*>(project)->markSelectionChanged(); });
    graph->lockChangedCallbacks.add(
        this, [](void* project) { static_cast<Project*>(project)->markLockChanged(); });
    graph->wireModeChangedCallbacks.add(
        this, [](void* project) { emit static_cast<Project*>(project)->wireModeChanged(); });
}

void Project::setColorLocked(bool on)
{
    if (SceneGraph* graph = scene())
        graph->setColorLocked(on);
}

std::uint32_t Project::validEntry(const model::Element* element) const
{
    const SceneGraph* graph = scene();
    const std::uint32_t entry = SceneGraph::entryNumberOf(element);
    return graph && graph->isValidEntry(entry) ? entry : 0;
}

int Project::entryState(model::Element* element, std::uint32_t flag) const
{
    const std::uint32_t entry = validEntry(element);
    if (!entry || dynamic_cast<SelectionSetsContainer*>(element))
        return 0;
    // Visibility is the effective one, which the painter options and the version take part in.
    const bool set = flag == SceneGraph::Shown ? scene()->isEntryVisible(entry)
                                               : (scene()->entryFlags(entry) & flag) != 0;
    return set ? 1 : -1;
}

int Project::selection(model::Element* element) const
{
    return entryState(element, SceneGraph::Selected);
}

int Project::visibility(model::Element* element) const
{
    return entryState(element, SceneGraph::Shown);
}

int Project::lockState(model::Element* element) const
{
    return entryState(element, SceneGraph::Locked);
}

int Project::flag16State(model::Element* element) const
{
    return entryState(element, SceneGraph::WireMode);
}

quint32 Project::status(model::Element* element) const
{
    if (!element)
        return 0;
    if (dynamic_cast<SelectionSetsContainer*>(element) || !m_view)
        return 1;
    const std::uint32_t entry = validEntry(element);
    if (!entry)
        return 0;
    const SceneGraph* graph = scene();
    const std::uint32_t flags = graph->entryFlags(entry);
    quint32 word = 0;
    if (graph->isEntryVisible(entry))
        word += model::StatusVisible;
    if (flags & SceneGraph::Selected)
        word += model::StatusSelected;
    if (flags & SceneGraph::WireMode)
        word += model::StatusFlag16;
    if (flags & SceneGraph::Locked)
        word += model::StatusLocked;
    return word;
}

void Project::collectVisible(QSet<model::Element*>& out) const
{
    if (const SceneGraph* graph = scene())
        graph->collectVisibleElements(out, m_sceneGraphKey);
    for (Model* model : geometryModels()) {
        GeometricContainer* root = model->modelRoot();
        if (root && visibility(root) == 1)
            out.insert(root);
    }
}

void Project::collectHidden(QSet<model::Element*>& out) const
{
    if (const SceneGraph* graph = scene())
        graph->collectHiddenElements(out, m_sceneGraphKey);
}

void Project::collectLockedGeometricElements(QSet<GeometricElement*>& out) const
{
    QSet<model::Element*> locked;
    collectLocked(locked);
    for (model::Element* element : qAsConst(locked)) {
        if (auto* geometric = dynamic_cast<GeometricElement*>(element))
            out.insert(geometric);
    }
}

void Project::setAllVisible(bool on)
{
    if (SceneGraph* graph = scene())
        graph->visibilityAction(on ? 0 : 4, m_sceneGraphKey);
}

void Project::setAllSelected(bool on)
{
    if (SceneGraph* graph = scene())
        graph->selectionAction(on ? 0 : 5, m_sceneGraphKey);
}

void Project::setAllLocked(bool on)
{
    SceneGraph* graph = scene();
    if (!graph)
        return;
    if (on)
        graph->lockVersion(m_sceneGraphKey);
    else
        graph->unlockVersion(m_sceneGraphKey);
}

void Project::setVisible(const QList<model::Element*>& elements, bool on)
{
    const QList<model::Element*> list = elements;
    for (model::Element* element : list)
        setElementVisible(element, on);
}

void Project::setSelected(const QList<model::Element*>& elements, bool on)
{
    const QList<model::Element*> list = elements;
    for (model::Element* element : list)
        setElementSelected(element, on);
}

void Project::setLocked(const QList<model::Element*>& elements, bool on)
{
    SceneGraph* graph = scene();
    if (!graph)
        return;
    const QList<model::Element*> list = elements;
    for (model::Element* element : list) {
        if (const std::uint32_t entry = validEntry(element)) {
            if (on)
                graph->lockEntry(entry);
            else
                graph->unlockEntry(entry);
        }
    }
}

void Project::setFlag16(const QList<model::Element*>&, bool) { }

void Project::setElementVisible(model::Element* element, bool on)
{
    if (const std::uint32_t entry = validEntry(element)) {
        if (on)
            scene()->showEntry(entry);
        else
            scene()->hideEntry(entry);
    }
}

void Project::setElementSelected(model::Element* element, bool on)
{
    if (const std::uint32_t entry = validEntry(element)) {
        if (on)
            scene()->selectEntry(entry);
        else
            scene()->unselectEntry(entry);
    }
}

void Project::setElementLocked(model::Element* element, bool on)
{
    if (!element)
        return;
    model::IProject::setElementLocked(element, on);
    if (const std::uint32_t entry = validEntry(element)) {
        if (on)
            scene()->lockEntry(entry);
        else
            scene()->unlockEntry(entry);
    }
}

void Project::setElementFlag16(model::Element* element, bool on)
{
    if (const std::uint32_t entry = validEntry(element)) {
        if (on)
            scene()->setWireMode(entry);
        else
            scene()->clearWireMode(entry);
    }
}

void Project::setObjectsToWireMode(const QList<model::IObject*>& objects, bool wired, bool notify)
{
    for (model::Element* element : elementsOf(objects))
        setElementFlag16(element, wired);
    if (notify)
        emit wireModeChanged();
}

void Project::clearWireMode()
{
    if (SceneGraph* graph = scene())
        graph->clearWireModeOfVersion(m_sceneGraphKey);
}

void Project::applyWireModeSchema(const WireModeSchema* schema, bool notify)
{
    if (!schema)
        return;
    clearWireMode();
    for (GeometricElement* element : schema->elements)
        setElementFlag16(element, true);
    if (notify)
        emit wireModeChanged();
}

void Project::showWireModeSchema(const QString& name, bool notify)
{
    if (const WireModeSchema* schema = m_wireModeSchemaModel->findSchema(name))
        applyWireModeSchema(schema, notify);
}

QString Project::createWireModeSchema(const QString& name, const QList<model::IObject*>& objects)
{
    QSet<QString> taken;
    for (int row = 0; row < m_wireModeSchemaModel->itemCount(); ++row)
        taken.insert(m_wireModeSchemaModel->schema(row)->name);
    auto schema = std::make_unique<WireModeSchema>();
    schema->id = basic::newUuidString();
    schema->name = basic::uniqueName(name, taken, QLatin1Char('~'));
    schema->elements = geometricElementsOf(objects);
    const QString given = schema->name;
    m_wireModeSchemaModel->addSchema(std::move(schema));
    return given;
}

void Project::setImportModel(Model* model)
{
    if (model == m_importModel)
        return;
    if (m_importModel)
        removePropertyProvider(m_importModel);
    m_importModel = model;
    if (m_importModel)
        addPropertyProvider(m_importModel, true);
    notifyPropertyTypesChanged(-1);
}

void Project::setUserQuestions(basic::IUserQuestions* questions)
{
    m_questions = questions;
    m_wireModeSchemaModel->setUserQuestions(questions);
}

void Project::lockElements(const QList<model::IObject*>& objects)
{
    for (model::Element* element : elementsOf(objects))
        setElementLocked(element, true);
}

void Project::forceUpdate()
{
    if (SceneGraph* graph = scene())
        graph->update();
    model::IProject::forceUpdate();
}

// --- Painter options and the view ---

void Project::setPainterOptions(const domainGeometry3DGL::PainterOptions& options)
{
    const domainGeometry3DGL::PainterOptions old = m_painterOptions;
    m_painterOptions = options;
    applyPainterOptions(old);
    emit optionsChanged(options);
}

void Project::applyPainterOptions(const domainGeometry3DGL::PainterOptions& old)
{
    const domainGeometry3DGL::PainterOptions& options = m_painterOptions;
    if (xqtgl::RenderBackend* backend = xqtgl::RenderBackend::instance()) {
        backend->setCullBackFaces(options.backfaceCulling ? 1 : 0);
        backend->setTexturesEnabled(options.drawTextures);
    }
    applyPainterColours(old, options);

    SceneGraph* graph = scene();
    // An unordered value (NaN) on either side counts as a change.
    if (!(options.alignmentsLabelScaleFactor == old.alignmentsLabelScaleFactor)
        || !(options.scaleFactorNormals == old.scaleFactorNormals)) {
        if (graph) {
            graph->setStationLabelSize(options.alignmentsLabelScaleFactor);
            graph->setNormalsLength(options.scaleFactorNormals);
        }
        const bool labels = !(options.alignmentsLabelScaleFactor == old.alignmentsLabelScaleFactor);
        const bool normals = !(options.scaleFactorNormals == old.scaleFactorNormals);
        QList<GeometricElement*> elements;
        collectAllGeometricElements(elements);
        for (GeometricElement* element : qAsConst(elements)) {
            if (labels) {
                if (auto* alignment = dynamic_cast<ObjectAlignment*>(element))
                    alignment->setStationLabelSize(options.alignmentsLabelScaleFactor);
            }
            if (normals) {
                if (auto* surface = dynamic_cast<Surface*>(element))
                    surface->computeTriangleNormals();
            }
        }
    }
    if (options.alignmentsWidth != old.alignmentsWidth)
        setAlignmentWidths(m_materialModel->materials(), options.alignmentsWidth);
    if (options != old && m_projectStructureModel)
        m_projectStructureModel->sendDataChanged();
    if (graph)
        graph->refreshAllEntries();
}

void Project::onOptionsWidgetChanged(domainGeometry3DGL::PainterOptions options)
{
    setPainterOptions(options);
}

void Project::attachView(xqtgl::xQGLWidget* view)
{
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
        disconnect(&basic::visualizationMessageService(), nullptr, this, nullptr);
        disconnect(m_colorSchemeModel.get(), nullptr, this, nullptr);
    }
    m_view = view;
    m_viewOptions = view ? view->options() : nullptr;
    if (!view)
        return;
    view->setLocation(m_locationData.get());
    connect(view, &xqtgl::xQGLWidget::fastPaintChanged, this, &Project::onFastPaintChanged);
    connect(&basic::visualizationMessageService(), &basic::MessageService::message, this,
        &Project::onVisualizationModeChanged);
    connect(m_colorSchemeModel.get(), &ColorSchemeModel::colorSchemeApplied, this,
        &Project::onColorSchemeApplied);
    if (SceneGraph* graph = scene()) {
        graph->setVisualisationMode(xqtgl::visualisationMode());
        view->setSceneGraph(graph);
    }
}

void Project::onFastPaintChanged(bool active)
{
    SceneGraph* graph = scene();
    if (!graph)
        return;
    const bool enabled = m_viewOptions && m_viewOptions->enableFastPaint();
    const int lineStep = m_viewOptions ? m_viewOptions->lineStepFastPaint() : 1;
    graph->setFastPaint(active && enabled, lineStep);
}

void Project::onVisualizationModeChanged(const QString& msg)
{
    Q_UNUSED(msg)
    if (SceneGraph* graph = scene())
        graph->setVisualisationMode(xqtgl::visualisationMode());
}

void Project::onColorSchemeApplied(const QString& name) { Q_UNUSED(name) }

} // namespace domainGeometry3D
