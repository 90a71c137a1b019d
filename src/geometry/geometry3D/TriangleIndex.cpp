// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/TriangleIndex.h"

#include <QHash>

#include <utility>
#include <vector>

namespace geometry3D {

namespace {

/// Walks the directed edges (a, b) with a != b of the triangles in order: each cancels one
/// pending (b, a), else it is counted as pending itself. `inner`, when given, receives every
/// pending edge whose count drops to zero. Returns the edges still pending with their counts, in
/// the order they were first counted, so that the result does not depend on hashing.
std::vector<std::pair<IndexEdge, int>> pendingEdges(
    const QVector<TriangleIndex>& triangles, QVector<IndexEdge>* inner)
{
    QHash<IndexEdge, int> counts;
    std::vector<IndexEdge> order;
    for (const TriangleIndex& triangle : triangles) {
        for (int j = 0; j < 3; ++j) {
            const int start = triangle[j];
            const int end = triangle[(j + 1) % 3];
            if (start == end)
                continue;
            const IndexEdge reversed(end, start);
            const auto it = counts.find(reversed);
            if (it != counts.end()) {
                if (--it.value() == 0) {
                    counts.erase(it);
                    if (inner)
                        inner->append(reversed);
                }
                continue;
            }
            int& count = counts[IndexEdge(start, end)];
            if (count++ == 0)
                order.push_back(IndexEdge(start, end));
        }
    }
    std::vector<std::pair<IndexEdge, int>> pending;
    pending.reserve(static_cast<std::size_t>(counts.size()));
    for (const IndexEdge& edge : order) {
        // An edge dropped and counted again stands twice in the order: it is taken once.
        const auto it = counts.find(edge);
        if (it == counts.end())
            continue;
        pending.emplace_back(edge, it.value());
        counts.erase(it);
    }
    return pending;
}

} // namespace

void findBoundaryEdges(const QVector<TriangleIndex>& triangles, QVector<IndexEdge>& boundary,
    QVector<IndexEdge>* inner)
{
    for (const auto& edge : pendingEdges(triangles, inner))
        boundary.append(edge.first);
}

void countedBoundaryEdges(const QVector<TriangleIndex>& triangles, QVector<IndexEdge>& edges)
{
    for (const auto& edge : pendingEdges(triangles, nullptr)) {
        for (int k = 0; k < edge.second; ++k)
            edges.append(edge.first);
    }
}

} // namespace geometry3D
