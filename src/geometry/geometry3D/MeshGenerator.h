// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "geometry/geometry2D/IMesh.h"

#include <memory>
#include <vector>

namespace geometry2D {
class MeshEdge;
class MeshTriangle;
} // namespace geometry2D

namespace geometry3D {

class TessellatedPolygon;

/// The mesh of one triangulation job: vertices, constraint edges and triangles in the plane of a
/// 3D outline. The triangulation routines fill it, run the advancing-front mesher on it and map
/// the triangles back to the 3D points; they leave it empty again, so one generator can serve
/// many calls. A progress sink pushed on it receives the mesher's messages and may cancel.
class MeshGenerator : public geometry2D::IMesh, public basic::IProgressDelegate
{
public:
    MeshGenerator();
    ~MeshGenerator() override;

    geometry2D::IMeshTriangle* addTriangle(
        geometry2D::Vertex* a, geometry2D::Vertex* b, geometry2D::Vertex* c) override;
    geometry2D::IEdge* addEdge(geometry2D::Vertex* a, geometry2D::Vertex* b) override;
    /// The generator owns the vertices appended here.
    QVector<geometry2D::Vertex*>& vertices() override { return m_vertices; }
    const QVector<geometry2D::Vertex*>& vertices() const override { return m_vertices; }
    QList<geometry2D::IEdge*> edges() const override;
    bool hasEdge(const geometry2D::Vertex* a, const geometry2D::Vertex* b) const override;
    /// Removes and deletes every edge from a to b.
    bool removeEdge(const geometry2D::Vertex* a, const geometry2D::Vertex* b) override;
    QList<geometry2D::IMeshTriangle*> triangles() const override;

    /// Deletes every vertex, edge and triangle.
    void clear();

    /// Triangulates the planar polygon in place: its triangles are replaced by triangles over its
    /// corners, counter-clockwise about its normal. Corners whose plane coordinates agree to five
    /// decimals become one vertex (the first of them); a repeated closing corner is dropped. The
    /// mesher runs without a progress sink. False, with no triangles, when the polygon has fewer
    /// than three corners, no normal, or cannot be meshed (a clockwise outline, for one).
    [[nodiscard]] bool triangulate(TessellatedPolygon& polygon);

private:
    QVector<geometry2D::Vertex*> m_vertices;
    std::vector<std::unique_ptr<geometry2D::MeshEdge>> m_edges;
    std::vector<std::unique_ptr<geometry2D::MeshTriangle>> m_triangles;
};

} // namespace geometry3D
