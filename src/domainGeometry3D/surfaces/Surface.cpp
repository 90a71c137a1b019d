// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/Surface.h"

#include "basic/strings.h"
#include "domainGeometry3D/elements/renderTags.h"
#include "domainGeometry3D/io/storedFormNames.h"
#include "domainGeometry3D/io/surfaceVariantMap.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/measure/faceDistances.h"
#include "domainGeometry3D/operations/contacts.h"
#include "domainGeometry3D/operations/containment.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "domainGeometry3D/surfaces/closedShell.h"
#include "domainGeometry3D/surfaces/meshEdges.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "domainGeometry3D/surfaces/triangleAdjacency.h"
#include "geometry/geometry3D/PointList.h"
#include "geometry/geometry3D/triangleComputations.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderStore.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

namespace domainGeometry3D {

namespace {

using geometry3D::Float3;
using geometry3D::IndexEdge;
using geometry3D::Point;
using geometry3D::TriangleIndex;

/// A display edge shorter than this in plan (squared) is not drawn by paint2D.
constexpr double shortestPlanEdgeSquared = 0.004;
/// The ray towards a picked point starts this far in front of each triangle.
constexpr double pickRayEpsilon = 1e-5;
/// |mean · normal| below this (about 1.985 degrees apart) makes a face not planar.
constexpr float planarCosine = 0.9994f;
/// Triangles whose centre lies within this of the highest (lowest) level touch it.
constexpr double contactLevelTolerance = 0.01;
/// Start values of the part-area searches; results beyond them mean that there was no part.
constexpr double noSmallestArea = 1e10;
constexpr double noLargestArea = -1e10;

const QVector<TriangleIndex> boxTriangles = {
    { 0, 3, 2 },
    { 2, 1, 0 },
    { 0, 1, 5 },
    { 5, 4, 0 },
    { 5, 1, 2 },
    { 2, 6, 5 },
    { 7, 6, 2 },
    { 2, 3, 7 },
    { 0, 4, 7 },
    { 7, 3, 0 },
    { 7, 4, 5 },
    { 5, 6, 7 },
};

xqtgl::RenderStore* renderStore() { return xqtgl::RenderStore::instance(); }

xqtgl::MaterialDefaults materialDefaults()
{
    const xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    return table ? table->defaults() : xqtgl::MaterialDefaults();
}

void appendPosition(std::vector<float>& positions, const Point& p)
{
    positions.push_back(static_cast<float>(p.x));
    positions.push_back(static_cast<float>(p.y));
    positions.push_back(static_cast<float>(p.z));
}

/// Single precision, as the stored normals are compared everywhere.
float dot3f(const Float3& a, const Float3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Point toPoint(const Float3& v) { return Point(v[0], v[1], v[2]); }

/// The owner word of a triangle in face f or polygon p.
qint32 faceOwner(int face)
{
    return static_cast<qint32>(Surface::FaceOwnerBit | std::uint32_t(face));
}
qint32 polygonOwner(int polygon)
{
    return static_cast<qint32>(Surface::PolygonOwnerBit | std::uint32_t(polygon));
}

/// Appends the boundary edges and, with withInner, the inner edges of the triangles.
void appendTriangleEdges(
    const QVector<TriangleIndex>& triangles, QVector<IndexEdge>& edges, bool withInner)
{
    QVector<IndexEdge> inner;
    geometry3D::findBoundaryEdges(triangles, edges, withInner ? &inner : nullptr);
    edges += inner;
}

/// The listed triangles of a face or polygon that exist.
QVector<TriangleIndex> selectTriangles(
    const QVector<TriangleIndex>& triangles, const QVector<int>& numbers)
{
    QVector<TriangleIndex> result;
    result.reserve(numbers.size());
    for (const int t : numbers) {
        if (t >= 0 && t < triangles.size())
            result.append(triangles.at(t));
    }
    return result;
}

/// A face value of the listed triangles over vertices of their own, numbered as they appear.
geometry3D::Face faceOfTriangles(const Surface& surface, const QVector<int>& numbers)
{
    QHash<int, int> local;
    QVector<Point> points;
    QVector<TriangleIndex> triangles;
    triangles.reserve(numbers.size());
    for (const TriangleIndex& t : selectTriangles(surface.triangles(), numbers)) {
        TriangleIndex mapped;
        for (int k = 0; k < 3; ++k) {
            auto it = local.find(t[k]);
            if (it == local.end()) {
                it = local.insert(t[k], points.size());
                points.append(surface.points()[static_cast<std::size_t>(t[k])]);
            }
            mapped[k] = it.value();
        }
        triangles.append(mapped);
    }
    geometry3D::Face face;
    face.setGeometry(points, triangles);
    return face;
}

double trianglesArea(const Surface& surface, const QVector<int>& numbers)
{
    double sum = 0.0;
    for (const int t : numbers) {
        if (t >= 0 && t < surface.triangleCount())
            sum += surface.triangleCorners(t).area();
    }
    return sum;
}

double trianglesAreaInDirection(
    const Surface& surface, const QVector<int>& numbers, const Float3& direction, double angle)
{
    double sum = 0.0;
    for (const int t : numbers) {
        if (t < 0 || t >= surface.triangleCount())
            continue;
        const geometry3D::triangle corners = surface.triangleCorners(t);
        sum += geometry3D::facingTriangleArea(
            corners.a, corners.b, corners.c, direction, static_cast<float>(angle));
    }
    return sum;
}

/// The part measure that counts every triangle with its area.
auto everyTriangle(const Surface& surface)
{
    return [&surface](int t, double& area) {
        area = surface.triangleCorners(t).area();
        return true;
    };
}

/// The part measure that counts the triangles facing up (sign 1) or down (sign -1) within the
/// angle of the vertical.
auto facingUp(const Surface& surface, double angle, double sign)
{
    const double cosine = std::cos(angle);
    return [&surface, cosine, sign](int t, double& area) {
        if (!(sign * double(surface.triangleNormals().at(t)[2]) > cosine))
            return false;
        area = surface.triangleCorners(t).area();
        return true;
    };
}

/// The area of the triangles facing up (sign 1) or down (sign -1) whose centre lies at the
/// highest (lowest) level of the triangles' vertices, within the level tolerance.
double contactArea(const Surface& surface, double angle, double sign)
{
    const double cosine = std::cos(angle);
    double level = std::numeric_limits<double>::lowest();
    for (const TriangleIndex& t : surface.triangles()) {
        for (int k = 0; k < 3; ++k)
            level = std::max(level, sign * surface.points()[static_cast<std::size_t>(t[k])].z);
    }
    double sum = 0.0;
    for (int t = 0; t < surface.triangleCount(); ++t) {
        const geometry3D::triangle corners = surface.triangleCorners(t);
        if (sign * corners.centroid().z >= level - contactLevelTolerance
            && sign * double(surface.triangleNormals().at(t)[2]) > cosine)
            sum += corners.area();
    }
    return sum;
}

/// Calls visit(area) for every part of the surface: each face and each polygon with the summed
/// area of its triangles for which measure gives a value, and each loose triangle with its value.
/// measure(t, area) sets area and answers whether the triangle counts. Without everyPart a face,
/// polygon or loose triangle is a part only when at least one of its triangles counts; with it
/// every face and polygon is one, and every loose triangle (with area 0 when it does not count).
template <typename Measure, typename Visit>
void visitPartAreas(const Surface& surface, bool everyPart, Measure measure, Visit visit)
{
    auto visitGroup = [&](const QVector<int>& numbers) {
        double sum = 0.0;
        bool counted = false;
        for (const int t : numbers) {
            double area = 0.0;
            if (t >= 0 && t < surface.triangleCount() && measure(t, area)) {
                sum += area;
                counted = true;
            }
        }
        if (counted || everyPart)
            visit(sum);
    };
    for (int f = 0; f < surface.faceCount(); ++f)
        visitGroup(surface.faceRecord(f)->triangles);
    for (int p = 0; p < surface.polygonCount(); ++p)
        visitGroup(surface.polygon(p)->triangles);
    for (const int t : surface.looseTriangles()) {
        double area = 0.0;
        if (measure(t, area))
            visit(area);
        else if (everyPart)
            visit(0.0);
    }
}

template <typename Measure> double smallestPartArea(const Surface& surface, Measure measure)
{
    double smallest = noSmallestArea;
    visitPartAreas(
        surface, false, measure, [&](double area) { smallest = std::min(smallest, area); });
    return smallest < noSmallestArea ? smallest : 0.0;
}

template <typename Measure> double largestPartArea(const Surface& surface, Measure measure)
{
    double largest = noLargestArea;
    visitPartAreas(
        surface, false, measure, [&](double area) { largest = std::max(largest, area); });
    return largest > noLargestArea ? largest : 0.0;
}

} // namespace

Surface::Surface(model::IContainer* parent, const QString& id, const QString& name)
    : GeometricElement(parent, id, name)
{ }

Surface::~Surface() = default;

// --- Element slots ---

void Surface::transform(const geometry3D::STR& transformation)
{
    GeometricElement::transform(transformation);
    updateDerivedData();
}

void Surface::updateDerivedData()
{
    computeNormals();
    updateFaceRenderData();
    updateWireframeRenderData();
    updateNormalRenderData();
    updateEdgeRenderData();
}

bool Surface::isSubElement() const { return isCompositePart(); }

bool Surface::hasGeometricChildren() const { return hasParts(); }

void Surface::permuteAxes(int ix, int iy, int iz)
{
    GeometricElement::permuteAxes(ix, iy, iz);
    updateDerivedData();
}

QVariantMap Surface::writeGeometry() const { return surfaceGeometryMap(*this); }

bool Surface::readGeometry(const QVariantMap& map) { return readSurfaceGeometryMap(*this, map); }

QString Surface::elementType() const
{
    return m_isOpening ? openingElementType : surfaceElementType;
}

void Surface::paint2D(QPainter* painter)
{
    if (!painter)
        return;
    const int vertexCount = pointCount();
    for (const IndexEdge& edge : qAsConst(m_edges)) {
        // Edges of a mesh replaced since they were computed may name vertices no longer there.
        if (edge.first < 0 || edge.first >= vertexCount || edge.second < 0
            || edge.second >= vertexCount)
            continue;
        const Point& a = points()[static_cast<std::size_t>(edge.first)];
        const Point& b = points()[static_cast<std::size_t>(edge.second)];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        if (dx * dx + dy * dy > shortestPlanEdgeSquared)
            painter->drawLine(QPointF(a.x, -a.y), QPointF(b.x, -b.y));
    }
}

void Surface::updateRenderData(Material* material)
{
    xqtgl::RenderStore* store = renderStore();
    if (!store)
        return;
    if (m_faceChunk != 0)
        store->setAssignedMaterial(m_faceChunk, material ? material->shadedEntry() : 0);
    if (m_edgeChunk != 0) {
        store->setAssignedMaterial(
            m_edgeChunk, material ? material->flatEntry(Material::FlatEntryLines) : 0);
    }
}

// --- Building ---

int Surface::addTriangle(int a, int b, int c)
{
    markGeometryChanged();
    const TriangleIndex triangle(a, b, c);
    m_triangleNormals.append(normalOf(triangle));
    m_triangles.append(triangle);
    m_triangleOwners.append(0);
    return m_triangles.size() - 1;
}

void Surface::setMesh(const QVector<Point>& vertices, const QVector<int>& indices,
    const QVector<TriangleUv>& textureCoordinates, const QVector<int>& polygonNumbers,
    const QVector<QVector<int>>& outlines, double tolerance)
{
    // Position in the point list of the last occurrence of each input vertex; -1 for vertices
    // that no entry names. Indices come from files, so those naming no vertex are not followed.
    std::vector<int> listPosition(static_cast<std::size_t>(vertices.size()), -1);
    geometry3D::PointList list;
    auto addVertex = [&](int v) {
        if (v >= 0 && v < vertices.size())
            listPosition[static_cast<std::size_t>(v)] = list.addPoint(vertices.at(v));
    };
    for (const int v : indices)
        addVertex(v);
    if (indices.isEmpty()) {
        for (const QVector<int>& outline : outlines) {
            for (const int v : outline)
                addVertex(v);
        }
    }
    const QVector<Point> unique = list.uniquePoints(tolerance);
    setPoints(std::vector<Point>(unique.cbegin(), unique.cend()));
    const int vertexCount = unique.size();
    // The merged vertex of an input vertex; -1 when nothing added it.
    auto mergedVertex = [&](int v) {
        if (v < 0 || v >= vertices.size() || listPosition[static_cast<std::size_t>(v)] < 0)
            return -1;
        return list.mergedIndex(listPosition[static_cast<std::size_t>(v)]);
    };

    resetMesh();
    for (const QVector<int>& outline : outlines) {
        PolygonRecord& polygon = m_polygons[addPolygon()];
        for (const int v : outline) {
            // An outline vertex that no triangle uses has no vertex in the mesh.
            const int merged = mergedVertex(v);
            if (merged >= 0)
                polygon.outline.append(merged);
        }
    }

    const int inputTriangles = indices.size() / 3;
    const bool useUv = textureCoordinates.size() == inputTriangles;
    const bool usePolygons = polygonNumbers.size() == inputTriangles;
    for (int k = 0; k < inputTriangles; ++k) {
        const int a = mergedVertex(indices.at(3 * k));
        const int b = mergedVertex(indices.at(3 * k + 1));
        const int c = mergedVertex(indices.at(3 * k + 2));
        const bool valid = a >= 0 && b >= 0 && c >= 0 && a < vertexCount && b < vertexCount
            && c < vertexCount && a != b && b != c && a != c;
        if (!valid)
            continue;
        const int t = addTriangle(a, b, c);
        if (useUv)
            m_textureCoordinates.append(textureCoordinates.at(k));
        const int p = usePolygons ? polygonNumbers.at(k) : -1;
        if (p >= 0 && p < m_polygons.size()) {
            m_polygons[p].triangles.append(t);
            m_triangleOwners[t] = polygonOwner(p);
        }
    }
    finishMesh();
}

void Surface::setBox(const QVector<Point>& corners)
{
    if (corners.size() != 8)
        return;
    setPoints(std::vector<Point>(corners.cbegin(), corners.cend()));
    resetMesh();
    for (const TriangleIndex& t : boxTriangles)
        addTriangle(t[0], t[1], t[2]);
    finishMesh();
    // Bottom, the four sides, top.
    for (int f = 0; f < 6; ++f)
        appendFace({ 2 * f, 2 * f + 1 });
    updateLooseTriangles();
}

void Surface::setQuad(const QVector<Point>& corners)
{
    if (corners.size() != 4)
        return;
    setMesh(corners, { 3, 2, 1, 3, 1, 0 },
        { TriangleUv { 0, 0, 1, 0, 1, 1 }, TriangleUv { 0, 0, 1, 1, 0, 1 } }, {}, {}, 1e-5);
    QVector<int> kept;
    for (int t = 0; t < triangleCount(); ++t)
        kept.append(t);
    addFace(kept);
}

int Surface::addPolygon()
{
    m_polygons.append(PolygonRecord());
    return m_polygons.size() - 1;
}

int Surface::addFace(const QVector<int>& triangles)
{
    const int face = appendFace(triangles);
    if (face >= 0)
        updateLooseTriangles();
    return face;
}

int Surface::appendFace(const QVector<int>& triangles)
{
    markGeometryChanged();
    QVector<int> existing;
    existing.reserve(triangles.size());
    for (const int t : triangles) {
        if (t >= 0 && t < m_triangles.size())
            existing.append(t);
    }
    if (existing.isEmpty())
        return -1;
    const int face = m_faces.size();
    for (const int t : qAsConst(existing))
        m_triangleOwners[t] = faceOwner(face);
    m_faces.append(FaceRecord { existing, PlanarityUnknown });
    return face;
}

void Surface::updateLooseTriangles()
{
    markGeometryChanged();
    m_looseTriangles.clear();
    for (int t = 0; t < m_triangleOwners.size(); ++t) {
        const qint32 owner = m_triangleOwners.at(t);
        if (owner >= 0 && (std::uint32_t(owner) & FaceOwnerBit) == 0)
            m_looseTriangles.append(t);
    }
}

void Surface::copyGeometryFrom(const Surface* other, bool withMaterial)
{
    if (!other || other == this)
        return;
    if (withMaterial && other->material()) {
        m_initialMaterial = other->originalMaterial();
        m_currentMaterial = other->material();
    }
    resetMesh();
    setPoints(other->points());
    m_looseTriangles = other->m_looseTriangles;
    m_polygons = other->m_polygons;
    m_faces = other->m_faces;
    m_edges = other->m_edges;
    m_triangles = other->m_triangles;
    m_triangleNormals = other->m_triangleNormals;
    m_triangleOwners = other->m_triangleOwners;
    m_textureCoordinates = other->m_textureCoordinates;
    finishMesh();
    updateEdgeRenderData();
}

void Surface::clearMesh()
{
    clearEdges();
    resetMesh();
    m_looseTriangles.clear();
    setPoints({});
}

void Surface::resetMesh()
{
    markGeometryChanged();
    m_triangles.clear();
    m_triangleNormals.clear();
    m_triangleOwners.clear();
    m_textureCoordinates.clear();
    m_faces.clear();
    m_polygons.clear();
    m_closedShellState = ShellUnknown;
    m_closedShellCode = 0;
    m_circumference = -1.0;
}

void Surface::finishMesh()
{
    updateLooseTriangles();
    computeBoundingBox();
    updateFaceRenderData();
    updateWireframeRenderData();
    updateNormalRenderData();
}

// --- Mesh data ---

const Surface::PolygonRecord* Surface::polygon(int i) const
{
    return i >= 0 && i < m_polygons.size() ? &m_polygons.at(i) : nullptr;
}

Surface::PolygonRecord* Surface::polygon(int i)
{
    return i >= 0 && i < m_polygons.size() ? &m_polygons[i] : nullptr;
}

const Surface::FaceRecord* Surface::faceRecord(int i) const
{
    return i >= 0 && i < m_faces.size() ? &m_faces.at(i) : nullptr;
}

int Surface::faceTriangleCount() const
{
    int count = 0;
    for (const FaceRecord& face : m_faces)
        count += face.triangles.size();
    return count;
}

int Surface::polygonTriangleCount() const
{
    int count = 0;
    for (const PolygonRecord& polygon : m_polygons)
        count += polygon.triangles.size();
    return count;
}

geometry3D::triangle Surface::triangleCorners(int t) const
{
    const TriangleIndex& corners = m_triangles.at(t);
    return geometry3D::triangle(points()[static_cast<std::size_t>(corners[0])],
        points()[static_cast<std::size_t>(corners[1])],
        points()[static_cast<std::size_t>(corners[2])]);
}

void Surface::faceVertices(QList<Point*>& vertices, int face)
{
    vertices.clear();
    if (face < 0 || face >= m_faces.size())
        return;
    for (const TriangleIndex& t : selectTriangles(m_triangles, m_faces.at(face).triangles)) {
        for (int k = 0; k < 3; ++k)
            vertices.append(vertex(t[k]));
    }
}

void Surface::setClosedShellResult(ClosedShellState state, int code)
{
    // Resetting the cached answer is how callers say that they changed the triangles.
    if (state == ShellUnknown)
        markGeometryChanged();
    m_closedShellState = state;
    m_closedShellCode = code;
}

bool Surface::checkClosedShell(int& code)
{
    if (m_closedShellState == ShellUnknown) {
        int computed = 0;
        const bool closed = computeClosedShell(points(), m_triangles, computed);
        setClosedShellResult(closed ? ShellClosed : ShellNotClosed, computed);
    }
    code = m_closedShellCode;
    return m_closedShellState == ShellClosed;
}

// --- Parts and openings ---

int Surface::partCount() const
{
    int count = 0;
    for (const model::IContainerObject* child : children()) {
        const auto* surface = dynamic_cast<const Surface*>(child);
        if (surface && !surface->isOpening())
            ++count;
    }
    return count;
}

void Surface::parts(QList<Surface*>& list) const
{
    for (model::IContainerObject* child : children()) {
        auto* surface = dynamic_cast<Surface*>(child);
        if (surface && !surface->isOpening())
            list.append(surface);
    }
}

bool Surface::isCompositePart() const
{
    return !m_isOpening && dynamic_cast<const Surface*>(parent()) != nullptr;
}

// --- Faces, edges and orientation ---

void Surface::computeTriangleNormals()
{
    computeNormals();
    updateNormalRenderData();
}

void Surface::computeNormals()
{
    markGeometryChanged();
    for (int t = 0; t < m_triangles.size(); ++t)
        m_triangleNormals[t] = normalOf(m_triangles.at(t));
}

void Surface::buildAdjacencyGraph(
    double adjacencyAngle, AdjacencyGraph& graph, std::set<std::uint32_t>& triangles) const
{
    const double cosine = std::cos(basic::degToRad(adjacencyAngle));
    for (int t = 0; t < m_triangles.size(); ++t) {
        graph.addNode(std::uint32_t(t));
        triangles.insert(std::uint32_t(t));
    }
    graph.buildLines();
    for (const QPair<int, int>& pair : oppositeEdgeNeighbours(points(), m_triangles)) {
        const double d = dot3f(m_triangleNormals.at(pair.first), m_triangleNormals.at(pair.second));
        if (d > cosine)
            graph.insertCell(
                std::uint32_t(pair.first), std::uint32_t(pair.second), qMakePair(true, d));
    }
}

void Surface::buildFaces(double adjacencyAngle, double planarityAngle)
{
    if (m_looseTriangles.isEmpty())
        return;
    const double planarCos = std::cos(basic::degToRad(planarityAngle));
    AdjacencyGraph graph;
    std::set<std::uint32_t> remaining;
    buildAdjacencyGraph(adjacencyAngle, graph, remaining);
    // Faces grow from loose triangles into loose triangles only, so that no triangle ends in a
    // face and a polygon, or in two faces.
    remaining.clear();
    for (const int t : qAsConst(m_looseTriangles))
        remaining.insert(std::uint32_t(t));

    struct Group
    {
        QVector<int> triangles;
        bool flat = true;
    };
    std::vector<Group> groups;
    for (std::size_t d = 0;; ++d) {
        if (d == groups.size() && !remaining.empty()) {
            groups.push_back(Group { { int(*remaining.begin()) }, true });
            remaining.erase(remaining.begin());
        }
        if (d == groups.size())
            break;
        Group& group = groups[d];
        auto take = [&](const AdjacencyGraph::Cell* cell, std::uint32_t neighbour) {
            if (remaining.erase(neighbour) == 0)
                return;
            if (planarCos > cell->value.second)
                group.flat = false;
            group.triangles.append(int(neighbour));
        };
        for (int k = 0; k < group.triangles.size(); ++k) {
            const std::uint32_t h = std::uint32_t(group.triangles.at(k));
            for (const AdjacencyGraph::Cell* cell : graph.row(h).cells())
                take(cell, cell->to);
            for (const AdjacencyGraph::Cell* cell : graph.column(h).cells())
                take(cell, cell->from);
        }
    }
    for (const Group& group : groups) {
        const int face = appendFace(group.triangles);
        m_faces[face].planarity = group.flat ? Planar : NotPlanar;
    }
    updateLooseTriangles();
}

bool Surface::ensureFaceData(int face)
{
    if (face < 0 || face >= m_faces.size())
        return false;
    FaceRecord& record = m_faces[face];
    if (record.triangles.isEmpty()) {
        record.planarity = PlanarityUnknown;
        return false;
    }
    if (record.planarity == PlanarityUnknown) {
        record.planarity = Planar;
        Float3 mean { 0.0f, 0.0f, 0.0f };
        int counted = 0;
        for (const int t : qAsConst(record.triangles)) {
            if (t < 0 || t >= m_triangles.size())
                continue;
            for (int k = 0; k < 3; ++k)
                mean[k] += m_triangleNormals.at(t)[k];
            ++counted;
        }
        if (counted > 0) {
            for (float& value : mean)
                value /= float(counted);
        }
        mean = geometry3D::normalized3f(mean);
        for (const int t : qAsConst(record.triangles)) {
            if (t < 0 || t >= m_triangles.size())
                continue;
            if (std::fabs(dot3f(mean, m_triangleNormals.at(t))) < planarCosine) {
                record.planarity = NotPlanar;
                break;
            }
        }
    }
    return record.planarity == Planar;
}

void Surface::computeEdges()
{
    m_edges.clear();
    if (!m_edgesEnabled)
        return;
    const QVector<TriangleIndex> loose = selectTriangles(m_triangles, m_looseTriangles);
    if (m_faces.isEmpty() && m_polygons.isEmpty()) {
        appendTriangleEdges(loose, m_edges, false);
    } else {
        appendTriangleEdges(loose, m_edges, true);
        removeDuplicateEdges(m_edges);
        for (const FaceRecord& face : qAsConst(m_faces))
            appendTriangleEdges(selectTriangles(m_triangles, face.triangles), m_edges, false);
        for (const PolygonRecord& polygon : qAsConst(m_polygons)) {
            const QVector<int>& outline = polygon.outline;
            for (int j = 1; j <= outline.size(); ++j)
                m_edges.append(IndexEdge(outline.at(j - 1), outline.at(j % outline.size())));
        }
        removeDuplicateEdges(m_edges);
    }
    updateEdgeRenderData();
}

void Surface::clearEdges()
{
    m_edges.clear();
    updateEdgeRenderData();
}

void Surface::swapCorners(int triangle, int cornerB, int cornerC)
{
    if (triangle < 0 || triangle >= m_triangles.size() || cornerB < 0 || cornerB > 2 || cornerC < 0
        || cornerC > 2)
        return;
    markGeometryChanged();
    TriangleIndex& corners = m_triangles[triangle];
    std::swap(corners[cornerB], corners[cornerC]);
    for (float& value : m_triangleNormals[triangle])
        value = -value;
    if (!m_textureCoordinates.isEmpty()) {
        TriangleUv& uv = m_textureCoordinates[triangle];
        std::swap(uv[2 * cornerB], uv[2 * cornerC]);
        std::swap(uv[2 * cornerB + 1], uv[2 * cornerC + 1]);
    }
}

void Surface::flipOrientation()
{
    for (int t = 0; t < m_triangles.size(); ++t)
        swapCorners(t, 1, 2);
    updateFaceRenderData();
    updateNormalRenderData();
    updateWireframeRenderData();
}

int Surface::repairOrientation(bool checkVolume)
{
    if (m_triangles.isEmpty())
        return -4;

    // The triangles along each edge, found by its vertex pair in either direction.
    struct EdgeUse
    {
        int first = -1;
        int second = -1;
    };
    QHash<IndexEdge, EdgeUse> uses;
    auto findUse = [&uses](int a, int b) {
        auto it = uses.find(IndexEdge(a, b));
        return it != uses.end() ? it : uses.find(IndexEdge(b, a));
    };
    for (int t = 0; t < m_triangles.size(); ++t) {
        const TriangleIndex& corners = m_triangles.at(t);
        for (int k = 0; k < 3; ++k) {
            const auto it = findUse(corners[k], corners[(k + 1) % 3]);
            if (it == uses.end()) {
                uses.insert(IndexEdge(corners[k], corners[(k + 1) % 3]), EdgeUse { t, -1 });
            } else if (it->second >= 0) {
                return -1;
            } else {
                it->second = t;
            }
        }
    }

    int reversed = 0;
    std::deque<int> queue { 0 };
    while (!queue.empty()) {
        const int h = queue.front();
        queue.pop_front();
        for (int k = 0; k < 3; ++k) {
            const TriangleIndex& corners = m_triangles.at(h);
            const auto it = findUse(corners[k], corners[(k + 1) % 3]);
            if (it == uses.end())
                continue;
            const int other = it->first == h ? it->second : it->first;
            if (other < 0)
                continue;
            if (geometry3D::commonEdgeSame(triangleCorners(h), triangleCorners(other)) >= 0) {
                // Exchanging any two corners reverses the triangle.
                swapCorners(other, k, (k + 1) % 3);
                ++reversed;
            }
            uses.erase(it);
            queue.push_back(other);
        }
    }
    if (!uses.isEmpty())
        return -2;

    if (checkVolume && computeVolume(*this) < 0.0) {
        for (int t = 0; t < m_triangles.size(); ++t)
            swapCorners(t, 0, 1);
    }
    updateFaceRenderData();
    updateNormalRenderData();
    updateWireframeRenderData();
    return reversed;
}

double Surface::circumference()
{
    if (m_circumference >= 0.0)
        return m_circumference;
    QVector<IndexEdge> boundary;
    boundaryEdges(boundary);
    double length = 0.0;
    for (const IndexEdge& edge : qAsConst(boundary)) {
        length += points()[static_cast<std::size_t>(edge.first)].distance(
            points()[static_cast<std::size_t>(edge.second)]);
    }
    m_circumference = length;
    return length;
}

void Surface::boundaryEdges(QVector<IndexEdge>& edges) const
{
    edges.clear();
    geometry3D::countedBoundaryEdges(m_triangles, edges);
}

geometry3D::Face Surface::faceGeometry(int face) const
{
    if (face < 0 || face >= m_faces.size())
        return geometry3D::Face();
    geometry3D::Face value = faceOfTriangles(*this, m_faces.at(face).triangles);
    value.setPlanarState(geometry3D::Face::PlanarState(m_faces.at(face).planarity));
    return value;
}

geometry3D::Face Surface::polygonGeometry(int polygon) const
{
    if (polygon < 0 || polygon >= m_polygons.size())
        return geometry3D::Face();
    geometry3D::Face value = faceOfTriangles(*this, m_polygons.at(polygon).triangles);
    value.computeBoundaryEdges();
    value.isPlanar();
    return value;
}

// --- Containment, intersection and contact ---

int Surface::containsPoint(const Point& point, Surface* surface, double tolerance)
{
    return locatePoint(point, surface, tolerance);
}

bool Surface::checkIntersection(Surface* a, Surface* b, QVector<geometry3D::LineSegment>& segments,
    bool collect, bool coplanar, double tolerance)
{
    return surfacesIntersect(a, b, segments, collect, coplanar, tolerance);
}

bool Surface::isInside(Surface* enclosing, bool boxTest, bool intersectionCheck, double tolerance)
{
    return surfaceInside(this, enclosing, boxTest, intersectionCheck, tolerance);
}

int Surface::hasContact(Surface* other, int locationMask, bool checkAll, double tolerance,
    double angle, bool oppositeOnly)
{
    return contactLocations(this, other, locationMask, checkAll, tolerance, angle, oppositeOnly);
}

// --- Face distances for measuring ---

double Surface::faceToFaceDistance(
    int face, const Surface& other, int otherFace, Point& onThis, Point& onOther) const
{
    return domainGeometry3D::faceToFaceDistance(*this, face, other, otherFace, onThis, onOther);
}

double Surface::faceToSegmentDistance(
    int face, const Point& p, const Point& q, Point& onFace, Point& onSegment) const
{
    return domainGeometry3D::faceToSegmentDistance(*this, face, p, q, onFace, onSegment);
}

// --- Display data ---

void Surface::dropChunk(std::uint32_t& chunk)
{
    if (chunk == 0)
        return;
    if (xqtgl::RenderStore* store = renderStore())
        store->removeChunk(renderEntry(), chunk);
    chunk = 0;
}

void Surface::updateFaceRenderData()
{
    dropChunk(m_faceChunk);
    xqtgl::RenderStore* store = renderStore();
    if (store && renderEntry() != 0 && !m_triangles.isEmpty()) {
        const bool withUv = hasTextureCoordinates();
        const std::size_t worst = 3 * std::size_t(m_triangles.size());
        std::vector<float> positions;
        std::vector<float> normals;
        std::vector<float> uvs;
        std::vector<std::uint32_t> indices;
        positions.reserve(3 * worst);
        normals.reserve(3 * worst);
        uvs.reserve(2 * worst);
        indices.reserve(worst);
        // The render vertices made from each vertex, as a list through `next`.
        std::vector<int> first(points().size(), -1);
        std::vector<int> next;
        next.reserve(worst);
        for (int t = 0; t < m_triangles.size(); ++t) {
            const Float3& n = m_triangleNormals.at(t);
            for (int k = 0; k < 3; ++k) {
                const int v = m_triangles.at(t)[k];
                const float u = withUv ? m_textureCoordinates.at(t)[2 * k] : 0.0f;
                const float w = withUv ? m_textureCoordinates.at(t)[2 * k + 1] : 0.0f;
                int r = first[static_cast<std::size_t>(v)];
                for (; r >= 0; r = next[static_cast<std::size_t>(r)]) {
                    const std::size_t i = static_cast<std::size_t>(r);
                    if (normals[3 * i] == n[0] && normals[3 * i + 1] == n[1]
                        && normals[3 * i + 2] == n[2] && uvs[2 * i] == u && uvs[2 * i + 1] == w)
                        break;
                }
                if (r < 0) {
                    r = static_cast<int>(next.size());
                    next.push_back(first[static_cast<std::size_t>(v)]);
                    first[static_cast<std::size_t>(v)] = r;
                    appendPosition(positions, points()[static_cast<std::size_t>(v)]);
                    normals.insert(normals.end(), n.begin(), n.end());
                    uvs.push_back(u);
                    uvs.push_back(w);
                }
                indices.push_back(static_cast<std::uint32_t>(r));
            }
        }
        const std::uint32_t material = m_currentMaterial ? m_currentMaterial->shadedEntry() : 0;
        m_faceChunk = store->addChunk(renderEntry(), xqtgl::PrimitiveTriangles, positions.data(),
            normals.data(), withUv ? uvs.data() : nullptr, static_cast<std::uint32_t>(next.size()),
            indices.data(), static_cast<std::uint32_t>(indices.size()), material, RenderTagMain, 0);
    }
    notifyBoundsChanged();
}

void Surface::updateEdgeRenderData()
{
    dropChunk(m_edgeChunk);
    xqtgl::RenderStore* store = renderStore();
    if (store && renderEntry() != 0 && !m_edges.isEmpty()) {
        const int vertexCount = pointCount();
        std::vector<int> renderIndex(static_cast<std::size_t>(vertexCount), -1);
        std::vector<float> positions;
        std::vector<std::uint32_t> indices;
        indices.reserve(2 * std::size_t(m_edges.size()));
        auto addEnd = [&](int v) {
            int& r = renderIndex[static_cast<std::size_t>(v)];
            if (r < 0) {
                r = static_cast<int>(positions.size() / 3);
                appendPosition(positions, points()[static_cast<std::size_t>(v)]);
            }
            indices.push_back(static_cast<std::uint32_t>(r));
        };
        for (const IndexEdge& edge : qAsConst(m_edges)) {
            // Edges of a mesh replaced since they were computed may name vertices no longer there.
            if (edge.first < 0 || edge.first >= vertexCount || edge.second < 0
                || edge.second >= vertexCount)
                continue;
            addEnd(edge.first);
            addEnd(edge.second);
        }
        const std::uint32_t material
            = m_currentMaterial ? m_currentMaterial->flatEntry(Material::FlatEntryLines) : 0;
        m_edgeChunk = store->addChunk(renderEntry(), xqtgl::PrimitiveLines, positions.data(),
            nullptr, nullptr, static_cast<std::uint32_t>(positions.size() / 3), indices.data(),
            static_cast<std::uint32_t>(indices.size()), material, RenderTagSurfaceEdges,
            xqtgl::RenderStore::ChunkAuxiliary);
    }
    notifyBoundsChanged();
}

void Surface::updateWireframeRenderData()
{
    dropChunk(m_wireframeChunk);
    xqtgl::RenderStore* store = renderStore();
    if (store && renderEntry() != 0 && !m_triangles.isEmpty()) {
        std::vector<float> positions;
        positions.reserve(3 * points().size());
        for (const Point& p : points())
            appendPosition(positions, p);
        std::vector<std::uint32_t> indices;
        indices.reserve(6 * std::size_t(m_triangles.size()));
        for (const TriangleIndex& t : qAsConst(m_triangles)) {
            for (int k = 0; k < 3; ++k) {
                indices.push_back(static_cast<std::uint32_t>(t[k]));
                indices.push_back(static_cast<std::uint32_t>(t[(k + 1) % 3]));
            }
        }
        m_wireframeChunk = store->addChunk(renderEntry(), xqtgl::PrimitiveLines, positions.data(),
            nullptr, nullptr, static_cast<std::uint32_t>(points().size()), indices.data(),
            static_cast<std::uint32_t>(indices.size()), materialDefaults().triangleEdge,
            RenderTagWireframe, xqtgl::RenderStore::ChunkAuxiliary);
    }
    notifyBoundsChanged();
}

void Surface::updateNormalRenderData()
{
    dropChunk(m_normalChunk);
    xqtgl::RenderStore* store = renderStore();
    if (store && renderEntry() != 0 && !m_triangles.isEmpty()) {
        const float length = static_cast<float>(SceneGraph::currentNormalsLength());
        const std::size_t count = std::size_t(m_triangles.size());
        std::vector<float> positions;
        positions.reserve(6 * count);
        std::vector<std::uint32_t> indices;
        indices.reserve(2 * count);
        for (int t = 0; t < m_triangles.size(); ++t) {
            const geometry3D::triangle corners = triangleCorners(t);
            const Point c = geometry3D::centroid(corners.a, corners.b, corners.c);
            const Float3& n = m_triangleNormals.at(t);
            appendPosition(positions, c);
            for (int k = 0; k < 3; ++k)
                positions.push_back(positions[positions.size() - 3] + length * n[k]);
            indices.push_back(static_cast<std::uint32_t>(2 * t));
            indices.push_back(static_cast<std::uint32_t>(2 * t + 1));
        }
        m_normalChunk = store->addChunk(renderEntry(), xqtgl::PrimitiveLines, positions.data(),
            nullptr, nullptr, static_cast<std::uint32_t>(2 * count), indices.data(),
            static_cast<std::uint32_t>(indices.size()), materialDefaults().normalLine,
            RenderTagNormals, xqtgl::RenderStore::ChunkAuxiliary);
    }
    notifyBoundsChanged();
}

Float3 Surface::normalAtPoint(const Point& point, double limit, const Float3& direction) const
{
    double best = std::numeric_limits<double>::lowest();
    Float3 result { 0.0f, 0.0f, 0.0f };
    for (int t = 0; t < m_triangles.size(); ++t) {
        const geometry3D::triangle corners = triangleCorners(t);
        const Float3& n = m_triangleNormals.at(t);
        const Point start = geometry3D::centroid(corners.a, corners.b, corners.c) + toPoint(n);
        const Point towards = point - start;
        double hit = 0.0;
        double u = 0.0;
        double v = 0.0;
        if (!geometry3D::intersectRayTriangle(
                start, towards, corners.a, corners.b, corners.c, hit, u, v, pickRayEpsilon))
            continue;
        const Point q = start + towards * hit;
        if (q.distance(point) >= limit)
            continue;
        const float facing = dot3f(direction, n);
        if (facing > best) {
            best = facing;
            result = n;
        }
    }
    return result;
}

// --- Measures ---

double Surface::area() const
{
    double sum = 0.0;
    for (int t = 0; t < m_triangles.size(); ++t)
        sum += triangleCorners(t).area();
    return sum;
}

Point Surface::centroid() const
{
    if (points().empty())
        return Point(0.0, 0.0, 0.0);
    // Sums are taken relative to a vertex, so that coordinates far from the origin keep their
    // precision.
    const Point origin = points().front();
    Point weighted(0.0, 0.0, 0.0);
    double total = 0.0;
    for (int t = 0; t < m_triangles.size(); ++t) {
        const geometry3D::triangle corners = triangleCorners(t);
        const double area = corners.area();
        weighted += (corners.centroid() - origin) * area;
        total += area;
    }
    if (total > 0.0)
        return origin + weighted / total;
    Point mean(0.0, 0.0, 0.0);
    for (const Point& p : points())
        mean += p - origin;
    return origin + mean / double(points().size());
}

double Surface::topArea(double angle) const
{
    const double cosine = std::cos(angle);
    double sum = 0.0;
    for (int t = 0; t < m_triangles.size(); ++t) {
        if (double(m_triangleNormals.at(t)[2]) > cosine)
            sum += triangleCorners(t).area();
    }
    return sum;
}

double Surface::baseArea(double angle) const
{
    const double cosine = std::cos(angle);
    double sum = 0.0;
    for (int t = 0; t < m_triangles.size(); ++t) {
        if (-double(m_triangleNormals.at(t)[2]) > cosine)
            sum += triangleCorners(t).area();
    }
    return sum;
}

double Surface::topContactArea(double angle) const { return contactArea(*this, angle, 1.0); }

double Surface::baseContactArea(double angle) const { return contactArea(*this, angle, -1.0); }

double Surface::slantedArea(double minAngle, double maxAngle) const
{
    const double lowest = std::cos(maxAngle);
    const double highest = std::cos(minAngle);
    double sum = 0.0;
    for (int t = 0; t < m_triangles.size(); ++t) {
        const double z = m_triangleNormals.at(t)[2];
        if (lowest <= z && z <= highest)
            sum += triangleCorners(t).area();
    }
    return sum;
}

double Surface::faceArea(int face) const
{
    const FaceRecord* record = faceRecord(face);
    return record ? trianglesArea(*this, record->triangles) : 0.0;
}

double Surface::polygonArea(int polygon) const
{
    const PolygonRecord* record = this->polygon(polygon);
    return record ? trianglesArea(*this, record->triangles) : 0.0;
}

double Surface::faceAreaInDirection(int face, const Float3& direction, double angle) const
{
    const FaceRecord* record = faceRecord(face);
    return record ? trianglesAreaInDirection(*this, record->triangles, direction, angle) : 0.0;
}

double Surface::polygonAreaInDirection(int polygon, const Float3& direction, double angle) const
{
    const PolygonRecord* record = this->polygon(polygon);
    return record ? trianglesAreaInDirection(*this, record->triangles, direction, angle) : 0.0;
}

double Surface::partAreaMin() const
{
    double smallest = noSmallestArea;
    visitPartAreas(*this, true, everyTriangle(*this),
        [&](double area) { smallest = std::min(smallest, area); });
    return smallest < noSmallestArea ? smallest : 0.0;
}

double Surface::partAreaMax() const
{
    double largest = noLargestArea;
    visitPartAreas(
        *this, true, everyTriangle(*this), [&](double area) { largest = std::max(largest, area); });
    return largest > noLargestArea ? largest : 0.0;
}

double Surface::topPartAreaMin(double angle) const
{
    return smallestPartArea(*this, facingUp(*this, angle, 1.0));
}

double Surface::topPartAreaMax(double angle) const
{
    return largestPartArea(*this, facingUp(*this, angle, 1.0));
}

double Surface::basePartAreaMin(double angle) const
{
    return smallestPartArea(*this, facingUp(*this, angle, -1.0));
}

double Surface::basePartAreaMax(double angle) const
{
    return largestPartArea(*this, facingUp(*this, angle, -1.0));
}

void Surface::partAreaRangeInDirection(
    double& minimum, double& maximum, const Float3& direction, double angle) const
{
    maximum = noLargestArea;
    minimum = noSmallestArea;
    auto facing = [&](int t, double& area) {
        const geometry3D::triangle corners = triangleCorners(t);
        area = geometry3D::facingTriangleArea(
            corners.a, corners.b, corners.c, direction, static_cast<float>(angle));
        return true;
    };
    visitPartAreas(*this, true, facing, [&](double value) {
        if (value > maximum)
            maximum = value;
        if (value > 0.0 && value < minimum)
            minimum = value;
    });
    if (maximum < 0.0)
        maximum = 0.0;
    if (minimum > 1e9)
        minimum = 0.0;
}

// --- Private ---

Float3 Surface::normalOf(const TriangleIndex& triangle) const
{
    const Point& a = points()[static_cast<std::size_t>(triangle[0])];
    const Point& b = points()[static_cast<std::size_t>(triangle[1])];
    const Point& c = points()[static_cast<std::size_t>(triangle[2])];
    // A triangle without area has no direction; a zero normal keeps non-numbers out of the
    // comparisons and the render data.
    if (!((b - a).cross(c - a).length() > 0.0))
        return Float3 { 0.0f, 0.0f, 0.0f };
    return geometry3D::triangleNormal3f(a, b, c);
}

} // namespace domainGeometry3D
