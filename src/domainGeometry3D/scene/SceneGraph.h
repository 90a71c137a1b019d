// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Singleton.h"
#include "domainGeometry3D/scene/PickResult.h"
#include "domainGeometry3D/scene/SceneEntryTable.h"
#include "xqtgl/scene/ISceneGraph.h"

#include <QReadWriteLock>
#include <QSet>

#include <cstdint>
#include <vector>

class QThread;

namespace model {
class Element;
class IContainer;
class IContainerObject;
} // namespace model

namespace domainGeometry3DGL {
class PainterOptions;
}

namespace domainGeometry3D {

class GenericElement;
class GeometricContainer;
class GeometricElement;
class GeometricProxy;
class GeometryBoundedElement;
class Material;
class ObjectAlignment;
class ObjectLines;
class ObjectPoint;
class ObjectText;
class Surface;

/// The process-wide table through which the 3D view reaches the geometry of the open project.
/// The geometry project enters its elements (a container with everything below it) and takes
/// them out again; per element the table keeps the state that decides whether and how its
/// render data is drawn: shown or hidden, selected, locked, wire mode. For every frame it
/// gathers the drawable render-store chunks, drops those too small on screen, culls the rest
/// against the view frustum four at a time and records them into the view's frame; it answers
/// the view's box questions, picks by ray, selects by entry number, frustum and ray, runs the
/// selection and visibility actions, and announces changes through the callback lists, once per
/// update tick.
///
/// Entries are numbered from 1 and stay dense: removing one moves the last into its slot. Each
/// element keeps its entry number (model::Element::sceneEntry), which this class alone writes.
/// The scene graph installs itself into three hooks of the elements it takes (render data
/// rebuilt, material changed, children changed); elements must leave the table before they are
/// destroyed, and the scene graph must outlive the elements that carry its hooks.
///
/// Threads: everything runs on the GUI thread except pickByRay and pickLineByRay, which the
/// measuring tools also call from worker threads. Off the thread that created the scene graph
/// those take the read side of a lock whose write side every change of the tables holds (a
/// ChangeGuard). Render-store changes made by elements are not covered by that: code that
/// changes render data while workers may pick holds a ChangeGuard around it.
class SceneGraph : public xqtgl::ISceneGraph, public basic::Singleton<SceneGraph>
{
public:
    /// The element class of an entry.
    enum EntryType : std::int32_t {
        ContainerEntry = 1,
        SurfaceEntry = 2,
        LinesEntry = 3,
        PointEntry = 4,
        AlignmentEntry = 5,
        TextEntry = 6,
        PointCloudEntry = 7,
        GenericEntry = 8,
        ProxyEntry = 9,
    };
    /// Bits of an entry's flag word.
    enum EntryFlag : std::uint32_t {
        /// The entry's own visibility switch.
        Shown = 0x1,
        /// At least one chunk of the entry is marked for drawing (derived).
        Drawn = 0x2,
        Selected = 0x4,
        /// Drawn as edges only.
        WireMode = 0x8,
        /// Cannot be selected, shown or hidden.
        Locked = 0x10,
        /// An entry of the project's default model: left alone by show, hide, select, lock and
        /// wire mode, the boxes, the statistics, picking and the collections, and drawn with its
        /// own materials.
        Fixed = 0x20,
        /// Counts for the scene box.
        HasGeometry = 0x40,
        /// Hidden together with its whole version tag.
        VersionHidden = 0x80,
        /// The element's render data changed; the next tick refreshes the entry.
        BoundsDirty = 0x100,
    };
    /// Bits of the changes not yet announced.
    enum PendingChange : std::uint32_t {
        BoundsChange = 1,
        SelectionChange = 2,
        VisibilityChange = 4,
        WireModeChange = 8,
        LockChange = 16,
    };

    /// Keeps worker-thread picks out while the GUI thread changes what they read; guards nest.
    class ChangeGuard
    {
    public:
        explicit ChangeGuard(SceneGraph& graph);
        ~ChangeGuard();
        ChangeGuard(const ChangeGuard&) = delete;
        ChangeGuard& operator=(const ChangeGuard&) = delete;

    private:
        SceneGraph& m_graph;
    };

    /// The most entries the table holds, and the most chunks a pass draws (the render store's
    /// chunk capacity); both are also the limits a scene graph is made with by default.
    static constexpr std::uint32_t entryCapacity = 1u << 21;
    static constexpr std::uint32_t chunkCapacity = 3u << 20;
    static constexpr double defaultNormalsLength = 1.0;
    static constexpr double defaultStationLabelSize = 2.0;

    /// At most entryLimit entries and chunkLimit chunks drawn per pass (tests lower them); the
    /// storage grows on demand up to them.
    explicit SceneGraph(
        std::uint32_t entryLimit = entryCapacity, std::uint32_t chunkLimit = chunkCapacity);
    ~SceneGraph() override;

    // --- View settings elements read when they rebuild render data ---

    /// The length of the line drawn along each triangle normal, in model units.
    double normalsLength() const { return m_normalsLength; }
    void setNormalsLength(double length) { m_normalsLength = length; }
    /// The size factor of station labels.
    double stationLabelSize() const { return m_stationLabelSize; }
    void setStationLabelSize(double size) { m_stationLabelSize = size; }
    /// The installed instance's normal-line length, else the default.
    static double currentNormalsLength();
    /// The installed instance's station-label size, else the default.
    static double currentStationLabelSize();

    // --- Table ---

    /// Reads the options from now on (not owned; null: the defaults), then clears the table.
    void attachPainterOptions(const domainGeometry3DGL::PainterOptions* options);
    /// The attached painter options, or the defaults.
    const domainGeometry3DGL::PainterOptions& painterOptions() const;
    /// Empties the table and the scene box and gives every element still in it entry 0.
    void clear();

    /// Enters the element by its class (surface, lines, point, alignment, text, generic
    /// element, container, proxy; point clouds through their own operation), then what lies
    /// below it. The entry takes the flags with Shown (and HasGeometry for geometric elements)
    /// and the version tag. An element that has an entry already keeps it and has it refreshed.
    /// Returns the element's entry number; 0 when its class is not entered or the table is
    /// full.
    std::uint32_t insertElement(model::Element* element, std::uint32_t flags, std::uint32_t tag);
    std::uint32_t insertContainer(
        GeometricContainer* container, std::uint32_t flags, std::uint32_t tag);
    std::uint32_t insertSurface(Surface* surface, std::uint32_t flags, std::uint32_t tag);
    std::uint32_t insertLines(ObjectLines* lines, std::uint32_t flags, std::uint32_t tag);
    std::uint32_t insertPoint(ObjectPoint* point, std::uint32_t flags, std::uint32_t tag);
    std::uint32_t insertAlignment(
        ObjectAlignment* alignment, std::uint32_t flags, std::uint32_t tag);
    /// A text element; its children are not visited.
    std::uint32_t insertText(ObjectText* text, std::uint32_t flags, std::uint32_t tag);
    /// The point cloud of a laser-scan model; its children are not visited.
    std::uint32_t insertPointCloud(GeometricElement* cloud, std::uint32_t flags, std::uint32_t tag);
    std::uint32_t insertGeneric(GenericElement* element, std::uint32_t flags, std::uint32_t tag);
    std::uint32_t insertProxy(GeometricProxy* proxy, std::uint32_t flags, std::uint32_t tag);
    /// Takes the entry out; the last entry moves into its place. Entries of children stay.
    void removeEntry(std::uint32_t entry);
    /// Appends an entry with the flags but no element and no render data, for callers that keep
    /// only flag words; returns its number, 0 (nothing added) when the table is full.
    std::uint32_t appendEntry(std::uint32_t flags);

    /// The element's entry number; 0 for null.
    static std::uint32_t entryNumberOf(const model::Element* element);
    std::uint32_t entryCount() const { return m_entries.count(); }
    std::uint32_t entryLimit() const { return m_entries.capacity(); }
    /// Not 0 and not above entryCount.
    bool isValidEntry(std::uint32_t entry) const { return entry != 0 && entry <= entryCount(); }
    /// Valid, Shown, not VersionHidden and not hidden by the painter options.
    bool isEntryVisible(std::uint32_t entry) const;
    /// A surface that is an opening while openings are not drawn, that has parts while parts
    /// are drawn, or that is a part while parts are not drawn.
    bool isHiddenByPainterOptions(std::uint32_t entry) const;
    /// A composite container, or an entry with a composite container above it.
    bool isInComposite(std::uint32_t entry) const;
    bool isEntrySelected(std::uint32_t entry) const;
    /// The fields of a valid entry (0 or null for an invalid one).
    std::int32_t entryType(std::uint32_t entry) const;
    std::uint32_t entryFlags(std::uint32_t entry) const;
    std::uint32_t entryRenderIndex(std::uint32_t entry) const;
    std::uint32_t entryVersionTag(std::uint32_t entry) const;
    xqtgl::Vector3f entryCenter(std::uint32_t entry) const;
    xqtgl::Vector3f entryHalfExtent(std::uint32_t entry) const;
    model::Element* entryElement(std::uint32_t entry) const;
    /// The nearest and the outermost composite container above the object; null when none.
    static GeometricContainer* nearestComposite(const model::IContainerObject* object);
    static GeometricContainer* outermostComposite(const model::IContainerObject* object);

    /// Takes the bounds from the render store, lays the materials over the chunks and marks
    /// them for drawing.
    void refreshEntry(std::uint32_t entry);
    /// updateDrawFlags and updateMaterials of every entry.
    void refreshAllEntries();
    /// Sets the draw bit of every chunk of the entry, and Drawn, from its state.
    void updateDrawFlags(std::uint32_t entry);
    /// Gives every chunk of the entry the material that shows its state.
    void updateMaterials(std::uint32_t entry);

    /// While the view paints fast, with the view's line step; when on does not change, neither
    /// does the line step.
    void setFastPaint(bool on, int lineStep);
    bool fastPaint() const { return m_fastPaint; }
    int lineStepFastPaint() const { return m_lineStepFastPaint; }
    void setVisualisationMode(int mode);
    int visualisationMode() const { return m_visualisationMode; }
    /// Locked entries are drawn in the lock colours.
    void setColorLocked(bool on);
    bool colorLocked() const { return m_colorLocked; }
    /// Exempts the entry from the state operations and has it drawn with its own materials, or
    /// ends that; nothing else changes.
    void setFixed(std::uint32_t entry);
    void clearFixed(std::uint32_t entry);

    /// Recomputes the scene box over the entries with geometry and calls the box list when it
    /// changed.
    void visibleBoundingBox();
    /// Refreshes entries whose render data changed, then announces the changes pending, each
    /// once: bounds, selection, wire mode, lock, visibility, then that the scene changed.
    void updateTick(double seconds = 0.0);
    void update() { updateTick(0.0); }
    std::uint32_t pendingChanges() const { return m_pendingChanges; }
    bool redrawNeeded() const { return m_redrawNeeded; }
    /// The centre and half-extent of the scene box.
    xqtgl::Vector3f sceneCenter() const { return m_sceneCenter; }
    xqtgl::Vector3f sceneHalfExtent() const { return m_sceneHalfExtent; }

    /// The elements of the tag's entries that are visible (or not) and not Fixed.
    void collectVisibleElements(QSet<model::Element*>& elements, std::uint32_t tag) const;
    void collectHiddenElements(QSet<model::Element*>& elements, std::uint32_t tag) const;

    // --- State of single entries and subtrees (each ignores an invalid entry) ---

    void showEntry(std::uint32_t entry);
    void hideEntry(std::uint32_t entry);
    void selectEntry(std::uint32_t entry);
    /// Also for a Locked or Fixed entry.
    void unselectEntry(std::uint32_t entry);
    /// Unselects the entry first.
    void lockEntry(std::uint32_t entry);
    void unlockEntry(std::uint32_t entry);
    void lockVersion(std::uint32_t tag);
    void unlockVersion(std::uint32_t tag);
    void setWireMode(std::uint32_t entry);
    void clearWireMode(std::uint32_t entry);
    void clearWireModeOfVersion(std::uint32_t tag);
    /// The operation on every element at any depth below the element (not on itself).
    void showBelow(model::Element* element);
    void hideBelow(model::Element* element);
    /// Only the drawn ones while "selectVisibleCompPartsOnly" is on.
    void selectBelow(model::Element* element);
    void unselectBelow(model::Element* element);
    /// Selects the entry, or its composite, by the painter options' composite rules; outermost
    /// takes the outermost composite instead of the nearest.
    void selectWithComposites(std::uint32_t entry, bool outermost);
    void unselectWithComposites(std::uint32_t entry, bool outermost);

    /// The nearest triangle of a drawn surface that the ray hits ahead of its origin and that no
    /// clip plane takes away. The direction is normalised and written back.
    PickResult pickByRay(const xqtgl::Vector3f& origin, xqtgl::Vector3f& direction,
        const xqtgl::Vector4f* clipPlanes, std::uint32_t clipPlaneCount) const;
    /// The segment of a drawn line or alignment entry nearest to the ray (however far), whose
    /// nearest point no clip plane takes away. The direction is normalised and written back.
    PickResult pickLineByRay(const xqtgl::Vector3f& origin, xqtgl::Vector3f& direction,
        const xqtgl::Vector4f* clipPlanes, std::uint32_t clipPlaneCount) const;

    // --- xqtgl::ISceneGraph ---

    SelectionStatistics selectionStatistics(std::uint32_t tag) const override;
    void drawScene(xqtgl::RenderCommands& frame) override;
    void drawPickIds(xqtgl::RenderCommands& frame) override;
    void selectEntries(const std::uint32_t* entries, std::uint32_t count, int mode,
        bool compositeAware, bool outermost) override;
    void selectInFrustum(const xqtgl::FrustumPlanes& frustum, const xqtgl::Vector4f* clipPlanes,
        std::uint32_t clipPlaneCount, bool compositeAware) override;
    void selectByRay(const xqtgl::Vector3f& origin, const xqtgl::Vector3f& direction,
        bool compositeAware) override;
    void selectionAction(int action, std::uint32_t tag) override;
    void visibilityAction(int action, std::uint32_t tag) override;
    vmp::Vector selectedSurfaceNormal(
        const geometry3D::Point& point, const geometry3D::Point& reference) override;
    geometry3D::BoundingBox boundingBox() const override;
    geometry3D::BoundingBox boundingBoxOfVisible(std::uint32_t tag) const override;
    geometry3D::BoundingBox boundingBoxOfSelected(std::uint32_t tag) const override;
    int visibleElements(QList<model::Element*>& elements, std::uint32_t tag) const override;
    void showVersion(std::uint32_t tag) override;
    void hideVersion(std::uint32_t tag) override;

private:
    /// Which chunks the gathering of a pass takes.
    enum class Pass { Draw, Pick };

    static std::uint32_t slotOf(std::uint32_t entry) { return entry - 1; }
    bool has(std::uint32_t entry, std::uint32_t flags) const;
    /// The first render-store chunk of the slot's entry; 0 without render data.
    std::uint32_t firstChunkOf(std::uint32_t slot) const;
    /// The entry the element's number names, when that entry holds the element.
    std::uint32_t ownEntry(const model::Element* element) const;

    /// The element classes insertByClass may enter.
    enum ElementClass : unsigned {
        SurfaceClass = 1,
        LinesClass = 2,
        PointClass = 4,
        AlignmentClass = 8,
        TextClass = 16,
        GenericClass = 32,
        ContainerClass = 64,
        ProxyClass = 128,
        AnyClass = 255,
    };

    /// Enters the object by the first class it has, when that class is among the classes.
    std::uint32_t insertByClass(
        model::IContainerObject* object, unsigned classes, std::uint32_t flags, std::uint32_t tag);
    std::uint32_t insert(
        model::Element* element, std::int32_t type, std::uint32_t flags, std::uint32_t tag);
    void registerEntry(std::uint32_t entry);
    void insertChildren(
        model::Element* element, std::int32_t type, std::uint32_t flags, std::uint32_t tag);

    /// Calls the function with the entry number of every element below the element that has a
    /// valid entry, depth first.
    template <typename Function> void forEachEntryBelow(model::Element* element, Function function);
    /// updateDrawFlags and updateMaterials of every entry below the element.
    void refreshBelow(model::Element* element, bool drawFlags);
    /// A composite container's entry, or a top-level alignment's: the entries below follow its
    /// selection.
    bool isCompositeContainerEntry(std::uint32_t entry) const;
    bool hasSelectedAncestor(const model::Element* element) const;
    /// The entry of the composite that a selection of the entry goes to.
    std::uint32_t compositeEntry(std::uint32_t entry, bool outermost) const;

    void gather(Pass pass, const xqtgl::RenderCommands& frame);
    /// Records the gathered chunks inside the frustum, four at a time.
    void recordGathered(Pass pass, xqtgl::RenderCommands& frame);

    /// Sets or clears the flag of a valid entry, refreshes its materials (and its draw bits) and
    /// records the pending change.
    void switchFlag(
        std::uint32_t entry, std::uint32_t flag, bool on, std::uint32_t pending, bool drawFlags);
    /// The flag switches that reach the entries below composites (and alignments), and post
    /// selections on the message service.
    void switchShown(std::uint32_t entry, bool on);
    void switchSelected(std::uint32_t entry, bool on);
    /// Calls the function with every entry of the tag, in table order, inside one ChangeGuard.
    template <typename Function> void forEachEntryOfTag(std::uint32_t tag, Function function)
    {
        ChangeGuard guard(*this);
        for (std::uint32_t entry = 1; entry <= entryCount(); ++entry) {
            if (m_entries.versionTag(slotOf(entry)) == tag)
                function(entry);
        }
    }
    void markChanged(std::uint32_t pending);

    static void onRenderDataChanged(void* context, GeometryBoundedElement* element);
    static void onMaterialChanged(void* context, GeometricElement* element, Material* material);
    static void onChildrenChanged(
        void* context, model::IContainer* container, model::IContainerObject* child);

    /// Written by the GUI thread inside ChangeGuards, read by picks on other threads.
    mutable QReadWriteLock m_lock;
    /// Nesting of ChangeGuards; GUI thread only.
    int m_changeDepth = 0;
    /// The GUI thread, whose picks need no lock.
    QThread* m_ownerThread;
    SceneEntryTable m_entries;
    const domainGeometry3DGL::PainterOptions* m_painterOptions = nullptr;
    std::uint32_t m_pendingChanges = 0;
    bool m_redrawNeeded = false;
    xqtgl::Vector3f m_sceneCenter { 0.0f, 0.0f, 0.0f };
    xqtgl::Vector3f m_sceneHalfExtent;
    int m_visualisationMode = 0;
    bool m_fastPaint = false;
    int m_lineStepFastPaint = 1;
    bool m_colorLocked = false;
    double m_normalsLength = defaultNormalsLength;
    double m_stationLabelSize = defaultStationLabelSize;

    /// The chunks a pass gathered and the slots of their entries, reused by every pass.
    std::uint32_t m_chunkLimit;
    std::vector<std::uint32_t> m_visibleChunks;
    std::vector<std::uint32_t> m_visibleSlots;
    std::uint32_t m_visibleCount = 0;
};

} // namespace domainGeometry3D
