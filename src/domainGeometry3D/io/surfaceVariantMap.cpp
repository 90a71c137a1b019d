// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/surfaceVariantMap.h"

#include "domainGeometry3D/elements/vertexListForm.h"
#include "domainGeometry3D/io/storedFormNames.h"
#include "domainGeometry3D/io/variantValues.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/PointList.h"

#include <QVariantList>

namespace domainGeometry3D {

using geometry3D::Point;

namespace {

/// Vertices of the map closer than this become one, as in every mesh setter.
constexpr double readMergeTolerance = 1e-5;

} // namespace

QVariantMap surfaceGeometryMap(const Surface& surface)
{
    QVariantList triangles;
    triangles.reserve(3 * surface.triangleCount());
    for (const geometry3D::TriangleIndex& t : surface.triangles())
        triangles << t[0] << t[1] << t[2];

    QVariantList faces;
    faces.reserve(surface.faceCount());
    for (int f = 0; f < surface.faceCount(); ++f) {
        QVariantList numbers;
        for (const int t : surface.faceRecord(f)->triangles)
            numbers << uint(t);
        faces.append(QVariant(numbers));
    }

    QVariantMap map;
    map.insert(vertexListKey, vertexListValue(surface.points()));
    map.insert(triangleListKey, triangles);
    map.insert(faceListKey, faces);
    if (surface.hasTextureCoordinates()) {
        QVariantList uv;
        uv.reserve(6 * surface.textureCoordinates().size());
        for (const Surface::TriangleUv& entry : surface.textureCoordinates()) {
            for (const float value : entry)
                uv << double(value);
        }
        map.insert(uvKey, uv);
    }
    return map;
}

bool readSurfaceGeometryMap(Surface& surface, const QVariantMap& map)
{
    const auto vertexList = map.constFind(vertexListKey);
    if (vertexList == map.constEnd())
        return false;
    geometry3D::PointList list;
    addVertexList(vertexList->toList(), list);
    // Every point as given: setMesh merges them itself.
    const QVector<Point> vertices = list.uniquePoints(-1.0);

    const QVariantList uvValues
        = (map.contains(uvKey) ? map.value(uvKey) : map.value(uvUpperKey)).toList();
    QVector<Surface::TriangleUv> uv;
    uv.reserve(uvValues.size() / 6);
    for (int i = 0; 6 * i + 5 < uvValues.size(); ++i) {
        Surface::TriangleUv entry;
        for (int k = 0; k < 6; ++k)
            entry[std::size_t(k)] = uvValues.at(6 * i + k).toFloat();
        uv.append(entry);
    }

    // Without triangles no vertex is named, so the surface comes back empty.
    const QVariantList indexValues = map.value(triangleListKey).toList();
    QVector<int> indices;
    indices.reserve(indexValues.size());
    for (int i = 0; 3 * i + 2 < indexValues.size(); ++i) {
        for (int k = 0; k < 3; ++k)
            indices.append(indexFromVariant(indexValues.at(3 * i + k)));
    }

    surface.setMesh(vertices, indices, uv, {}, {}, readMergeTolerance);
    return true;
}

} // namespace domainGeometry3D
