// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometryBaseElement.h"
#include "geometry/geometry2D/OBB.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/Sphere.h"

#include <cstdint>
#include <memory>

namespace geometry3D {
class STR;
}

namespace domainGeometry3D {

/// A geometry element with bounding volumes and render data: an axis-aligned box, a 3D oriented
/// box and a plan-view oriented box, each built only when first asked for and then kept, and
/// one entry of the process-wide render store that holds what the 3D view draws for it. The
/// oriented boxes are drawn as line chunks in that entry for as long as they exist. The scene
/// graph learns of changes of those lines through the bounds-changed callback.
///
/// The entry is taken from the installed render store on construction and given back on
/// destruction; an element built while no store is installed keeps entry 0 and writes no
/// render data. GUI thread only.
class GeometryBoundedElement : public GeometryBaseElement
{
public:
    /// Called as function(context, element) after the draw lines of an oriented box were
    /// rebuilt.
    using BoundsChangedCallback = void (*)(void* context, GeometryBoundedElement* element);

    /// A given parent receives the new element as a child.
    GeometryBoundedElement(model::IContainer* parent, const QString& id, const QString& name);
    /// Gives the render entry back, which frees every chunk the element wrote.
    ~GeometryBoundedElement() override;

    /// The box, or null while none was built.
    virtual geometry3D::BoundingBox* boundingBoxPtr() const { return m_box.get(); }
    /// The box, computed first when none exists yet.
    virtual geometry3D::BoundingBox* boundingBox();
    /// Creates the box when missing and copies the limits.
    virtual void setBoundingBox(const geometry3D::BoundingBox& box);
    virtual bool hasBoundingBox() const { return m_box != nullptr; }
    /// Computes the box from the element's geometry, creating it when missing.
    virtual void computeBoundingBox() = 0;
    /// Around the box (computed first when none exists): its centre, and the distance from the
    /// centre to the minimum corner as radius.
    virtual geometry3D::Sphere boundingSphere();

    virtual bool hasOBB() const { return m_obb != nullptr; }
    /// A copy of the oriented box; the all-zero box while there is none.
    virtual geometry3D::OBB obb() const;
    virtual geometry3D::OBB* obbPtr() const { return m_obb.get(); }
    /// Keeps a copy of the box and draws it.
    virtual void setOBB(const geometry3D::OBB& box);
    /// The box of the geometry in the frame turned by the angles (radians) about x, y and z.
    virtual geometry3D::OBB computeOBB(double angleX, double angleY, double angleZ) = 0;
    /// The least-volume box of the geometry, refined until the angle span is below eps.
    virtual geometry3D::OBB computeOBBWithStep(double eps) = 0;

    virtual bool hasOBB2D() const { return m_obb2D != nullptr; }
    /// A copy of the plan-view box; the all-zero box while there is none.
    virtual geometry2D::OBB obb2D() const;
    virtual geometry2D::OBB* obb2DPtr() const { return m_obb2D.get(); }
    /// Keeps a copy of the plan-view box and draws it over the height of the element's box.
    virtual void setOBB2D(const geometry2D::OBB& box);
    /// The plan-view box of the geometry in the frame turned by the angle (radians) about z.
    virtual geometry2D::OBB computeOBB2D(double angle) = 0;
    /// The least-area plan-view box of the geometry over all angles, with eps as angle step.
    virtual geometry2D::OBB computeOBB2DWithStep(double eps) = 0;

    /// Drops the oriented box and its lines.
    virtual void clearOBB();
    /// Drops the plan-view box and its lines.
    virtual void clearOBB2D();

    /// Brings the bounding volumes after the geometry: the box is recomputed, the 3D oriented
    /// box moves along, and so does the plan-view box while the transformation turns about the
    /// vertical only; a tilt makes the plan-view box meaningless, so it is fitted anew.
    virtual void transform(const geometry3D::STR& transformation);

    /// Stores the least-volume oriented box with the angle tolerance eps.
    void updateOOBB(double eps);
    /// Stores the least-area plan-view box with the angle step eps.
    void updateOOBBxy(double eps);

    /// The element's render-store entry; 0 when no store was installed at construction.
    std::uint32_t renderEntry() const { return m_renderEntry; }

    /// Installed by the scene graph; both null after construction.
    void setBoundsChangedCallback(void* context, BoundsChangedCallback callback);

protected:
    /// The box, created empty when missing; for computeBoundingBox of the subclasses.
    geometry3D::BoundingBox& ensureBoundingBox();
    /// Calls the bounds-changed callback when one is installed; subclasses call it after they
    /// replaced draw data of their entry.
    void notifyBoundsChanged();
    /// Removes one of the entry's chunks and sets its number to 0; nothing for 0.
    void removeRenderChunk(std::uint32_t& chunk);

private:
    /// Replaces the lines of the 3D oriented box with those of the current box (none when there
    /// is no box) and tells the scene graph.
    void rebuildOBBItems();
    /// The same for the plan-view box, drawn from the minimum to the maximum z of the
    /// recomputed axis-aligned box.
    void rebuildOBB2DItems();
    /// Removes the entry's chunks of the tag.
    void removeChunks(std::uint32_t tag);
    /// Adds the twelve edges of the box spanned at the corner as the lines of the tag.
    void addBoxLines(const geometry3D::Point& corner, const geometry3D::Point& edge1,
        const geometry3D::Point& edge2, const geometry3D::Point& edge3, std::uint32_t tag);

    void* m_boundsChangedContext = nullptr;
    BoundsChangedCallback m_boundsChanged = nullptr;
    std::unique_ptr<geometry3D::BoundingBox> m_box;
    std::unique_ptr<geometry3D::OBB> m_obb;
    std::unique_ptr<geometry2D::OBB> m_obb2D;
    std::uint32_t m_renderEntry = 0;
};

} // namespace domainGeometry3D
