// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/vertexListForm.h"

#include "geometry/geometry3D/PointList.h"

namespace domainGeometry3D {

QVariantList vertexListValue(const std::vector<geometry3D::Point>& points)
{
    QVariantList values;
    values.reserve(3 * static_cast<int>(points.size()));
    for (const geometry3D::Point& p : points)
        values << p.x << p.y << p.z;
    return values;
}

void addVertexList(const QVariantList& values, geometry3D::PointList& list)
{
    for (int i = 0; 3 * i + 2 < values.size(); ++i) {
        list.addPoint(values.at(3 * i).toDouble(), values.at(3 * i + 1).toDouble(),
            values.at(3 * i + 2).toDouble());
    }
}

} // namespace domainGeometry3D
