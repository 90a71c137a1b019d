// SPDX-License-Identifier: GPL-3.0-or-later
// The scene graph's state changes on request, its selections and actions and its ray picking;
// the table, drawing and announcements are in SceneGraph.cpp.
#include "basic/MessageService.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/scene/PainterOptions.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "domainGeometry3D/scene/rayPicking.h"
#include "domainGeometry3D/scene/sceneCulling.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/triangleComputations.h"
#include "xqtgl/render/RenderStore.h"

#include <QReadLocker>
#include <QThread>

#include <memory>

namespace domainGeometry3D {

namespace {

using domainGeometry3DGL::PainterOptions;
using xqtgl::RenderStore;
using xqtgl::Vector3f;

/// The numbers of the selection and visibility actions.
enum SelectionAction {
    SelectAll = 0,
    SelectVisible = 1,
    SelectVisibleGeometric = 2,
    ToggleSelection = 3,
    ToggleSelectionOfVisible = 4,
    UnselectAll = 5,
    UnselectEverything = 6,
};
enum VisibilityAction {
    ShowAll = 0,
    ShowSelected = 1,
    ShowOnlySelected = 2,
    ToggleVisibility = 3,
    HideAll = 4,
    HideSelected = 5,
};

} // namespace

// --- Single entries ---

void SceneGraph::refreshBelow(model::Element* element, bool drawFlags)
{
    forEachEntryBelow(element, [this, drawFlags](std::uint32_t below) {
        if (drawFlags)
            updateDrawFlags(below);
        updateMaterials(below);
    });
}

template <typename Function>
void SceneGraph::forEachEntryBelow(model::Element* element, Function function)
{
    auto* container = dynamic_cast<model::IContainer*>(element);
    if (!container)
        return;
    const int count = container->model::IContainer::count();
    for (int i = 0; i < count; ++i) {
        auto* child = dynamic_cast<model::Element*>(container->childAt(i));
        if (!child)
            continue;
        if (const std::uint32_t entry = ownEntry(child))
            function(entry);
        forEachEntryBelow(child, function);
    }
}

void SceneGraph::switchFlag(
    std::uint32_t entry, std::uint32_t flag, bool on, std::uint32_t pending, bool drawFlags)
{
    ChangeGuard guard(*this);
    std::uint32_t& flags = m_entries.flags(slotOf(entry));
    flags = on ? flags | flag : flags & ~flag;
    if (drawFlags)
        updateDrawFlags(entry);
    updateMaterials(entry);
    markChanged(pending);
}

void SceneGraph::switchShown(std::uint32_t entry, bool on)
{
    ChangeGuard guard(*this);
    switchFlag(entry, Shown, on, VisibilityChange, true);
    if (isCompositeContainerEntry(entry))
        refreshBelow(m_entries.element(slotOf(entry)), true);
}

void SceneGraph::switchSelected(std::uint32_t entry, bool on)
{
    ChangeGuard guard(*this);
    switchFlag(entry, Selected, on, SelectionChange, true);
    model::Element* element = m_entries.element(slotOf(entry));
    // The edges of parts and the segment lines follow the selection of their composite or
    // alignment.
    if (isCompositeContainerEntry(entry)
        || (m_entries.type(slotOf(entry)) == AlignmentEntry
            && !ObjectAlignment::hasAlignmentParent(static_cast<ObjectAlignment*>(element))))
        refreshBelow(element, false);
    // Listeners take the pointer as the model::Element whose selection changed.
    emit basic::graphicsItemMessageService().ptr(static_cast<void*>(element));
}

void SceneGraph::showEntry(std::uint32_t entry)
{
    if (isValidEntry(entry) && !has(entry, Shown | Locked | Fixed))
        switchShown(entry, true);
}

void SceneGraph::hideEntry(std::uint32_t entry)
{
    if (isValidEntry(entry) && has(entry, Shown) && !has(entry, Locked | Fixed))
        switchShown(entry, false);
}

void SceneGraph::selectEntry(std::uint32_t entry)
{
    if (isValidEntry(entry) && !has(entry, Selected | Locked | Fixed))
        switchSelected(entry, true);
}

void SceneGraph::unselectEntry(std::uint32_t entry)
{
    if (isValidEntry(entry) && has(entry, Selected))
        switchSelected(entry, false);
}

void SceneGraph::lockEntry(std::uint32_t entry)
{
    if (!isValidEntry(entry) || has(entry, Locked | Fixed))
        return;
    ChangeGuard guard(*this);
    unselectEntry(entry);
    switchFlag(entry, Locked, true, LockChange, false);
}

void SceneGraph::unlockEntry(std::uint32_t entry)
{
    if (isValidEntry(entry) && has(entry, Locked))
        switchFlag(entry, Locked, false, LockChange, false);
}

void SceneGraph::lockVersion(std::uint32_t tag)
{
    forEachEntryOfTag(tag, [this](std::uint32_t entry) { lockEntry(entry); });
}

void SceneGraph::unlockVersion(std::uint32_t tag)
{
    forEachEntryOfTag(tag, [this](std::uint32_t entry) { unlockEntry(entry); });
}

void SceneGraph::setWireMode(std::uint32_t entry)
{
    if (isValidEntry(entry) && !has(entry, WireMode | Fixed))
        switchFlag(entry, WireMode, true, WireModeChange, true);
}

void SceneGraph::clearWireMode(std::uint32_t entry)
{
    // Lines and points took the wire colour with the mode; they give it back with it, so the
    // materials are laid over again too.
    if (isValidEntry(entry) && has(entry, WireMode))
        switchFlag(entry, WireMode, false, WireModeChange, true);
}

void SceneGraph::clearWireModeOfVersion(std::uint32_t tag)
{
    forEachEntryOfTag(tag, [this](std::uint32_t entry) { clearWireMode(entry); });
}

void SceneGraph::showBelow(model::Element* element)
{
    ChangeGuard guard(*this);
    forEachEntryBelow(element, [this](std::uint32_t entry) { showEntry(entry); });
}

void SceneGraph::hideBelow(model::Element* element)
{
    ChangeGuard guard(*this);
    forEachEntryBelow(element, [this](std::uint32_t entry) { hideEntry(entry); });
}

void SceneGraph::selectBelow(model::Element* element)
{
    ChangeGuard guard(*this);
    const bool drawnOnly = painterOptions().selectVisibleCompPartsOnly;
    forEachEntryBelow(element, [this, drawnOnly](std::uint32_t entry) {
        if (!drawnOnly || has(entry, Drawn))
            selectEntry(entry);
    });
}

void SceneGraph::unselectBelow(model::Element* element)
{
    ChangeGuard guard(*this);
    const bool drawnOnly = painterOptions().selectVisibleCompPartsOnly;
    forEachEntryBelow(element, [this, drawnOnly](std::uint32_t entry) {
        if (!drawnOnly || has(entry, Drawn))
            unselectEntry(entry);
    });
}

// --- Composite rules ---

void SceneGraph::selectWithComposites(std::uint32_t entry, bool outermost)
{
    if (!isValidEntry(entry))
        return;
    ChangeGuard guard(*this);
    const PainterOptions& options = painterOptions();
    const std::uint32_t slot = slotOf(entry);
    model::Element* element = m_entries.element(slot);
    const std::int32_t type = m_entries.type(slot);
    bool select = !has(entry, Selected);
    if (isInComposite(entry)) {
        if (options.selectCompositeParts) {
            if (type == ContainerEntry)
                select = false;
        } else if (type != ContainerEntry) {
            // A part is selected through its composite.
            if (const std::uint32_t composite = compositeEntry(entry, outermost)) {
                showEntry(composite);
                selectEntry(composite);
            }
            select = false;
        }
        if (options.selectAllCompositeParts) {
            if (GeometricContainer* outer = outermostComposite(element))
                selectBelow(outer);
        }
    } else if (type == AlignmentEntry && !options.alignmentsSelectSegments
        && ObjectAlignment::hasAlignmentParent(static_cast<ObjectAlignment*>(element))) {
        // A segment is selected through its alignment.
        auto* alignment = dynamic_cast<ObjectAlignment*>(element->parent());
        const int count = alignment->model::IContainer::count();
        for (int i = 0; i < count; ++i) {
            if (auto* segment = dynamic_cast<ObjectAlignment*>(alignment->childAt(i)))
                unselectEntry(ownEntry(segment));
        }
        selectEntry(ownEntry(alignment));
        return;
    }
    if (select)
        selectEntry(entry);
}

void SceneGraph::unselectWithComposites(std::uint32_t entry, bool outermost)
{
    if (!isValidEntry(entry))
        return;
    ChangeGuard guard(*this);
    const PainterOptions& options = painterOptions();
    const std::int32_t type = m_entries.type(slotOf(entry));
    bool unselect = has(entry, Selected);
    if (isInComposite(entry)) {
        if (options.selectCompositeParts) {
            if (type == ContainerEntry)
                unselect = false;
        } else if (type != ContainerEntry) {
            unselectEntry(compositeEntry(entry, outermost));
            unselect = false;
        }
        if (options.selectAllCompositeParts) {
            if (GeometricContainer* outer = outermostComposite(m_entries.element(slotOf(entry))))
                unselectBelow(outer);
        }
    }
    if (unselect)
        unselectEntry(entry);
}

// --- Selections ---

void SceneGraph::selectEntries(const std::uint32_t* entries, std::uint32_t count, int mode,
    bool compositeAware, bool outermost)
{
    ChangeGuard guard(*this);
    const PainterOptions& options = painterOptions();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t entry = entries[i];
        if (!isValidEntry(entry))
            continue;
        model::Element* element = m_entries.element(slotOf(entry));
        if (m_entries.type(slotOf(entry)) == AlignmentEntry && !options.alignmentsSelectSegments
            && ObjectAlignment::hasAlignmentParent(static_cast<ObjectAlignment*>(element))) {
            const std::uint32_t parent = ownEntry(dynamic_cast<model::Element*>(element->parent()));
            if (mode == 1 && parent != 0 && has(parent, Selected)) {
                unselectEntry(parent);
                continue;
            }
        }
        bool selected = has(entry, Selected);
        if (!options.selectCompositeParts && compositeAware) {
            // A part counts as selected when its composite is; an entry outside composites
            // keeps its own state, so that toggling it can unselect it.
            const GeometricContainer* composite
                = outermost ? outermostComposite(element) : nearestComposite(element);
            if (composite) {
                const std::uint32_t compositeEntry = ownEntry(composite);
                selected = compositeEntry != 0 && has(compositeEntry, Selected);
            }
        }
        if (mode == 1 && selected) {
            if (compositeAware)
                unselectWithComposites(entry, outermost);
            else
                unselectEntry(entry);
        } else if (compositeAware) {
            selectWithComposites(entry, outermost);
        } else {
            selectEntry(entry);
        }
    }
}

void SceneGraph::selectInFrustum(const xqtgl::FrustumPlanes& frustum,
    const xqtgl::Vector4f* clipPlanes, std::uint32_t clipPlaneCount, bool compositeAware)
{
    const RenderStore* store = RenderStore::instance();
    if (!store)
        return;
    ChangeGuard guard(*this);
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        const std::uint32_t flags = m_entries.flags(slot);
        if (!(flags & Drawn) || (flags & (Locked | WireMode)))
            continue;
        if (boxOutsideFrustum(frustum, m_entries.center(slot), m_entries.halfExtent(slot)))
            continue;
        bool counts = false;
        for (std::uint32_t chunk = firstChunkOf(slot); chunk != 0 && !counts;
             chunk = store->nextChunk(chunk)) {
            const std::uint32_t chunkFlags = store->chunkFlags(chunk);
            if (!(chunkFlags & RenderStore::ChunkInUse)
                || (chunkFlags & RenderStore::ChunkAuxiliary))
                continue;
            const float* positions = store->positions(chunk);
            bool anyKept = false;
            bool anyOutside = false;
            for (std::uint32_t v = 0; v < store->vertexCount(chunk) && !anyOutside; ++v) {
                const float* p = positions + 3 * std::size_t(v);
                if (isClippedAway({ p[0], p[1], p[2] }, clipPlanes, clipPlaneCount))
                    continue;
                anyKept = true;
                anyOutside = !pointInsideFrustum(frustum, p);
            }
            counts = anyKept && !anyOutside;
        }
        if (!counts)
            continue;
        if (compositeAware)
            selectWithComposites(entry, true);
        else
            selectEntry(entry);
    }
}

void SceneGraph::selectByRay(const Vector3f& origin, const Vector3f& direction, bool compositeAware)
{
    Vector3f d = direction;
    const PickResult pick = pickByRay(origin, d, nullptr, 0);
    if (!pick.hit)
        return;
    if (compositeAware)
        selectWithComposites(pick.entryNumber, true);
    else
        selectEntry(pick.entryNumber);
}

void SceneGraph::selectionAction(int action, std::uint32_t tag)
{
    if (action < SelectAll || action > UnselectEverything)
        return;
    ChangeGuard guard(*this);
    const bool partsThemselves = painterOptions().selectCompositeParts;
    if (action == SelectVisible || action == SelectVisibleGeometric)
        selectionAction(UnselectAll, tag);
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        if (action == UnselectEverything) {
            unselectEntry(entry);
            continue;
        }
        if (m_entries.versionTag(slot) != tag)
            continue;
        if (action == UnselectAll) {
            unselectEntry(entry);
            continue;
        }
        const std::int32_t type = m_entries.type(slot);
        // Plain containers are no objects of their own.
        if (type == ContainerEntry && !isCompositeContainerEntry(entry))
            continue;
        switch (action) {
        case SelectAll:
            if (partsThemselves)
                selectEntry(entry);
            else
                selectWithComposites(entry, true);
            break;
        case SelectVisible:
            if (!isEntryVisible(entry))
                break;
            if (!partsThemselves)
                selectWithComposites(entry, true);
            else if (type != ContainerEntry)
                selectEntry(entry);
            break;
        case SelectVisibleGeometric:
            if (isEntryVisible(entry) && has(entry, HasGeometry))
                selectWithComposites(entry, true);
            break;
        case ToggleSelection:
        case ToggleSelectionOfVisible:
            if (action == ToggleSelectionOfVisible && !isEntryVisible(entry))
                break;
            if (partsThemselves) {
                if (has(entry, Selected))
                    unselectEntry(entry);
                else
                    selectEntry(entry);
            } else if (type == ContainerEntry || !isInComposite(entry)) {
                if (has(entry, Selected))
                    unselectWithComposites(entry, true);
                else
                    selectWithComposites(entry, true);
            }
            break;
        default:
            break;
        }
    }
}

void SceneGraph::visibilityAction(int action, std::uint32_t tag)
{
    if (action < ShowAll || action > HideSelected)
        return;
    ChangeGuard guard(*this);
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        if (m_entries.versionTag(slot) != tag)
            continue;
        model::Element* element = m_entries.element(slot);
        switch (action) {
        case ShowAll:
            showEntry(entry);
            break;
        case ShowSelected:
            if (has(entry, Selected)) {
                showEntry(entry);
                showBelow(element);
            }
            break;
        case ShowOnlySelected:
            if (has(entry, Selected) || hasSelectedAncestor(element))
                showEntry(entry);
            else
                hideEntry(entry);
            break;
        case ToggleVisibility:
            if (isHiddenByPainterOptions(entry) || !isEntryVisible(entry))
                showEntry(entry);
            else
                hideEntry(entry);
            break;
        case HideAll:
            hideEntry(entry);
            break;
        case HideSelected:
            if (has(entry, Selected)) {
                hideEntry(entry);
                hideBelow(element);
            }
            break;
        default:
            break;
        }
    }
}

xqtgl::ISceneGraph::SelectionStatistics SceneGraph::selectionStatistics(std::uint32_t tag) const
{
    SelectionStatistics counters {};
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        const std::uint32_t flags = m_entries.flags(slot);
        if (m_entries.versionTag(slot) != tag || !(flags & Selected) || (flags & Fixed))
            continue;
        switch (m_entries.type(slot)) {
        case ProxyEntry:
            break;
        case ContainerEntry:
            ++counters[0];
            ++counters[2];
            if (isInComposite(entry))
                ++counters[3];
            break;
        case GenericEntry:
            ++counters[0];
            ++counters[5];
            break;
        default:
            ++counters[0];
            ++counters[1];
            if (isInComposite(entry))
                ++counters[4];
            break;
        }
    }
    return counters;
}

vmp::Vector SceneGraph::selectedSurfaceNormal(
    const geometry3D::Point& point, const geometry3D::Point& reference)
{
    const geometry3D::Point r = reference - point;
    const double limit = point.distance(reference) / 50.0;
    const geometry3D::Float3 direction { float(r.x), float(r.y), float(r.z) };
    vmp::Vector result(3);
    for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
        const std::uint32_t slot = slotOf(entry);
        if (m_entries.type(slot) != SurfaceEntry || !(m_entries.flags(slot) & Selected))
            continue;
        const auto* surface = static_cast<const Surface*>(m_entries.element(slot));
        const geometry3D::Float3 normal = surface->normalAtPoint(point, limit, direction);
        if (normal[0] != 0.0f || normal[1] != 0.0f || normal[2] != 0.0f) {
            for (int k = 0; k < 3; ++k)
                result[k] = normal[k];
            return result;
        }
    }
    return result;
}

// --- Ray picking ---

namespace {

/// Keeps GUI-thread changes out while a worker thread reads the tables.
std::unique_ptr<QReadLocker> readLockOffThread(QReadWriteLock& lock, const QThread* owner)
{
    if (QThread::currentThread() == owner)
        return nullptr;
    return std::make_unique<QReadLocker>(&lock);
}

} // namespace

PickResult SceneGraph::pickByRay(const Vector3f& origin, Vector3f& direction,
    const xqtgl::Vector4f* clipPlanes, std::uint32_t clipPlaneCount) const
{
    PickResult result;
    direction = geometry3D::normalized3f(direction);
    const auto locker = readLockOffThread(m_lock, m_ownerThread);
    const RenderStore* store = RenderStore::instance();
    if (!store)
        return result;
    const Vector3f inverse { 1.0f / direction[0], 1.0f / direction[1], 1.0f / direction[2] };
    float best = largestFloat;
    for (std::uint32_t slot = 0; slot < m_entries.count(); ++slot) {
        const std::uint32_t flags = m_entries.flags(slot);
        if (m_entries.type(slot) != SurfaceEntry || !(flags & Drawn) || (flags & Fixed))
            continue;
        if (!rayMeetsBox(origin, inverse, m_entries.center(slot), m_entries.halfExtent(slot)))
            continue;
        for (std::uint32_t chunk = firstChunkOf(slot); chunk != 0;
             chunk = store->nextChunk(chunk)) {
            if (store->chunkKind(chunk) != xqtgl::PrimitiveTriangles)
                continue;
            const float* positions = store->positions(chunk);
            const std::uint32_t* indices = store->indices(chunk);
            const std::uint32_t triangles = store->indexCount(chunk) / 3;
            for (std::uint32_t j = 0; j < triangles; ++j) {
                float t = 0.0f;
                if (!rayHitsTriangle(origin, direction, positions + 3 * indices[3 * j],
                        positions + 3 * indices[3 * j + 1], positions + 3 * indices[3 * j + 2], t)
                    || !(t < best))
                    continue;
                const Vector3f hit { origin[0] + t * direction[0], origin[1] + t * direction[1],
                    origin[2] + t * direction[2] };
                if (isClippedAway(hit, clipPlanes, clipPlaneCount))
                    continue;
                result = { true, slot + 1, hit, m_entries.element(slot), xqtgl::PrimitiveTriangles,
                    std::int32_t(j) };
                best = t;
            }
        }
    }
    return result;
}

PickResult SceneGraph::pickLineByRay(const Vector3f& origin, Vector3f& direction,
    const xqtgl::Vector4f* clipPlanes, std::uint32_t clipPlaneCount) const
{
    PickResult result;
    direction = geometry3D::normalized3f(direction);
    const auto locker = readLockOffThread(m_lock, m_ownerThread);
    const RenderStore* store = RenderStore::instance();
    if (!store)
        return result;
    float best = largestFloat;
    for (std::uint32_t slot = 0; slot < m_entries.count(); ++slot) {
        const std::uint32_t flags = m_entries.flags(slot);
        const std::int32_t type = m_entries.type(slot);
        if ((type != LinesEntry && type != AlignmentEntry) || !(flags & Drawn) || (flags & Fixed))
            continue;
        for (std::uint32_t chunk = firstChunkOf(slot); chunk != 0;
             chunk = store->nextChunk(chunk)) {
            if (store->chunkKind(chunk) != xqtgl::PrimitiveLines
                || (store->chunkFlags(chunk) & RenderStore::ChunkAuxiliary)
                || store->indexCount(chunk) < 2)
                continue;
            const float* positions = store->positions(chunk);
            const std::uint32_t* indices = store->indices(chunk);
            const std::uint32_t segments = store->indexCount(chunk) / 2;
            for (std::uint32_t j = 0; j < segments; ++j) {
                Vector3f nearest;
                float distanceSquared = 0.0f;
                nearestOnSegment(origin, direction, positions + 3 * indices[2 * j],
                    positions + 3 * indices[2 * j + 1], nearest, distanceSquared);
                if (!(distanceSquared < best) || isClippedAway(nearest, clipPlanes, clipPlaneCount))
                    continue;
                result = { true, slot + 1, nearest, m_entries.element(slot), xqtgl::PrimitiveLines,
                    std::int32_t(j) };
                best = distanceSquared;
            }
        }
    }
    return result;
}

} // namespace domainGeometry3D
