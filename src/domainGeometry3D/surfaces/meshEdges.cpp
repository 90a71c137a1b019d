// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/meshEdges.h"

#include <QSet>

namespace domainGeometry3D {

void removeDuplicateEdges(QVector<geometry3D::IndexEdge>& edges)
{
    QSet<geometry3D::IndexEdge> seen;
    seen.reserve(edges.size());
    int kept = 0;
    for (int i = 0; i < edges.size(); ++i) {
        const geometry3D::IndexEdge edge = edges.at(i);
        if (seen.contains(edge) || seen.contains(geometry3D::IndexEdge(edge.second, edge.first)))
            continue;
        seen.insert(edge);
        edges[kept++] = edge;
    }
    edges.resize(kept);
}

} // namespace domainGeometry3D
