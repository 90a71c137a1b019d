// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometryBoundedElement.h"
#include "geometry/geometry3D/Point.h"
#include "model/objects/IContainer.h"

#include <QList>
#include <QVariantMap>

#include <cstdint>

#include <vector>

class QPainter;

namespace domainGeometry3D {

class GeometricContainer;
class Material;

/// The base of the elements that have points: surfaces, lines, points, texts, alignments and
/// scanned points. It holds the element's vertex array, from which its bounding volumes are
/// computed, its geometric sub-elements (it is a container of them, e.g. the parts of a
/// surface) and a current and an initial material. The materials belong to a model or to the
/// project; the element only refers to them.
///
/// Nothing recomputes the bounding box by itself when points change: whoever changes them calls
/// computeBoundingBox (transform does). Pointers to points stay valid until the vertex array is
/// replaced. The measuring and clipping workers read the points from their threads, so the
/// geometry must not change while they run.
class GeometricElement : public GeometryBoundedElement, public model::IContainer
{
public:
    /// Called as function(context, element, new current material) when the material changed.
    using MaterialChangedCallback
        = void (*)(void* context, GeometricElement* element, Material* material);

    /// A given parent receives the new element as a child.
    GeometricElement(model::IContainer* parent, const QString& id, const QString& name);
    /// Releases the child list; the children are deleted by whoever deletes the tree.
    ~GeometricElement() override;

    /// The element itself.
    model::IObject* object() const override;
    /// True for a blank property name.
    bool acceptsKey(const model::PropertyTypeKey& key) const override;
    bool acceptsDropOnProperty(const model::PropertyTypeKey& column) const override;

    /// The box of all points; an element without points holds the empty box.
    void computeBoundingBox() override;
    /// The box of all points in the frame turned by the angles (radians) about x, y and z.
    geometry3D::OBB computeOBB(double angleX, double angleY, double angleZ) override;
    /// The least-volume box of all points, refined until the angle span is below eps.
    geometry3D::OBB computeOBBWithStep(double eps) override;
    /// The plan-view box of the points' x and y in the frame turned by the angle about z.
    geometry2D::OBB computeOBB2D(double angle) override;
    /// The least-area plan-view box of the points' x and y over all angles, eps the step.
    geometry2D::OBB computeOBB2DWithStep(double eps) override;
    /// Moves every point, then brings the bounding volumes after them.
    void transform(const geometry3D::STR& transformation) override;

    /// Rebuilds what the subclass derives from its points.
    virtual void updateDerivedData() = 0;
    /// The parent container is itself a geometric element (e.g. a part of a surface).
    virtual bool isSubElement() const;
    /// At least one child is a geometric element.
    virtual bool hasGeometricChildren() const;
    /// The addresses of the points, in array order.
    virtual QList<geometry3D::Point*> pointList();
    /// The new x, y and z of every point are its old coordinates number ix, iy and iz.
    virtual void permuteAxes(int ix, int iy, int iz);
    /// The first point closer than 1e-6 to (x, y, z); null when none is.
    virtual geometry3D::Point* findPoint(double x, double y, double z);
    virtual int pointCount() const { return static_cast<int>(m_points.size()); }
    virtual int polygonCount() const { return 0; }
    virtual int triangleCount() const = 0;
    virtual int lineCount() const = 0;
    virtual int faceCount() const { return 0; }
    /// The element's geometry in its variant-map form.
    virtual QVariantMap writeGeometry() const = 0;
    /// Reads the geometry back; nothing here.
    virtual bool readGeometry(const QVariantMap& map);
    /// Draws the element in plan; nothing here.
    virtual void paint2D(QPainter* painter);
    /// Writes the vertex data and colours for the material into the render store; nothing here.
    virtual void updateRenderData(Material* material);

    /// The address of point i; the caller keeps i below pointCount.
    geometry3D::Point* vertex(int i) { return &m_points[static_cast<std::size_t>(i)]; }
    const std::vector<geometry3D::Point>& points() const { return m_points; }

    /// Makes the material current and draws the element with it, then tells the scene graph;
    /// the first material ever set also becomes the initial one, which restoreOriginalMaterial
    /// goes back to. Nothing for null.
    void setMaterial(Material* material);
    /// Goes back to the initial material, drawing with it and telling the scene graph; nothing
    /// while the element never had a material.
    void restoreOriginalMaterial();
    /// Makes the material both the current and the initial one (the element becomes something
    /// else, e.g. an opening, and a restore must not undo that), draws with it and tells the
    /// scene graph. Nothing for null.
    void setBaseMaterial(Material* material);
    /// The parent when it is a geometric container; null without parent or below another
    /// element.
    GeometricContainer* parentContainer() const;

    /// The current material; null while none was set.
    Material* material() const { return m_currentMaterial; }
    /// The first material ever set on the element, else the current one.
    Material* originalMaterial() const;
    /// The ID of the current material; empty without one.
    QString materialId() const;

    /// Installed by the scene graph; both null after construction.
    void setMaterialChangedCallback(void* context, MaterialChangedCallback callback);

    /// A number that changes with every change of the element's points or mesh and that no
    /// other element, living or deleted, ever had: values computed from the geometry and kept
    /// elsewhere stay valid while it stays the same, even when a new element takes the address
    /// of a deleted one.
    std::uint64_t geometryStamp() const { return m_geometryStamp; }
    /// Gives the element a new stamp. The element calls it itself when it replaces or moves its
    /// points, recomputes its box or normals, or changes its triangles; code that edits points
    /// in place calls computeBoundingBox afterwards, which does it.
    void markGeometryChanged();

protected:
    /// Replaces the vertex array; the bounding volumes are left to the caller.
    void setPoints(std::vector<geometry3D::Point> points);

    void* m_materialChangedContext = nullptr;
    MaterialChangedCallback m_materialChanged = nullptr;
    Material* m_currentMaterial = nullptr;
    Material* m_initialMaterial = nullptr;

private:
    /// Draws with the current material and tells the scene graph.
    void applyCurrentMaterial();

    std::vector<geometry3D::Point> m_points;
    std::uint64_t m_geometryStamp;
};

} // namespace domainGeometry3D
