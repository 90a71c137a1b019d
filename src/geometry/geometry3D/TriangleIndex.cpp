// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/TriangleIndex.h"

#include <QHash>

#include <vector>

namespace geometry3D {

void findBoundaryEdges(const QVector<TriangleIndex>& triangles, QVector<IndexEdge>& boundary,
    QVector<IndexEdge>* inner)
{
    QHash<IndexEdge, int> counts;
    for (const TriangleIndex& triangle : triangles) {
        for (int j = 0; j < 3; ++j) {
            const int start = triangle[j];
            const int end = triangle[(j + 1) % 3];
            if (start == end)
                continue;
            const IndexEdge reversed(end, start);
            const auto it = counts.find(reversed);
            if (it != counts.end()) {
                if (--it.value() <= 0) {
                    counts.erase(it);
                    if (inner)
                        inner->append(reversed);
                }
                continue;
            }
            ++counts[IndexEdge(start, end)];
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        boundary.append(it.key());
}

void countedBoundaryEdges(const QVector<TriangleIndex>& triangles, QVector<IndexEdge>& edges)
{
    QHash<IndexEdge, int> counts;
    // Keys in the order they were first counted, so that the output does not depend on the hash.
    std::vector<IndexEdge> order;
    for (const TriangleIndex& triangle : triangles) {
        for (int j = 0; j < 3; ++j) {
            const int start = triangle[j];
            const int end = triangle[(j + 1) % 3];
            if (start == end)
                continue;
            const auto reversed = counts.find(IndexEdge(end, start));
            if (reversed != counts.end()) {
                if (--reversed.value() == 0)
                    counts.erase(reversed);
                continue;
            }
            int& count = counts[IndexEdge(start, end)];
            if (count++ == 0)
                order.push_back(IndexEdge(start, end));
        }
    }
    for (const IndexEdge& edge : order) {
        const auto it = counts.find(edge);
        if (it == counts.end())
            continue;
        for (int k = 0; k < it.value(); ++k)
            edges.append(edge);
        // An edge dropped and counted again is listed twice in the order: emit it once.
        counts.erase(it);
    }
}

} // namespace geometry3D
