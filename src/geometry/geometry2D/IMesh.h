// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QVector>

namespace geometry2D {

class IEdge;
class IMeshTriangle;
class Vertex;

/// A 2D mesh as the mesher sees it: vertices, directed constraint edges (closed outlines with
/// the area to fill on their left) and the triangles added to it. The mesh owns all three.
class IMesh
{
public:
    virtual ~IMesh() = default;

    /// Creates and keeps the triangle a, b, c (in this order).
    virtual IMeshTriangle* addTriangle(Vertex* a, Vertex* b, Vertex* c) = 0;
    /// Creates and keeps the directed edge a -> b.
    virtual IEdge* addEdge(Vertex* a, Vertex* b) = 0;
    /// The mesh's own vertex vector; vertices appended to it belong to the mesh.
    virtual QVector<Vertex*>& vertices() = 0;
    virtual const QVector<Vertex*>& vertices() const = 0;
    /// The edges in creation order.
    virtual QList<IEdge*> edges() const = 0;
    /// Whether an edge from a to b exists (direction matters).
    virtual bool hasEdge(const Vertex* a, const Vertex* b) const = 0;
    /// Removes every edge from a to b; true when there was one.
    virtual bool removeEdge(const Vertex* a, const Vertex* b) = 0;
    /// The triangles in creation order.
    virtual QList<IMeshTriangle*> triangles() const = 0;
};

} // namespace geometry2D
