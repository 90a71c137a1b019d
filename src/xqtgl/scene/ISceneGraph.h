// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/vmp/Vector.h"
#include "xqtgl/render/frameMath.h"
#include "xqtgl/render/renderTypes.h"
#include "xqtgl/scene/CallbackList.h"

#include <QList>

#include <array>
#include <cstdint>

namespace model {
class Element;
}

namespace xqtgl {

class RenderCommands;

/// What the 3D view knows of the scene it shows: drawing the visible geometry and the pick codes
/// into a render frame, selecting by entry numbers, frustum and ray, the selection and
/// visibility actions, the boxes of the scene, and six lists through which the scene tells its
/// listeners about changes once per update. Entries are numbered from 1 (0 is no entry); a
/// version tag picks the entries of one version of the project (0 for the ordinary ones). The
/// geometry project's scene graph implements it; everything runs on the GUI thread.
class ISceneGraph
{
public:
    /// Counters of selected entries: all, geometric ones, containers, containers in a
    /// composite, geometric ones in a composite, generic elements.
    using SelectionStatistics = std::array<std::uint32_t, 6>;

    // Change lists, run by the scene graph's update tick.
    /// Called with the scene box's centre and half-extent.
    CallbackList<const Vector3f&, const Vector3f&> boundingBoxChangedCallbacks;
    CallbackList<> visibilityFinishedCallbacks;
    CallbackList<> selectionFinishedCallbacks;
    CallbackList<> wireModeChangedCallbacks;
    CallbackList<> lockChangedCallbacks;
    /// Anything that changes the picture.
    CallbackList<> sceneChangedCallbacks;

    virtual ~ISceneGraph();

    /// Removes every pair of the receiver from all six lists; listeners call it before they go.
    void removeCallbacks(const void* receiver);

    /// Counts the selected entries of the tag.
    virtual SelectionStatistics selectionStatistics(std::uint32_t tag) const = 0;
    /// Records the visible chunks that are large enough and inside the frame's frustum.
    virtual void drawScene(RenderCommands& frame) = 0;
    /// Records every pickable chunk in the colour of its entry number.
    virtual void drawPickIds(RenderCommands& frame) = 0;
    /// Selects the entries; mode 1 toggles. Numbers that are no entry are ignored.
    virtual void selectEntries(const std::uint32_t* entries, std::uint32_t count, int mode,
        bool compositeAware, bool outermost)
        = 0;
    /// Selects the entries whose unclipped part lies wholly inside the frustum; a clip plane
    /// (a, b, c, d) keeps the points where a x + b y + c z + d >= 0.
    virtual void selectInFrustum(const FrustumPlanes& frustum, const Vector4f* clipPlanes,
        std::uint32_t clipPlaneCount, bool compositeAware)
        = 0;
    /// Selects the entry whose surface the ray hits first.
    virtual void selectByRay(const Vector3f& origin, const Vector3f& direction, bool compositeAware)
        = 0;
    /// 0 all, 1 visible, 2 visible geometric, 3 toggle, 4 toggle visible, 5 unselect all of the
    /// tag, 6 unselect everything.
    virtual void selectionAction(int action, std::uint32_t tag) = 0;
    virtual void visibilityAction(int action, std::uint32_t tag) = 0;
    /// Asks the selected surfaces for their answer near the point, within a fiftieth of the
    /// distance to the reference point; the zero vector when none answers.
    virtual vmp::Vector selectedSurfaceNormal(
        const geometry3D::Point& point, const geometry3D::Point& reference)
        = 0;
    /// The box of the whole scene; empty (minimum above maximum) when it holds nothing.
    virtual geometry3D::BoundingBox boundingBox() const = 0;
    virtual geometry3D::BoundingBox boundingBoxOfVisible(std::uint32_t tag) const = 0;
    virtual geometry3D::BoundingBox boundingBoxOfSelected(std::uint32_t tag) const = 0;
    /// Appends the visible elements of the tag; returns the number of entries.
    virtual int visibleElements(QList<model::Element*>& elements, std::uint32_t tag) const = 0;
    virtual void showVersion(std::uint32_t tag) = 0;
    virtual void hideVersion(std::uint32_t tag) = 0;

protected:
    ISceneGraph() = default;
    ISceneGraph(const ISceneGraph&) = delete;
    ISceneGraph& operator=(const ISceneGraph&) = delete;
};

} // namespace xqtgl
