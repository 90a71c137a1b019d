// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/TriangleIndex.h"

#include <QHash>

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

} // namespace geometry3D
