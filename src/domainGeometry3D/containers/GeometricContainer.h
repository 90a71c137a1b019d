// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometryBoundedElement.h"
#include "model/objects/IContainer.h"

#include <QList>
#include <QSet>

namespace domainGeometry3D {

class GeometricElement;
class Material;

/// A node of a model's geometry tree: it holds elements, further containers and proxies in
/// order, and its bounding volumes span every geometric element below it at any depth. A
/// composite container stands for one object built of parts (an assembly), which the
/// collectors, the scene graph and the selection treat as a whole.
///
/// The container owns nothing by itself: the model deletes the whole tree below its root.
/// Transforming a container updates its own bounding volumes only; the model moves the elements.
/// GUI thread only.
class GeometricContainer : public GeometryBoundedElement, public model::IContainer
{
public:
    /// A given parent receives the new container as a child.
    GeometricContainer(model::IContainer* parent, const QString& id, const QString& name);
    /// A container with a new UUID as ID and the name "newContainer".
    explicit GeometricContainer(model::IContainer* parent);

    /// The container itself.
    model::IObject* object() const override;
    /// Every property type may be given to a container.
    bool acceptsKey(const model::PropertyTypeKey& key) const override;
    bool acceptsDropOnProperty(const model::PropertyTypeKey& column) const override;

    /// updateBoundingBox.
    void computeBoundingBox() override;
    /// Sets the box, created when missing, to the union of the boxes of every geometric element
    /// below the container (each built when the element has none yet); answers whether that
    /// union is a valid box, which it is not for a container without elements.
    bool updateBoundingBox();
    /// The box of the points of every geometric element below, in the frame turned by the angles
    /// (radians) about x, y and z.
    geometry3D::OBB computeOBB(double angleX, double angleY, double angleZ) override;
    /// The least-volume box of the same points, refined until the angle span is below eps.
    geometry3D::OBB computeOBBWithStep(double eps) override;
    /// The plan-view box of the same points' x and y in the frame turned by the angle about z.
    geometry2D::OBB computeOBB2D(double angle) override;
    /// The least-area plan-view box of the same points over all angles, eps the step.
    geometry2D::OBB computeOBB2DWithStep(double eps) override;

    /// Set by importers on containers that stand for one object; false after construction.
    bool isComposite() const { return m_isComposite; }
    void setComposite(bool composite) { m_isComposite = composite; }
    /// The element whose counts the container's count properties show; not owned, null after
    /// construction.
    GeometricElement* representativeElement() const { return m_representativeElement; }
    void setRepresentativeElement(GeometricElement* element) { m_representativeElement = element; }

    /// setMaterial on every direct child that is a geometric element; deeper levels keep theirs.
    void setChildrenMaterial(Material* material);
    /// Appends what lies below, looking at each child through its object (a proxy's target):
    /// a surface followed by its own geometry children, any other geometry object, and then the
    /// content of a child container at depth + 1. Nothing when maxDepth is positive and below
    /// depth. A container reached again through a proxy below it is listed but not entered.
    void collectElements(QList<GeometryBaseElement*>& list, int depth, int maxDepth) const;

private:
    /// collectElements with the containers entered on the way down.
    void collectElementsBelow(QList<GeometryBaseElement*>& list, int depth, int maxDepth,
        QSet<const GeometricContainer*>& path) const;

    bool m_isComposite = false;
    GeometricElement* m_representativeElement = nullptr;
};

} // namespace domainGeometry3D
