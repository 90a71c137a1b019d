// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GeometricContainer.h"

#include "basic/identifiers.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry2D/Point.h"

#include <QVector>

namespace domainGeometry3D {

namespace {

/// The points of every geometric element below the container, element after element.
QVector<geometry3D::Point> pointsBelow(GeometricContainer* container)
{
    QList<GeometricElement*> elements;
    collectGeometricElements(container, elements, 1, 0);
    QVector<geometry3D::Point> points;
    for (const GeometricElement* element : qAsConst(elements))
        points += QVector<geometry3D::Point>(element->points().begin(), element->points().end());
    return points;
}

QVector<geometry2D::Point> planPointsBelow(GeometricContainer* container)
{
    const QVector<geometry3D::Point> points = pointsBelow(container);
    QVector<geometry2D::Point> result;
    result.reserve(points.size());
    for (const geometry3D::Point& p : points)
        result.append(geometry2D::Point(p.x, p.y));
    return result;
}

} // namespace

// The element part registers in the parent; the container part must not register a second time.
GeometricContainer::GeometricContainer(
    model::IContainer* parent, const QString& id, const QString& name)
    : GeometryBoundedElement(parent, id, name)
    , model::IContainer(nullptr)
{ }

GeometricContainer::GeometricContainer(model::IContainer* parent)
    : GeometricContainer(parent, basic::newUuidString(), QStringLiteral("newContainer"))
{ }

model::IObject* GeometricContainer::object() const { return Element::object(); }

bool GeometricContainer::acceptsKey(const model::PropertyTypeKey& key) const
{
    Q_UNUSED(key)
    return true;
}

bool GeometricContainer::acceptsDropOnProperty(const model::PropertyTypeKey& column) const
{
    Q_UNUSED(column)
    return false;
}

void GeometricContainer::computeBoundingBox() { updateBoundingBox(); }

bool GeometricContainer::updateBoundingBox()
{
    QList<GeometricElement*> elements;
    collectGeometricElements(this, elements, 1, 0);
    geometry3D::BoundingBox& box = ensureBoundingBox();
    box.clear();
    for (GeometricElement* element : qAsConst(elements))
        box.extend(*element->boundingBox());
    return box.isValid();
}

geometry3D::OBB GeometricContainer::computeOBB(double angleX, double angleY, double angleZ)
{
    return geometry3D::OBB::fitAtAngles(pointsBelow(this), angleX, angleY, angleZ);
}

geometry3D::OBB GeometricContainer::computeOBBWithStep(double eps)
{
    return geometry3D::OBB::fitMinimalVolume(pointsBelow(this), eps);
}

geometry2D::OBB GeometricContainer::computeOBB2D(double angle)
{
    return geometry2D::OBB::fitAtAngle(planPointsBelow(this), angle);
}

geometry2D::OBB GeometricContainer::computeOBB2DWithStep(double eps)
{
    return geometry2D::OBB::fitFullCircle(planPointsBelow(this), eps);
}

void GeometricContainer::setChildrenMaterial(Material* material)
{
    for (model::IContainerObject* child : children()) {
        if (auto* element = dynamic_cast<GeometricElement*>(child))
            element->setMaterial(material);
    }
}

void GeometricContainer::collectElements(
    QList<GeometryBaseElement*>& list, int depth, int maxDepth) const
{
    QSet<const GeometricContainer*> path { this };
    collectElementsBelow(list, depth, maxDepth, path);
}

void GeometricContainer::collectElementsBelow(QList<GeometryBaseElement*>& list, int depth,
    int maxDepth, QSet<const GeometricContainer*>& path) const
{
    if (maxDepth > 0 && maxDepth < depth)
        return;
    for (model::IContainerObject* child : children()) {
        auto* object = dynamic_cast<GeometryBaseElement*>(child->object());
        if (!object)
            continue;
        list.append(object);
        if (auto* surface = dynamic_cast<Surface*>(object)) {
            for (model::IContainerObject* sub : surface->children()) {
                if (auto* subElement = dynamic_cast<GeometryBaseElement*>(sub))
                    list.append(subElement);
            }
        }
        // A proxy read from a file may stand for a container it lies in; that container is
        // listed again but not entered again.
        auto* container = dynamic_cast<GeometricContainer*>(object);
        if (container && !path.contains(container)) {
            path.insert(container);
            container->collectElementsBelow(list, depth + 1, maxDepth, path);
            path.remove(container);
        }
    }
}

} // namespace domainGeometry3D
