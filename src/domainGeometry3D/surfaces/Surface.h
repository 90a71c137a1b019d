// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/surfaces/RayHit.h"
#include "geometry/geometry3D/Face.h"
#include "geometry/geometry3D/TriangleIndex.h"
#include "geometry/geometry3D/triangle.h"
#include "graph/Graph.h"

#include <QPair>
#include <QVector>

#include <array>
#include <cstdint>
#include <set>

namespace geometry3D {
class LineSegment;
class Plane;
class Ray;
} // namespace geometry3D

namespace domainGeometry3D {

/// The triangle mesh of the geometry domain, which almost every imported object becomes. Besides
/// its vertices it holds its triangles with one single-precision normal each and optional texture
/// coordinates, and groups the triangles into faces (neighbours with nearly equal normals, built
/// by buildFaces or read from a file), polygons (faces an importer gives with their outline) and
/// loose triangles (in neither). From these it derives its display edges and writes four chunks
/// into its render-store entry: triangles, display edges, a wireframe and the normal lines.
///
/// A surface with surface children is composite: children that are not openings are its parts,
/// the others its openings. Counts and measures read the vertex and triangle arrays directly.
///
/// Invariants after every building operation: one normal and one owner word per triangle, texture
/// coordinates for none or for every triangle, triangle corners distinct and naming vertices, and
/// the loose list matching the owner words. Replacing the mesh leaves the display edges alone:
/// callers recompute them (computeEdges) or clear them. GUI thread only; the measuring and
/// clipping workers only read a surface while nothing changes it.
class Surface : public GeometricElement
{
public:
    /// A group of neighbouring triangles.
    struct FaceRecord
    {
        /// Triangle numbers.
        QVector<int> triangles;
        /// PlanarityUnknown, Planar or NotPlanar.
        int planarity = 0;
    };
    /// A planar face given by an importer.
    struct PolygonRecord
    {
        /// Vertex indices of the closed outline; the last joins the first.
        QVector<int> outline;
        /// Triangle numbers.
        QVector<int> triangles;
    };
    enum Planarity { PlanarityUnknown = 0, Planar = 1, NotPlanar = 2 };
    /// States of the closed-shell cache.
    enum ClosedShellState { ShellNotClosed = 0, ShellClosed = 1, ShellUnknown = 2 };

    /// u and v of corner 0, then of corner 1, then of corner 2.
    using TriangleUv = std::array<float, 6>;
    using Edge = geometry3D::IndexEdge;
    /// Triangle adjacency: nodes are triangle numbers, a cell joins two triangles with a common
    /// edge and carries (true, dot product of their normals).
    using AdjacencyGraph = graph::Graph<std::uint32_t, QPair<bool, double>>;

    /// Owner word bit of a triangle in a face (the face number in the lower bits).
    static constexpr std::uint32_t FaceOwnerBit = 1u << 30;
    /// Owner word bit of a triangle in a polygon, which makes the word negative.
    static constexpr std::uint32_t PolygonOwnerBit = 1u << 31;

    /// A given parent receives the new surface as a child.
    Surface(model::IContainer* parent, const QString& id, const QString& name);
    ~Surface() override;

    // --- Element slots ---

    /// Moves the points and bounding volumes, then rebuilds normals and every chunk.
    void transform(const geometry3D::STR& transformation) override;
    /// Recomputes the normals, then the triangle, wireframe, normal-line and edge chunks.
    void updateDerivedData() override;
    /// isCompositePart.
    bool isSubElement() const override;
    /// hasParts.
    bool hasGeometricChildren() const override;
    void permuteAxes(int ix, int iy, int iz) override;
    int polygonCount() const override { return m_polygons.size(); }
    int triangleCount() const override { return m_triangles.size(); }
    /// A surface has display edges (edgeCount) but no lines.
    int lineCount() const override { return 0; }
    int faceCount() const override { return m_faces.size(); }
    /// "vertexList", "triangleList", "faceList" and, with texture coordinates, "uv".
    QVariantMap writeGeometry() const override;
    /// Replaces the mesh with that of a map written by writeGeometry, without its faces; false
    /// and no change without "vertexList".
    bool readGeometry(const QVariantMap& map) override;
    /// Draws every display edge longer than about 0.063 in plan, y mirrored for the painter.
    void paint2D(QPainter* painter) override;
    /// Gives the triangle chunk the material's lit record and the edge chunk its width-1 colour
    /// record (both 0 without material); the other chunks keep their default colours.
    void updateRenderData(Material* material) override;
    /// The number of parts (children that are not openings); childAt still sees every child.
    int count() const override { return partCount(); }

    // --- Building ---

    /// Appends the triangle with its normal as a loose triangle and returns its number. Nothing
    /// is checked or rebuilt: the caller gives distinct indices of existing vertices.
    int addTriangle(int a, int b, int c);
    /// Replaces the mesh. The vertices that the indices name are merged within the tolerance
    /// (none merged for a negative one) and ordered by their distance from the first named
    /// vertex; vertices no index names are dropped. Every three indices make a triangle; a
    /// triangle that names no vertex, or whose corners merge, is dropped with its texture
    /// coordinates and polygon number. Texture coordinates and polygon numbers are used only when
    /// there is one per index triple; a polygon number outside the outlines leaves its triangle
    /// loose. Without indices the outlines' vertices are taken instead; outline entries that name
    /// no vertex of the mesh are left out. Faces, polygons, texture coordinates and the cached
    /// closed-shell state and circumference start afresh; the display edges are left alone.
    void setMesh(const QVector<geometry3D::Point>& vertices, const QVector<int>& indices,
        const QVector<TriangleUv>& textureCoordinates, const QVector<int>& polygonNumbers,
        const QVector<QVector<int>>& outlines, double tolerance);
    /// A box of twelve triangles in six faces from exactly 8 corners (0 to 3 the bottom ring, 4 to
    /// 7 the top ring above them); nothing for any other number of points.
    void setBox(const QVector<geometry3D::Point>& corners);
    /// One textured face of two triangles from exactly 4 corners; nothing for any other number.
    void setQuad(const QVector<geometry3D::Point>& corners);
    /// Appends an empty polygon and returns its number.
    int addPolygon();
    /// Makes the triangles a new face of unknown planarity (taking them from their former face or
    /// polygon) and returns its number. Numbers naming no triangle are left out; -1 and no change
    /// when none remains.
    int addFace(const QVector<int>& triangles);
    /// Recomputes the loose list from the owner words.
    void updateLooseTriangles();
    /// Takes the other surface's vertices, triangles, normals, owners, faces, polygons, edges and
    /// texture coordinates, and with withMaterial its materials; children, opening flag, edge
    /// switch, name and ID stay. Nothing for none or the surface itself.
    void copyGeometryFrom(const Surface* other, bool withMaterial);
    /// Empties the mesh and removes the edge chunk; the other chunks are left to the caller, who
    /// fills the surface again.
    void clearMesh();

    // --- Mesh data ---

    const QVector<geometry3D::TriangleIndex>& triangles() const { return m_triangles; }
    /// The corner indices of triangle i; null when i is not a triangle number.
    const geometry3D::TriangleIndex* triangle(int i) const
    {
        return i >= 0 && i < m_triangles.size() ? &m_triangles.at(i) : nullptr;
    }
    /// The corner points of triangle t, in order; the caller gives an existing number.
    geometry3D::triangle triangleCorners(int t) const;
    const QVector<geometry3D::Float3>& triangleNormals() const { return m_triangleNormals; }
    /// The normal of triangle i, writable; null when i is not below the number of normals.
    geometry3D::Float3* triangleNormal(int i)
    {
        return i >= 0 && i < m_triangleNormals.size() ? &m_triangleNormals[i] : nullptr;
    }
    /// 0 loose; face number | FaceOwnerBit; polygon number | PolygonOwnerBit.
    const QVector<qint32>& triangleOwners() const { return m_triangleOwners; }
    /// Ascending triangle numbers.
    const QVector<int>& looseTriangles() const { return m_looseTriangles; }
    const QVector<Edge>& edges() const { return m_edges; }
    int edgeCount() const { return m_edges.size(); }
    const QVector<TriangleUv>& textureCoordinates() const { return m_textureCoordinates; }
    bool hasTextureCoordinates() const { return !m_textureCoordinates.isEmpty(); }
    /// The polygon, or null outside the list.
    const PolygonRecord* polygon(int i) const;
    PolygonRecord* polygon(int i);
    /// The face, or null outside the list.
    const FaceRecord* faceRecord(int i) const;
    /// Triangles in all faces, counted per face.
    int faceTriangleCount() const;
    /// Triangles in all polygons, counted per polygon.
    int polygonTriangleCount() const;
    /// Empties the list, then appends the vertex of every corner of every triangle of the face
    /// (three per triangle, repeated where triangles share a vertex). Nothing for a face number
    /// outside the list.
    void faceVertices(QList<geometry3D::Point*>& vertices, int face);

    bool isOpening() const { return m_isOpening; }
    void setOpening(bool opening) { m_isOpening = opening; }
    /// While false, computeEdges leaves the surface without display edges; importers switch it
    /// off for large meshes instead of building faces and edges.
    bool edgesEnabled() const { return m_edgesEnabled; }
    void setEdgesEnabled(bool enabled) { m_edgesEnabled = enabled; }

    /// The cached answer of the closed-shell check; ShellUnknown after every change of the mesh.
    int closedShellState() const { return m_closedShellState; }
    int closedShellCode() const { return m_closedShellCode; }
    /// Stores the closed-shell check's answer for the current mesh.
    void setClosedShellResult(ClosedShellState state, int code);
    /// Whether the mesh is a closed shell (see computeClosedShell), with the result code that
    /// closedShellMessage explains. Computed on the first call after the mesh was replaced and
    /// answered from the cache afterwards; a caller that changes triangles by other means resets
    /// the cache with setClosedShellResult(ShellUnknown, 0).
    bool checkClosedShell(int& code);

    // --- Parts and openings ---

    /// Children that are not openings.
    int partCount() const;
    /// Appends the children that are not openings, in child order.
    void parts(QList<Surface*>& list) const;
    bool hasParts() const { return partCount() > 0; }
    /// Not an opening, and the parent is a surface.
    bool isCompositePart() const;

    // --- Faces, edges and orientation ---

    /// Recomputes every triangle normal (a triangle without area gets (0, 0, 0)) and the
    /// normal-line chunk.
    void computeTriangleNormals();
    /// Groups the loose triangles into faces: neighbours (a common edge, run through in opposite
    /// directions) whose normals differ by less than the adjacency angle (degrees) join one face;
    /// a face is planar when each join along the way differs by less than the planarity angle.
    /// Nothing when there are no loose triangles.
    void buildFaces(double adjacencyAngle, double planarityAngle);
    /// Fills the graph with every triangle as a node and a cell (i, l) for each i < l that share
    /// an edge in opposite directions (corners matched within 0.001) with normals differing by
    /// less than the angle (degrees); puts every triangle number into the set.
    void buildAdjacencyGraph(
        double adjacencyAngle, AdjacencyGraph& graph, std::set<std::uint32_t>& triangles) const;
    /// Whether the face is planar: every triangle normal within about 1.985 degrees of the mean
    /// (either facing). Computed once per face; false for an empty face or none.
    bool ensureFaceData(int face);
    /// Rebuilds the display edges and their chunk: without faces and polygons the outline of the
    /// loose triangles, otherwise every side of the loose triangles, the outline of each face
    /// and each polygon's given outline, each edge once. While edges are switched off it only
    /// empties the list and leaves the chunk as it was.
    void computeEdges();
    /// Empties the display edges and removes their chunk.
    void clearEdges();
    /// Exchanges two corners of the triangle (and their texture coordinates) and reverses its
    /// normal; nothing is rebuilt. The caller gives an existing triangle and corners 0 to 2.
    void swapCorners(int triangle, int cornerB, int cornerC);
    /// Reverses every triangle and rebuilds the triangle, normal-line and wireframe chunks.
    void flipOrientation();
    /// Makes the triangles of a closed, connected mesh run through each common edge in opposite
    /// directions, walking from triangle 0; with checkVolume, turns the whole mesh when it then
    /// encloses a negative volume. Returns the number of triangles reversed; -4 without
    /// triangles, -1 (nothing changed) for an edge of three or more triangles, -2 for an open or
    /// disconnected mesh (reversals made so far stay, nothing is rebuilt).
    int repairOrientation(bool checkVolume);
    /// Total length of the boundary edges; computed once per mesh.
    double circumference();
    /// Empties the list and fills it with the boundary edges of all triangles, counted.
    void boundaryEdges(QVector<Edge>& edges) const;
    /// The face's triangles over their own vertices, with the face's planarity; empty outside the
    /// list.
    geometry3D::Face faceGeometry(int face) const;
    /// The polygon's triangles over their own vertices, with boundary edges and planarity; empty
    /// outside the list.
    geometry3D::Face polygonGeometry(int polygon) const;

    // --- Containment, intersection and contact (see operations/) ---

    /// locatePoint: 0 outside, 1 inside, 2 on the surface.
    static int containsPoint(const geometry3D::Point& point, Surface* surface, double tolerance);
    /// surfacesIntersect.
    static bool checkIntersection(Surface* a, Surface* b,
        QVector<geometry3D::LineSegment>& segments, bool collect, bool coplanar, double tolerance);
    /// surfaceInside, this surface inside the enclosing one.
    bool isInside(Surface* enclosing, bool boxTest, bool intersectionCheck, double tolerance);
    /// contactLocations of this surface with the other: the mask of ContactLocation classes in
    /// which this surface touches it.
    int hasContact(Surface* other, int locationMask, bool checkAll, double tolerance, double angle,
        bool oppositeOnly);

    // --- Face distances for measuring (see measure/faceDistances.h) ---

    /// The distance between this surface's face and the other surface's face, with the closest
    /// point on each; the largest double when nothing was measured.
    double faceToFaceDistance(int face, const Surface& other, int otherFace,
        geometry3D::Point& onThis, geometry3D::Point& onOther) const;
    /// The distance between the face and the segment p-q, with the closest point on each; the
    /// largest double when nothing was measured.
    double faceToSegmentDistance(int face, const geometry3D::Point& p, const geometry3D::Point& q,
        geometry3D::Point& onFace, geometry3D::Point& onSegment) const;

    // --- Display data ---

    /// Triangle chunk: one render vertex per distinct (vertex, normal, texture pair).
    void updateFaceRenderData();
    /// Edge chunk: the display edges.
    void updateEdgeRenderData();
    /// Wireframe chunk: every side of every triangle.
    void updateWireframeRenderData();
    /// Normal-line chunk: from each triangle's centroid along its normal, as long as the scene
    /// graph says.
    void updateNormalRenderData();
    /// The normal of the triangle nearest the picked point that faces the direction most, among
    /// the triangles that a ray from one unit in front of them towards the point hits within the
    /// distance limit of the point; (0, 0, 0) when none does.
    geometry3D::Float3 normalAtPoint(
        const geometry3D::Point& point, double limit, const geometry3D::Float3& direction) const;
    std::uint32_t faceChunk() const { return m_faceChunk; }
    std::uint32_t edgeChunk() const { return m_edgeChunk; }
    std::uint32_t wireframeChunk() const { return m_wireframeChunk; }
    std::uint32_t normalChunk() const { return m_normalChunk; }

    // --- Measures (angles in radians) ---

    /// Sum of all triangle areas.
    double area() const;
    /// Area-weighted centre of the triangles; the mean of the vertices when there is no area.
    geometry3D::Point centroid() const;
    /// Area of the triangles whose normal's z exceeds cos(angle).
    double topArea(double angle) const;
    /// Area of the triangles whose normal's -z exceeds cos(angle).
    double baseArea(double angle) const;
    /// The top area of the triangles whose centre lies within 0.01 of the highest vertex.
    double topContactArea(double angle) const;
    /// The base area of the triangles whose centre lies within 0.01 of the lowest vertex.
    double baseContactArea(double angle) const;
    /// Area of the triangles with cos(maxAngle) <= normal z <= cos(minAngle).
    double slantedArea(double minAngle, double maxAngle) const;
    /// Area of the face's triangles; the face number must exist.
    double faceArea(int face) const;
    /// Area of the polygon's triangles; the polygon number must exist.
    double polygonArea(int polygon) const;
    /// Area of the face's triangles whose normal lies within the angle of the direction.
    double faceAreaInDirection(int face, const geometry3D::Float3& direction, double angle) const;
    /// The same for a polygon.
    double polygonAreaInDirection(
        int polygon, const geometry3D::Float3& direction, double angle) const;
    /// Smallest / largest area of a part (a face, a polygon or a loose triangle); 0 without parts.
    double partAreaMin() const;
    double partAreaMax() const;
    /// Smallest / largest upward area of a part with an upward triangle; 0 when none.
    double topPartAreaMin(double angle) const;
    double topPartAreaMax(double angle) const;
    /// Smallest / largest downward area of a part with a downward triangle; 0 when none.
    double basePartAreaMin(double angle) const;
    double basePartAreaMax(double angle) const;
    /// Smallest positive and largest area facing the direction, per part; 0 where there is none.
    void partAreaRangeInDirection(
        double& minimum, double& maximum, const geometry3D::Float3& direction, double angle) const;

    // --- Areas by side of the oriented box (see surfaceBoxSides.cpp) ---
    // Each appends six values, nothing without a box: the pairs of opposite sides LH, HW and LW
    // (length, height and width edges of geometry3D::OBB::direction), the larger value first.

    /// Area of the triangles facing each side within 45 degrees.
    void areasFacingBoxSides(QVector<double>& areas) const;
    /// Area of the triangles lying on each side of the box, parallel within about 2 degrees.
    void contactAreasOnBoxSides(QVector<double>& areas) const;
    /// Per pair: the largest part area facing either side, and the smaller of the two sides'
    /// smallest positive part areas (0 when a side has no facing part).
    void partAreasFacingBoxSides(QVector<double>& areas) const;

    /// The nearest point where the ray meets a triangle and that no clipping plane cuts away (a
    /// point behind any plane beyond 1e-5 is skipped and the search goes on). Only reads the mesh,
    /// so measuring workers may call it while nothing changes the surface.
    RayHit intersectRay(const geometry3D::Ray& ray, const geometry3D::Plane* planes, int planeCount,
        double parallelTolerance) const;

protected:
    /// "opening" for an opening, else "surface".
    QString elementType() const override;

private:
    /// Fills the mesh from a binary body as the body lays it out.
    friend class SurfaceBodyReader;

    /// The normal stored for a triangle: (0, 0, 0) for a triangle without area.
    geometry3D::Float3 normalOf(const geometry3D::TriangleIndex& triangle) const;
    /// Empties the triangles with their per-triangle data, the faces and the polygons, and
    /// resets the cached closed-shell state and circumference.
    void resetMesh();
    /// After a building step: loose list, box and the triangle, wireframe and normal chunks.
    void finishMesh();
    /// addFace without the update of the loose list, for callers that add many faces.
    int appendFace(const QVector<int>& triangles);
    void computeNormals();
    /// Removes the chunk from the entry and sets its number to 0.
    void dropChunk(std::uint32_t& chunk);

    QVector<geometry3D::TriangleIndex> m_triangles;
    QVector<geometry3D::Float3> m_triangleNormals;
    QVector<qint32> m_triangleOwners;
    QVector<FaceRecord> m_faces;
    QVector<PolygonRecord> m_polygons;
    QVector<int> m_looseTriangles;
    QVector<Edge> m_edges;
    bool m_isOpening = false;
    bool m_edgesEnabled = true;
    /// -1 while not computed.
    double m_circumference = -1.0;
    ClosedShellState m_closedShellState = ShellUnknown;
    int m_closedShellCode = 0;
    QVector<TriangleUv> m_textureCoordinates;
    std::uint32_t m_faceChunk = 0;
    std::uint32_t m_edgeChunk = 0;
    std::uint32_t m_wireframeChunk = 0;
    std::uint32_t m_normalChunk = 0;
};

} // namespace domainGeometry3D
