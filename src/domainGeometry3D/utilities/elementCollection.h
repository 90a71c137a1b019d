// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>

// Collections over a container's elements for the project structure panel, the project script
// API, the dimension painter and the colour schemes, and the box of a choice of triangles.
namespace geometry3D {
class BoundingBox;
class Point;
} // namespace geometry3D

namespace model {
class IObject;
}

namespace domainGeometry3D {

class GeometricContainer;
class GeometricElement;
class GeometryBaseElement;
class GeometryBoundedElement;
class Surface;

/// Appends the container, then what GeometricContainer::collectElements gives from depth 1.
void collectWithContainer(
    GeometricContainer* container, QList<GeometryBaseElement*>& list, int maxDepth);
/// Inserts the geometric elements below the container, looking at each child through its object;
/// with compositesAsUnits a composite container is inserted as one object instead of being
/// walked. Proxies without a geometric target and generic elements are left out.
void collectObjects(
    GeometricContainer* container, QSet<GeometryBoundedElement*>& set, bool compositesAsUnits);
/// Appends the addresses of all points of every geometric element below the container, element
/// after element in tree order.
void collectVertices(GeometricContainer* container, QList<geometry3D::Point*>& list);
/// The objects of the list that are geometric elements, as the tables of the project drop
/// deleted elements.
QSet<GeometricElement*> geometricElementsOf(const QList<model::IObject*>& objects);
/// The box around the corners of the listed triangles; numbers that name no triangle are
/// skipped, and no triangle gives the empty box.
geometry3D::BoundingBox boundingBoxOfTriangles(const Surface* surface, const QList<int>& triangles);

} // namespace domainGeometry3D
