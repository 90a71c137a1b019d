// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/triangulation.h"

#include "geometry/geometry2D/DelaunayMeshGenerator.h"
#include "geometry/geometry2D/MeshTriangle.h"
#include "geometry/geometry3D/MeshGenerator.h"
#include "geometry/geometry3D/MeshVertex.h"
#include "geometry/geometry3D/STR.h"
#include "geometry/geometry3D/TessellatedPolygon.h"
#include "geometry/geometry3D/frames.h"
#include "geometry/vmp/Vector.h"

#include <QHash>
#include <QMultiHash>

#include <cmath>

namespace geometry3D {

namespace {

// Points of two rings whose plane y differ by less than this (at the same plane x) are one.
constexpr double touchingRings = 1e-5;
constexpr double shortestNormal = 1e-5;

// The transformation into the plane of the normal: x = p·u, y = p·v, z = p·n.
STR planeTransformation(const Point& normal)
{
    STR str;
    str.reset();
    str.rotation = basisFromNormal(vmp::Vector(normal));
    return str;
}

// The mesh triangles as indices of the vertices, whose names are their numbers.
QVector<TriangleIndex> meshTriangles(const MeshGenerator& generator)
{
    QVector<TriangleIndex> result;
    const QList<geometry2D::IMeshTriangle*> triangles = generator.triangles();
    result.reserve(triangles.size());
    for (const geometry2D::IMeshTriangle* triangle : triangles) {
        result.append(TriangleIndex(triangle->vertex(0)->name.toInt(),
            triangle->vertex(1)->name.toInt(), triangle->vertex(2)->name.toInt()));
    }
    return result;
}

QVector<Point> vertexSources(const MeshGenerator& generator)
{
    QVector<Point> result;
    result.reserve(generator.vertices().size());
    for (const geometry2D::Vertex* vertex : generator.vertices())
        result.append(*static_cast<const Point*>(vertex->userData()));
    return result;
}

void addEdgeUnlessClosed(MeshGenerator& generator, geometry2D::Vertex* a, geometry2D::Vertex* b)
{
    // An edge from a vertex to itself can never be closed by a triangle.
    if (a != b)
        generator.addEdge(a, b);
}

} // namespace

bool triangulateEdgeLoops(MeshGenerator& generator, const quint32* edges, int edgeCount,
    const Point* points, int pointCount, QVector<TriangleIndex>& triangles,
    QVector<Point>& outPoints, const Point* normal)
{
    triangles.clear();
    outPoints.clear();
    if (edgeCount < 0 || (edgeCount > 0 && (!edges || !points)))
        return false;
    for (int i = 0; i < 2 * edgeCount; ++i) {
        if (edges[i] >= quint32(std::max(pointCount, 0)))
            return false;
    }

    Point planeNormal;
    if (normal) {
        planeNormal = *normal;
    } else {
        for (int k = 0; k < edgeCount; ++k) {
            const Point& p = points[edges[2 * k]];
            const Point& q = points[edges[2 * k + 1]];
            planeNormal.x += (p.z + q.z) * (p.y - q.y);
            planeNormal.y += (p.x + q.x) * (p.z - q.z);
            planeNormal.z += (p.y + q.y) * (p.x - q.x);
        }
        if (planeNormal.length() > 0.0)
            planeNormal = planeNormal.normalized();
    }
    if (planeNormal == Point() || !std::isfinite(planeNormal.length()))
        return false;
    const STR toPlane = planeTransformation(planeNormal);

    QHash<quint32, geometry2D::Vertex*> vertexOfPoint;
    const auto vertexFor = [&](quint32 index) {
        geometry2D::Vertex*& vertex = vertexOfPoint[index];
        if (!vertex) {
            Point p = points[index];
            toPlane.apply(p);
            vertex = new MeshVertex(
                p.x, p.y, QString::number(generator.vertices().size()), points + index);
            generator.vertices().append(vertex);
        }
        return vertex;
    };
    for (int k = 0; k < edgeCount; ++k) {
        geometry2D::Vertex* start = vertexFor(edges[2 * k]);
        geometry2D::Vertex* end = vertexFor(edges[2 * k + 1]);
        addEdgeUnlessClosed(generator, start, end);
    }

    geometry2D::DelaunayMeshGenerator mesher;
    const bool done = mesher.run(&generator, generator.progress()) == 1;
    if (done) {
        outPoints = vertexSources(generator);
        triangles = meshTriangles(generator);
    }
    generator.clear();
    return done;
}

bool triangulatePolygon(MeshGenerator& generator, const TessellatedPolygon& outer,
    const TessellatedPolygon* inner, int innerCount, QVector<TriangleIndex>& triangles,
    QVector<Point>& outPoints, const Point* normal)
{
    triangles.clear();
    outPoints.clear();
    if (outer.points.size() < 3)
        return false;
    const Point planeNormal = normal ? *normal : Point(outer.normal());
    if (!(planeNormal.length() >= shortestNormal))
        return false;
    STR toPlane;
    toPlane.reset();
    if (planeNormal != Point(0, 0, 1))
        toPlane = planeTransformation(planeNormal);

    QVector<TessellatedPolygon> rings;
    for (int i = 0; inner && i < innerCount; ++i)
        rings.append(inner[i]);

    for (;;) {
        // Vertices by their exact plane x, to find the points where rings touch.
        QMultiHash<double, geometry2D::Vertex*> byPlaneX;
        const auto newVertex = [&](const Point& source, const Point& inPlane) {
            auto* vertex = new MeshVertex(
                inPlane.x, inPlane.y, QString::number(generator.vertices().size()), &source);
            generator.vertices().append(vertex);
            byPlaneX.insert(inPlane.x, vertex);
            return vertex;
        };

        const int n = outer.points.size();
        QVector<geometry2D::Vertex*> outerVertices;
        for (const Point& source : outer.points) {
            Point p = source;
            toPlane.apply(p);
            outerVertices.append(newVertex(source, p));
        }
        for (int k = 1; k <= n; ++k)
            addEdgeUnlessClosed(generator, outerVertices.at(k - 1), outerVertices.at(k % n));

        for (const TessellatedPolygon& ring : qAsConst(rings)) {
            if (ring.points.size() <= 2)
                continue;
            QVector<geometry2D::Vertex*> ringVertices;
            for (const Point& source : ring.points) {
                Point p = source;
                toPlane.apply(p);
                geometry2D::Vertex* shared = nullptr;
                // values() lists the most recently entered vertex first.
                for (geometry2D::Vertex* candidate : byPlaneX.values(p.x)) {
                    if (std::abs(candidate->y - p.y) < touchingRings) {
                        shared = candidate;
                        break;
                    }
                }
                ringVertices.append(shared ? shared : newVertex(source, p));
            }
            const int m = ringVertices.size();
            for (int k = 1; k <= m; ++k)
                addEdgeUnlessClosed(generator, ringVertices.at(k - 1), ringVertices.at(k % m));
        }

        geometry2D::DelaunayMeshGenerator mesher;
        if (mesher.run(&generator, generator.progress()) == 1) {
            outPoints = vertexSources(generator);
            triangles = meshTriangles(generator);
            generator.clear();
            return true;
        }
        generator.clear();

        // Retry with self-intersecting holes split, unless the user cancelled.
        if (rings.isEmpty() || generator.isCanceled())
            return false;
        bool split = false;
        for (int i = 0; i < rings.size(); ++i) {
            const QVector<TessellatedPolygon> parts = rings.at(i).splitAtSelfIntersection();
            if (parts.size() == 2) {
                rings[i] = parts.at(0);
                rings.append(parts.at(1));
                split = true;
            }
        }
        if (!split)
            return false;
    }
}

} // namespace geometry3D
