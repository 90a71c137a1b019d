// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QPair>

#include <memory>
#include <unordered_map>

namespace basic {
class IProgress;
}

namespace geometry2D {

class IEdge;
class IMesh;
class MeshEdge;
class Vertex;

/// Fills a 2D mesh with triangles by an advancing front: it takes front edges one by one and
/// closes each with the vertex on its left that forms the constrained Delaunay triangle among
/// the vertices visible without crossing the front, until the front is empty. The constraint
/// edges of the mesh are closed outlines with the area to fill on their left (outer outlines
/// counter-clockwise, holes clockwise). No vertices are added. One generator serves one run.
/// Every front edge still scans the candidate vertices, so the cost grows with the square of the
/// vertex count; front crossings are looked up in a grid, and only for the best candidates.
class DelaunayMeshGenerator
{
public:
    DelaunayMeshGenerator();
    virtual ~DelaunayMeshGenerator();
    DelaunayMeshGenerator(const DelaunayMeshGenerator&) = delete;
    DelaunayMeshGenerator& operator=(const DelaunayMeshGenerator&) = delete;

    /// Meshes the mesh, reporting to the progress sink when one is given (which may cancel).
    /// Returns 1 on success and -1 when a front edge has no admissible apex, the sink cancelled,
    /// or the input cannot be meshed (three vertices without an edge). After a failure the mesh
    /// keeps the triangles made so far.
    int run(IMesh* mesh, basic::IProgress* progress);

private:
    using EdgeKey = QPair<const Vertex*, const Vertex*>;
    class FrontGrid;

    void message(const char* text) const;
    void initialise();
    void addFrontEdge(Vertex* a, Vertex* b);
    void appendToFront(IEdge* edge);
    void removeFromFront(IEdge* edge);
    /// Takes the earliest front edge from a to b out of the front, or returns null.
    IEdge* takeFrontEdge(const Vertex* a, const Vertex* b);
    void releaseCount(Vertex* vertex);
    void closeTriangle(IEdge* edge, Vertex* apex);
    /// The vertex that closes the edge into the constrained Delaunay triangle; null when none
    /// is admissible.
    Vertex* chooseApex(const IEdge* edge);
    /// Neither side from the edge's ends to p crosses a front edge.
    bool isVisible(const IEdge* edge, const Vertex* p) const;
    /// The circumcentre offset of the candidate from the edge's midpoint along the edge's left
    /// normal; false when the candidate is (nearly) on the edge's line or right of it.
    bool circumcentreOffset(const IEdge* edge, const Vertex* p, double& offset) const;
    /// Takes the offset as the best so far and shrinks the search window to the bounding square
    /// of that circumcircle.
    void narrowWindow(const IEdge* edge, double offset);
    bool crossesFront(const Vertex* a, const Vertex* b) const;

    IMesh* m_mesh = nullptr;
    basic::IProgress* m_progress = nullptr;
    QList<Vertex*> m_candidates;
    QList<IEdge*> m_front;
    /// The front edges by their ends, each list in front order, to find closing edges at once.
    QHash<EdgeKey, QList<IEdge*>> m_frontByEnds;
    /// The front edges by the grid cells they pass, so that a crossing test looks only at edges
    /// near the tested segment.
    std::unique_ptr<FrontGrid> m_frontGrid;
    int m_firstEdgeIndex = 0;
    double m_minX = 0.0;
    double m_minY = 0.0;
    double m_maxX = 0.0;
    double m_maxY = 0.0;
    double m_windowMinX = 0.0;
    double m_windowMinY = 0.0;
    double m_windowMaxX = 0.0;
    double m_windowMaxY = 0.0;
    double m_bestOffset = 0.0;
    /// How far a vertex must lie left of an edge to be an apex, scaled with the outline's size.
    double m_leftArea = 0.0;
    double m_leftHeight = 0.0;
    /// Front edges the generator made itself; they never reach the mesh.
    std::unordered_map<const IEdge*, std::unique_ptr<MeshEdge>> m_ownEdges;
};

} // namespace geometry2D
