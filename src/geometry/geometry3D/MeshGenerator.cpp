// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/MeshGenerator.h"

#include "geometry/geometry2D/DelaunayMeshGenerator.h"
#include "geometry/geometry2D/MeshEdge.h"
#include "geometry/geometry2D/MeshTriangle.h"
#include "geometry/geometry3D/MeshVertex.h"
#include "geometry/geometry3D/STR.h"
#include "geometry/geometry3D/TessellatedPolygon.h"
#include "geometry/geometry3D/frames.h"
#include "geometry/vmp/Vector.h"

#include <QHash>

#include <algorithm>

namespace geometry3D {

namespace {

// Corners closer than this to the first one close the ring and are dropped.
constexpr double closingDistance = 1e-5;

// Plane coordinates to five decimals: corners with the same key become one vertex.
QString vertexKey(double x, double y)
{
    QString key = QStringLiteral("%1#%2").arg(x, 0, 'f', 5).arg(y, 0, 'f', 5);
    // -0.000001 and 0.000001 agree to five decimals as well.
    return key.replace(QLatin1String("-0.00000"), QLatin1String("0.00000"));
}

} // namespace

MeshGenerator::MeshGenerator() = default;

MeshGenerator::~MeshGenerator() { clear(); }

geometry2D::IMeshTriangle* MeshGenerator::addTriangle(
    geometry2D::Vertex* a, geometry2D::Vertex* b, geometry2D::Vertex* c)
{
    m_triangles.push_back(std::make_unique<geometry2D::MeshTriangle>(a, b, c));
    return m_triangles.back().get();
}

geometry2D::IEdge* MeshGenerator::addEdge(geometry2D::Vertex* a, geometry2D::Vertex* b)
{
    m_edges.push_back(std::make_unique<geometry2D::MeshEdge>(a, b));
    return m_edges.back().get();
}

QList<geometry2D::IEdge*> MeshGenerator::edges() const
{
    QList<geometry2D::IEdge*> result;
    result.reserve(int(m_edges.size()));
    for (const auto& edge : m_edges)
        result.append(edge.get());
    return result;
}

bool MeshGenerator::hasEdge(const geometry2D::Vertex* a, const geometry2D::Vertex* b) const
{
    return std::any_of(m_edges.cbegin(), m_edges.cend(),
        [a, b](const auto& edge) { return edge->start() == a && edge->end() == b; });
}

bool MeshGenerator::removeEdge(const geometry2D::Vertex* a, const geometry2D::Vertex* b)
{
    const auto first = std::remove_if(m_edges.begin(), m_edges.end(),
        [a, b](const auto& edge) { return edge->start() == a && edge->end() == b; });
    const bool removed = first != m_edges.end();
    m_edges.erase(first, m_edges.end());
    return removed;
}

QList<geometry2D::IMeshTriangle*> MeshGenerator::triangles() const
{
    QList<geometry2D::IMeshTriangle*> result;
    result.reserve(int(m_triangles.size()));
    for (const auto& triangle : m_triangles)
        result.append(triangle.get());
    return result;
}

void MeshGenerator::clear()
{
    m_triangles.clear();
    m_edges.clear();
    qDeleteAll(m_vertices);
    m_vertices.clear();
}

bool MeshGenerator::triangulate(TessellatedPolygon& polygon)
{
    polygon.triangles.clear();
    int n = polygon.points.size();
    if (n <= 2)
        return false;
    const vmp::Vector normal = polygon.normal();
    if (normal.isZero(0.0))
        return false;
    const Point& first = polygon.points.first();
    const Point& last = polygon.points.at(n - 1);
    if (last == first || last.isNear(first, closingDistance))
        --n;

    STR toPlane;
    toPlane.reset();
    toPlane.rotation = basisFromNormal(normal);

    // The corner each vertex stands for, and the vertex of each corner.
    QVector<int> vertexCorner;
    QVector<geometry2D::Vertex*> cornerVertex(n);
    QHash<QString, int> vertexByKey;
    const Point* corners = polygon.points.constData();
    for (int i = 0; i < n; ++i) {
        Point p = corners[i];
        toPlane.apply(p);
        const QString key = vertexKey(p.x, p.y);
        const auto found = vertexByKey.constFind(key);
        if (found != vertexByKey.constEnd()) {
            cornerVertex[i] = m_vertices.at(*found);
            continue;
        }
        const int index = m_vertices.size();
        auto* vertex = new MeshVertex(p.x, p.y, QString::number(index), corners + i);
        m_vertices.append(vertex);
        vertexCorner.append(i);
        vertexByKey.insert(key, index);
        cornerVertex[i] = vertex;
    }
    for (int i = 0; i < n; ++i) {
        geometry2D::Vertex* from = cornerVertex.at(i);
        geometry2D::Vertex* to = cornerVertex.at((i + 1) % n);
        // Consecutive corners that became one vertex leave no edge: an edge from a vertex to
        // itself can never be closed by a triangle.
        if (from != to)
            addEdge(from, to);
    }

    geometry2D::DelaunayMeshGenerator mesher;
    const bool done = mesher.run(this, nullptr) == 1;
    if (done) {
        polygon.triangles.reserve(int(m_triangles.size()));
        for (const auto& triangle : m_triangles) {
            TriangleIndex t;
            for (int k = 0; k < 3; ++k)
                t[k] = vertexCorner.at(triangle->vertex(k)->name.toInt());
            polygon.triangles.append(t);
        }
    }
    clear();
    return done;
}

} // namespace geometry3D
