// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPair>
#include <QVector>

namespace geometry3D {

/// A triangle of an indexed mesh: the indices of its corners in the owning point vector, in
/// order (the order gives the orientation).
struct TriangleIndex
{
    TriangleIndex() = default;
    TriangleIndex(int a, int b, int c)
        : indices { a, b, c }
    { }

    int& operator[](int k) { return indices[k]; }
    int operator[](int k) const { return indices[k]; }
    bool operator==(const TriangleIndex& other) const
    {
        return indices[0] == other.indices[0] && indices[1] == other.indices[1]
            && indices[2] == other.indices[2];
    }
    bool operator!=(const TriangleIndex& other) const { return !(*this == other); }

    int indices[3] = { 0, 0, 0 };
};

/// A directed edge (start, end) of an indexed mesh.
using IndexEdge = QPair<int, int>;

/// Sorts the directed edges of the triangles: an edge used by two triangles in opposite
/// directions is inner (appended once to `inner` when given, in the direction it was first met);
/// every other edge, one used once or only in one direction, is appended once to `boundary`, in
/// the order first met. Edges from a corner to itself are left out. Both outputs are appended to.
void findBoundaryEdges(const QVector<TriangleIndex>& triangles, QVector<IndexEdge>& boundary,
    QVector<IndexEdge>* inner = nullptr);

/// The boundary edges of the triangles by counting: every directed edge (a, b) with a != b, in
/// triangle order, cancels one pending (b, a) or else is counted as pending itself. The pending
/// edges are appended to `edges` as often as they are pending, in the order they were first
/// counted, so an edge that two triangles run through in the same direction is appended twice.
void countedBoundaryEdges(const QVector<TriangleIndex>& triangles, QVector<IndexEdge>& edges);

} // namespace geometry3D
