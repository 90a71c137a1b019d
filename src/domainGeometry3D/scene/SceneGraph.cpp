// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/SceneGraph.h"

#include "basic/MessageService.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/scene/PainterOptions.h"
#include "domainGeometry3D/scene/rayPicking.h"
#include "domainGeometry3D/scene/sceneCulling.h"
#include "domainGeometry3D/scene/sceneMaterials.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "geometry/geometry3D/triangleComputations.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/render/RenderCommands.h"
#include "xqtgl/render/RenderStore.h"

#include <QReadLocker>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

namespace domainGeometry3D {

namespace {

using domainGeometry3DGL::PainterOptions;
using xqtgl::RenderStore;
using xqtgl::Vector3f;

const PainterOptions& defaultPainterOptions()
{
    static const PainterOptions options;
    return options;
}

/// The store's entry when the index names one handed out; null otherwise.
RenderStore* storeFor(std::uint32_t renderIndex)
{
    RenderStore* store = RenderStore::instance();
    return store && renderIndex != 0 && renderIndex < store->entryCount() ? store : nullptr;
}

/// The members every walk of a container visits, in order. Surfaces count only their parts, but
/// their openings are entered and walked as well.
int walkedChildCount(const model::IContainer* container)
{
    return container->model::IContainer::count();
}

/// The first geometric container above the object.
GeometricContainer* parentGeometricContainer(const model::IContainerObject* object)
{
    for (model::IContainer* p = object->parent(); p; p = p->parent()) {
        if (auto* container = dynamic_cast<GeometricContainer*>(p))
            return container;
    }
    return nullptr;
}

/// A running union of boxes in single precision.
struct FloatBox
{
    Vector3f minimum { largestFloat, largestFloat, largestFloat };
    Vector3f maximum { -largestFloat, -largestFloat, -largestFloat };

    void add(const Vector3f& c, const Vector3f& e)
    {
        for (int k = 0; k < 3; ++k) {
            minimum[k] = std::min(minimum[k], c[k] - e[k]);
            maximum[k] = std::max(maximum[k], c[k] + e[k]);
        }
    }
    void add(const geometry3D::BoundingBox& box)
    {
        const Vector3f low { float(box.minX), float(box.minY), float(box.minZ) };
        const Vector3f high { float(box.maxX), float(box.maxY), float(box.maxZ) };
        for (int k = 0; k < 3; ++k) {
            minimum[k] = std::min(minimum[k], low[k]);
            maximum[k] = std::max(maximum[k], high[k]);
        }
    }
    geometry3D::BoundingBox toBox() const
    {
        return geometry3D::BoundingBox(
            minimum[0], maximum[0], minimum[1], maximum[1], minimum[2], maximum[2]);
    }
};

} // namespace

// --- Guard ---

SceneGraph::ChangeGuard::ChangeGuard(SceneGraph& graph)
    : m_graph(graph)
{
    if (m_graph.m_changeDepth++ == 0)
        m_graph.m_lock.lockForWrite();
}

SceneGraph::ChangeGuard::~ChangeGuard()
{
    if (--m_graph.m_changeDepth == 0)
        m_graph.m_lock.unlock();
}

// --- Construction and settings ---

SceneGraph::SceneGraph(std::uint32_t entryLimit, std::uint32_t chunkLimit)
    : m_ownerThread(QThread::currentThread())
    , m_entries(entryLimit)
    , m_sceneHalfExtent { -INFINITY, -INFINITY, -INFINITY }
    , m_chunkLimit(chunkLimit)
{ }

SceneGraph::~SceneGraph() = default;

double SceneGraph::currentNormalsLength()
{
    const SceneGraph* scene = instance();
    return scene ? scene->normalsLength() : defaultNormalsLength;
}

double SceneGraph::currentStationLabelSize()
{
    const SceneGraph* scene = instance();
    return scene ? scene->stationLabelSize() : defaultStationLabelSize;
}

void SceneGraph::attachPainterOptions(const PainterOptions* options)
{
    m_painterOptions = options;
    clear();
}

const PainterOptions& SceneGraph::painterOptions() const
{
    return m_painterOptions ? *m_painterOptions : defaultPainterOptions();
}

void SceneGraph::clear()
{
    ChangeGuard guard(*this);
    // Numbers left in the elements would name other elements' entries once new ones exist.
    for (std::uint32_t slot = 0; slot < m_entries.count(); ++slot) {
        if (model::Element* element = m_entries.element(slot))
            element->setSceneEntry(0);
    }
    m_entries.clear();
    m_pendingChanges = 0;
    m_redrawNeeded = true;
    m_sceneCenter = { 0.0f, 0.0f, 0.0f };
    m_sceneHalfExtent = { -INFINITY, -INFINITY, -INFINITY };
}

// --- Insertion and removal ---

std::uint32_t SceneGraph::insertElement(
    model::Element* element, std::uint32_t flags, std::uint32_t tag)
{
    return insertByClass(element, AnyClass, flags, tag);
}

std::uint32_t SceneGraph::insertByClass(
    model::IContainerObject* object, unsigned classes, std::uint32_t flags, std::uint32_t tag)
{
    // The first class that matches, in this order.
    if (auto* surface = dynamic_cast<Surface*>(object))
        return classes & SurfaceClass ? insertSurface(surface, flags, tag) : 0;
    if (auto* lines = dynamic_cast<ObjectLines*>(object))
        return classes & LinesClass ? insertLines(lines, flags, tag) : 0;
    if (auto* point = dynamic_cast<ObjectPoint*>(object))
        return classes & PointClass ? insertPoint(point, flags, tag) : 0;
    if (auto* alignment = dynamic_cast<ObjectAlignment*>(object))
        return classes & AlignmentClass ? insertAlignment(alignment, flags, tag) : 0;
    if (auto* text = dynamic_cast<ObjectText*>(object))
        return classes & TextClass ? insertText(text, flags, tag) : 0;
    if (auto* generic = dynamic_cast<GenericElement*>(object))
        return classes & GenericClass ? insertGeneric(generic, flags, tag) : 0;
    if (auto* container = dynamic_cast<GeometricContainer*>(object))
        return classes & ContainerClass ? insertContainer(container, flags, tag) : 0;
    if (auto* proxy = dynamic_cast<GeometricProxy*>(object))
        return classes & ProxyClass ? insertProxy(proxy, flags, tag) : 0;
    return 0;
}

std::uint32_t SceneGraph::insertContainer(
    GeometricContainer* container, std::uint32_t flags, std::uint32_t tag)
{
    return insert(container, ContainerEntry, flags, tag);
}

std::uint32_t SceneGraph::insertSurface(Surface* surface, std::uint32_t flags, std::uint32_t tag)
{
    return insert(surface, SurfaceEntry, flags, tag);
}

std::uint32_t SceneGraph::insertLines(ObjectLines* lines, std::uint32_t flags, std::uint32_t tag)
{
    return insert(lines, LinesEntry, flags, tag);
}

std::uint32_t SceneGraph::insertPoint(ObjectPoint* point, std::uint32_t flags, std::uint32_t tag)
{
    return insert(point, PointEntry, flags, tag);
}

std::uint32_t SceneGraph::insertAlignment(
    ObjectAlignment* alignment, std::uint32_t flags, std::uint32_t tag)
{
    return insert(alignment, AlignmentEntry, flags, tag);
}

std::uint32_t SceneGraph::insertText(ObjectText* text, std::uint32_t flags, std::uint32_t tag)
{
    return insert(text, TextEntry, flags, tag);
}

std::uint32_t SceneGraph::insertPointCloud(
    GeometricElement* cloud, std::uint32_t flags, std::uint32_t tag)
{
    return insert(cloud, PointCloudEntry, flags, tag);
}

std::uint32_t SceneGraph::insertGeneric(
    GenericElement* element, std::uint32_t flags, std::uint32_t tag)
{
    return insert(element, GenericEntry, flags, tag);
}

std::uint32_t SceneGraph::insertProxy(GeometricProxy* proxy, std::uint32_t flags, std::uint32_t tag)
{
    return insert(proxy, ProxyEntry, flags, tag);
}

std::uint32_t SceneGraph::insert(
    model::Element* element, std::int32_t type, std::uint32_t flags, std::uint32_t tag)
{
    if (!element)
        return 0;
    ChangeGuard guard(*this);
    std::uint32_t entry = ownEntry(element);
    if (entry != 0) {
        // Entered already (a container and everything below it are entered when the container
        // is added, and each child again when it registers): a second entry would outlive the
        // element, so the existing one is brought up to date instead.
        refreshEntry(entry);
    } else {
        if (m_entries.isFull())
            return 0;
        std::uint32_t entryFlags = flags | Shown;
        if (type >= SurfaceEntry && type <= PointCloudEntry)
            entryFlags |= HasGeometry;
        entry = m_entries.append(type, entryFlags, tag, element) + 1;
        registerEntry(entry);
    }
    insertChildren(element, type, flags, tag);
    return entry;
}

void SceneGraph::registerEntry(std::uint32_t entry)
{
    const std::uint32_t slot = slotOf(entry);
    model::Element* element = m_entries.element(slot);
    element->setSceneEntry(entry);
    if (auto* bounded = dynamic_cast<GeometryBoundedElement*>(element)) {
        bounded->setBoundsChangedCallback(this, &SceneGraph::onRenderDataChanged);
        m_entries.setRenderIndex(slot, bounded->renderEntry());
    }
    refreshEntry(entry);
    if (auto* geometric = dynamic_cast<GeometricElement*>(element))
        geometric->setMaterialChangedCallback(this, &SceneGraph::onMaterialChanged);
    if (auto* container = dynamic_cast<model::IContainer*>(element)) {
        container->setChildAddedCallback(this, &SceneGraph::onChildrenChanged);
        container->setChildRemovedCallback(this, &SceneGraph::onChildrenChanged);
    }
    m_redrawNeeded = true;
    markChanged(BoundsChange);
}

void SceneGraph::insertChildren(
    model::Element* element, std::int32_t type, std::uint32_t flags, std::uint32_t tag)
{
    unsigned classes = 0;
    switch (type) {
    case SurfaceEntry:
        // Parts and openings.
        classes = SurfaceClass;
        break;
    case AlignmentEntry:
        // Station points and segments.
        classes = PointClass | AlignmentClass;
        break;
    case ContainerEntry:
        classes = AnyClass;
        break;
    case ProxyEntry:
        classes = SurfaceClass | GenericClass | ContainerClass | ProxyClass;
        break;
    default:
        return;
    }
    auto* container = dynamic_cast<model::IContainer*>(element);
    const int count = container ? walkedChildCount(container) : 0;
    for (int i = 0; i < count; ++i)
        insertByClass(container->childAt(i), classes, flags, tag);
}

std::uint32_t SceneGraph::appendEntry(std::uint32_t flags)
{
    if (m_entries.isFull())
        return 0;
    ChangeGuard guard(*this);
    return m_entries.append(0, flags, 0, nullptr) + 1;
}

void SceneGraph::removeEntry(std::uint32_t entry)
{
    if (!isValidEntry(entry))
        return;
    ChangeGuard guard(*this);
    const std::uint32_t slot = slotOf(entry);
    if (model::Element* element = m_entries.element(slot))
        element->setSceneEntry(0);
    if (model::Element* moved = m_entries.removeAt(slot))
        moved->setSceneEntry(entry);
    markChanged(BoundsChange);
    m_redrawNeeded = true;
}

// --- Queries ---

std::uint32_t SceneGraph::entryNumberOf(const model::Element* element)
{
    return element ? element->sceneEntry() : 0;
}

std::uint32_t SceneGraph::ownEntry(const model::Element* element) const
{
    const std::uint32_t entry = entryNumberOf(element);
    return isValidEntry(entry) && m_entries.element(slotOf(entry)) == element ? entry : 0;
}

std::uint32_t SceneGraph::firstChunkOf(std::uint32_t slot) const
{
    const std::uint32_t renderIndex = m_entries.renderIndex(slot);
    const RenderStore* store = storeFor(renderIndex);
    return store ? store->firstChunk(renderIndex) : 0;
}

bool SceneGraph::has(std::uint32_t entry, std::uint32_t flags) const
{
    return (m_entries.flags(slotOf(entry)) & flags) != 0;
}

bool SceneGraph::isEntryVisible(std::uint32_t entry) const
{
    if (!isValidEntry(entry))
        return false;
    const std::uint32_t flags = m_entries.flags(slotOf(entry));
    return (flags & Shown) && !(flags & VersionHidden) && !isHiddenByPainterOptions(entry);
}

bool SceneGraph::isHiddenByPainterOptions(std::uint32_t entry) const
{
    if (!isValidEntry(entry) || m_entries.type(slotOf(entry)) != SurfaceEntry)
        return false;
    const auto* surface = static_cast<const Surface*>(m_entries.element(slotOf(entry)));
    if (!surface)
        return false;
    const PainterOptions& options = painterOptions();
    return (!options.drawNegative && surface->isOpening())
        || (options.drawParts && surface->hasParts())
        || (!options.drawParts && surface->isCompositePart());
}

bool SceneGraph::isInComposite(std::uint32_t entry) const
{
    if (!isValidEntry(entry))
        return false;
    const model::Element* element = m_entries.element(slotOf(entry));
    if (!element)
        return false;
    if (m_entries.type(slotOf(entry)) == ContainerEntry)
        return static_cast<const GeometricContainer*>(element)->isComposite();
    return nearestComposite(element) != nullptr;
}

bool SceneGraph::isEntrySelected(std::uint32_t entry) const
{
    return isValidEntry(entry) && has(entry, Selected);
}

std::int32_t SceneGraph::entryType(std::uint32_t entry) const
{
    return isValidEntry(entry) ? m_entries.type(slotOf(entry)) : 0;
}

std::uint32_t SceneGraph::entryFlags(std::uint32_t entry) const
{
    return isValidEntry(entry) ? m_entries.flags(slotOf(entry)) : 0;
}

std::uint32_t SceneGraph::entryRenderIndex(std::uint32_t entry) const
{
    return isValidEntry(entry) ? m_entries.renderIndex(slotOf(entry)) : 0;
}

std::uint32_t SceneGraph::entryVersionTag(std::uint32_t entry) const
{
    return isValidEntry(entry) ? m_entries.versionTag(slotOf(entry)) : 0;
}

Vector3f SceneGraph::entryCenter(std::uint32_t entry) const
{
    return isValidEntry(entry) ? m_entries.center(slotOf(entry)) : Vector3f {};
}

Vector3f SceneGraph::entryHalfExtent(std::uint32_t entry) const
{
    return isValidEntry(entry) ? m_entries.halfExtent(slotOf(entry)) : Vector3f {};
}

model::Element* SceneGraph::entryElement(std::uint32_t entry) const
{
    return isValidEntry(entry) ? m_entries.element(slotOf(entry)) : nullptr;
}

GeometricContainer* SceneGraph::nearestComposite(const model::IContainerObject* object)
{
    if (!object)
        return nullptr;
    for (model::IContainer* p = object->parent(); p; p = p->parent()) {
        auto* container = dynamic_cast<GeometricContainer*>(p);
        if (container && container->isComposite())
            return container;
    }
    return nullptr;
}

GeometricContainer* SceneGraph::outermostComposite(const model::IContainerObject* object)
{
    GeometricContainer* outermost = nullptr;
    if (!object)
        return nullptr;
    for (model::IContainer* p = object->parent(); p; p = p->parent()) {
        auto* container = dynamic_cast<GeometricContainer*>(p);
        if (container && container->isComposite())
            outermost = container;
    }
    return outermost;
}

bool SceneGraph::isCompositeContainerEntry(std::uint32_t entry) const
{
    return m_entries.type(slotOf(entry)) == ContainerEntry
        && static_cast<const GeometricContainer*>(m_entries.element(slotOf(entry)))->isComposite();
}

std::uint32_t SceneGraph::compositeEntry(std::uint32_t entry, bool outermost) const
{
    const model::Element* element = m_entries.element(slotOf(entry));
    return ownEntry(outermost ? outermostComposite(element) : nearestComposite(element));
}

bool SceneGraph::hasSelectedAncestor(const model::Element* element) const
{
    if (!element)
        return false;
    for (model::IContainer* p = element->parent(); p; p = p->parent()) {
        const std::uint32_t entry = ownEntry(dynamic_cast<const model::Element*>(p));
        if (entry != 0 && has(entry, Selected))
            return true;
    }
    return false;
}

// --- Refreshing entries ---

void SceneGraph::refreshEntry(std::uint32_t entry)
{
    if (!isValidEntry(entry))
        return;
    ChangeGuard guard(*this);
    const std::uint32_t slot = slotOf(entry);
    const std::uint32_t renderIndex = m_entries.renderIndex(slot);
    if (const RenderStore* store = storeFor(renderIndex)) {
        const Vector3f minimum = store->entryBoxMin(renderIndex);
        const Vector3f maximum = store->entryBoxMax(renderIndex);
        Vector3f center;
        Vector3f halfExtent;
        for (int k = 0; k < 3; ++k) {
            center[k] = (minimum[k] + maximum[k]) / 2.0f;
            halfExtent[k] = (maximum[k] - minimum[k]) / 2.0f;
        }
        m_entries.setBounds(slot, center, halfExtent);
    }
    updateMaterials(entry);
    updateDrawFlags(entry);
    m_entries.flags(slot) &= ~std::uint32_t(BoundsDirty);
    markChanged(BoundsChange);
    m_redrawNeeded = true;
}

void SceneGraph::refreshAllEntries()
{
    ChangeGuard guard(*this);
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        updateDrawFlags(entry);
        updateMaterials(entry);
    }
}

void SceneGraph::updateDrawFlags(std::uint32_t entry)
{
    if (!isValidEntry(entry))
        return;
    ChangeGuard guard(*this);
    m_redrawNeeded = true;
    const std::uint32_t slot = slotOf(entry);
    const std::uint32_t renderIndex = m_entries.renderIndex(slot);
    RenderStore* store = storeFor(renderIndex);
    if (!store)
        return;
    std::uint32_t& entryFlags = m_entries.flags(slot);
    const std::uint32_t first = store->firstChunk(renderIndex);
    if (first == 0) {
        entryFlags &= ~std::uint32_t(Drawn);
        return;
    }

    const PainterOptions& options = painterOptions();
    const bool visible = isEntryVisible(entry);
    const bool fixed = entryFlags & Fixed;
    const bool selected = entryFlags & Selected;
    const bool wireMode = entryFlags & WireMode;
    const bool fast = m_fastPaint;
    // Edges of parts of a visible composite are drawn with the composite; decided once, when
    // the first edge chunk comes.
    int edgesVisible = -1;
    auto edgeVisibility = [&]() {
        if (edgesVisible < 0) {
            bool v = visible;
            const GeometricContainer* container = parentGeometricContainer(m_entries.element(slot));
            if (options.drawComposites && container && container->isComposite()
                && isEntryVisible(ownEntry(container)) && !isHiddenByPainterOptions(entry))
                v = true;
            edgesVisible = v ? 1 : 0;
        }
        return edgesVisible == 1;
    };

    bool anyDrawn = false;
    int position = 0;
    for (std::uint32_t chunk = first; chunk != 0; chunk = store->nextChunk(chunk), ++position) {
        const std::uint32_t kind = store->chunkKind(chunk);
        const std::uint32_t role = store->chunkRole(chunk);
        bool draw = visible;
        if (fixed) {
            draw = visible && !(kind == xqtgl::PrimitiveLines && role >= 5 && role <= 8);
        } else if (kind == xqtgl::PrimitiveTriangles) {
            bool v = visible;
            if ((fast || m_visualisationMode != 0) && !selected)
                v = false;
            if (wireMode)
                v = false;
            draw = options.drawSolid && v;
        } else if (kind == xqtgl::PrimitiveLines) {
            switch (role) {
            case 1:
                if (!fast) {
                    draw = edgeVisibility()
                        && !(m_visualisationMode == 0 && !wireMode && !options.drawWired);
                } else {
                    const float step = float(m_lineStepFastPaint - 1) * 0.2f;
                    draw = !(step > store->chunkRadius(chunk)) && edgeVisibility();
                }
                break;
            case 3:
                draw = options.alignmentsDrawLabels && !fast && visible;
                break;
            case 4:
                draw = options.alignmentsDrawConstructionLines && !fast && visible;
                break;
            case 5:
                draw = !fast && visible && options.drawTesselation && selected;
                break;
            case 6:
                draw = !fast && visible && options.drawNormalVectors && selected;
                break;
            case 7:
                draw = options.drawOOBBxy && selected && visible;
                break;
            case 8:
                draw = options.drawOOBB && selected && visible;
                break;
            default:
                break;
            }
        } else if (kind == xqtgl::PrimitivePoints && fast) {
            // A cloud shows every eighth block while the view moves.
            draw = role == 9 ? visible && position % 8 == 0 : visible && selected;
        }
        store->setChunkFlags(chunk, RenderStore::ChunkInUse, draw);
        anyDrawn = anyDrawn || draw;
    }
    if (anyDrawn)
        entryFlags |= Drawn;
    else
        entryFlags &= ~std::uint32_t(Drawn);
}

void SceneGraph::updateMaterials(std::uint32_t entry)
{
    if (!isValidEntry(entry))
        return;
    ChangeGuard guard(*this);
    m_redrawNeeded = true;
    const std::uint32_t slot = slotOf(entry);
    const std::uint32_t renderIndex = m_entries.renderIndex(slot);
    RenderStore* store = storeFor(renderIndex);
    if (!store || store->firstChunk(renderIndex) == 0)
        return;

    const SceneMaterials m = currentSceneMaterials();
    const std::uint32_t entryFlags = m_entries.flags(slot);
    const bool fixed = entryFlags & Fixed;
    const bool selected = entryFlags & Selected;
    const bool locked = (entryFlags & Locked) && m_colorLocked;
    const bool wireMode = entryFlags & WireMode;
    const int mode = m_visualisationMode;
    const bool fast = m_fastPaint;
    const bool plain = !fast && mode == 0;
    const model::Element* element = m_entries.element(slot);

    for (std::uint32_t chunk = store->firstChunk(renderIndex); chunk != 0;
         chunk = store->nextChunk(chunk)) {
        std::uint32_t material = store->assignedMaterial(chunk);
        const std::uint32_t kind = store->chunkKind(chunk);
        const std::uint32_t role = store->chunkRole(chunk);
        if (fixed) {
            // Drawn with its own materials.
        } else if (kind == xqtgl::PrimitiveTriangles) {
            if (role == 0 && plain) {
                if (selected) {
                    material = m_entries.versionTag(slot) == 0 ? m.selectedMaterial
                                                               : m.selectedOtherVersionMaterial;
                }
                if (locked)
                    material = m.lockedMaterial;
            }
        } else if (kind == xqtgl::PrimitiveLines && role == 1) {
            if (mode == 0)
                material = m.edgeMaterial;
            else if (mode == 2 || wireMode)
                material = m.wireLineMaterial;
            if (selected && mode == 0)
                material = m.selectedEdgeMaterial;
            if (fast)
                material = m.fastPaintLineMaterial;
            if (isInComposite(entry)) {
                const std::uint32_t outer = ownEntry(outermostComposite(element));
                const bool outerVisible = isEntryVisible(outer);
                if (outerVisible && painterOptions().drawComposites && !fast)
                    material = m.compositeEdgeMaterial;
                if (outerVisible && has(outer, Selected))
                    material = m.selectedCompositeEdgeMaterial;
                const std::uint32_t nearest = ownEntry(nearestComposite(element));
                if (nearest != outer && isEntryVisible(nearest) && has(nearest, Selected))
                    material = m.selectedCompositeEdgeMaterial;
            }
        } else if (kind == xqtgl::PrimitiveLines && role == 2) {
            // Segment lines follow the selection of the alignment above them.
            const auto* parentAlignment
                = element ? dynamic_cast<const ObjectAlignment*>(element->parent()) : nullptr;
            const std::uint32_t parentEntry = ownEntry(parentAlignment);
            if (selected || (parentEntry != 0 && has(parentEntry, Selected))) {
                material = m.selectedLineMaterial;
            } else {
                if (mode == 2 || wireMode)
                    material = m.wireLineMaterial;
                if (fast)
                    material = m.fastPaintLineMaterial;
            }
            if (locked)
                material = m.lockedLineMaterial;
        } else if (kind == xqtgl::PrimitiveLines && role == 0) {
            if (selected) {
                if (plain)
                    material = m.selectedLineMaterial;
            } else {
                if (mode == 2 || wireMode)
                    material = m.wireLineMaterial;
                if (fast)
                    material = m.fastPaintLineMaterial;
            }
            if (locked)
                material = m.lockedLineMaterial;
        } else if (kind == xqtgl::PrimitivePoints && role == 0) {
            if (selected) {
                if (plain)
                    material = m.selectedPointMaterial;
            } else if (mode == 2 || wireMode) {
                material = m.wirePointMaterial;
            }
            if (locked)
                material = m.lockedPointMaterial;
        } else if (kind == xqtgl::PrimitivePoints && role == 9) {
            if (selected && plain)
                material = m.selectedCloudMaterial;
            if (locked)
                material = m.lockedCloudMaterial;
        }
        store->setEffectiveMaterial(chunk, material);
    }
}

void SceneGraph::setFastPaint(bool on, int lineStep)
{
    if (on == m_fastPaint)
        return;
    ChangeGuard guard(*this);
    m_fastPaint = on;
    m_lineStepFastPaint = lineStep;
    refreshAllEntries();
}

void SceneGraph::setVisualisationMode(int mode)
{
    if (mode == m_visualisationMode)
        return;
    ChangeGuard guard(*this);
    m_visualisationMode = mode;
    refreshAllEntries();
}

void SceneGraph::setColorLocked(bool on)
{
    if (on == m_colorLocked)
        return;
    ChangeGuard guard(*this);
    m_colorLocked = on;
    refreshAllEntries();
}

void SceneGraph::setFixed(std::uint32_t entry)
{
    if (!isValidEntry(entry))
        return;
    ChangeGuard guard(*this);
    m_entries.flags(slotOf(entry)) |= Fixed;
}

void SceneGraph::clearFixed(std::uint32_t entry)
{
    if (!isValidEntry(entry))
        return;
    ChangeGuard guard(*this);
    m_entries.flags(slotOf(entry)) &= ~std::uint32_t(Fixed);
}

// --- Announcements ---

void SceneGraph::markChanged(std::uint32_t pending) { m_pendingChanges |= pending; }

void SceneGraph::visibleBoundingBox()
{
    FloatBox box;
    for (std::uint32_t slot = 0; slot < m_entries.count(); ++slot) {
        const std::uint32_t flags = m_entries.flags(slot);
        if ((flags & HasGeometry) && !(flags & Fixed))
            box.add(m_entries.center(slot), m_entries.halfExtent(slot));
    }
    Vector3f center;
    Vector3f halfExtent;
    for (int k = 0; k < 3; ++k) {
        center[k] = (box.maximum[k] + box.minimum[k]) * 0.5f;
        halfExtent[k] = (box.maximum[k] - box.minimum[k]) * 0.5f;
    }
    m_pendingChanges &= ~std::uint32_t(BoundsChange);
    if (center == m_sceneCenter && halfExtent == m_sceneHalfExtent)
        return;
    m_sceneCenter = center;
    m_sceneHalfExtent = halfExtent;
    boundingBoxChangedCallbacks.call(m_sceneCenter, m_sceneHalfExtent);
}

void SceneGraph::updateTick(double seconds)
{
    Q_UNUSED(seconds)
    {
        ChangeGuard guard(*this);
        for (std::uint32_t slot = 0; slot < m_entries.count(); ++slot) {
            if (m_entries.flags(slot) & BoundsDirty)
                refreshEntry(slot + 1);
        }
    }
    // Each bit is cleared before its list runs, so that a change a listener makes is announced
    // on the next tick rather than lost.
    if (m_pendingChanges & BoundsChange)
        visibleBoundingBox();
    const std::pair<PendingChange, xqtgl::CallbackList<>*> lists[] = {
        { SelectionChange, &selectionFinishedCallbacks },
        { WireModeChange, &wireModeChangedCallbacks },
        { LockChange, &lockChangedCallbacks },
        { VisibilityChange, &visibilityFinishedCallbacks },
    };
    for (const auto& list : lists) {
        if (m_pendingChanges & list.first) {
            m_pendingChanges &= ~std::uint32_t(list.first);
            list.second->call();
        }
    }
    if (m_redrawNeeded) {
        m_redrawNeeded = false;
        sceneChangedCallbacks.call();
    }
}

// --- Boxes and collections ---

geometry3D::BoundingBox SceneGraph::boundingBox() const
{
    const Vector3f& c = m_sceneCenter;
    const Vector3f& e = m_sceneHalfExtent;
    return geometry3D::BoundingBox(double(c[0]) - double(e[0]), double(c[0]) + double(e[0]),
        double(c[1]) - double(e[1]), double(c[1]) + double(e[1]), double(c[2]) - double(e[2]),
        double(c[2]) + double(e[2]));
}

geometry3D::BoundingBox SceneGraph::boundingBoxOfVisible(std::uint32_t tag) const
{
    FloatBox box;
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        const std::uint32_t flags = m_entries.flags(slot);
        if (m_entries.versionTag(slot) == tag && (flags & HasGeometry)
            && !(flags & (Fixed | Locked)) && isEntryVisible(entry))
            box.add(m_entries.center(slot), m_entries.halfExtent(slot));
    }
    return box.toBox();
}

geometry3D::BoundingBox SceneGraph::boundingBoxOfSelected(std::uint32_t tag) const
{
    FloatBox box;
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        const std::uint32_t flags = m_entries.flags(slot);
        if (m_entries.versionTag(slot) != tag || !(flags & Selected) || (flags & Fixed))
            continue;
        if (flags & HasGeometry)
            box.add(m_entries.center(slot), m_entries.halfExtent(slot));
        if (isCompositeContainerEntry(entry)) {
            auto* container = static_cast<GeometricContainer*>(m_entries.element(slot));
            const geometry3D::BoundingBox* own = container->boundingBox();
            if (own && own->isValid())
                box.add(*own);
        }
    }
    return box.toBox();
}

int SceneGraph::visibleElements(QList<model::Element*>& elements, std::uint32_t tag) const
{
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        model::Element* element = m_entries.element(slot);
        if (element && m_entries.versionTag(slot) == tag && !(m_entries.flags(slot) & Fixed)
            && isEntryVisible(entry))
            elements.append(element);
    }
    return static_cast<int>(entryCount());
}

void SceneGraph::collectVisibleElements(QSet<model::Element*>& elements, std::uint32_t tag) const
{
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        model::Element* element = m_entries.element(slot);
        if (element && m_entries.versionTag(slot) == tag && !(m_entries.flags(slot) & Fixed)
            && isEntryVisible(entry))
            elements.insert(element);
    }
}

void SceneGraph::collectHiddenElements(QSet<model::Element*>& elements, std::uint32_t tag) const
{
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        model::Element* element = m_entries.element(slot);
        if (element && m_entries.versionTag(slot) == tag && !(m_entries.flags(slot) & Fixed)
            && !isEntryVisible(entry))
            elements.insert(element);
    }
}

void SceneGraph::showVersion(std::uint32_t tag)
{
    forEachEntryOfTag(tag, [this](std::uint32_t entry) {
        m_entries.flags(slotOf(entry)) &= ~std::uint32_t(VersionHidden);
        updateDrawFlags(entry);
    });
}

void SceneGraph::hideVersion(std::uint32_t tag)
{
    forEachEntryOfTag(tag, [this](std::uint32_t entry) {
        m_entries.flags(slotOf(entry)) |= VersionHidden;
        updateDrawFlags(entry);
    });
}

// --- Drawing ---

void SceneGraph::gather(Pass pass, const xqtgl::RenderCommands& frame)
{
    m_visibleCount = 0;
    const RenderStore* store = RenderStore::instance();
    if (!store)
        return;
    const PainterOptions& options = painterOptions();
    const bool cullSmall = pass == Pass::Draw && options.cullSmallGeometry;
    const float threshold = float(options.pixelThreshold) / 1920.0f;
    const std::uint32_t skippedEntries = pass == Pass::Pick ? Locked | WireMode : 0;
    const float* centers = store->chunkCenters();
    const float* radii = store->chunkRadii();
    for (std::uint32_t slot = 0; slot < m_entries.count(); ++slot) {
        const std::uint32_t flags = m_entries.flags(slot);
        if (!(flags & Drawn) || (flags & skippedEntries))
            continue;
        for (std::uint32_t chunk = firstChunkOf(slot); chunk != 0;
             chunk = store->nextChunk(chunk)) {
            const std::uint32_t chunkFlags = store->chunkFlags(chunk);
            if (!(chunkFlags & RenderStore::ChunkInUse))
                continue;
            if (pass == Pass::Pick && (chunkFlags & RenderStore::ChunkAuxiliary))
                continue;
            if (cullSmall) {
                const float* c = centers + 3 * std::size_t(chunk);
                const float size = projectedSize(
                    frame.modelview, frame.projection, { c[0], c[1], c[2] }, radii[chunk]);
                if (!(size > threshold))
                    continue;
            }
            if (m_visibleCount >= m_chunkLimit)
                return;
            if (m_visibleCount >= m_visibleChunks.size()) {
                // Room for the padding to a multiple of four comes with every growth.
                const std::size_t size = std::min<std::size_t>(
                    std::max<std::size_t>(4096, 2 * m_visibleChunks.size()), m_chunkLimit + 3);
                m_visibleChunks.resize(size);
                m_visibleSlots.resize(size);
            }
            m_visibleChunks[m_visibleCount] = chunk;
            m_visibleSlots[m_visibleCount] = slot;
            ++m_visibleCount;
        }
    }
}

void SceneGraph::recordGathered(Pass pass, xqtgl::RenderCommands& frame)
{
    xqtgl::RenderBackend* backend = xqtgl::RenderBackend::instance();
    const RenderStore* store = RenderStore::instance();
    if (!backend || !store)
        return;
    // The padding chunk 0 has a zero box and is ignored by the backend.
    const std::uint32_t padded = (m_visibleCount + 3) & ~3u;
    if (padded > m_visibleChunks.size()) {
        m_visibleChunks.resize(padded);
        m_visibleSlots.resize(padded);
    }
    for (std::uint32_t i = m_visibleCount; i < padded; ++i) {
        m_visibleChunks[i] = 0;
        m_visibleSlots[i] = 0;
    }
    const FrustumLanes lanes = broadcastFrustum(frame.frustum);
    const float* centers = store->chunkCenters();
    const float* halfExtents = store->chunkHalfExtentsArray();
    backend->setDrawListFlag(frame);
    for (std::uint32_t i = 0; i < padded; i += 4) {
        float cx[4], cy[4], cz[4], ex[4], ey[4], ez[4];
        for (int k = 0; k < 4; ++k) {
            const std::size_t chunk = m_visibleChunks[i + k];
            cx[k] = centers[3 * chunk];
            cy[k] = centers[3 * chunk + 1];
            cz[k] = centers[3 * chunk + 2];
            ex[k] = halfExtents[3 * chunk];
            ey[k] = halfExtents[3 * chunk + 1];
            ez[k] = halfExtents[3 * chunk + 2];
        }
        const unsigned outside = boxesOutsideFrustum(lanes, cx, cy, cz, ex, ey, ez);
        for (int k = 0; k < 4; ++k) {
            const std::uint32_t chunk = m_visibleChunks[i + k];
            if ((outside & (1u << k)) || chunk == 0)
                continue;
            if (pass == Pass::Draw)
                backend->drawChunk(frame, chunk);
            else
                backend->drawChunkCoded(frame, chunk, m_visibleSlots[i + k] + 1);
        }
    }
    backend->clearDrawListFlag(frame);
}

void SceneGraph::drawScene(xqtgl::RenderCommands& frame)
{
    if (entryCount() == 0)
        return;
    gather(Pass::Draw, frame);
    if (m_visibleCount > 0)
        recordGathered(Pass::Draw, frame);
}

void SceneGraph::drawPickIds(xqtgl::RenderCommands& frame)
{
    if (entryCount() == 0)
        return;
    gather(Pass::Pick, frame);
    if (m_visibleCount > 0)
        recordGathered(Pass::Pick, frame);
}

// --- Hooks ---

void SceneGraph::onRenderDataChanged(void* context, GeometryBoundedElement* element)
{
    auto* graph = static_cast<SceneGraph*>(context);
    const std::uint32_t entry = graph->ownEntry(element);
    if (entry == 0)
        return;
    ChangeGuard guard(*graph);
    graph->m_entries.flags(slotOf(entry)) |= BoundsDirty;
}

void SceneGraph::onMaterialChanged(void* context, GeometricElement* element, Material* material)
{
    Q_UNUSED(material)
    auto* graph = static_cast<SceneGraph*>(context);
    graph->updateMaterials(graph->ownEntry(element));
}

void SceneGraph::onChildrenChanged(
    void* context, model::IContainer* container, model::IContainerObject* child)
{
    Q_UNUSED(child)
    auto* graph = static_cast<SceneGraph*>(context);
    graph->updateDrawFlags(graph->ownEntry(dynamic_cast<model::Element*>(container)));
}

} // namespace domainGeometry3D
