// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/STR.h"
#include "xqtgl/render/RenderStore.h"

#include <QVector>

#include <cmath>
#include <cstdint>
#include <vector>

// Helpers of the geometry domain tests: reading back what elements wrote into the render store,
// and building boxes and transformations.

/// One chunk of an entry as read back from the store.
struct Chunk
{
    std::uint32_t number = 0;
    std::uint32_t kind = 0;
    std::uint32_t flags = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t material = 0;
    /// The input vertices before welding: the position of every index.
    std::vector<geometry3D::Point> vertices;
};

inline std::vector<Chunk> chunksWithTag(
    const xqtgl::RenderStore& store, std::uint32_t entry, std::uint32_t tag)
{
    std::vector<Chunk> result;
    for (std::uint32_t c = store.firstChunk(entry); c != 0; c = store.nextChunk(c)) {
        if (store.chunkRole(c) != tag)
            continue;
        Chunk chunk { c, store.chunkKind(c), store.chunkFlags(c), store.vertexCount(c),
            store.indexCount(c), store.assignedMaterial(c), {} };
        const float* p = store.positions(c);
        for (std::uint32_t i = 0; i < chunk.indexCount; ++i) {
            const std::uint32_t v = store.indices(c)[i];
            chunk.vertices.push_back(geometry3D::Point(p[3 * v], p[3 * v + 1], p[3 * v + 2]));
        }
        result.push_back(chunk);
    }
    return result;
}

inline int chunkCount(const xqtgl::RenderStore& store, std::uint32_t entry)
{
    int count = 0;
    for (std::uint32_t c = store.firstChunk(entry); c != 0; c = store.nextChunk(c))
        ++count;
    return count;
}

inline geometry3D::OBB makeOBB(const geometry3D::Point& corner, const geometry3D::Point& e1,
    const geometry3D::Point& e2, const geometry3D::Point& e3)
{
    geometry3D::OBB box;
    box.setCorner(corner.x, corner.y, corner.z);
    box.setAxis(0, e1);
    box.setAxis(1, e2);
    box.setAxis(2, e3);
    return box;
}

/// Identity, then the rotation (row-vector form) about the axis by the angle and a translation.
inline geometry3D::STR rotation(int axis, double angle, const geometry3D::Point& translation)
{
    geometry3D::STR t;
    t.reset();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int i = (axis + 1) % 3;
    const int j = (axis + 2) % 3;
    t.rotation(i, i) = c;
    t.rotation(i, j) = s;
    t.rotation(j, i) = -s;
    t.rotation(j, j) = c;
    t.translation = translation;
    return t;
}

/// The eight corners of the axis-parallel box at the minimum corner with the size, in the order
/// surfaces take box corners: the bottom ring counter-clockwise seen from above, then the top
/// ring above it.
inline QVector<geometry3D::Point> boxCorners(
    const geometry3D::Point& minimum, const geometry3D::Point& size)
{
    const geometry3D::Point& m = minimum;
    const geometry3D::Point top = m + geometry3D::Point(0, 0, size.z);
    return { m, m + geometry3D::Point(size.x, 0, 0), m + geometry3D::Point(size.x, size.y, 0),
        m + geometry3D::Point(0, size.y, 0), top, top + geometry3D::Point(size.x, 0, 0),
        top + geometry3D::Point(size.x, size.y, 0), top + geometry3D::Point(0, size.y, 0) };
}

/// Twelve triangles over boxCorners, wound counter-clockwise seen from outside, two per side.
inline QVector<int> boxIndices()
{
    return { 0, 3, 2, 2, 1, 0, 4, 5, 6, 6, 7, 4, 0, 1, 5, 5, 4, 0, 1, 2, 6, 6, 5, 1, 2, 3, 7, 7, 6,
        2, 3, 0, 4, 4, 7, 3 };
}

/// The corners of the tetrahedron at the origin with unit legs along the axes.
inline QVector<geometry3D::Point> tetrahedronCorners()
{
    return { geometry3D::Point(0, 0, 0), geometry3D::Point(1, 0, 0), geometry3D::Point(0, 1, 0),
        geometry3D::Point(0, 0, 1) };
}

/// Four triangles over tetrahedronCorners, wound counter-clockwise seen from outside.
inline QVector<int> tetrahedronIndices() { return { 0, 2, 1, 0, 1, 3, 1, 2, 3, 2, 0, 3 }; }

/// Gives the surface n triangles that share no edge, so all of them stay outside faces until
/// faces are built.
inline void setLooseTriangles(domainGeometry3D::Surface* surface, int n)
{
    QVector<geometry3D::Point> vertices;
    QVector<int> indices;
    for (int i = 0; i < n; ++i) {
        const double x = 2.0 * (i % 100);
        const double y = 2.0 * (i / 100);
        for (const auto& corner : { geometry3D::Point(x, y, 0), geometry3D::Point(x + 1, y, 0),
                 geometry3D::Point(x, y + 1, 0) }) {
            indices.append(vertices.size());
            vertices.append(corner);
        }
    }
    surface->setMesh(vertices, indices, {}, {}, {}, -1.0);
}
