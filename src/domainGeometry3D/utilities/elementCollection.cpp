// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/utilities/elementCollection.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/BoundingBox.h"

namespace domainGeometry3D {

namespace {

/// collectObjects with the containers entered on the way down: a proxy read from a file may
/// stand for a container it lies in, which is not entered again.
void collectObjectsBelow(GeometricContainer* container, QSet<GeometryBoundedElement*>& set,
    bool compositesAsUnits, QSet<GeometricContainer*>& path)
{
    if (!container)
        return;
    for (model::IContainerObject* child : container->children()) {
        model::IObject* object = child->object();
        if (auto* element = dynamic_cast<GeometricElement*>(object)) {
            set.insert(element);
        } else if (auto* sub = dynamic_cast<GeometricContainer*>(object)) {
            if (compositesAsUnits && sub->isComposite()) {
                set.insert(sub);
            } else if (!path.contains(sub)) {
                path.insert(sub);
                collectObjectsBelow(sub, set, compositesAsUnits, path);
                path.remove(sub);
            }
        }
    }
}

} // namespace

void collectWithContainer(
    GeometricContainer* container, QList<GeometryBaseElement*>& list, int maxDepth)
{
    if (!container)
        return;
    list.append(container);
    container->collectElements(list, 1, maxDepth);
}

void collectObjects(
    GeometricContainer* container, QSet<GeometryBoundedElement*>& set, bool compositesAsUnits)
{
    QSet<GeometricContainer*> path { container };
    collectObjectsBelow(container, set, compositesAsUnits, path);
}

void collectVertices(GeometricContainer* container, QList<geometry3D::Point*>& list)
{
    QList<GeometricElement*> elements;
    collectGeometricElements(container, elements, 1, 0);
    for (GeometricElement* element : qAsConst(elements))
        list += element->pointList();
}

QSet<GeometricElement*> geometricElementsOf(const QList<model::IObject*>& objects)
{
    QSet<GeometricElement*> elements;
    for (model::IObject* object : objects) {
        if (auto* element = dynamic_cast<GeometricElement*>(object))
            elements.insert(element);
    }
    return elements;
}

geometry3D::BoundingBox boundingBoxOfTriangles(const Surface* surface, const QList<int>& triangles)
{
    geometry3D::BoundingBox box;
    if (!surface)
        return box;
    const std::vector<geometry3D::Point>& points = surface->points();
    for (int t : triangles) {
        const geometry3D::TriangleIndex* corners = surface->triangle(t);
        if (!corners)
            continue;
        for (int k = 0; k < 3; ++k)
            box.extend(points[std::size_t((*corners)[k])]);
    }
    return box;
}

} // namespace domainGeometry3D
